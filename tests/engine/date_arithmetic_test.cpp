/*
 * Checks the functions that shift a timestamp by days, weeks, months, years or units of time.
 * Literal cases go through check_all and cover month ends, leap days, the upper end of the
 * calendar, lost fractions and NULL. The last test feeds the arguments from table columns instead,
 * in a database of its own.
 */
#include "engine.hpp"

#include <gtest/gtest.h>

using kavro::test::Database;

namespace {

using kavro::test::Case;
using kavro::test::check_all;

TEST(EngineDateArithmetic, MovesTimestamps) {
    // addmonth and incdate hold to the last day of a shorter month, while addyear moves 29
    // February on to 1 March. incdate applies months before years: 2003-01-31 becomes 2003-02-28,
    // then 2004-02-28, although 2004 has a 29th. Only the final date must be in range: 2147483647
    // months less 178956970 years, or 2147483640 months, leaves 7. The 30000 days make 2592000000
    // seconds, more than a signed 32-bit count holds.
    check_all({
        {"addday(TIMESTAMP '2004-12-31 23:00:00', 1)", "2005-01-01 23:00:00.0000"},
        {"addday(TIMESTAMP '2004-05-15 00:00:00', -366)", "2003-05-15 00:00:00.0000"},
        {"addsecond(TIMESTAMP '2005-01-01 00:00:00', -1)", "2004-12-31 23:59:59.0000"},
        {"addhour(TIMESTAMP '2004-03-01 00:30:00', -1)", "2004-02-29 23:30:00.0000"},
        {"addminute(TIMESTAMP '2003-03-01 00:00:00', -1)", "2003-02-28 23:59:00.0000"},
        {"addweek(TIMESTAMP '2004-02-26 08:00:00', 1)", "2004-03-04 08:00:00.0000"},
        {"addmonth(TIMESTAMP '2004-01-31 10:00:00', 1)", "2004-02-29 10:00:00.0000"},
        {"addmonth(TIMESTAMP '1850-01-31 00:00:00', 1)", "1850-02-28 00:00:00.0000"},
        {"addmonth(TIMESTAMP '2004-05-31 00:00:00', -1)", "2004-04-30 00:00:00.0000"},
        {"addyear(TIMESTAMP '2004-02-29 00:00:00', 1)", "2005-03-01 00:00:00.0000"},
        {"addyear(TIMESTAMP '2000-02-29 00:00:00', 100)", "2100-03-01 00:00:00.0000"},
        {"incdate(TIMESTAMP '2004-02-29 00:00:00', 0, 0, 1)", "2005-02-28 00:00:00.0000"},
        {"incdate(TIMESTAMP '2003-01-31 00:00:00', 0, 1, 1)", "2004-02-28 00:00:00.0000"},
        {"incdate(TIMESTAMP '2004-01-31 00:00:00', 1, 1, 0)", "2004-03-01 00:00:00.0000"},
        {"incdatetime(TIMESTAMP '2004-02-28 23:00:00', 1, 0, 0, 1, -30, 59)",
         "2004-02-29 23:30:59.0000"},
        // Beyond 32-bit seconds the exact date, beyond year 9999 SQL NULL.
        {"addday(TIMESTAMP '2000-01-01 00:00:00', 30000)", "2082-02-19 00:00:00.0000"},
        {"addday(TIMESTAMP '2000-01-01 00:00:00', 2147483647)", nullptr},
        {"addsecond(TIMESTAMP '9999-12-31 23:59:59', 1)", nullptr},
        {"incdate(TIMESTAMP '2000-01-15 10:00:00', 0, 2147483647, -178956970)",
         "2000-08-15 10:00:00.0000"},
    });
}

TEST(EngineDateArithmetic, DropsTheFractionOfASecond) {
    // The fraction is cut, not rounded: .9999 stays at 10:00:00. It goes even when the shift is
    // zero.
    check_all({
        {"addday(TIMESTAMP '2004-06-15 10:00:00.1234', 0)", "2004-06-15 10:00:00.0000"},
        {"addmonth(TIMESTAMP '2004-06-15 10:00:00.5', 1)", "2004-07-15 10:00:00.0000"},
        {"incdatetime(TIMESTAMP '2004-06-15 10:00:00.9999', 0, 0, 0, 0, 0, 0)",
         "2004-06-15 10:00:00.0000"},
    });
}

TEST(EngineDateArithmetic, NullInAnyArgumentGivesNull) {
    // Both bare and typed NULLs are tried, in the timestamp as well as in the amounts.
    check_all({
        {"addday(NULL, 1)", nullptr},
        {"addday(TIMESTAMP '2004-01-01 00:00:00', NULL)", nullptr},
        {"addyear(NULL, 1)", nullptr},
        {"addmonth(TIMESTAMP '2004-01-01 00:00:00', NULL)", nullptr},
        {"addweek(NULL, NULL)", nullptr},
        {"addhour(CAST(NULL AS TIMESTAMP), 1)", nullptr},
        {"addminute(TIMESTAMP '2004-01-01 00:00:00', CAST(NULL AS INTEGER))", nullptr},
        {"addsecond(NULL, 1)", nullptr},
        {"incdate(TIMESTAMP '2004-01-01 00:00:00', 1, NULL, 1)", nullptr},
        {"incdatetime(TIMESTAMP '2004-01-01 00:00:00', 1, 1, 1, 1, 1, NULL)", nullptr},
        {"incdatetime(NULL, 1, 1, 1, 1, 1, 1)", nullptr},
    });
}

TEST(EngineDateArithmetic, WorksOnTableRows) {
    Database db;
    db.exec("CREATE TABLE t (id INTEGER, ts TIMESTAMP, n INTEGER)");
    // The table must be committed before rows can be inserted into it. The inserts themselves are
    // not committed, so the SELECT has to run in the same transaction to see them.
    db.exec("COMMIT");
    db.exec("INSERT INTO t VALUES (1, TIMESTAMP '2004-01-31 00:00:00', 1)");
    db.exec("INSERT INTO t VALUES (2, NULL, 1)");
    db.exec("INSERT INTO t VALUES (3, TIMESTAMP '2004-01-31 00:00:00', NULL)");
    // The checks below go by row index, so the order has to be fixed. Row 1 ends on the leap day;
    // rows 2 and 3 each have one NULL column, which must not affect the other rows.
    const auto rows = db.rows("SELECT addmonth(ts, n) FROM t ORDER BY id");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], "2004-02-29 00:00:00.0000");
    EXPECT_EQ(rows[1][0], std::nullopt);
    EXPECT_EQ(rows[2][0], std::nullopt);
}

} // namespace
