/*
 * Checks the date of Easter Sunday and of the feasts that depend on it. Chosen years fix exact
 * dates, and a sweep inside the engine then tests rules that hold in each year from 1583 to 9999.
 */
#include "engine.hpp"

#include <gtest/gtest.h>

#include <string>

using kavro::test::Database;

namespace {

TEST(EngineEaster, EasterSundayAndTheMovableFeasts) {
    auto& db = Database::utf8();
    // Small years are shorthand: 81 means 1981, 0 means 2000 and -1 means 1999. The 2024 rows
    // cover each feast once around Easter on March 31.
    const std::pair<const char*, const char*> cases[] = {
        {"osterdatum(1954)", "1954-04-18"},      {"osterdatum(1981)", "1981-04-19"},
        {"osterdatum(2008)", "2008-03-23"},      {"osterdatum(81)", "1981-04-19"},
        {"osterdatum(0)", "2000-04-23"},         {"osterdatum(-1)", "1999-04-04"},
        {"osterdatum(2300)", "2300-04-08"},      {"weiberfastnacht(2024)", "2024-02-08"},
        {"rosenmontag(2024)", "2024-02-12"},     {"karnevalsdienstag(2024)", "2024-02-13"},
        {"aschermittwoch(2024)", "2024-02-14"},  {"palmsonntag(2024)", "2024-03-24"},
        {"gruendonnerstag(2024)", "2024-03-28"}, {"karfreitag(2024)", "2024-03-29"},
        {"ostersamstag(2024)", "2024-03-30"},    {"osterdatum(2024)", "2024-03-31"},
        {"ostermontag(2024)", "2024-04-01"},     {"himmelfahrt(2024)", "2024-05-09"},
        {"pfingstsonntag(2024)", "2024-05-19"},  {"pfingstmontag(2024)", "2024-05-20"},
        {"fronleichnam(2024)", "2024-05-30"},
    };
    // The results are timestamps at midnight, so the time is added to each expected day.
    for (const auto& [expr, day] : cases)
        EXPECT_EQ(db.eval(expr), std::string(day) + " 00:00:00.0000") << expr;
    EXPECT_EQ(db.eval("osterdatum(10000)"), std::nullopt);
    EXPECT_EQ(db.eval("osterdatum(NULL)"), std::nullopt);
    EXPECT_EQ(db.eval("fronleichnam(NULL)"), std::nullopt);
}

// Easter is a Sunday in every year up to 9999, and every feast keeps its distance from it.
TEST(EngineEaster, EverySundayAndEveryDistanceUpTo9999) {
    auto& db = Database::utf8();
    // 100 * a1.n + a2.n forms each number from 0 to 9999 once out of two digit pairs, which keeps
    // the recursion at a depth of 100.
    const std::string years = "WITH RECURSIVE a(n) AS (SELECT 0 FROM RDB$DATABASE UNION ALL "
                              "SELECT n + 1 FROM a WHERE n < 99), "
                              "y(n) AS (SELECT 100 * a1.n + a2.n FROM a a1 CROSS JOIN a a2 "
                              "WHERE 100 * a1.n + a2.n BETWEEN 1583 AND 9999) ";
    // 9999 - 1583 + 1 = 8417. Without this check an empty list of years would let the next query
    // pass, as it would find no bad rows.
    EXPECT_EQ(db.one(years + "SELECT COUNT(*) FROM y"), "8417");
    // Counts the years that break a rule: Easter must be a Sunday (weekday 0) between March 22 and
    // April 25. The IS NULL test is needed because a comparison with NULL is never true and would
    // not count the row.
    EXPECT_EQ(db.one(years +
                     "SELECT COUNT(*) FROM y WHERE EXTRACT(WEEKDAY FROM osterdatum(n)) <> 0 "
                     "OR osterdatum(n) IS NULL OR osterdatum(n) < CAST(n || '-03-22' AS DATE) "
                     "OR osterdatum(n) > CAST(n || '-04-25' AS DATE) "
                     "OR DATEDIFF(DAY FROM weiberfastnacht(n) TO osterdatum(n)) <> 52 "
                     "OR DATEDIFF(DAY FROM rosenmontag(n) TO osterdatum(n)) <> 48 "
                     "OR DATEDIFF(DAY FROM karnevalsdienstag(n) TO osterdatum(n)) <> 47 "
                     "OR DATEDIFF(DAY FROM aschermittwoch(n) TO osterdatum(n)) <> 46 "
                     "OR DATEDIFF(DAY FROM palmsonntag(n) TO osterdatum(n)) <> 7 "
                     "OR DATEDIFF(DAY FROM gruendonnerstag(n) TO osterdatum(n)) <> 3 "
                     "OR DATEDIFF(DAY FROM karfreitag(n) TO osterdatum(n)) <> 2 "
                     "OR DATEDIFF(DAY FROM ostersamstag(n) TO osterdatum(n)) <> 1 "
                     "OR DATEDIFF(DAY FROM osterdatum(n) TO ostermontag(n)) <> 1 "
                     "OR DATEDIFF(DAY FROM osterdatum(n) TO himmelfahrt(n)) <> 39 "
                     "OR DATEDIFF(DAY FROM osterdatum(n) TO pfingstsonntag(n)) <> 49 "
                     "OR DATEDIFF(DAY FROM osterdatum(n) TO pfingstmontag(n)) <> 50 "
                     "OR DATEDIFF(DAY FROM osterdatum(n) TO fronleichnam(n)) <> 60"),
              "0");
}

} // namespace
