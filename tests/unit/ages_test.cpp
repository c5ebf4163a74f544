/*
 * Checks the functions that turn one or two timestamps into day counts, ages, time differences,
 * weekday counts and working days, and holds their SQL declarations against them. The age
 * functions are reached through one table of function pointers with a row per measure, so a rule
 * written once runs for every row. Small wrappers parse text into timestamps, pass the arguments
 * by address and turn the returned pointer into an optional, in which an empty one stands for SQL
 * NULL. Expected values are fixed examples or come from a walk over the calendar with its own
 * tally. The last test reads ages.sql and compares argument lists, return types and the number of
 * functions with the same table.
 */
#include "../declarations.hpp"
#include "datetime/ages.hpp"
#include "datetime/date_arithmetic.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <map>

using namespace kavro::test;

using Pair = ISC_LONG* (*)(const ISC_TIMESTAMP*, const ISC_TIMESTAMP*);
using Clamped = ISC_LONG* (*)(const ISC_TIMESTAMP*, const ISC_TIMESTAMP*, const ISC_LONG*,
                              const ISC_LONG*, const ISC_LONG*, const ISC_LONG*);

namespace {

// One row of the table. The row macro fills it by position, so the order of these members must
// stay in step with the braces there, and the order of the names with the variant numbers used in
// the declarations test.
struct Family {
    const char* measure;
    const char* names[5]; // plain, null, threshold, threshold null, between
    Pair plain, null;
    Clamped threshold, threshold_null;
    Pair between;
};

// Each macro argument is used twice, once stringized for the name and once as the function itself,
// so a name cannot drift from the pointer beside it. A measure added to KAVRO_AGE_MEASURES joins
// every loop over this table.
const Family families[] = {
#define FAMILY_ROW(m, plain, null, thr, thrnull, between)                                          \
    {#m, {#plain, #null, #thr, #thrnull, #between}, plain, null, thr, thrnull, between},
    KAVRO_AGE_MEASURES(FAMILY_ROW)
#undef FAMILY_ROW
};

const Family& family(const std::string& measure) {
    for (const auto& f : families)
        if (measure == f.measure)
            return f;
    // Reached only when a test misspells a measure; there is no row to return a reference to, so
    // the run stops here.
    std::abort();
}

// The type of the function pointer picks the overload: two timestamps here, two timestamps and
// four bounds below.
std::optional<ISC_LONG> call(Pair fn, const char* p, const char* q) {
    const ISC_TIMESTAMP a = ts(p), b = ts(q);
    return value(fn(&a, &b));
}

// The bounds arrive by value so that tests can write literals, and their own addresses are handed
// on. Each bound is followed by its switch, the minimum pair before the maximum pair.
std::optional<ISC_LONG> call(Clamped fn, const char* p, const char* q, ISC_LONG min,
                             ISC_LONG min_on, ISC_LONG max, ISC_LONG max_on) {
    const ISC_TIMESTAMP a = ts(p), b = ts(q);
    return value(fn(&a, &b, &min, &min_on, &max, &max_on));
}

std::optional<ISC_LONG> day_count(const char* t) {
    const ISC_TIMESTAMP a = ts(t);
    return value(dtime(&a));
}

// ---- the day count -----------------------------------------------------------------------

TEST(Ages, DayCountRunsFrom1900InBothDirections) {
    EXPECT_EQ(day_count("1900-01-01 23:59:59"), 0);
    EXPECT_EQ(day_count("1899-12-31"), -1);
    EXPECT_EQ(day_count("1900-03-01"), 59); // 1900 is no leap year
    // The first of January 2000 is day 36524: 100 times 365 plus the 24 leap days from 1904 to
    // 1996. January and the 29 days of February add 60.
    EXPECT_EQ(day_count("2000-03-01"), 36584);
    // Extremes of the engine's range, from Python's proleptic Gregorian dates.
    EXPECT_EQ(day_count("0001-01-01"), -693595);
    EXPECT_EQ(day_count("9999-12-31"), 2958463);
    EXPECT_EQ(day_count("1858-11-17"), -15020);
}

// The definition counts year and month lengths; walk it one day at a time over the engine's
// whole range and compare every month's first and last day and every day around February.
TEST(Ages, DayCountAgreesWithCountingMonthLengths) {
    // A failed ASSERT leaves only this lambda, so the loops go on with the next date. The year is
    // padded to four digits, which gives year 1 the form 0001-01-01.
    auto check = [](int y, int m, int d, std::int64_t expected) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d);
        ASSERT_EQ(day_count(buf), expected) << buf;
        const ISC_TIMESTAMP t = ts(buf);
        ASSERT_EQ(intern_dtime(&t), expected) << buf;
    };
    // On the way up, n is the day count of the first of the month being visited, so day d of that
    // month has the count n + d - 1.
    std::int64_t n = 0;
    for (int y = 1900; y <= 9999; ++y)
        for (int m = 1; m <= 12; ++m) {
            const int len = intern_daysofmonth(m, y);
            check(y, m, 1, n);
            if (m == 2 || m == 3)
                for (int d = 2; d <= len; ++d)
                    check(y, m, d, n + d - 1);
            check(y, m, len, n + len - 1);
            n += len;
        }
    // On the way down, n is the count of the first day after the month being visited. December
    // 1899 starts with n = 0 and 31 days: its last day is -1 and its first is -31.
    n = 0;
    for (int y = 1899; y >= 1; --y)
        for (int m = 12; m >= 1; --m) {
            const int len = intern_daysofmonth(m, y);
            check(y, m, len, n - 1);
            check(y, m, 1, n - len);
            if (m == 2)
                check(y, m, len - 1, n - 2);
            n -= len;
        }
}

