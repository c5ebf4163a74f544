/*
 * Pins down three ways of numbering weeks, and the functions that turn a week number back into its
 * first or last day. Literal cases cover the days around New Year where the rules part. A query
 * over a century of days then compares the functions with the engine's own date arithmetic, and a
 * last group passes NULL. The expected values are the engine's results as text, with nullptr
 * standing for SQL NULL.
 */
#include "engine.hpp"

#include <gtest/gtest.h>

using kavro::test::Database;

namespace {

using kavro::test::Case;
using kavro::test::check_all;

TEST(EngineWeekNumbers, TheThreeRulesOnTheirHardDays) {
    // Friday 2010-01-01 separates the rules: the simple count starts at 1 on January 1, the Sunday
    // week has its Wednesday on 2009-12-30 (200952), and the ISO week has its Thursday on
    // 2009-12-31 (200953). The simple count reaches 54 when a leap year starts on a Saturday, as
    // 2000 did. The two NULLs at the end are days outside the years 1 to 9999: ISO week 52 of 9999
    // ends on January 2 of 10000, and the Sunday before 0001-01-01 lies in year 0.
    check_all({
        {"kv_week(TIMESTAMP '2010-01-01 12:00:00')", "1"},
        {"weekofyear(TIMESTAMP '2010-01-01 12:00:00')", "52"},
        {"yearofyear(TIMESTAMP '2010-01-01 12:00:00')", "2009"},
        {"woy(TIMESTAMP '2010-01-01 12:00:00')", "200952"},
        {"kalenderwoche(TIMESTAMP '2010-01-01 12:00:00')", "53"},
        {"woyiso(TIMESTAMP '2010-01-01 12:00:00')", "200953"},
        {"kv_week(TIMESTAMP '2000-12-31 00:00:00')", "54"},
        {"woy(TIMESTAMP '2000-12-31 00:00:00')", "200101"},
        {"woyiso(TIMESTAMP '2000-12-31 00:00:00')", "200052"},
        {"woy(TIMESTAMP '2012-12-30 00:00:00')", "201301"},
        {"woyiso(TIMESTAMP '2012-12-31 00:00:00')", "201301"},
        {"woy(TIMESTAMP '2021-01-01 00:00:00')", "202053"},
        {"woyiso(TIMESTAMP '2021-01-01 00:00:00')", "202053"},
        {"woyiso(TIMESTAMP '0001-01-01 00:00:00')", "000101"},
        {"woy(TIMESTAMP '0001-01-01 00:00:00')", "101"},
        {"firstdaykw(1, 2021)", "2021-01-04 00:00:00.0000"},
        {"lastdaykw(1, 2021)", "2021-01-10 00:00:00.0000"},
        {"firstdaykw(53, 2020)", "2020-12-28 00:00:00.0000"},
        {"firstdaykw(1, 2019)", "2018-12-31 00:00:00.0000"},
        {"firstdaykw(1, 2026)", "2025-12-29 00:00:00.0000"},
        {"firstdaywoy(1, 2010)", "2009-12-27 00:00:00.0000"},
        {"lastdaywoy(1, 2010)", "2010-01-02 00:00:00.0000"},
        {"firstdaywoy(1, 2017)", "2017-01-01 00:00:00.0000"},
        {"lastdaykw(52, 9999)", nullptr},
        {"firstdaywoy(1, 1)", nullptr},
    });
}

// Every day from 1950 to 2049 against the engine's own ISO week (EXTRACT(WEEK)) and the year of
// the week's Thursday (ISO) or Wednesday (four-day Sunday rule).
TEST(EngineWeekNumbers, AgreeWithTheEnginesOwnIsoWeekForACentury) {
    auto& db = Database::utf8();
    // Two short recursions are crossed because Firebird limits recursion depth to 1024. The offset
    // a.n * 366 + b.n gives each day once, cut at 36525 = 100 * 365 + 25 leap days. In w, Sunday
    // is 0.
    const std::string days =
        "WITH RECURSIVE a(n) AS (SELECT 0 FROM RDB$DATABASE UNION ALL "
        "SELECT n + 1 FROM a WHERE n < 99), "
        "b(n) AS (SELECT 0 FROM RDB$DATABASE UNION ALL SELECT n + 1 FROM b WHERE n < 365), "
        "x0(t) AS (SELECT DATEADD(a.n * 366 + b.n DAY TO DATE '1950-01-01') FROM a CROSS JOIN b "
        "WHERE a.n * 366 + b.n < 36525), "
        "x(t, w) AS (SELECT t, EXTRACT(WEEKDAY FROM t) FROM x0) ";
    // Guards the checks below, which expect a count of 0 and would also pass on an empty set of
    // days.
    EXPECT_EQ(db.one(days + "SELECT COUNT(*) FROM x"), "36525");
    // MOD(w + 6, 7) counts days since Monday, so 3 minus it leads to Thursday: for Friday
    // 2010-01-01, w = 5 gives 4, and one day back is 2009-12-31. IS DISTINCT FROM also counts a
    // NULL result as a mismatch, where <> would let it slip through.
    EXPECT_EQ(
        db.one(
            days +
            "SELECT COUNT(*) FROM x WHERE kalenderwoche(t) IS DISTINCT FROM EXTRACT(WEEK FROM t) "
            "OR woyiso(t) IS DISTINCT FROM LPAD(EXTRACT(YEAR FROM DATEADD(3 - MOD(w + 6, 7) DAY "
            "TO t)), 4, '0') || LPAD(EXTRACT(WEEK FROM t), 2, '0')"),
        "0");
    // With weeks starting on Sunday, 3 - w leads straight to Wednesday.
    EXPECT_EQ(
        db.one(days +
               "SELECT COUNT(*) FROM x WHERE woy(t) IS DISTINCT FROM yearofyear(t) || "
               "LPAD(weekofyear(t), 2, '0') OR yearofyear(t) IS DISTINCT FROM EXTRACT(YEAR FROM "
               "DATEADD(3 - w DAY TO t))"),
        "0");
    // Monday and Sunday of the ISO week, and Sunday and Saturday of the simple count.
    EXPECT_EQ(
        db.one(days +
               "SELECT COUNT(*) FROM x WHERE "
               "firstdaykw(kalenderwoche(t), CAST(LEFT(woyiso(t), 4) AS INTEGER)) IS DISTINCT FROM "
               "DATEADD(-MOD(w + 6, 7) DAY TO t) OR "
               "lastdaykw(kalenderwoche(t), CAST(LEFT(woyiso(t), 4) AS INTEGER)) IS DISTINCT FROM "
               "DATEADD(6 - MOD(w + 6, 7) DAY TO t) OR "
               "firstdaywoy(kv_week(t), EXTRACT(YEAR FROM t)) IS DISTINCT FROM DATEADD(-w DAY TO "
               "t) OR "
               "lastdaywoy(kv_week(t), EXTRACT(YEAR FROM t)) IS DISTINCT FROM DATEADD(6 - w DAY TO "
               "t)"),
        "0");
}

// Functions with two arguments get a NULL in just one of them, the week for the first-day pair and
// the year for the last-day pair, so one missing argument is enough for NULL.
TEST(EngineWeekNumbers, NullGivesNull) {
    check_all({
        {"kv_week(NULL)", nullptr},
        {"weekofyear(NULL)", nullptr},
        {"yearofyear(NULL)", nullptr},
        {"woy(NULL)", nullptr},
        {"kalenderwoche(NULL)", nullptr},
        {"woyiso(NULL)", nullptr},
        {"firstdaykw(NULL, 2020)", nullptr},
        {"lastdaykw(1, NULL)", nullptr},
        {"firstdaywoy(NULL, 2020)", nullptr},
        {"lastdaywoy(1, NULL)", nullptr},
    });
}

} // namespace
