/*
 * Checks the date and time functions of the library through SQL: each case pairs an expression
 * with the text the engine must return, or nullptr for SQL NULL. The helpers ts and args write the
 * timestamp literals, and check_all takes the finished list. Dates are chosen at calendar edges,
 * where counting boundaries and counting elapsed time give different answers. The last test reads
 * its arguments from table columns instead of literals.
 */
#include "engine.hpp"

#include <gtest/gtest.h>

#include <string>

using kavro::test::Database;

namespace {

using kavro::test::Case;
using kavro::test::check_all;

// The text goes between the quotes unchanged, so it must be a valid timestamp without a quote of
// its own. A date alone means midnight.
std::string ts(const char* t) {
    return std::string("TIMESTAMP '") + t + "'";
}
// The parenthesis stays open on purpose: the caller appends ")" or further arguments such as ",
// 67)". Without that the SQL is incomplete.
std::string args(const char* p, const char* q) {
    return "(" + ts(p) + ", " + ts(q);
}

// Years, months and weeks count calendar boundaries crossed: one day over New Year is 1 year.
// Hours count whole elapsed hours, cut towards zero, so 10:00 back to 08:30 is -1. For reversed
// dates the plain form is negative, the null form NULL and the between form positive. The plain
// week turns on Sunday (2005-01-09), the iso week on Monday (2005-01-10). 1900 to 2000 is 36524
// days or 3155673600 seconds, above 2147483647, yet an upper bound of 1000 still yields 1000.
TEST(EngineAges, EachMeasure) {
    check_all({
        {"ageinyears" + args("2000-12-31", "2001-01-01") + ")", "1"},
        {"ageinyears" + args("2001-01-01", "2000-12-31") + ")", "-1"},
        {"ageinyearsnull" + args("2001-01-01", "2000-12-31") + ")", nullptr},
        {"yearsbetween" + args("2001-01-01", "2000-12-31") + ")", "1"},
        {"ageinmonths" + args("2004-01-31", "2004-02-01") + ")", "1"},
        {"ageinweeks" + args("2005-01-08", "2005-01-09") + ")", "1"},
        {"ageinweeks" + args("2005-01-09", "2005-01-15") + ")", "0"},
        {"ageinweeksiso" + args("2005-01-08", "2005-01-09") + ")", "0"},
        {"ageinweeksiso" + args("2005-01-03", "2005-01-10") + ")", "1"},
        {"ageinweeksnulliso" + args("2005-01-10", "2005-01-03") + ")", nullptr},
        {"weeksbetweeniso" + args("2005-01-10", "2005-01-03") + ")", "1"},
        {"ageindays" + args("2004-02-28", "2004-03-01") + ")", "2"},
        {"ageindays" + args("1899-12-31", "1900-01-01") + ")", "1"},
        {"ageinhours" + args("2005-01-01 10:00:00", "2005-01-02 09:59:59") + ")", "23"},
        {"ageinhours" + args("2005-01-01 10:00:00", "2005-01-01 08:30:00") + ")", "-1"},
        {"ageinminutes" + args("2005-01-01 10:00:00", "2005-01-01 08:30:00") + ")", "-90"},
        {"minutesbetween" + args("2005-01-01 10:00:00", "2005-01-01 08:30:00") + ")", "90"},
        {"ageinseconds" + args("2004-12-31 23:59:59", "2005-01-01 00:00:01") + ")", "2"},
        // Too many seconds for an INTEGER: NULL, not a wrapped number.
        {"ageinseconds" + args("1900-01-01", "2000-01-01") + ")", nullptr},
        {"secondsbetween" + args("2000-01-01", "1900-01-01") + ")", nullptr},
        {"ageinsecondsthreshold" + args("1900-01-01", "2000-01-01") + ", 0, 0, 1000, 1)", "1000"},
    });
}

// After the two dates come the lower bound, its switch, the upper bound and its switch. Only 1
// turns a bound on here: with a switch of 2 the age 16 stays 16. If the bounds cross, the lower
// one wins: age 7 with 10 and 5 gives 10. The null forms test the sign after the bounds: -10 days
// raised to -5 is still NULL, but raised to 3 it is 3.
TEST(EngineAges, ThresholdVariants) {
    const std::string at16 = args("1990-05-01", "2006-05-01"),
                      at70 = args("1990-05-01", "2060-05-01");
    check_all({
        {"ageinyearsthreshold" + at16 + ", 18, 1, 65, 1)", "18"},
        {"ageinyearsthreshold" + at70 + ", 18, 1, 65, 1)", "65"},
        {"ageinyearsthreshold" + at16 + ", 18, 2, 65, 1)", "16"},
        {"ageinyearsthreshold" + args("1990-05-01", "1997-05-01") + ", 10, 1, 5, 1)", "10"},
        {"ageinmonthsthreshold" + args("2004-01-31", "2004-06-01") + ", 0, 0, 3, 1)", "3"},
        {"ageinweeksthresholdiso" + args("2005-01-03", "2005-03-03") + ", 10, 1, 0, 0)", "10"},
        {"ageinhoursthresholdnull" + args("2005-01-02", "2005-01-01") + ", -30, 1, 0, 0)", nullptr},
        {"ageindaysthresholdnull" + args("2005-01-11", "2005-01-01") + ", -5, 1, 0, 0)", nullptr},
        {"ageindaysthresholdnull" + args("2005-01-11", "2005-01-01") + ", 3, 1, 0, 0)", "3"},
        {"ageindaysthreshold" + args("2005-01-11", "2005-01-01") + ", -5, 1, 0, 0)", "-5"},
        {"ageinweeksthresholdnulliso" + args("2005-01-03", "2005-03-03") + ", 0, 0, 4, 1)", "4"},
    });
}

// The bounds and switches are declared NULL-able: an SQL NULL reaches the library as NULL (and
// not as a 0 that would silently switch a bound off), and the answer is NULL.
TEST(EngineAges, NullInAnyArgumentGivesNull) {
    // q lies about ten years after p, so neither a negative age nor a seconds overflow can be the
    // cause of a NULL answer.
    const std::string p = ts("2000-01-01"), q = ts("2010-06-01");
    const char* fams[] = {"ageinyearsthreshold",    "ageinyearsthresholdnull",
                          "ageinmonthsthreshold",   "ageinweeksthreshold",
                          "ageinweeksthresholdiso", "ageindaysthresholdnull",
                          "ageinhoursthreshold",    "ageinminutesthresholdnull",
                          "ageinsecondsthreshold",  "ageinweeksthresholdnulliso"};
    // Each set has one NULL, in a bound or a switch. The last two have no bound switched on, and
    // the NULL must still win over a bound that would not be used.
    const char* bound_sets[] = {"NULL, 1, 5, 1",
                                "18, NULL, 5, 1",
                                "18, 1, NULL, 1",
                                "18, 1, 5, NULL",
                                "CAST(NULL AS INTEGER), 0, 0, 0",
                                "0, 0, 0, NULL"};
    // Every function meets every set, 60 queries in all, one check_all call for each.
    for (const char* f : fams)
        for (const char* b : bound_sets)
            check_all({{std::string(f) + "(" + p + ", " + q + ", " + b + ")", nullptr}});
    check_all({
        {"ageinyears(NULL, " + q + ")", nullptr},
        {"ageinyearsnull(" + p + ", NULL)", nullptr},
        {"daysbetween(NULL, NULL)", nullptr},
        {"ageinyearsthreshold(NULL, " + q + ", 0, 0, 0, 0)", nullptr},
        {"ageinworkingdays(" + p + ", " + q + ", NULL)", nullptr},
        {"ageinworkingdaysthreshold(" + p + ", " + q + ", 0, 0, 0, NULL, 67)", nullptr},
        {"ageinworkingdaysthreshold(" + p + ", " + q + ", 0, 0, 0, 0, NULL)", nullptr},
        {"workingdaysbetween(NULL, " + q + ", 67)", nullptr},
        {"dtime(NULL)", nullptr},
        {"countweekdays(" + p + ", " + q + ", NULL)", nullptr},
        {"zeitdifferenz(" + p + ", " + q + ", NULL)", nullptr},
        {"zeitdifferenz(NULL, " + q + ", 'h')", nullptr},
    });
}

// dtime counts days from 1900-01-01 as day 0 and ignores the time of day. countweekdays includes
// both ends in either order: 2005-01-03 and 2005-01-10 are both Mondays, so weekday 1 gives 2. For
// working days the digits of the last argument name weekdays to leave out, 6 Saturday and 7
// Sunday: from 2005-01-03 to 2005-01-28 there are 25 days, less three Saturdays and three Sundays,
// 19.
TEST(EngineAges, DayCountWeekdaysAndWorkingDays) {
    check_all({
        {"dtime(" + ts("1900-01-01 12:00:00") + ")", "0"},
        {"dtime(" + ts("1899-12-31") + ")", "-1"},
        {"dtime(" + ts("0001-01-01") + ")", "-693595"},
        {"dtime(" + ts("9999-12-31 23:59:59.9999") + ")", "2958463"},
        {"dtime(DATE '2004-06-15')", "38151"},
        {"countweekdays" + args("2005-01-03", "2005-01-09") + ", 1)", "1"},
        {"countweekdays" + args("2005-01-03", "2005-01-09") + ", 7)", "1"},
        {"countweekdays" + args("2005-01-10", "2005-01-03") + ", 1)", "2"},
        {"countweekdays" + args("2005-01-03", "2005-01-10") + ", 8)", "0"},
        {"ageinworkingdays" + args("2005-01-07", "2005-01-10") + ", 67)", "1"},
        {"ageinworkingdays" + args("2005-01-10", "2005-01-07") + ", 67)", "-1"},
        {"ageinworkingdays" + args("2005-01-03", "2005-01-28") + ", 67)", "19"},
        {"ageinworkingdays" + args("2005-01-03", "2005-01-28") + ", 77)", "19"},
        {"ageinworkingdays" + args("2005-01-03", "2005-01-28") + ", 0)", "25"},
        {"ageinworkingdays" + args("2005-01-08", "2005-01-08") + ", 67)", "1"},
        {"workingdaysbetween" + args("2005-01-28", "2005-01-03") + ", 67)", "19"},
        {"ageinworkingdaysthreshold" + args("2005-01-03", "2005-01-28") + ", 0, 0, 10, 1, 67)",
         "10"},
    });
}

// The result is the first time minus the second, the opposite direction to the age functions, and
// it keeps fractions: 36 hours are 1.5 days. The unit must be exactly one known lower-case letter;
// anything else gives 0, whereas a NULL unit gives NULL.
TEST(EngineAges, Zeitdifferenz) {
    const std::string ab = "(" + ts("2005-01-02 12:00:00") + ", " + ts("2005-01-01 00:00:00");
    check_all({
        {"zeitdifferenz" + ab + ", 'h')", "36"},
        {"zeitdifferenz" + ab + ", 't')", "1.5"},
        {"zeitdifferenz" + ab + ", 'm')", "2160"},
        {"zeitdifferenz" + ab + ", 's')", "129600"},
        {"zeitdifferenz" + ab + ", 'H')", "0"},
        {"zeitdifferenz" + ab + ", 'hh')", "0"},
        {"zeitdifferenz" + ab + ", '')", "0"},
        {"zeitdifferenz" + ab + ", 'ä')", "0"},
        {"zeitdifferenz" + args("2005-01-01 08:30:00", "2005-01-01 10:00:00") + ", 'h')", "-1.5"},
    });
}

TEST(EngineAges, WorksOnTableRows) {
    Database db;
    db.exec("CREATE TABLE people (id INTEGER, born TIMESTAMP, lo INTEGER, lo_on INTEGER)");
    // Firebird lets statements use a new table only after its creation is committed, so this must
    // come before the inserts.
    db.exec("COMMIT");
    db.exec("INSERT INTO people VALUES (1, TIMESTAMP '1990-05-01 00:00:00', 18, 1)");
    // Rows 2 to 4 each hold one NULL, in turn in the birth date, the bound and the switch.
    db.exec("INSERT INTO people VALUES (2, NULL, 18, 1)");
    db.exec("INSERT INTO people VALUES (3, TIMESTAMP '1990-05-01 00:00:00', NULL, 1)");
    db.exec("INSERT INTO people VALUES (4, TIMESTAMP '1980-05-01 00:00:00', 18, NULL)");
    db.exec("INSERT INTO people VALUES (5, TIMESTAMP '1980-05-01 00:00:00', 18, 0)");
    // The order by id ties rows[n] to id n + 1, on which the checks below rely.
    const auto rows = db.rows("SELECT ageinyearsthreshold(born, TIMESTAMP '2006-06-01 00:00:00', "
                              "lo, lo_on, 65, 1) FROM people ORDER BY id");
    // An ASSERT, not an EXPECT: a short result must end the test before the rows are indexed.
    ASSERT_EQ(rows.size(), 5u);
    // 2006 - 1990 = 16, raised to the lower bound 18.
    EXPECT_EQ(rows[0][0], "18");
    EXPECT_EQ(rows[1][0], std::nullopt);
    EXPECT_EQ(rows[2][0], std::nullopt);
    EXPECT_EQ(rows[3][0], std::nullopt);
    // 2006 - 1980 = 26. The lower bound is off, and the upper bound 65 is not reached.
    EXPECT_EQ(rows[4][0], "26");
}

} // namespace