TEST(Ages, DayCountIgnoresTimeAndFraction) {
    const ISC_TIMESTAMP t = ts("2004-06-15 23:59:59", 9999);
    EXPECT_EQ(value(dtime(&t)), 38151);
    EXPECT_EQ(dtime(nullptr), nullptr);
    // The internal form returns a plain number and cannot express NULL, so a null argument gives
    // 0, the same count as 1900-01-01.
    EXPECT_EQ(intern_dtime(nullptr), 0);
}

// ---- base values -------------------------------------------------------------------------

TEST(Ages, BaseValuesOfEachMeasure) {
    struct Case {
        const char* measure;
        const char* p;
        const char* q;
        ISC_LONG expected;
    } cases[] = {
        {"years", "2000-12-31", "2001-01-01", 1},
        {"years", "2000-01-01", "2000-12-31", 0},
        {"years", "2000-12-31", "2000-01-01", 0},
        {"years", "2001-01-01", "2000-12-31", -1},
        {"months", "2004-01-31", "2004-02-01", 1},
        {"months", "2004-02-01", "2003-12-31", -2},
        {"weeks", "2005-01-08", "2005-01-09", 1},  // Saturday to the next Sunday
        {"weeks", "2005-01-09", "2005-01-15", 0},  // Sunday to the next Saturday
        {"weeks", "2005-01-09", "2005-01-08", -1}, // back over a week boundary
        {"weeks_iso", "2005-01-08", "2005-01-09", 0},
        {"weeks_iso", "2005-01-03", "2005-01-10", 1},
        {"weeks_iso", "2005-01-03", "2005-01-09", 0},
        {"weeks_iso", "2005-01-10", "2005-01-04", 0}, // -6 days truncates toward zero
        {"weeks_iso", "2005-01-10", "2005-01-03", -1},
        {"days", "2004-02-28", "2004-03-01", 2},
        {"days", "2003-02-28", "2003-03-01", 1},
        {"days", "1899-12-31", "1900-01-01", 1},
        {"days", "2004-03-01 23:59:59", "2004-02-28 00:00:00", -2},
        {"hours", "2005-01-01 10:00:00", "2005-01-02 09:59:59", 23},
        {"hours", "2005-01-01 10:00:00", "2005-01-01 08:30:00", -1},
        {"minutes", "2005-01-01 10:00:00", "2005-01-01 08:30:00", -90},
        {"minutes", "2005-01-01 10:00:59", "2005-01-01 10:00:00", 0},
        {"seconds", "2004-12-31 23:59:59", "2005-01-01 00:00:01", 2},
        {"seconds", "1899-12-31 23:00:00", "1900-01-01 01:00:00", 7200},
    };
    // The measures round differently. Years and months subtract calendar numbers, so one day over
    // New Year is already 1. Days compare dates without the time of day. Hours and minutes drop
    // the unfinished unit toward zero: 90 minutes backwards are -1 hour, and 59 seconds backwards
    // are 0 minutes.
    for (const auto& c : cases)
        EXPECT_EQ(call(family(c.measure).plain, c.p, c.q), c.expected)
            << c.measure << " " << c.p << " .. " << c.q;
}

