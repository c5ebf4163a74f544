/*
 * Checks the functions that take a timestamp apart or find the edges of its month, quarter and
 * week. Fixed examples pin down the numbering and the limits, and a sweep over a century then
 * compares the results with the engine's own date arithmetic. The tests only run queries, so their
 * order does not matter.
 */
#include "engine.hpp"

#include <gtest/gtest.h>

using kavro::test::Database;

namespace {

using kavro::test::Case;
using kavro::test::check_all;

TEST(EngineDateParts, Fields) {
    // The parentheses belong to the text so that a function name put in front of it forms a
    // complete call. The day is a Sunday in a leap year.
    const std::string t = "(TIMESTAMP '2020-01-05 14:03:09.1234')";
    auto& db = Database::utf8();
    // The functions number the same day differently: Sunday is 1, 0 or 7, and January 5 is day 5
    // counted from 1 or day 4 counted from 0. kv_millisecond counts ten-thousandths of a second,
    // so .1234 gives 1234.
    const std::pair<const char*, const char*> cases[] = {
        {"dayofmonth", "5"},        {"dayofweek", "1"},  {"r_weekday", "0"}, {"r_dow", "7"},
        {"dayofyear", "5"},         {"r_yearday", "4"},  {"kv_month", "1"},  {"quarter", "1"},
        {"kv_year", "2020"},        {"kv_hour", "14"},   {"kv_minute", "3"}, {"kv_second", "9"},
        {"kv_millisecond", "1234"}, {"isleapyear", "1"},
    };
    for (const auto& [fn, expected] : cases) {
        EXPECT_EQ(db.eval(fn + t), expected) << fn;
        EXPECT_EQ(db.eval(std::string(fn) + "(NULL)"), std::nullopt) << fn;
    }
}

TEST(EngineDateParts, CalendarQueries) {
    // Plain weeks run from Sunday to Saturday and the iso ones from Monday to Sunday, so Sunday
    // 2020-01-05 closes the iso week that began on 2019-12-30. A week edge outside the years 1 to
    // 9999 gives NULL: 9999-12-31 is a Friday, and its iso week would end in year 10000. lastday
    // takes year then month, daysofmonth the reverse.
    check_all({
        {"isleapyear(TIMESTAMP '1900-06-01 00:00:00')", "0"},
        {"r_isleapyear(2024)", "1"},
        {"r_isleapyear(2100)", "0"},
        {"lastday(2024, 2)", "29"},
        {"daysofmonth(2, 2024)", "29"},
        {"daysofmonth(2, 2100)", "28"},
        {"maxdate(TIMESTAMP '2020-01-05 10:00:00.0001', TIMESTAMP '2020-01-05 10:00:00.0002')",
         "2020-01-05 10:00:00.0002"},
        {"mindate(TIMESTAMP '2020-01-05 10:00:00.0001', TIMESTAMP '2020-01-05 10:00:00.0002')",
         "2020-01-05 10:00:00.0001"},
        {"maxdate(TIMESTAMP '1800-01-01 00:00:00', TIMESTAMP '1900-01-01 00:00:00')",
         "1900-01-01 00:00:00.0000"},
        {"stripdate(TIMESTAMP '2020-01-05 14:03:09.5')", "1899-12-31 14:03:09.0000"},
        {"striptime(TIMESTAMP '2020-01-05 14:03:09.5')", "2020-01-05 00:00:00.0000"},
        {"firstdaymonth(TIMESTAMP '2020-02-10 08:00:00')", "2020-02-01 00:00:00.0000"},
        {"lastdaymonth(TIMESTAMP '2020-02-10 08:00:00')", "2020-02-29 00:00:00.0000"},
        {"lastdaymonth(TIMESTAMP '2100-02-10 08:00:00')", "2100-02-28 00:00:00.0000"},
        {"firstdayquarter(TIMESTAMP '2021-11-15 08:00:00')", "2021-10-01 00:00:00.0000"},
        {"lastdayquarter(TIMESTAMP '2021-11-15 08:00:00')", "2021-12-31 00:00:00.0000"},
        {"firstdayweek(TIMESTAMP '2020-01-04 15:00:00')", "2019-12-29 00:00:00.0000"},
        {"lastdayweek(TIMESTAMP '2020-01-04 15:00:00')", "2020-01-04 00:00:00.0000"},
        {"firstdayweekiso(TIMESTAMP '2020-01-05 15:00:00')", "2019-12-30 00:00:00.0000"},
        {"lastdayweekiso(TIMESTAMP '2020-01-05 15:00:00')", "2020-01-05 00:00:00.0000"},
        {"firstdayweekiso(TIMESTAMP '2020-01-06 15:00:00')", "2020-01-06 00:00:00.0000"},
        {"lastdayweekiso(TIMESTAMP '2020-01-06 15:00:00')", "2020-01-12 00:00:00.0000"},
        {"firstdayweek(TIMESTAMP '0001-01-01 00:00:00')", nullptr},
        {"lastdayweekiso(TIMESTAMP '9999-12-31 00:00:00')", nullptr},
        {"r_isleapyear(NULL)", nullptr},
        {"daysofmonth(NULL, 2024)", nullptr},
        {"lastday(2024, NULL)", nullptr},
        {"maxdate(NULL, TIMESTAMP '2020-01-05 10:00:00')", nullptr},
        {"mindate(TIMESTAMP '2020-01-05 10:00:00', NULL)", nullptr},
        {"stripdate(NULL)", nullptr},
        {"lastdayquarter(NULL)", nullptr},
        {"firstdayweekiso(NULL)", nullptr},
    });
}

// The parts agree with the engine's own EXTRACT on every day of a century.
TEST(EngineDateParts, AgreeWithExtractForACentury) {
    auto& db = Database::utf8();
    // Firebird limits how deep a recursive query may go, so two short recursions are crossed
    // instead of counting to 36525 in one. a * 366 + b gives each number from 0 to 36599 once, and
    // the filter keeps the days from 1950-01-01 to 2049-12-31.
    const std::string days =
        "WITH RECURSIVE a(n) AS (SELECT 0 FROM RDB$DATABASE UNION ALL "
        "SELECT n + 1 FROM a WHERE n < 99), "
        "b(n) AS (SELECT 0 FROM RDB$DATABASE UNION ALL SELECT n + 1 FROM b WHERE n < 365), "
        "x(t) AS (SELECT DATEADD(a.n * 366 + b.n DAY TO TIMESTAMP '1950-01-01 07:08:09.0123') "
        "FROM a CROSS JOIN b WHERE a.n * 366 + b.n < 36525) ";
    // Counts the days on which something differs, so 0 means full agreement. IS DISTINCT FROM also
    // counts an unexpected NULL, which <> would pass over. For the iso week, MOD(weekday + 6, 7)
    // is the number of days since Monday: 0 for Monday (1) and 6 for Sunday (0).
    EXPECT_EQ(db.one(days +
                     "SELECT COUNT(*) FROM x WHERE "
                     "dayofmonth(t) IS DISTINCT FROM EXTRACT(DAY FROM t) OR "
                     "kv_month(t) IS DISTINCT FROM EXTRACT(MONTH FROM t) OR "
                     "kv_year(t) IS DISTINCT FROM EXTRACT(YEAR FROM t) OR "
                     "r_weekday(t) IS DISTINCT FROM EXTRACT(WEEKDAY FROM t) OR "
                     "r_yearday(t) IS DISTINCT FROM EXTRACT(YEARDAY FROM t) OR "
                     "quarter(t) IS DISTINCT FROM (EXTRACT(MONTH FROM t) + 2) / 3 OR "
                     "kv_hour(t) IS DISTINCT FROM 7 OR kv_millisecond(t) IS DISTINCT FROM 123 OR "
                     "lastdaymonth(t) IS DISTINCT FROM DATEADD(-1 DAY TO DATEADD(1 MONTH TO "
                     "DATEADD(1 - EXTRACT(DAY FROM t) DAY TO CAST(CAST(t AS DATE) AS "
                     "TIMESTAMP)))) OR firstdayweekiso(t) IS DISTINCT FROM DATEADD(-MOD("
                     "EXTRACT(WEEKDAY FROM t) + 6, 7) DAY TO CAST(CAST(t AS DATE) AS "
                     "TIMESTAMP))"),
              "0");
}

} // namespace
