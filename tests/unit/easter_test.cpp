#include "kavro/calendar.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

using namespace kavro::test;

namespace {

using Feast = ISC_TIMESTAMP* (*)(const ISC_LONG*);

std::optional<std::string> easter(ISC_LONG year) {
    return text(osterdatum(&year));
}

// The Gregorian Easter by the Meeus/Jones/Butcher rule, independent of Gauss's constants.
std::string gregorian_easter(int y) {
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d 00:00:00", y, month, day);
    return buf;
}

TEST(Easter, SundaysOfTheTableYears) {
    const std::pair<ISC_LONG, const char*> cases[] = {
        {1954, "1954-04-18 00:00:00"}, // the second exception
        {1981, "1981-04-19 00:00:00"}, // the first exception
        {2000, "2000-04-23 00:00:00"},
        {2008, "2008-03-23 00:00:00"},
        {2011, "2011-04-24 00:00:00"},
        {2024, "2024-03-31 00:00:00"},
        {2285, "2285-03-22 00:00:00"}, // the earliest possible date
        {2038, "2038-04-25 00:00:00"}, // the latest
        // Two-digit years.
        {81, "1981-04-19 00:00:00"},
        {99, "1999-04-04 00:00:00"},
        {80, "2080-04-07 00:00:00"},
        {24, "2024-03-31 00:00:00"},
        {0, "2000-04-23 00:00:00"},
        {-1, "1999-04-04 00:00:00"},
        {100, "0100-04-18 00:00:00"},   // from 100 on the year is taken as it is
        {-1999, "0001-04-01 00:00:00"}, // 2000 - 1999: the engine's first year
        // Before 1500 the constants come from the century, not from the table's first row
        // (which would give Thursday 3 April 1000 and Thursday 22 April 100).
        {1000, "1000-03-30 00:00:00"},
        {1499, "1499-04-09 00:00:00"},
    };
    for (const auto& [year, expected] : cases)
        EXPECT_EQ(easter(year), expected) << year;
}

// From 1500 to 2299 Gauss's table gives the Gregorian date; outside it the constants are
// computed from the century, so every year of the engine's proleptic Gregorian calendar must
// agree with the independent rule. Years 1 to 99 are reached as 2000 minus 1999 to 1901.
TEST(Easter, GregorianEasterOfEveryYearOfTheEngine) {
    for (int y = 1; y <= 9999; ++y) {
        const auto got = easter(y >= 100 ? y : y - 2000);
        ASSERT_EQ(got, gregorian_easter(y)) << y;
    }
    EXPECT_EQ(easter(2300), "2300-04-08 00:00:00"); // not the Saturday 14 April of M = N = 0
}

TEST(Easter, MovableFeastsOf2024) {
    const struct {
        const char* name;
        Feast fn;
        const char* expected;
    } cases[] = {
        {"weiberfastnacht", weiberfastnacht, "2024-02-08 00:00:00"},
        {"rosenmontag", rosenmontag, "2024-02-12 00:00:00"},
        {"karnevalsdienstag", karnevalsdienstag, "2024-02-13 00:00:00"},
        {"aschermittwoch", aschermittwoch, "2024-02-14 00:00:00"},
        {"palmsonntag", palmsonntag, "2024-03-24 00:00:00"},
        {"gruendonnerstag", gruendonnerstag, "2024-03-28 00:00:00"},
        {"karfreitag", karfreitag, "2024-03-29 00:00:00"},
        {"ostersamstag", ostersamstag, "2024-03-30 00:00:00"},
        {"osterdatum", osterdatum, "2024-03-31 00:00:00"},
        {"ostermontag", ostermontag, "2024-04-01 00:00:00"},
        {"himmelfahrt", himmelfahrt, "2024-05-09 00:00:00"},
        {"pfingstsonntag", pfingstsonntag, "2024-05-19 00:00:00"},
        {"pfingstmontag", pfingstmontag, "2024-05-20 00:00:00"},
        {"fronleichnam", fronleichnam, "2024-05-30 00:00:00"},
    };
    const ISC_LONG year = 2024;
    for (const auto& c : cases)
        EXPECT_EQ(text(c.fn(&year)), c.expected) << c.name;
    // The distance across a month end in a leap year: Easter 2008 is 23 March.
    const ISC_LONG y2008 = 2008;
    EXPECT_EQ(text(weiberfastnacht(&y2008)), "2008-01-31 00:00:00");
    EXPECT_EQ(text(aschermittwoch(&y2008)), "2008-02-06 00:00:00");
    EXPECT_EQ(text(fronleichnam(&y2008)), "2008-05-22 00:00:00");
}

TEST(Easter, YearsOutsideTheEnginesRangeGiveNull) {
    for (const ISC_LONG y : {10000, -8001, INT_MAX, INT_MIN}) {
        EXPECT_EQ(easter(y), std::nullopt) << y;
        EXPECT_EQ(text(weiberfastnacht(&y)), std::nullopt) << y;
    }
    const ISC_LONG last = 9999, first = -7900; // 2000 - 7900 is year -5900: out of range
    EXPECT_EQ(text(fronleichnam(&last)), "9999-05-27 00:00:00");
    EXPECT_EQ(easter(first), std::nullopt);
}

TEST(Easter, NullGivesNull) {
    for (Feast fn : {osterdatum, weiberfastnacht, rosenmontag, karnevalsdienstag, aschermittwoch,
                     palmsonntag, gruendonnerstag, karfreitag, ostersamstag, ostermontag,
                     himmelfahrt, pfingstsonntag, pfingstmontag, fronleichnam})
        EXPECT_EQ(fn(nullptr), nullptr);
}

} // namespace