// One pair per direction through every family: each member of the table is wired to its own
// measure and applies its own rule. Expected values from Python's datetime.
TEST(Ages, EveryFamilyAppliesItsRuleToItsMeasure) {
    // The second span is a year less almost a day. Its dates lie 365 days apart, but only 364 days
    // and one second pass, hence 8736 hours and 31449601 seconds. It runs from a Saturday to a
    // Sunday, so weeks counts 53 boundaries where weeks_iso finds 52 full sevens.
    struct Span {
        const char* p;
        const char* q;
        std::map<std::string, ISC_LONG> v;
    } spans[] = {
        {"2003-12-28 10:00:00",
         "2005-03-05 08:30:15",
         {{"years", 2},
          {"months", 15},
          {"weeks", 61},
          {"weeks_iso", 61},
          {"days", 433},
          {"hours", 10390},
          {"minutes", 623430},
          {"seconds", 37405815}}},
        {"1850-06-15 23:59:59",
         "1851-06-15 00:00:00",
         {{"years", 1},
          {"months", 12},
          {"weeks", 53},
          {"weeks_iso", 52},
          {"days", 365},
          {"hours", 8736},
          {"minutes", 524160},
          {"seconds", 31449601}}},
    };
    for (const auto& s : spans)
        for (const auto& f : families) {
            // at() throws for a missing key, so a measure added to the table needs a value in each
            // span.
            const ISC_LONG v = s.v.at(f.measure);
            SCOPED_TRACE(std::string(f.measure) + " " + s.p + " .. " + s.q);
            EXPECT_EQ(call(f.plain, s.p, s.q), v);
            // Swapping the arguments must only flip the sign. Rounding down instead of toward zero
            // would break this for spans with a remainder.
            EXPECT_EQ(call(f.plain, s.q, s.p), -v);
            EXPECT_EQ(call(f.null, s.p, s.q), v);
            // A negative age is NULL in the null variant, while the between variant two lines on
            // drops the sign.
            EXPECT_EQ(call(f.null, s.q, s.p), std::nullopt);
            EXPECT_EQ(call(f.between, s.p, s.q), v);
            EXPECT_EQ(call(f.between, s.q, s.p), v);
            // Switches off: the plain value; on: clamped to the bound that is crossed.
            EXPECT_EQ(call(f.threshold, s.p, s.q, v + 1, 0, v - 1, 0), v);
            EXPECT_EQ(call(f.threshold, s.p, s.q, v + 1, 1, v + 5, 1), v + 1);
            EXPECT_EQ(call(f.threshold, s.p, s.q, 0, 1, v - 1, 1), v - 1);
            EXPECT_EQ(call(f.threshold, s.q, s.p, 0, 1, 0, 0), 0);
            EXPECT_EQ(call(f.threshold_null, s.p, s.q, 0, 1, v - 1, 1), v - 1);
            // The minimum is above the age but its switch is 0, so the age stays negative and
            // becomes NULL. With the switch on, as in the next check, the age is first raised to 0
            // and is then no longer negative.
            EXPECT_EQ(call(f.threshold_null, s.q, s.p, -v + 1, 0, 0, 0), std::nullopt);
            EXPECT_EQ(call(f.threshold_null, s.q, s.p, 0, 1, 0, 0), 0);
        }
}

TEST(Ages, ThresholdRule) {
    // Ages of 16, 70 and 7 years.
    const char *born = "1990-05-01", *at16 = "2006-05-01", *at70 = "2060-05-01",
               *at7 = "1997-05-01";
    const Clamped thr = ageinyearsthreshold;
    EXPECT_EQ(call(thr, born, at16, 18, 1, 65, 1), 18);
    EXPECT_EQ(call(thr, born, at70, 18, 1, 65, 1), 65);
    EXPECT_EQ(call(thr, born, at16, 18, 2, 65, 1), 16); // a switch is on only when exactly 1
    EXPECT_EQ(call(thr, born, at16, 18, -1, 65, 1), 16);
    EXPECT_EQ(call(thr, born, at70, 18, 1, 65, 2), 70);
    // The age 7 lies below the minimum 10 and above the maximum 5. Applying the minimum first and
    // the maximum after it would end at 5.
    EXPECT_EQ(call(thr, born, at7, 10, 1, 5, 1), 10); // a minimum above the maximum wins
    // Bounds at the ends of the INTEGER range, both switched on, must leave the age alone.
    EXPECT_EQ(call(thr, born, at16, INT_MIN, 1, INT_MAX, 1), 16);
    // The clamped value is tested for NULL, not the age.
    EXPECT_EQ(call(ageindaysthresholdnull, "2005-01-11", "2005-01-01", -5, 1, 0, 0), std::nullopt);
    // The age is -10 days. Raised to -5 it is still negative, hence the NULL above; raised to 3 it
    // is returned. The variant without the NULL rule, below, gives back the -5.
    EXPECT_EQ(call(ageindaysthresholdnull, "2005-01-11", "2005-01-01", 3, 1, 0, 0), 3);
    EXPECT_EQ(call(ageindaysthreshold, "2005-01-11", "2005-01-01", -5, 1, 0, 0), -5);
}

