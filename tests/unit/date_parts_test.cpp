/*
 * Checks the functions that read one number out of a timestamp and those that shift a timestamp to
 * another day or drop one half of it. Results come back as pointers, which integer() and text()
 * turn into values that can be compared, with a null result kept distinct from real ones.
 * Hand-picked dates cover the edge cases, and a sweep over four centuries then compares the same
 * functions with the arithmetic in kavro::cal, using day() to convert between the two day counts.
 * The tests share no state, so their order does not matter.
 */
#include "kavro/calendar.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

using namespace kavro::test;
namespace cal = kavro::cal;

namespace {

using Part = ISC_LONG* (*)(const ISC_TIMESTAMP*);
using Move = ISC_TIMESTAMP* (*)(const ISC_TIMESTAMP*);

// Takes ownership of the result through own(). A null result becomes INT_MIN, which no case
// expects, so an unexpected null fails the comparison instead of being dereferenced.
int integer(ISC_LONG* r) {
    auto owned = own(r);
    return owned ? *owned : INT_MIN;
}

constexpr std::int64_t engine_epoch = 40587; // 17 November 1858 is day 0 of the engine
// The calendar helpers count days from 1 January 1970, so their day 0 becomes 40587 here. The time
// is in ten-thousandths of a second since midnight, and leaving it out gives midnight.
ISC_TIMESTAMP day(std::int64_t days_since_1970, ISC_ULONG time = 0) {
    return {static_cast<ISC_DATE>(days_since_1970 + engine_epoch), time};
}

TEST(DateParts, FieldsOfOneTimestamp) {
    // A Sunday tells the three weekday numberings apart: dayofweek counts from Sunday as 1,
    // r_weekday from Sunday as 0, and r_dow from Monday as 1 to Sunday as 7. The fraction 1234 is
    // a count of ten-thousandths, and millisecond returns it undivided.
    const ISC_TIMESTAMP sunday = ts("2020-01-05 14:03:09", 1234);
    const struct {
        const char* name;
        Part fn;
        int expected;
    } cases[] = {
        {"dayofmonth", dayofmonth, 5},
        {"dayofweek", dayofweek, 1},
        {"r_weekday", r_weekday, 0},
        {"r_dow", r_dow, 7},
        {"dayofyear", dayofyear, 5},
        {"r_yearday", r_yearday, 4},
        {"month", month, 1},
        {"quarter", quarter, 1},
        {"year", year, 2020},
        {"hour", hour, 14},
        {"minute", minute, 3},
        {"second", second, 9},
        {"millisecond", millisecond, 1234},
        {"isleapyear", isleapyear, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(integer(c.fn(&sunday)), c.expected) << c.name;

    // The second is 0 while the fraction is not, so the two fields must be read independently.
    const ISC_TIMESTAMP noon = ts("2021-11-15 12:00:00", 1234);
    EXPECT_EQ(integer(millisecond(&noon)), 1234);
    EXPECT_EQ(integer(second(&noon)), 0);
    EXPECT_EQ(integer(quarter(&noon)), 4);
    EXPECT_EQ(integer(r_dow(&noon)), 1); // a Monday
    // The last moment of a leap year gives the highest day numbers: 366 when counting from 1, 365
    // when counting from 0. The fraction 9999 must not round up into the next second.
    const ISC_TIMESTAMP last = ts("2020-12-31 23:59:59", 9999);
    EXPECT_EQ(integer(dayofyear(&last)), 366);
    EXPECT_EQ(integer(r_yearday(&last)), 365);
    EXPECT_EQ(integer(millisecond(&last)), 9999);
}

TEST(DateParts, LeapYearsAndMonthLengths) {
    for (const auto& [date, leap] : {std::pair{"1900-06-01", 0},
                                     {"2000-06-01", 1},
                                     {"2024-02-29", 1},
                                     {"2100-01-01", 0},
                                     {"0004-01-01", 1}}) {
        const ISC_TIMESTAMP t = ts(date);
        EXPECT_EQ(integer(isleapyear(&t)), leap) << date;
    }
    // r_isleapyear takes a bare number, so it also has to handle years that no timestamp can hold.
    // Negative years follow the same divisibility rule: -100 is no leap year, -400 is. INT_MIN is
    // divisible by 4 but not by 100, hence leap.
    for (const auto& [y, leap] : {std::pair{2024, 1},
                                  {2023, 0},
                                  {1900, 0},
                                  {2000, 1},
                                  {0, 1},
                                  {-4, 1},
                                  {-100, 0},
                                  {-400, 1},
                                  {INT_MIN, 1},
                                  {INT_MAX, 0}}) {
        const ISC_LONG v = y;
        EXPECT_EQ(integer(r_isleapyear(&v)), leap) << y;
    }
    // A month outside 1 to 12 gives 31 days rather than null or an error. The two functions take
    // the same values in opposite order, month first for daysofmonth and year first for lastday.
    const struct {
        ISC_LONG month, year;
        int days;
    } months[] = {{2, 2024, 29},  {2, 2023, 28},  {2, 1900, 28},  {2, 2000, 29},
                  {4, 2023, 30},  {11, 2023, 30}, {12, 2023, 31}, {1, 2023, 31},
                  {13, 2023, 31}, {0, 2023, 31},  {-2, 2023, 31}};
    for (const auto& c : months) {
        EXPECT_EQ(integer(daysofmonth(&c.month, &c.year)), c.days) << c.month << "/" << c.year;
        EXPECT_EQ(integer(lastday(&c.year, &c.month)), c.days) << c.year << "/" << c.month;
    }
}

TEST(DateParts, MaxdateAndMindateCopyTheWholeWinner) {
    const struct {
        ISC_TIMESTAMP a, b;
        const char* max;
        const char* min;
    } cases[] = {
        {ts("2020-01-05 10:00:00", 1), ts("2020-01-05 10:00:00", 2), "2020-01-05 10:00:00.2",
         "2020-01-05 10:00:00.1"},
        {ts("2020-01-05 10:00:00", 5), ts("2020-01-04 23:59:59", 9999), "2020-01-05 10:00:00.5",
         "2020-01-04 23:59:59.9999"},
        // Day numbers before 17 November 1858 are negative and compare as such.
        {ts("1800-01-01 00:00:00"), ts("1900-01-01 00:00:00"), "1900-01-01 00:00:00",
         "1800-01-01 00:00:00"},
        {ts("2020-01-05 10:00:00", 7), ts("2020-01-05 10:00:00", 7), "2020-01-05 10:00:00.7",
         "2020-01-05 10:00:00.7"},
    };
    // Both argument orders are tried, so a function that simply returned its first or second
    // argument would fail. In the second case the earlier day has the larger time and fraction,
    // which shows that the day decides before the time does.
    for (const auto& c : cases) {
        EXPECT_EQ(text(maxdate(&c.a, &c.b)), c.max);
        EXPECT_EQ(text(maxdate(&c.b, &c.a)), c.max);
        EXPECT_EQ(text(mindate(&c.a, &c.b)), c.min);
        EXPECT_EQ(text(mindate(&c.b, &c.a)), c.min);
    }
}

TEST(DateParts, DayMovesOfOneTimestamp) {
    // Saturday 4 January 2020 closes a week that began on Sunday 29 December, whereas the ISO week
    // of Sunday 5 January began on Monday 30 December. 1 January of year 1 is a Monday, so its ISO
    // week starts within range while the Sunday-based one would start a day too early.
    const struct {
        const char* name;
        Move fn;
        const char* from;
        const char* expected; // nullptr: SQL NULL
    } cases[] = {
        {"firstdayweek", firstdayweek, "2020-01-04 15:00:00", "2019-12-29 00:00:00"},
        {"lastdayweek", lastdayweek, "2020-01-04 15:00:00", "2020-01-04 00:00:00"},
        {"firstdayweekiso", firstdayweekiso, "2020-01-05 15:00:00", "2019-12-30 00:00:00"},
        {"lastdayweekiso", lastdayweekiso, "2020-01-05 15:00:00", "2020-01-05 00:00:00"},
        {"firstdayweekiso", firstdayweekiso, "2020-01-06 15:00:00", "2020-01-06 00:00:00"},
        {"lastdayweekiso", lastdayweekiso, "2020-01-06 15:00:00", "2020-01-12 00:00:00"},
        {"lastdaymonth", lastdaymonth, "2020-02-10 08:00:00", "2020-02-29 00:00:00"},
        {"lastdaymonth", lastdaymonth, "2100-02-10 08:00:00", "2100-02-28 00:00:00"},
        {"firstdaymonth", firstdaymonth, "2100-02-10 08:00:00", "2100-02-01 00:00:00"},
        {"lastdayquarter", lastdayquarter, "2021-11-15 08:00:00", "2021-12-31 00:00:00"},
        {"firstdayquarter", firstdayquarter, "2021-11-15 08:00:00", "2021-10-01 00:00:00"},
        {"lastdayquarter", lastdayquarter, "2021-05-15", "2021-06-30 00:00:00"},
        {"lastdayquarter", lastdayquarter, "2021-02-15", "2021-03-31 00:00:00"},
        {"lastdayquarter", lastdayquarter, "2021-08-15", "2021-09-30 00:00:00"},
        {"stripdate", stripdate, "2020-01-05 14:03:09", "1899-12-31 14:03:09"},
        {"striptime", striptime, "2020-01-05 14:03:09", "2020-01-05 00:00:00"},
        // Weeks that reach past the engine's first or last day have no timestamp.
        {"firstdayweek", firstdayweek, "0001-01-01 12:00:00", nullptr},
        {"firstdayweekiso", firstdayweekiso, "0001-01-01 12:00:00", "0001-01-01 00:00:00"},
        {"lastdayweek", lastdayweek, "9999-12-31 12:00:00", nullptr},
        {"lastdayweekiso", lastdayweekiso, "9999-12-31 12:00:00", nullptr},
        {"lastdaymonth", lastdaymonth, "9999-12-05", "9999-12-31 00:00:00"},
    };
    for (const auto& c : cases) {
        const ISC_TIMESTAMP t = ts(c.from, 4321); // the fraction never survives
        const auto got = text(c.fn(&t));
        // A null expectation cannot be compared as text, so those cases are checked against an
        // empty optional instead.
        if (c.expected)
            EXPECT_EQ(got, c.expected) << c.name << "(" << c.from << ")";
        else
            EXPECT_EQ(got, std::nullopt) << c.name << "(" << c.from << ")";
    }
}

// Every day of four centuries against day numbers computed from the calendar directly.
TEST(DateParts, EveryDayAgreesWithTheCalendar) {
    // 400 years are one full Gregorian cycle of 146097 days, so every combination of leap rule,
    // month length and weekday occurs. The range also crosses the engine's day 0, which covers
    // negative day numbers.
    for (std::int64_t z = cal::days_from_civil(1800, 1, 1); z <= cal::days_from_civil(2199, 12, 31);
         ++z) {
        const ISC_TIMESTAMP t = day(z, 123456789); // 03:25:45.6789
        const cal::Civil c = cal::civil_from_days(z);
        const int wday = cal::weekday_from_days(z);
        const std::int64_t jan1 = cal::days_from_civil(c.year, 1, 1);
        // The quarter counts from 0 here, so its first month is 3 * q + 1: November gives 10 / 3 =
        // 3 and thus month 10.
        const int q = (c.month - 1) / 3;
        // Accepts month 13, which callers reach by asking for the month or quarter after the last
        // one. For month 13 of 2021, 12 / 12 adds a year and 12 % 12 + 1 gives January 2022; one
        // day less is 31 December 2021.
        auto first_of = [&](std::int64_t y, std::int64_t m) {
            return cal::days_from_civil(y + (m - 1) / 12, (m - 1) % 12 + 1, 1);
        };
        // The term (wday + 6) % 7 is the distance back to Monday: 0 for a Monday, 6 for a Sunday.
        const struct {
            Move fn;
            std::int64_t expected;
        } moves[] = {
            {firstdaymonth, first_of(c.year, c.month)},
            {lastdaymonth, first_of(c.year, c.month + 1) - 1},
            {firstdayquarter, first_of(c.year, 3 * q + 1)},
            {lastdayquarter, first_of(c.year, 3 * q + 4) - 1},
            {firstdayweek, z - wday},
            {lastdayweek, z - wday + 6},
            {firstdayweekiso, z - (wday + 6) % 7},
            {lastdayweekiso, z - (wday + 6) % 7 + 6},
            {striptime, z},
        };
        // day() without a time yields midnight, so this also proves that each move clears the time
        // of day. ASSERT ends the test at the first wrong day instead of reporting thousands.
        for (const auto& m : moves)
            ASSERT_EQ(text(m.fn(&t)), text(day(m.expected))) << text(t);
        const struct {
            Part fn;
            std::int64_t expected;
        } parts[] = {
            {dayofmonth, c.day},
            {month, c.month},
            {year, c.year},
            {dayofweek, wday + 1},
            {r_weekday, wday},
            {r_dow, wday == 0 ? 7 : wday},
            {dayofyear, z - jan1 + 1},
            {r_yearday, z - jan1},
            {quarter, q + 1},
            {isleapyear, cal::is_leap(c.year)},
            {hour, 3},
            {minute, 25},
            {second, 45},
            {millisecond, 6789},
        };
        for (const auto& p : parts)
            ASSERT_EQ(integer(p.fn(&t)), p.expected) << text(t);
    }
}

TEST(DateParts, NullGivesNull) {
    const ISC_TIMESTAMP t = ts("2020-01-05");
    // The value 2 serves as a valid month and a valid year, so only the null argument can be the
    // cause of a null result.
    const ISC_LONG n = 2;
    for (Part fn : {dayofmonth, dayofweek, r_weekday, r_dow, dayofyear, r_yearday, month, quarter,
                    year, hour, minute, second, millisecond, isleapyear})
        EXPECT_EQ(fn(nullptr), nullptr);
    for (Move fn : {stripdate, striptime, firstdaymonth, lastdaymonth, firstdayquarter,
                    lastdayquarter, firstdayweek, lastdayweek, firstdayweekiso, lastdayweekiso})
        EXPECT_EQ(fn(nullptr), nullptr);
    EXPECT_EQ(r_isleapyear(nullptr), nullptr);
    EXPECT_EQ(daysofmonth(&n, nullptr), nullptr);
    EXPECT_EQ(daysofmonth(nullptr, &n), nullptr);
    EXPECT_EQ(lastday(&n, nullptr), nullptr);
    // With one side missing the result is null, not the date that is present.
    EXPECT_EQ(maxdate(&t, nullptr), nullptr);
    EXPECT_EQ(maxdate(nullptr, &t), nullptr);
    EXPECT_EQ(mindate(nullptr, &t), nullptr);
}

} // namespace
