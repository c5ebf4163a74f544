/*
 * Checks the date and time encoders, the calendar comparisons, the period texts and the
 * conversions between timestamps and fractional day numbers. The tests take their arguments by
 * pointer, as the functions do, and mostly run through tables of rows in which a null or empty
 * expectation stands for a NULL result. Each non-null result is handed to own() before it is read,
 * then turned into an optional value or text, so NULL and a wrong value fail through the same
 * comparison. The tests share no mutable state and can run in any order.
 */
#include "support.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <random>

using namespace kavro::test;

namespace {

constexpr ISC_DATE first_day = -678575; // 1 January 1; day 0 is 17 November 1858
constexpr ISC_DATE last_day = 2973483;  // 31 December 9999

// Takes over the result and turns it into text; a null pointer becomes nullopt, so callers can
// compare without testing for null first. The return copies the local buffer into a std::string.
std::optional<std::string> date_text(ISC_DATE* result) {
    auto owned = own(result);
    if (!owned)
        return std::nullopt;
    const std::tm tm = kavro::decode_date(*owned);
    char buf[32];
    // std::tm counts years from 1900 and months from 0, hence the two additions.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return buf;
}

// The counterpart of date_text for a time of day. std::tm has no field below the second, so a
// wrong fraction would not show in this text.
std::optional<std::string> time_text(ISC_TIME* result) {
    auto owned = own(result);
    if (!owned)
        return std::nullopt;
    const std::tm tm = kavro::decode_time(*owned);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

// Days 1 to 31 are accepted for any month, and a day the month lacks counts on into the next one:
// 31 February 2005 is 31 - 28 = 3 days past the end, so 3 March. encodedatenull gives NULL for
// such a day instead. A month outside 1 to 12 or a day outside 1 to 31 is NULL for both.
TEST(Encoding, DateEncodersCheckPartsAndCountOnPastTheMonthsEnd) {
    const struct {
        ISC_LONG y, m, d;
        // null_variant is for encodedatenull alone; plain serves encodedate and, with midnight
        // appended, the three encoders that give a timestamp.
        const char *plain, *null_variant;
    } cases[] = {
        {2005, 2, 29, "2005-03-01", nullptr},
        {2004, 2, 29, "2004-02-29", "2004-02-29"},
        {2005, 4, 31, "2005-05-01", nullptr},
        {2005, 2, 31, "2005-03-03", nullptr},
        {1900, 2, 29, "1900-03-01", nullptr},
        {2000, 2, 29, "2000-02-29", "2000-02-29"},
        {2005, 12, 31, "2005-12-31", "2005-12-31"},
        {1858, 11, 17, "1858-11-17", "1858-11-17"},
        {1, 1, 1, "0001-01-01", "0001-01-01"},
        {9999, 12, 31, "9999-12-31", "9999-12-31"},
        {2005, 13, 1, nullptr, nullptr},
        {2005, 0, 1, nullptr, nullptr},
        {2005, 1, 0, nullptr, nullptr},
        {2005, 1, 32, nullptr, nullptr},
        {2005, -1, 10, nullptr, nullptr},
        {2005, INT_MIN, INT_MAX, nullptr, nullptr},
        // The year is not checked, but the engine holds years 1 to 9999 only.
        {0, 12, 31, nullptr, nullptr},
        {10000, 1, 1, nullptr, nullptr},
        {INT_MAX, 12, 31, nullptr, nullptr},
        {INT_MIN, 1, 1, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // The null test comes before the conversion because a std::string must not be built from a
        // null pointer.
        EXPECT_EQ(date_text(encodedate(&c.y, &c.m, &c.d)),
                  c.plain ? std::optional<std::string>(c.plain) : std::nullopt)
            << "encodedate(" << c.y << ", " << c.m << ", " << c.d << ")";
        EXPECT_EQ(date_text(encodedatenull(&c.y, &c.m, &c.d)),
                  c.null_variant ? std::optional<std::string>(c.null_variant) : std::nullopt)
            << "encodedatenull(" << c.y << ", " << c.m << ", " << c.d << ")";
        // With all time parts 0 the timestamp encoders must reach the same date as encodedate, so
        // one expectation covers them.
        const ISC_LONG zero = 0;
        const auto ts_expected =
            c.plain ? std::optional<std::string>(std::string(c.plain) + " 00:00:00") : std::nullopt;
        // The r_ forms take day, month, year. In r_encodedatetime only the date parts are
        // reversed; hour, minute and second keep their order.
        EXPECT_EQ(text(r_encodedate(&c.d, &c.m, &c.y)), ts_expected)
            << "r_encodedate(" << c.d << ", " << c.m << ", " << c.y << ")";
        EXPECT_EQ(text(encodetimestamp(&c.y, &c.m, &c.d, &zero, &zero, &zero)), ts_expected);
        EXPECT_EQ(text(r_encodedatetime(&c.d, &c.m, &c.y, &zero, &zero, &zero)), ts_expected);
    }
    // Counting on past the end of 31 December 9999 leaves the engine's range.
    const ISC_LONG y = 9999, m = 12, d = 31, h = 23, mi = 59, s = 59;
    // The last whole second of the range must still be accepted.
    EXPECT_EQ(text(encodetimestamp(&y, &m, &d, &h, &mi, &s)), "9999-12-31 23:59:59");
    // 9999 is no leap year, so 30 February lies two days past the 28th and gives 2 March. A day
    // above 31 is refused and December has 31 days, so counting on cannot carry a date into
    // another year.
    const ISC_LONG feb = 2, thirty = 30;
    EXPECT_EQ(date_text(encodedate(&y, &feb, &thirty)), "9999-03-02");
}

// Time parts never carry over, unlike days: 24:00:00, 23:60:00 and second 60 give NULL rather than
// the next day, hour or minute. The row with INT_MIN and INT_MAX checks that extreme parts are
// refused too.
TEST(Encoding, TimeEncodersCheckEveryPart) {
    const struct {
        ISC_LONG h, m, s;
        const char* expected;
    } cases[] = {
        {23, 59, 59, "23:59:59"}, {0, 0, 0, "00:00:00"}, {12, 30, 5, "12:30:05"},
        {24, 0, 0, nullptr},      {23, 60, 0, nullptr},  {0, 0, -1, nullptr},
        {-1, 0, 0, nullptr},      {0, 0, 60, nullptr},   {INT_MIN, INT_MAX, 0, nullptr},
    };
    for (const auto& c : cases) {
        const auto expected = c.expected ? std::optional<std::string>(c.expected) : std::nullopt;
        EXPECT_EQ(time_text(encodetime(&c.h, &c.m, &c.s)), expected) << c.h << ":" << c.m;
        EXPECT_EQ(time_text(encodetimenull(&c.h, &c.m, &c.s)), expected) << c.h << ":" << c.m;
        // The date is fixed and valid, so the time parts alone decide the outcome; one bad part
        // makes the whole timestamp NULL, not just its time.
        const ISC_LONG y = 2005, mo = 12, d = 24;
        EXPECT_EQ(text(encodetimestamp(&y, &mo, &d, &c.h, &c.m, &c.s)),
                  c.expected ? std::optional<std::string>("2005-12-24 " + std::string(c.expected))
                             : std::nullopt);
        EXPECT_EQ(text(r_encodedatetime(&d, &mo, &y, &c.h, &c.m, &c.s)),
                  c.expected ? std::optional<std::string>("2005-12-24 " + std::string(c.expected))
                             : std::nullopt);
    }
    // Day, month and year all differ here, so a mix-up of the argument order cannot go unnoticed:
    // 24 taken as a month would give NULL.
    const ISC_LONG d = 24, m = 12, y = 2005, h = 18, mi = 30, s = 0;
    EXPECT_EQ(text(r_encodedatetime(&d, &m, &y, &h, &mi, &s)), "2005-12-24 18:30:00");
    EXPECT_EQ(text(r_encodedate(&d, &m, &y)), "2005-12-24 00:00:00");
}

// equaldate ignores the time of day, and equaldatetime compares down to the whole second.
// Fractions of 1234 and 9999 units of 1/10000 s within the same second therefore still count as
// equal, while 08:00:00 and 08:00:01 do not.
TEST(Encoding, ComparisonsByCalendarFields) {
    const struct {
        ISC_TIMESTAMP a, b;
        ISC_LONG date, datetime;
    } cases[] = {
        {ts("2005-01-01 08:00:00"), ts("2005-01-01 20:00:00"), 1, 0},
        {ts("2005-01-01 08:00:00", 1234), ts("2005-01-01 08:00:00", 9999), 1, 1},
        {ts("2005-01-01 08:00:00"), ts("2005-01-01 08:00:01"), 1, 0},
        {ts("2005-01-01 00:00:00"), ts("2004-12-31 23:59:59"), 0, 0},
        {ts("2005-01-01 00:00:00"), ts("2006-01-01 00:00:00"), 0, 0},
        {ts("2005-02-01 00:00:00"), ts("2005-01-01 00:00:00"), 0, 0},
        {ts("1500-06-15 10:00:00"), ts("1500-06-15 10:00:00"), 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(*own(equaldate(&c.a, &c.b)), c.date) << text(c.a) << " / " << text(c.b);
        EXPECT_EQ(*own(equaldatetime(&c.a, &c.b)), c.datetime) << text(c.a) << " / " << text(c.b);
    }
}

// A period is hours:minutes:seconds with an optional days field in front, so 1:2:3:4 is 86400 +
// 7200 + 180 + 4 = 93784 seconds. Fields may exceed their usual limits, as 0:90:00 shows. A
// leading minus applies to the whole period, which is why -0:30:00 is -1800 although its first
// field is zero.
TEST(Periods, ParsingFollowsTheScannerRules) {
    const struct {
        const char* text;
        std::optional<ISC_LONG> seconds;
    } cases[] = {
        {"1:2:3:4", 93784},
        {"-0:30:00", -1800},
        {"25:00:00", 90000},
        {"0:90:00", 5400},
        {"00:00:00:00", 0},
        {"-0:0:0", 0},
        {"1:2", std::nullopt},
        {"1:2:3:4:5", std::nullopt},
        {"1:-2:3", std::nullopt},
        {"--1:2:3", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"::", std::nullopt},
        {"1::3", std::nullopt},
        {"1:2:3:", std::nullopt},
        {"a:b:c", std::nullopt},
        {"1:2:x", std::nullopt},
        // Blanks before a number and a plus sign are the scanner's; so is ignoring the rest.
        {" 1: 2:\t3", 3723},
        {"+1:+2:+3", 3723},
        {"-+1:2:3", -3723},
        {"- 1:2:3", -3723},
        {"1:2:3xyz", 3723},
        {"1:2:3 ", 3723},
        {"1:-0:3", 3603},
        {"1 :2:3", std::nullopt},
        {"1:2 :3", std::nullopt},
        {" -1:2:3", std::nullopt},
        {"1:2:+-3", std::nullopt},
        {"1:2:3 x:y", std::nullopt}, // four fields counted, the fourth does not follow
        // The INTEGER range of seconds, and fields beyond what the scanner holds.
        {"24855:03:14:07", INT_MAX},
        {"-24855:03:14:08", INT_MIN},
        {"24855:03:14:08", std::nullopt},
        {"0:0:2147483647", INT_MAX},
        {"-0:0:2147483647", -INT_MAX},
        {"596523:14:07", INT_MAX},
        {"596523:14:07x", INT_MAX},
        {"596523:14:08", std::nullopt},
        {"0:0:2147483648", std::nullopt},
        {"0:0:99999999999999999999999999", std::nullopt},
        {"2147483647:0:0", std::nullopt},
    };
    for (const auto& c : cases) {
        auto got = own(period2seconds(c.text));
        EXPECT_EQ(got ? std::optional<ISC_LONG>(*got) : std::nullopt, c.seconds)
            << "'" << c.text << "'";
    }
}

// The days field is written only from 86400 seconds on, with at least two digits. INT_MIN has a
// row of its own because its magnitude, 2147483648, does not fit in a signed 32-bit integer.
TEST(Periods, WritingAndArithmetic) {
    const struct {
        ISC_LONG seconds;
        const char* text;
    } written[] = {
        {0, "00:00:00"},
        {59, "00:00:59"},
        {3661, "01:01:01"},
        {86399, "23:59:59"},
        {86400, "01:00:00:00"},
        {-90061, "-01:01:01:01"},
        {8640000, "100:00:00:00"},
        {-1, "-00:00:01"},
        {INT_MAX, "24855:03:14:07"},
        {INT_MIN, "-24855:03:14:08"},
    };
    for (const auto& c : written) {
        EXPECT_EQ(text(seconds2period(&c.seconds)), c.text) << c.seconds;
        // Parsing the written text must give the number back, so a change of format on one side
        // alone fails here.
        EXPECT_EQ(*own(period2seconds(c.text)), c.seconds) << c.text;
    }

    // The sum of two periods of 2147483647:23:59:59 has 4294967294 days plus 47:59:58, which
    // carries one more day to 4294967295:23:59:58. A zero result has no sign, and one unreadable
    // operand makes the result NULL.
    const struct {
        const char *a, *b, *sum, *difference;
    } arithmetic[] = {
        {"1:00:00", "-0:30:00", "00:30:00", "01:30:00"},
        {"1:00:00", "2:00:00", "03:00:00", "-01:00:00"},
        {"23:00:00", "2:00:00", "01:01:00:00", "21:00:00"},
        {"-1:0:0:0", "1:0:0:0", "00:00:00", "-02:00:00:00"},
        // Beyond the INTEGER range of seconds the texts stay exact.
        {"24855:03:14:07", "0:0:1", "24855:03:14:08", "24855:03:14:06"},
        {"-24855:03:14:08", "0:0:1", "-24855:03:14:07", "-24855:03:14:09"},
        {"2147483647:23:59:59", "2147483647:23:59:59", "4294967295:23:59:58", "00:00:00"},
        {"-2147483647:23:59:59", "2147483647:23:59:59", "00:00:00", "-4294967295:23:59:58"},
        {"1:2", "1:00:00", nullptr, nullptr},
        {"1:00:00", "x", nullptr, nullptr},
    };
    for (const auto& c : arithmetic) {
        const auto opt = [](const char* s) {
            return s ? std::optional<std::string>(s) : std::nullopt;
        };
        EXPECT_EQ(text(addperiod(c.a, c.b)), opt(c.sum)) << c.a << " + " << c.b;
        EXPECT_EQ(text(subperiod(c.a, c.b)), opt(c.difference)) << c.a << " - " << c.b;
    }
}

TEST(NumericDates, ConversionsToDays) {
    const ISC_TIMESTAMP noon = ts("2004-06-15 12:00:00");
    // The whole part is the day number and the fraction is the time of day. Halves and quarters
    // are exact in binary, so plain equality is enough.
    EXPECT_EQ(*own(datetodouble(&noon)), 53171.5);
    EXPECT_EQ(*own(timetodouble(&noon)), 0.5);
    for (const char* t : {"2004-06-15 06:00:00", "0001-01-01 06:00:00", "9999-12-31 06:00:00"}) {
        const ISC_TIMESTAMP six = ts(t);
        EXPECT_EQ(*own(timetodouble(&six)), 0.25) << t;
    }
    // Before day 0 the fraction still runs forward from midnight: 15 November is day -2, and 18:00
    // adds 0.75, which gives -1.25.
    const ISC_TIMESTAMP before = ts("1858-11-15 18:00:00");
    EXPECT_EQ(*own(datetodouble(&before)), -1.25);
}

// The day is the next whole number at or below x, not x cut towards zero: -1.25 is day -2 with
// 0.75 left, so 18:00 on 15 November. doubletotime takes the same fraction but puts it on day 0.
TEST(NumericDates, ConversionsFromDays) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double x;
        const char *date, *time;
    } cases[] = {
        {-1.25, "1858-11-15 18:00:00", "1858-11-17 18:00:00"},
        {3.25, "1858-11-20 06:00:00", "1858-11-17 06:00:00"},
        {0, "1858-11-17 00:00:00", "1858-11-17 00:00:00"},
        {53171.5, "2004-06-15 12:00:00", "1858-11-17 12:00:00"},
        // A time that rounds up to a full day is 0 of the next day.
        {0.99999999999, "1858-11-18 00:00:00", "1858-11-17 00:00:00"},
        {-1e-12, "1858-11-17 00:00:00", "1858-11-17 00:00:00"},
        {first_day, "0001-01-01 00:00:00", "1858-11-17 00:00:00"},
        {last_day + 0.5, "9999-12-31 12:00:00", "1858-11-17 12:00:00"},
        // Days the engine cannot hold: the date is NULL, the time of day is still there.
        {first_day - 0.75, nullptr, "1858-11-17 06:00:00"},
        {last_day + 1.0 - 1e-11, nullptr, "1858-11-17 00:00:00"},
        {4294967296.5, nullptr, "1858-11-17 12:00:00"},
        {1e300, nullptr, "1858-11-17 00:00:00"},
        {-1e300, nullptr, "1858-11-17 00:00:00"},
        {inf, nullptr, nullptr},
        {-inf, nullptr, nullptr},
        {std::numeric_limits<double>::quiet_NaN(), nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const auto opt = [](const char* s) {
            return s ? std::optional<std::string>(s) : std::nullopt;
        };
        EXPECT_EQ(text(doubletodate(&c.x)), opt(c.date)) << c.x;
        auto time = own(doubletotime(&c.x));
        EXPECT_EQ(time ? std::optional<std::string>(text(*time)) : std::nullopt, opt(c.time))
            << c.x;
        // Infinities and NaN give no time either, so there is nothing to dereference in those
        // rows.
        if (time) {
            EXPECT_EQ(time->timestamp_date, 0);
        }
    }
    // 1/10000 s units are rounded half away from zero: 0.6 units is 1, 0.4 units is 0.
    const double just_over = 0.6 / 864000000, just_under = 0.4 / 864000000;
    // A day has 86400 × 10000 = 864000000 units, so the two inputs are 0.6 and 0.4 of one unit.
    EXPECT_EQ(own(doubletodate(&just_over))->timestamp_time, 1u);
    EXPECT_EQ(own(doubletodate(&just_under))->timestamp_time, 0u);
}

// The numeric form keeps the full 1/10000 s resolution over the engine's whole range of days.
TEST(NumericDates, RoundTripIsExact) {
    // The fixed seed repeats the same sequence on every run with the same standard library, so a
    // failing day can be reproduced.
    std::mt19937 rng(20090128);
    // Both bounds of the distribution are inclusive; without the - 1 it could draw a full day,
    // which is no valid time.
    std::uniform_int_distribution<ISC_ULONG> unit(0, kavro::time_units_per_day - 1);
    // ASSERT_NE leaves only this lambda, so the loops go on with the next timestamp after a
    // failure.
    const auto round_trip = [](const ISC_TIMESTAMP& t) {
        auto x = own(datetodouble(&t));
        auto back = own(doubletodate(x.get()));
        ASSERT_NE(back, nullptr) << t.timestamp_date;
        EXPECT_EQ(back->timestamp_date, t.timestamp_date);
        EXPECT_EQ(back->timestamp_time, t.timestamp_time) << t.timestamp_date;
    };
    // Steps of 7 stop four days short of last_day, which the second loop covers. Near that day
    // doubles lie 2^-31 days apart, about 0.4 of a unit, so storing a value shifts it by at most
    // about 0.2 of a unit and rounding still finds the right one.
    for (ISC_DATE day = first_day; day <= last_day; day += 7)
        round_trip({day, unit(rng)});
    // The last day has the coarsest spacing of doubles: every unit near the ends of the day.
    for (const ISC_DATE day : {first_day, last_day, ISC_DATE{-1}, ISC_DATE{0}})
        for (ISC_ULONG u = 0; u < 200000; ++u) {
            round_trip({day, u});
            // Counts back from the last unit of the day, where a rounding error would spill into
            // the next date.
            round_trip({day, kavro::time_units_per_day - 1 - u});
        }
}

TEST(Encoding, NullArgumentGivesNull) {
    // 1 is valid as a year, month, day, hour, minute or second, so a NULL below can come only from
    // the null argument.
    const ISC_LONG v = 1;
    const ISC_TIMESTAMP t = ts("2005-01-01");
    EXPECT_EQ(equaldate(nullptr, &t), nullptr);
    EXPECT_EQ(equaldate(&t, nullptr), nullptr);
    EXPECT_EQ(equaldatetime(nullptr, &t), nullptr);
    EXPECT_EQ(equaldatetime(&t, nullptr), nullptr);
    // Generic because the encoders passed in return pointers to different types.
    const auto each_argument_null = [&](auto f) {
        EXPECT_EQ(f(nullptr, &v, &v), nullptr);
        EXPECT_EQ(f(&v, nullptr, &v), nullptr);
        EXPECT_EQ(f(&v, &v, nullptr), nullptr);
    };
    each_argument_null(encodedate);
    each_argument_null(encodedatenull);
    each_argument_null(r_encodedate);
    each_argument_null(encodetime);
    each_argument_null(encodetimenull);
    // For the encoders with six arguments only a sample of positions is tried: first and last
    // here, then the year and the hour of r_encodedatetime.
    EXPECT_EQ(encodetimestamp(&v, &v, &v, &v, &v, nullptr), nullptr);
    EXPECT_EQ(encodetimestamp(nullptr, &v, &v, &v, &v, &v), nullptr);
    EXPECT_EQ(r_encodedatetime(&v, &v, &v, nullptr, &v, &v), nullptr);
    EXPECT_EQ(r_encodedatetime(&v, &v, nullptr, &v, &v, &v), nullptr);
    EXPECT_EQ(period2seconds(nullptr), nullptr);
    EXPECT_EQ(seconds2period(nullptr), nullptr);
    // The other operand is a readable period, so the null one alone must make the result NULL, on
    // either side.
    EXPECT_EQ(addperiod(nullptr, "1:00:00"), nullptr);
    EXPECT_EQ(addperiod("1:00:00", nullptr), nullptr);
    EXPECT_EQ(subperiod(nullptr, "1:00:00"), nullptr);
    EXPECT_EQ(subperiod("1:00:00", nullptr), nullptr);
    EXPECT_EQ(timetodouble(nullptr), nullptr);
    EXPECT_EQ(datetodouble(nullptr), nullptr);
    EXPECT_EQ(doubletodate(nullptr), nullptr);
    EXPECT_EQ(doubletotime(nullptr), nullptr);
}

} // namespace