// Spans too long for an INTEGER in their unit are SQL NULL, unless a bound brings them back.
TEST(Ages, ResultsBeyondTheIntegerRangeAreNull) {
    const char *a = "1900-01-01", *b = "2000-01-01"; // 3155673600 seconds
    EXPECT_EQ(call(ageinseconds, a, b), std::nullopt);
    EXPECT_EQ(call(ageinseconds, b, a), std::nullopt);
    EXPECT_EQ(call(secondsbetween, b, a), std::nullopt);
    EXPECT_EQ(call(ageinsecondsnull, a, b), std::nullopt);
    EXPECT_EQ(call(ageinminutes, a, b), 52594560);
    // The maximum is applied to the full span of 3155673600 seconds before the range check.
    // Narrowing to 32 bits first would lose the value that the bound is meant to cut to 1000.
    EXPECT_EQ(call(ageinsecondsthreshold, a, b, 0, 0, 1000, 1), 1000);
    EXPECT_EQ(call(ageinsecondsthreshold, b, a, -7, 1, 0, 0), -7);
    EXPECT_EQ(call(ageinsecondsthresholdnull, b, a, 7, 1, 0, 0), 7);
    // The same maximum with its switch off brings nothing back into range, so the result is NULL.
    EXPECT_EQ(call(ageinsecondsthreshold, a, b, 0, 0, 1000, 0), std::nullopt);
    // Exactly at the limits: 2147483647 s after and 2147483648 s before an instant.
    EXPECT_EQ(call(ageinseconds, "2000-01-01 00:00:00", "2068-01-19 03:14:07"), INT_MAX);
    EXPECT_EQ(call(ageinseconds, "2068-01-19 03:14:08", "2000-01-01 00:00:00"), INT_MIN);
    // The INTEGER range reaches one further below zero than above. -2147483648 fits as an age, but
    // without its sign it does not.
    EXPECT_EQ(call(secondsbetween, "2068-01-19 03:14:08", "2000-01-01 00:00:00"), std::nullopt);
    EXPECT_EQ(call(ageinseconds, "2000-01-01 00:00:00", "2068-01-19 03:14:08"), std::nullopt);
    // The longest span the engine holds: too many minutes, but its hours fit.
    EXPECT_EQ(call(ageinminutes, "0001-01-01", "9999-12-31 23:59:59"), std::nullopt);
    // The span covers 3652059 days less one second. That is 87649416 hours less the unfinished
    // last one.
    EXPECT_EQ(call(ageinhours, "0001-01-01", "9999-12-31 23:59:59"), 87649415);
}

