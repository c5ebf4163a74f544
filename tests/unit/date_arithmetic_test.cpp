/*
 * Checks the functions that shift a timestamp by years, months, weeks, days or smaller units,
 * singly or combined. Most single shifts share one signature, so tables of start, amount and
 * expected text go through run, which builds the timestamp and renders the result; a missing
 * result compares as nullopt. The combined functions get their own tables and worked sums. A final
 * walk feeds addday its own results and compares the decoded fields with the month lengths from
 * intern_daysofmonth, which another test pins down first.
 */
#include "datetime/date_arithmetic.hpp"
#include "kavro/calendar.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <climits>

using namespace kavro::test;

namespace {

using Shift = ISC_TIMESTAMP* (*)(const ISC_TIMESTAMP*, const ISC_LONG*);

struct ShiftCase {
    const char* name;
    Shift fn;
    const char* from;
    ISC_LONG n;
    const char* expected; // nullptr: SQL NULL
};

// Both arguments are passed by address, so they live in this frame for the length of the call.
std::optional<std::string> run(Shift fn, const char* from, ISC_LONG n) {
    const ISC_TIMESTAMP t = ts(from);
    return text(fn(&t, &n));
}

// The two functions treat a missing day differently. addmonth clamps to the end of the target
// month, so January 31 plus one month is February 29 in 2004, while addyear runs over, so
// 2004-02-29 plus one year is 2005-03-01.
TEST(DateArithmetic, MonthEndAndLeapYearRules) {
    const ShiftCase cases[] = {
        {"addmonth", addmonth, "2004-01-31", 1, "2004-02-29 00:00:00"},
        {"addmonth", addmonth, "2003-01-31", 1, "2003-02-28 00:00:00"},
        {"addmonth", addmonth, "1900-01-31", 1, "1900-02-28 00:00:00"},
        {"addmonth", addmonth, "2000-01-31", 1, "2000-02-29 00:00:00"},
        {"addmonth", addmonth, "2004-03-31", 1, "2004-04-30 00:00:00"},
        {"addmonth", addmonth, "2004-05-31", -1, "2004-04-30 00:00:00"},
        {"addmonth", addmonth, "2004-01-30", 1, "2004-02-29 00:00:00"},
        {"addmonth", addmonth, "1850-01-31", 1, "1850-02-28 00:00:00"},
        {"addmonth", addmonth, "1850-03-15 10:20:30", -15, "1848-12-15 10:20:30"},
        {"addmonth", addmonth, "2004-12-31", 1, "2005-01-31 00:00:00"},
        {"addmonth", addmonth, "2004-01-31", -1, "2003-12-31 00:00:00"},
        {"addmonth", addmonth, "2004-08-31", 1, "2004-09-30 00:00:00"},
        {"addmonth", addmonth, "2004-10-31", 1, "2004-11-30 00:00:00"},
        {"addmonth", addmonth, "2004-07-31", 0, "2004-07-31 00:00:00"},
        {"addyear", addyear, "2004-02-29", 1, "2005-03-01 00:00:00"},
        {"addyear", addyear, "2004-02-29", 4, "2008-02-29 00:00:00"},
        {"addyear", addyear, "2000-02-29", 100, "2100-03-01 00:00:00"},
        {"addyear", addyear, "2000-02-29", -100, "1900-03-01 00:00:00"},
        {"addyear", addyear, "2003-02-28 12:00:00", 1, "2004-02-28 12:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(c.fn, c.from, c.n), c.expected)
            << c.name << "(" << c.from << ", " << c.n << ")";
}

// Amounts carry through real month lengths. From 2004-02-28 23:59:59, 86401 seconds are one second
// to reach February 29 and a full day to reach March 1. INT_MAX seconds are 24855 days and
// 3:14:07, which takes 10:00:00 to 13:14:07.
TEST(DateArithmetic, NormaliserCarriesAndBorrowsAcrossMonthsAndYears) {
    const ShiftCase cases[] = {
        {"addday", addday, "2004-12-31 23:00:00", 1, "2005-01-01 23:00:00"},
        {"addsecond", addsecond, "2005-01-01 00:00:00", -1, "2004-12-31 23:59:59"},
        {"addhour", addhour, "2004-03-01 00:30:00", -1, "2004-02-29 23:30:00"},
        {"addminute", addminute, "2003-03-01 00:00:00", -1, "2003-02-28 23:59:00"},
        {"addday", addday, "2004-05-15", 366, "2005-05-16 00:00:00"},
        {"addday", addday, "2004-05-15", -366, "2003-05-15 00:00:00"},
        {"addweek", addweek, "2004-02-26 08:00:00", 1, "2004-03-04 08:00:00"},
        {"addweek", addweek, "2004-03-04", -1, "2004-02-26 00:00:00"},
        {"addsecond", addsecond, "2004-02-28 23:59:59", 1, "2004-02-29 00:00:00"},
        {"addsecond", addsecond, "2004-02-28 23:59:59", 86401, "2004-03-01 00:00:00"},
        {"addminute", addminute, "1899-12-31 23:59:00", 1, "1900-01-01 00:00:00"},
        {"addhour", addhour, "1800-03-01 00:00:00", -1, "1800-02-28 23:00:00"},
        {"addsecond", addsecond, "2004-06-15 10:00:00", INT_MAX, "2072-07-03 13:14:07"},
        {"addsecond", addsecond, "2004-06-15 10:00:00", INT_MIN, "1936-05-28 06:45:52"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(c.fn, c.from, c.n), c.expected)
            << c.name << "(" << c.from << ", " << c.n << ")";
}

TEST(DateArithmetic, AmountsBeyondThirtyTwoBitSecondsGiveTheExactDateOrNull) {
    // 30000 days is 2592000000 s, which no signed 32-bit count of seconds holds.
    EXPECT_EQ(run(addday, "2000-01-01", 30000), "2082-02-19 00:00:00");
    EXPECT_EQ(run(addday, "2000-01-01", -30000), "1917-11-12 00:00:00");
    EXPECT_EQ(run(addweek, "2000-01-01", 4000), "2076-08-29 00:00:00");
    // 700000 hours are 2520000000 s, again past 32 bits: 29166 days and 16 hours, hence the
    // 16:00:00.
    EXPECT_EQ(run(addhour, "2000-01-01", 700000), "2079-11-08 16:00:00");
    EXPECT_EQ(run(addminute, "2000-01-01", 40000000), "2076-01-19 18:40:00");
    // Past the engine's years 1 to 9999 there is no timestamp: SQL NULL.
    EXPECT_EQ(run(addday, "2000-01-01", INT_MAX), std::nullopt);
    EXPECT_EQ(run(addweek, "2000-01-01", INT_MIN), std::nullopt);
    EXPECT_EQ(run(addyear, "2000-01-01", INT_MAX), std::nullopt);
    EXPECT_EQ(run(addmonth, "2000-01-01", INT_MIN), std::nullopt);
    // A shift by zero keeps the last and first representable seconds, so the range check must
    // include both ends; one second further gives NULL.
    EXPECT_EQ(run(addday, "9999-12-31 23:59:59", 0), "9999-12-31 23:59:59");
    EXPECT_EQ(run(addsecond, "9999-12-31 23:59:59", 1), std::nullopt);
    EXPECT_EQ(run(addsecond, "0001-01-01 00:00:00", -1), std::nullopt);
    EXPECT_EQ(run(addday, "0001-01-01 00:00:00", 0), "0001-01-01 00:00:00");
}

// The order shows in the results: 2003-01-31 plus a month and a year is first cut to 2003-02-28
// and then becomes 2004-02-28, not the 29th. Unlike addyear, a year added to February 29 gives
// February 28. Days come last and may leave the month again.
TEST(DateArithmetic, IncdateClampsMonthsThenYearsThenAddsDays) {
    struct Case {
        const char* from;
        // Months and years must be combined before the range is checked. INT_MAX months are
        // 178956970 years and 7 months, so taking those years off again leaves January plus 7,
        // August 2000.
        ISC_LONG days, months, years;
        const char* expected;
    } cases[] = {
        {"2004-02-29", 0, 0, 1, "2005-02-28 00:00:00"},
        {"2003-01-31", 0, 1, 1, "2004-02-28 00:00:00"},
        {"2004-01-31", 1, 1, 0, "2004-03-01 00:00:00"},
        {"2004-01-31 12:34:56", -31, 0, 0, "2003-12-31 12:34:56"},
        {"2004-02-29", 0, 12, 0, "2005-02-28 00:00:00"},
        {"2004-02-29", 0, -12, 4, "2007-02-28 00:00:00"},
        {"2000-01-01", 30000, 0, 0, "2082-02-19 00:00:00"},
        {"2000-01-01", 0, 0, INT_MAX, nullptr},
        // Months far past year 9999 that the years bring back: the date lies in range.
        {"2000-01-15", 0, INT_MAX, -178956970, "2000-08-15 00:00:00"},
        {"2000-01-15", 0, INT_MIN, 178956971, "2000-05-15 00:00:00"},
        {"2000-01-31", 1, INT_MAX, -178956970, "2000-09-01 00:00:00"},
    };
    for (const auto& c : cases) {
        const ISC_TIMESTAMP t = ts(c.from);
        // A null expectation has to become nullopt here, since no std::string may be built from a
        // null pointer.
        EXPECT_EQ(text(incdate(&t, &c.days, &c.months, &c.years)),
                  c.expected ? std::optional<std::string>(c.expected) : std::nullopt)
            << c.from << " " << c.days << "/" << c.months << "/" << c.years;
    }
}

TEST(DateArithmetic, IncdatetimeAddsTheTimeAsOneOffset) {
    const ISC_TIMESTAMP t = ts("2004-02-28 23:00:00");
    const ISC_LONG d = 1, mo = 0, y = 0, h = 1, mi = -30, s = 59;
    EXPECT_EQ(text(incdatetime(&t, &d, &mo, &y, &h, &mi, &s)), "2004-02-29 23:30:59");

    const ISC_LONG d2 = 0, mo2 = 1, y2 = 1, h2 = -24, mi2 = 0, s2 = 0;
    const ISC_TIMESTAMP jan = ts("2003-01-31 06:00:00");
    // Clamping gives 2003-02-28, the year 2004-02-28, and only then do the 24 hours go back to the
    // 27th.
    EXPECT_EQ(text(incdatetime(&jan, &d2, &mo2, &y2, &h2, &mi2, &s2)), "2004-02-27 06:00:00");

    // The sum of the parts exceeds 32 bits; the exact date still comes out.
    const ISC_LONG big = 20000, zero = 0, hours = 200000, mins = 2000000, secs = INT_MAX;
    const ISC_TIMESTAMP y2k = ts("2000-01-01");
    // The parts are 20000 days, 8333 days 8:00, 1388 days 21:20 and 24855 days 3:14:07, together
    // 54577 days and 8:34:07.
    EXPECT_EQ(text(incdatetime(&y2k, &big, &zero, &zero, &hours, &mins, &secs)),
              "2149-06-05 08:34:07");
}

TEST(DateArithmetic, NullArgumentsGiveNull) {
    const ISC_TIMESTAMP t = ts("2004-01-01");
    const ISC_LONG n = 1;
    for (Shift fn : {addyear, addmonth, addweek, addday, addhour, addminute, addsecond}) {
        EXPECT_EQ(fn(nullptr, &n), nullptr);
        EXPECT_EQ(fn(&t, nullptr), nullptr);
    }
    EXPECT_EQ(incdate(&t, &n, &n, nullptr), nullptr);
    EXPECT_EQ(incdate(nullptr, &n, &n, &n), nullptr);
    // Puts NULL in one position at a time: hole 0 is the timestamp, 1 to 6 are the amounts.
    for (int hole = 0; hole < 7; ++hole) {
        const ISC_TIMESTAMP* tp = hole == 0 ? nullptr : &t;
        const ISC_LONG* a[6];
        for (int i = 0; i < 6; ++i)
            a[i] = (hole == i + 1) ? nullptr : &n;
        EXPECT_EQ(incdatetime(tp, a[0], a[1], a[2], a[3], a[4], a[5]), nullptr) << hole;
    }
    EXPECT_EQ(addseconds(nullptr, 5), nullptr);
}

TEST(DateArithmetic, FractionOfASecondIsDropped) {
    const ISC_TIMESTAMP t = ts("2004-06-15 10:00:00", 1234);
    // Proves that text shows the fraction, so its absence below comes from the functions, which
    // drop it even when the amount is zero.
    ASSERT_EQ(text(t), "2004-06-15 10:00:00.1234");
    const ISC_LONG zero = 0;
    for (Shift fn : {addyear, addmonth, addweek, addday, addhour, addminute, addsecond})
        EXPECT_EQ(text(fn(&t, &zero)), "2004-06-15 10:00:00");
    EXPECT_EQ(text(incdate(&t, &zero, &zero, &zero)), "2004-06-15 10:00:00");
    EXPECT_EQ(text(addseconds(&t, 0)), "2004-06-15 10:00:00");
}

TEST(DateArithmetic, ArgumentsAreNotWritten) {
    const ISC_TIMESTAMP t = ts("2004-06-15 10:00:00", 55);
    ISC_TIMESTAMP copy = t;
    const ISC_LONG n = 3;
    own(addday(&copy, &n));
    own(addmonth(&copy, &n));
    EXPECT_EQ(0, std::memcmp(&t, &copy, sizeof t));
}

TEST(DateArithmetic, MonthLengths) {
    EXPECT_EQ(intern_daysofmonth(2, 1900), 28);
    EXPECT_EQ(intern_daysofmonth(2, 2000), 29);
    EXPECT_EQ(intern_daysofmonth(2, 2004), 29);
    EXPECT_EQ(intern_daysofmonth(2, 2003), 28);
    for (int m : {4, 6, 9, 11})
        EXPECT_EQ(intern_daysofmonth(m, 2004), 30) << m;
    // Month numbers outside 1 to 12 give 31 rather than an error.
    for (int m : {1, 3, 5, 7, 8, 10, 12, 0, 13, -1})
        EXPECT_EQ(intern_daysofmonth(m, 2004), 31) << m;
    std::tm tm = kavro::decode(ts("2100-02-10"));
    EXPECT_EQ(daysoftsmonth(&tm), 28);
}

// The closed-form normaliser must agree with a plain field-by-field walk, one day at a time.
TEST(DateArithmetic, NormaliserAgreesWithDayByDayWalk) {
    // The 3000 steps end in February 1908, so the walk crosses the turn of the century, February
    // 1900 without a leap day and February 1904 with one.
    ISC_TIMESTAMP t = ts("1899-11-20 13:14:15");
    const ISC_LONG one = 1;
    for (int i = 0; i < 3000; ++i) {
        auto next = own(addday(&t, &one));
        ASSERT_TRUE(next);
        const std::tm a = kavro::decode(t), b = kavro::decode(*next);
        // std::tm counts months from 0 and years from 1900, while intern_daysofmonth takes 1 to 12
        // and the full year.
        const bool month_end = a.tm_mday == intern_daysofmonth(a.tm_mon + 1, a.tm_year + 1900);
        if (month_end) {
            ASSERT_EQ(b.tm_mday, 1);
            ASSERT_EQ(b.tm_mon, (a.tm_mon + 1) % 12);
        } else {
            ASSERT_EQ(b.tm_mday, a.tm_mday + 1);
            ASSERT_EQ(b.tm_mon, a.tm_mon);
        }
        ASSERT_EQ(b.tm_hour, 13);
        // The stored day number must also grow by exactly one, which checks the result without
        // going through decode.
        ASSERT_EQ(next->timestamp_date, t.timestamp_date + 1);
        // Copies the value before next goes out of scope; the next step starts from this result,
        // so the walk depends on every earlier one.
        t = *next;
    }
}

} // namespace
