#include "kavro/calendar.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ctime>
#include <string>

using namespace kavro::test;
namespace cal = kavro::cal;

namespace {

int integer(ISC_LONG* r) {
    auto owned = own(r);
    return owned ? *owned : INT_MIN;
}

std::string str(char* r) {
    auto owned = own(r);
    return owned ? std::string(owned.get()) : "<NULL>";
}

// The engine's day number counts from 17 November 1858, 40587 days before 1 January 1970.
constexpr std::int64_t engine_epoch = 40587;
ISC_TIMESTAMP day(std::int64_t days_since_1970) {
    return {static_cast<ISC_DATE>(days_since_1970 + engine_epoch), 0};
}

TEST(WeekNumbers, EngineDayNumbersAsTheTestsBuildThem) {
    EXPECT_EQ(day(cal::days_from_civil(2020, 1, 5)).timestamp_date,
              ts("2020-01-05").timestamp_date);
    EXPECT_EQ(day(cal::days_from_civil(1, 1, 1)).timestamp_date, ts("0001-01-01").timestamp_date);
}

TEST(WeekNumbers, TheThreeRulesOnTheirHardDays) {
    const struct {
        const char* date;
        int week, weekofyear, yearofyear;
        const char* woy;
        int kalenderwoche;
        const char* woyiso;
    } cases[] = {
        {"2010-01-01", 1, 52, 2009, "200952", 53, "200953"},  // Friday
        {"2010-01-03", 2, 1, 2010, "201001", 53, "200953"},   // Sunday
        {"2012-12-30", 53, 1, 2013, "201301", 52, "201252"},  // Sunday
        {"2012-12-31", 53, 1, 2013, "201301", 1, "201301"},   // Monday
        {"2020-12-31", 53, 53, 2020, "202053", 53, "202053"}, // Thursday
        {"2021-01-01", 1, 53, 2020, "202053", 53, "202053"},  // Friday
        {"2000-12-31", 54, 1, 2001, "200101", 52, "200052"},  // Sunday of a leap year from Saturday
        {"2020-01-05", 2, 2, 2020, "202002", 1, "202001"},    // Sunday
        {"2020-01-04", 1, 1, 2020, "202001", 1, "202001"},    // Saturday
        {"2016-01-02", 1, 52, 2015, "201552", 53, "201553"},  // Saturday after a Friday 1 January
        {"0001-01-01", 1, 1, 1, "101", 1, "000101"},          // Monday, the engine's first day
        {"9999-12-31", 53, 52, 9999, "999952", 52, "999952"}, // Friday, the engine's last day
    };
    for (const auto& c : cases) {
        const ISC_TIMESTAMP t = ts(c.date);
        EXPECT_EQ(integer(week(&t)), c.week) << c.date;
        EXPECT_EQ(integer(weekofyear(&t)), c.weekofyear) << c.date;
        EXPECT_EQ(integer(yearofyear(&t)), c.yearofyear) << c.date;
        EXPECT_EQ(str(woy(&t)), c.woy) << c.date;
        EXPECT_EQ(integer(kalenderwoche(&t)), c.kalenderwoche) << c.date;
        EXPECT_EQ(str(woyiso(&t)), c.woyiso) << c.date;
    }
}

// Every day of the engine's range against two independent definitions. ISO: a week belongs to
// the year of its Thursday and is numbered by that Thursday's day of the year; the C library's
// strftime %G%V must agree. Four-day Sunday weeks: the same with the week's Wednesday.
TEST(WeekNumbers, EveryDayAgreesWithIndependentDefinitions) {
    int checked = 0;
    int simple = 0;
    for (std::int64_t z = cal::days_from_civil(1, 1, 1); z <= cal::days_from_civil(9999, 12, 31);
         ++z) {
        const ISC_TIMESTAMP t = day(z);
        const int wday = cal::weekday_from_days(z);
        const cal::Civil c = cal::civil_from_days(z);

        const std::int64_t thursday = z - (wday + 6) % 7 + 3;
        const std::int64_t iso_year = cal::civil_from_days(thursday).year;
        const auto iso_week =
            static_cast<int>((thursday - cal::days_from_civil(iso_year, 1, 1)) / 7 + 1);
        const std::int64_t wednesday = z - wday + 3;
        const std::int64_t sun_year = cal::civil_from_days(wednesday).year;
        const auto sun_week =
            static_cast<int>((wednesday - cal::days_from_civil(sun_year, 1, 1)) / 7 + 1);
        // The simple count starts at 1 on 1 January and moves on every Sunday.
        if (c.month == 1 && c.day == 1)
            simple = 1;
        else if (wday == 0)
            ++simple;

        char expected_iso[16], expected_woy[16], libc[16];
        std::snprintf(expected_iso, sizeof expected_iso, "%04lld%02d",
                      static_cast<long long>(iso_year), iso_week);
        std::snprintf(expected_woy, sizeof expected_woy, "%lld%02d",
                      static_cast<long long>(sun_year), sun_week);
        std::tm tm{};
        tm.tm_year = static_cast<int>(c.year - 1900);
        tm.tm_yday = static_cast<int>(z - cal::days_from_civil(c.year, 1, 1));
        tm.tm_wday = wday;
        std::strftime(libc, sizeof libc, "%G%V", &tm);
        if (c.year >= 1000) { // below that %G has fewer than four digits
            ASSERT_STREQ(libc, expected_iso) << c.year << "-" << c.month << "-" << c.day;
        }

        const int kw = integer(kalenderwoche(&t));
        const std::string wi = str(woyiso(&t));
        const int wy = integer(weekofyear(&t));
        const int yy = integer(yearofyear(&t));
        const std::string w = str(woy(&t));
        const int sw = integer(week(&t));
        if (kw != iso_week || wi != expected_iso || wy != sun_week || yy != sun_year ||
            w != expected_woy || sw != simple) {
            ADD_FAILURE() << c.year << "-" << c.month << "-" << c.day << ": kalenderwoche " << kw
                          << " woyiso " << wi << " weekofyear " << wy << " yearofyear " << yy
                          << " woy " << w << " week " << sw << "; expected " << iso_week << " "
                          << expected_iso << " " << sun_week << " " << sun_year << " "
                          << expected_woy << " " << simple;
            return;
        }
        ++checked;
    }
    EXPECT_EQ(checked, 3652059);
}

// The first day of the week that holds a day is the Monday (ISO) or Sunday (simple count) on
// or before it; the last day is six days later.
TEST(WeekNumbers, FirstAndLastDaysOfTheWeeksOfEveryDay) {
    for (std::int64_t z = cal::days_from_civil(1600, 1, 1); z <= cal::days_from_civil(2400, 12, 31);
         ++z) {
        const ISC_TIMESTAMP t = day(z);
        const int wday = cal::weekday_from_days(z);
        const ISC_LONG kw = integer(kalenderwoche(&t));
        const ISC_LONG iso_year = std::stoi(str(woyiso(&t)).substr(0, 4));
        const ISC_LONG sw = integer(week(&t));
        const auto year = static_cast<ISC_LONG>(cal::civil_from_days(z).year);

        const std::string monday = text(day(z - (wday + 6) % 7));
        const std::string sunday_after = text(day(z - (wday + 6) % 7 + 6));
        const std::string sunday = text(day(z - wday));
        const std::string saturday = text(day(z - wday + 6));
        if (text(firstdaykw(&kw, &iso_year)) != monday ||
            text(lastdaykw(&kw, &iso_year)) != sunday_after ||
            text(firstdaywoy(&sw, &year)) != sunday || text(lastdaywoy(&sw, &year)) != saturday) {
            ADD_FAILURE() << text(t) << ": week " << kw << "/" << iso_year << ", " << sw << "/"
                          << year;
            return;
        }
    }
}

TEST(WeekNumbers, FirstAndLastDaysOfNumberedWeeks) {
    using Fn = ISC_TIMESTAMP* (*)(const ISC_LONG*, const ISC_LONG*);
    const struct {
        const char* name;
        Fn fn;
        ISC_LONG week, year;
        const char* expected; // nullptr: SQL NULL
    } cases[] = {
        {"firstdaykw", firstdaykw, 1, 2021, "2021-01-04 00:00:00"},
        {"lastdaykw", lastdaykw, 1, 2021, "2021-01-10 00:00:00"},
        {"firstdaykw", firstdaykw, 53, 2020, "2020-12-28 00:00:00"},
        {"firstdaykw", firstdaykw, 1, 2019, "2018-12-31 00:00:00"},
        {"firstdaykw", firstdaykw, 1, 2026, "2025-12-29 00:00:00"},
        {"firstdaykw", firstdaykw, 1, 2017, "2017-01-02 00:00:00"}, // 1 January a Sunday
        {"firstdaykw", firstdaykw, 1, 2022, "2022-01-03 00:00:00"}, // a Saturday
        {"firstdaywoy", firstdaywoy, 1, 2010, "2009-12-27 00:00:00"},
        {"lastdaywoy", lastdaywoy, 1, 2010, "2010-01-02 00:00:00"},
        {"firstdaywoy", firstdaywoy, 1, 2017, "2017-01-01 00:00:00"},
        // No range test on the week: it counts on into the neighbouring years.
        {"firstdaykw", firstdaykw, 0, 2021, "2020-12-28 00:00:00"},
        {"firstdaykw", firstdaykw, 54, 2020, "2021-01-04 00:00:00"},
        {"firstdaykw", firstdaykw, -51, 2021, "2020-01-06 00:00:00"},
        {"firstdaywoy", firstdaywoy, 0, 2010, "2009-12-20 00:00:00"},
        {"lastdaywoy", lastdaywoy, 53, 2000, "2000-12-30 00:00:00"},
        // Weeks whose seconds do not fit in 32 bits still give the exact day.
        {"firstdaykw", firstdaykw, 5219, 1900, "2000-01-03 00:00:00"},
        {"firstdaywoy", firstdaywoy, -3600, 2100, "2030-12-22 00:00:00"},
        // A year outside the engine's is fine when the day is inside it, else SQL NULL.
        {"firstdaykw", firstdaykw, 1, 10000, nullptr},
        {"firstdaykw", firstdaykw, -1, 10000, "9999-12-20 00:00:00"},
        {"lastdaykw", lastdaykw, 51, 9999, "9999-12-26 00:00:00"},
        {"lastdaykw", lastdaykw, 52, 9999, nullptr},
        {"firstdaywoy", firstdaywoy, 1, 1, nullptr},
        {"firstdaykw", firstdaykw, 1, 1, "0001-01-01 00:00:00"},
        {"firstdaykw", firstdaykw, INT_MAX, 2000, nullptr},
        {"lastdaywoy", lastdaywoy, INT_MIN, INT_MAX, nullptr},
        {"firstdaywoy", firstdaywoy, INT_MAX, INT_MIN, nullptr},
    };
    for (const auto& c : cases) {
        const auto got = text(c.fn(&c.week, &c.year));
        if (c.expected)
            EXPECT_EQ(got, c.expected) << c.name << "(" << c.week << ", " << c.year << ")";
        else
            EXPECT_EQ(got, std::nullopt) << c.name << "(" << c.week << ", " << c.year << ")";
    }
}

// Raw day numbers far outside the engine's range decode to years of seven digits: the texts grow
// with them instead of overflowing a fixed buffer.
TEST(WeekNumbers, YearsOfMoreThanFourDigitsFitTheirTexts) {
    for (const ISC_DATE d : {INT_MAX, INT_MIN, 3000000, -3000000}) {
        const ISC_TIMESTAMP t{d, 0};
        const std::tm tm = kavro::decode(t);
        const std::string iso = str(woyiso(&t)), sunday = str(woy(&t));
        EXPECT_EQ(iso.substr(iso.size() - 2), [&] {
            char b[8];
            std::snprintf(b, sizeof b, "%02d", integer(kalenderwoche(&t)));
            return std::string(b);
        }()) << d;
        EXPECT_EQ(
            sunday, std::to_string(integer(yearofyear(&t))) +
                        [&] {
                            char b[8];
                            std::snprintf(b, sizeof b, "%02d", integer(weekofyear(&t)));
                            return std::string(b);
                        }())
            << d;
        EXPECT_GE(iso.size(), 6u) << tm.tm_year;
    }
}

TEST(WeekNumbers, NullGivesNull) {
    const ISC_LONG one = 1;
    EXPECT_EQ(week(nullptr), nullptr);
    EXPECT_EQ(weekofyear(nullptr), nullptr);
    EXPECT_EQ(yearofyear(nullptr), nullptr);
    EXPECT_EQ(woy(nullptr), nullptr);
    EXPECT_EQ(kalenderwoche(nullptr), nullptr);
    EXPECT_EQ(woyiso(nullptr), nullptr);
    EXPECT_EQ(firstdaykw(nullptr, &one), nullptr);
    EXPECT_EQ(lastdaykw(&one, nullptr), nullptr);
    EXPECT_EQ(firstdaywoy(nullptr, &one), nullptr);
    EXPECT_EQ(lastdaywoy(&one, nullptr), nullptr);
}

} // namespace