TEST(Ages, NullInAnyArgumentGivesNull) {
    const ISC_TIMESTAMP t = ts("2004-01-01");
    const ISC_LONG n = 1;
    for (const auto& f : families) {
        SCOPED_TRACE(f.measure);
        for (Pair fn : {f.plain, f.null, f.between}) {
            EXPECT_EQ(fn(nullptr, &t), nullptr);
            EXPECT_EQ(fn(&t, nullptr), nullptr);
        }
        // Exactly one of the six pointers is null in each round: 0 and 1 are the timestamps, 2 to
        // 5 the bounds and switches. With the other five valid, a forgotten check of a single
        // parameter shows up under its number.
        for (Clamped fn : {f.threshold, f.threshold_null})
            for (int hole = 0; hole < 6; ++hole) {
                const ISC_TIMESTAMP* a = hole == 0 ? nullptr : &t;
                const ISC_TIMESTAMP* b = hole == 1 ? nullptr : &t;
                const ISC_LONG* x[4];
                for (int i = 0; i < 4; ++i)
                    x[i] = hole == i + 2 ? nullptr : &n;
                EXPECT_EQ(fn(a, b, x[0], x[1], x[2], x[3]), nullptr) << hole;
            }
    }
    for (int hole = 0; hole < 3; ++hole) {
        const ISC_TIMESTAMP* a = hole == 0 ? nullptr : &t;
        const ISC_TIMESTAMP* b = hole == 1 ? nullptr : &t;
        const ISC_LONG* w = hole == 2 ? nullptr : &n;
        EXPECT_EQ(ageinworkingdays(a, b, w), nullptr);
        EXPECT_EQ(workingdaysbetween(a, b, w), nullptr);
        EXPECT_EQ(countweekdays(a, b, w), nullptr);
        EXPECT_EQ(zeitdifferenz(a, b, hole == 2 ? nullptr : "h"), nullptr);
    }
    // The same scheme with seven arguments; position 6 is the number naming the weekdays.
    for (int hole = 0; hole < 7; ++hole) {
        const ISC_TIMESTAMP* a = hole == 0 ? nullptr : &t;
        const ISC_TIMESTAMP* b = hole == 1 ? nullptr : &t;
        const ISC_LONG* x[5];
        for (int i = 0; i < 5; ++i)
            x[i] = hole == i + 2 ? nullptr : &n;
        EXPECT_EQ(ageinworkingdaysthreshold(a, b, x[0], x[1], x[2], x[3], x[4]), nullptr) << hole;
    }
}

// ---- the unit-based difference -----------------------------------------------------------

TEST(Ages, ZeitdifferenzInEachUnit) {
    const ISC_TIMESTAMP a = ts("2005-01-02 12:00:00"), b = ts("2005-01-01 00:00:00");
    auto diff = [&](const char* unit) {
        auto r = own(zeitdifferenz(&a, &b, unit));
        // NAN equals nothing, so an unexpected NULL fails the comparison instead of being
        // dereferenced.
        return r ? *r : NAN;
    };
    EXPECT_EQ(diff("h"), 36.0);
    EXPECT_EQ(diff("t"), 1.5);
    EXPECT_EQ(diff("m"), 2160.0);
    EXPECT_EQ(diff("s"), 129600.0);
    // The unit must be exactly one of the lowercase letters. Other text gives 0 and not NULL,
    // which is kept for null arguments.
    for (const char* bad : {"H", "x", "hh", "", "T", "h "})
        EXPECT_EQ(diff(bad), 0.0) << '"' << bad << '"';
    // First minus second, the time of day borrowing from the days.
    const ISC_TIMESTAMP c = ts("2005-01-01 08:30:00"), d = ts("2005-01-01 10:00:00");
    EXPECT_EQ(*own(zeitdifferenz(&c, &d, "h")), -1.5);
    EXPECT_EQ(*own(zeitdifferenz(&c, &d, "m")), -90.0);
    EXPECT_EQ(*own(zeitdifferenz(&c, &d, "t")), -0.0625);
    EXPECT_EQ(intern_zeitdifferenz(&c, &d, "s"), -5400.0L);
    EXPECT_EQ(intern_zeitdifferenz(&c, nullptr, "s"), 0.0L);
    // A second short of ten thousand years is still exact.
    const ISC_TIMESTAMP first = ts("0001-01-01"), last = ts("9999-12-31 23:59:59");
    // The value is far below 2 to the power of 53, so a double holds it exactly.
    EXPECT_EQ(*own(zeitdifferenz(&last, &first, "s")), 315537897599.0);
    // The fraction of a second plays no part.
    const ISC_TIMESTAMP f1 = ts("2005-01-01 00:00:00", 9999), f2 = ts("2005-01-01 00:00:01");
    // Counting the fraction of f1 would give 0.0001 here instead of 1.
    EXPECT_EQ(*own(zeitdifferenz(&f2, &f1, "s")), 1.0);
}

// ---- weekdays and working days -----------------------------------------------------------

std::optional<ISC_LONG> weekdays(const char* a, const char* b, ISC_LONG w) {
    // Weekdays are numbered from 1 for Monday to 7 for Sunday, and both end dates count.
    const ISC_TIMESTAMP x = ts(a), y = ts(b);
    return value(countweekdays(&x, &y, &w));
}

TEST(Ages, CountWeekdays) {
    EXPECT_EQ(weekdays("2005-01-03", "2005-01-09", 1), 1); // Monday to Sunday
    EXPECT_EQ(weekdays("2005-01-03", "2005-01-09", 7), 1);
    EXPECT_EQ(weekdays("2005-01-03", "2005-01-10", 1), 2);
    EXPECT_EQ(weekdays("2005-01-10", "2005-01-03", 1), 2);
    // A single date counts once, on its own weekday, even when the times run backwards. The
    // numbers 0 and 8 lie outside the week and find nothing.
    for (ISC_LONG w = 0; w <= 8; ++w)
        EXPECT_EQ(weekdays("2005-01-05 10:00:00", "2005-01-05 09:00:00", w), w == 3 ? 1 : 0) << w;
    EXPECT_EQ(weekdays("2005-01-01", "2005-12-31", 0), 0);
    EXPECT_EQ(weekdays("2005-01-01", "2005-12-31", 8), 0);
    EXPECT_EQ(weekdays("2005-01-01", "2005-12-31", INT_MIN), 0);
    // The leftover days wrap past Sunday: Friday to Tuesday.
    EXPECT_EQ(weekdays("2005-01-07", "2005-01-11", 6), 1);
    EXPECT_EQ(weekdays("2005-01-07", "2005-01-11", 3), 0);
    EXPECT_EQ(weekdays("2005-01-07", "2005-01-11", 2), 1);
}

// The closed count against a walk over every date, for spans from one day to several weeks,
// starting on every weekday, before and after 1900.
TEST(Ages, CountWeekdaysAgreesWithWalkingTheDates) {
    const ISC_LONG one = 1;
    for (const char* start : {"1899-12-20", "2004-02-23"}) {
        ISC_TIMESTAMP a = ts(start);
        for (int s = 0; s < 7; ++s) {
            ISC_TIMESTAMP b = a;
            // Tally for the closed span from a to b, indexed by weekday number; slot 0 stays
            // unused. It starts afresh with each start date and grows by one date per round.
            ISC_LONG seen[8] = {};
            for (int len = 0; len < 40; ++len) {
                const std::tm tm = kavro::decode(b);
                // std::tm numbers Sunday 0, the functions under test number it 7.
                ++seen[tm.tm_wday == 0 ? 7 : tm.tm_wday];
                for (ISC_LONG w = 1; w <= 7; ++w) {
                    ASSERT_EQ(value(countweekdays(&a, &b, &w)), seen[w]) << start << s << len << w;
                    // The arguments are swapped on purpose: the count must not depend on their
                    // order.
                    ASSERT_EQ(intern_countweekdays(&b, &a, w), seen[w]);
                }
                // The step comes after the checks, so the first round tests a span of a single
                // day.
                b = *own(addday(&b, &one));
            }
            a = *own(addday(&a, &one));
        }
    }
}

// The decimal digits of w name the weekdays to leave out: 67 leaves out Saturday and Sunday.
std::optional<ISC_LONG> working(const char* p, const char* q, ISC_LONG w) {
    const ISC_TIMESTAMP a = ts(p), b = ts(q);
    return value(ageinworkingdays(&a, &b, &w));
}

TEST(Ages, WorkingDays) {
    EXPECT_EQ(working("2005-01-07", "2005-01-10", 67), 1); // Friday to Monday
    // The count of each named weekday pulls the value toward zero. Here the days are -3, and one
    // Sunday and one Saturday are added, which gives -1.
    EXPECT_EQ(working("2005-01-10", "2005-01-07", 67), -1);
    EXPECT_EQ(working("2005-01-03", "2005-01-10", 67), 5);
    // 25 days less 3 Sundays and 3 Saturdays.
    EXPECT_EQ(working("2005-01-03", "2005-01-28", 67), 19);
    EXPECT_EQ(working("2005-01-03", "2005-01-28", 76), 19);
    EXPECT_EQ(working("2005-01-03", "2005-01-28", 77), 19); // 25 less twice 3 Sundays
    EXPECT_EQ(working("2005-01-03", "2005-01-28", 0), 25);
    EXPECT_EQ(working("2005-01-03", "2005-01-28", -67), 25);
    EXPECT_EQ(working("2005-01-03", "2005-01-28", 7), 22);
    EXPECT_EQ(working("2005-01-03", "2005-01-28", 6089), 22); // 0, 8 and 9 name no day
    // At exactly 0 the count is added: a Saturday to itself.
    EXPECT_EQ(working("2005-01-08", "2005-01-08", 67), 1);
    // The direction is decided afresh for each digit, last digit first: Saturday to Sunday is
    // 1, less one Sunday (7) gives 0, plus one Saturday (6) gives 1.
    EXPECT_EQ(working("2005-01-08", "2005-01-09", 67), 1);
    EXPECT_EQ(working("2005-01-08", "2005-01-09", 76), 1);
    // Ten digits, the largest INTEGER: the running value reaches 0 at the digit 4 before the
    // 1 and turns back up.
    EXPECT_EQ(working("2005-01-03", "2005-01-28", INT_MAX), 0);

    const ISC_TIMESTAMP a = ts("2005-01-28"), b = ts("2005-01-03");
    const ISC_LONG w = 67, lo = -10, on = 1, hi = 0, off = 0;
    EXPECT_EQ(value(workingdaysbetween(&a, &b, &w)), 19);
    EXPECT_EQ(value(ageinworkingdaysthreshold(&a, &b, &lo, &on, &hi, &off, &w)), -10);
    // The value 19 passes the minimum of -10 but exceeds the maximum, which is also -10, so the
    // maximum cuts it.
    EXPECT_EQ(value(ageinworkingdaysthreshold(&b, &a, &lo, &on, &lo, &on, &w)), -10);
    EXPECT_EQ(value(ageinworkingdaysthreshold(&b, &a, &lo, &off, &hi, &off, &w)), 19);
}

// ---- the declarations match the table ----------------------------------------------------

TEST(Ages, DeclarationsFollowTheTableOfMeasures) {
    std::map<std::string, std::string> decl;
    for (const auto& d : parse_declarations(std::filesystem::path(KAVRO_SOURCE_DIR) / "sql" /
                                            "families" / "ages.sql"))
        decl[d.entry_point] = d.text;
    // Returns what stands between the function's name and RETURNS without white space, so line
    // breaks and indentation in the SQL do not matter to the comparison.
    auto args_of = [&](const std::string& name) {
        const std::string& t = decl.at(name);
        const auto a = t.find(name) + name.size(), r = t.find("RETURNS");
        std::string s;
        for (char c : t.substr(a, r - a))
            if (!std::isspace(static_cast<unsigned char>(c)))
                s += c;
        return s;
    };
    const std::string two = "TIMESTAMPNULL,TIMESTAMPNULL";
    const std::string bounds = ",INTEGERNULL,INTEGERNULL,INTEGERNULL,INTEGERNULL";
    std::size_t expected = 0;
    for (const auto& f : families)
        for (int v = 0; v < 5; ++v) {
            const std::string name = f.names[v];
            // Stops the test before args_of looks up a name that is absent, where at() would
            // throw.
            ASSERT_TRUE(decl.count(name)) << name << " is not declared";
            // Variants 2 and 3 are the two threshold forms, the only ones in a row that take
            // bounds.
            EXPECT_EQ(args_of(name), v == 2 || v == 3 ? two + bounds : two) << name;
            ++expected;
        }
    EXPECT_EQ(args_of("ageinworkingdays"), two + ",INTEGERNULL");
    EXPECT_EQ(args_of("ageinworkingdaysthreshold"), two + bounds + ",INTEGERNULL");
    EXPECT_EQ(args_of("workingdaysbetween"), two + ",INTEGERNULL");
    EXPECT_EQ(args_of("dtime"), "TIMESTAMPNULL");
    EXPECT_EQ(args_of("countweekdays"), two + ",INTEGERNULL");
    EXPECT_EQ(args_of("zeitdifferenz"), two + ",CSTRING(255)CHARACTERSETWIN1252NULL");
    // The six functions checked by name just above, which have no row in the table.
    expected += 6;
    EXPECT_EQ(decl.size(), expected) << "ages.sql declares functions outside the table";
    for (const auto& [name, text] : decl) {
        // FREE_IT has the engine release the memory of the returned value, so each declaration
        // must carry it.
        const bool real = name == "zeitdifferenz";
        EXPECT_NE(text.find(real ? "RETURNS DOUBLE PRECISION FREE_IT" : "RETURNS INTEGER FREE_IT"),
                  std::string::npos)
            << name;
    }
}

} // namespace
