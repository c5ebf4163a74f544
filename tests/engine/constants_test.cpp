#include "engine.hpp"

#include <gtest/gtest.h>

using kavro::test::Database;

namespace {

using kavro::test::Case;
using kavro::test::check_all;

// The constants come back by value; c() is an INTEGER, so dividing it by 10 stays integral.
TEST(EngineConstants, ReturnByValue) {
    check_all({
        {"KV_PI()", "3.1415926535897931"},
        {"euler()", "2.7182818284590451"},
        {"c()", "299792458"},
        {"c() / 10", "29979245"},
        {"g()", "9.8066499999999994"},
        {"k()", "-273.14999999999998"},
        {"KV_PI() - PI()", "0"}, // the engine's own PI is still there, and equal
        {"k() + g() * 2 + euler()", "-250.81841817154091"},
    });
}

TEST(EngineConstants, ByValueResultsInTableRows) {
    auto& db = Database::utf8();
    const auto rows = db.rows("SELECT KV_PI() * r, c() - r FROM (SELECT 1 AS r FROM RDB$DATABASE "
                              "UNION ALL SELECT 2 FROM RDB$DATABASE) ORDER BY r");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "3.1415926535897931");
    EXPECT_EQ(rows[0][1], "299792457");
    EXPECT_EQ(rows[1][0], "6.2831853071795862");
    EXPECT_EQ(rows[1][1], "299792456");
}

TEST(EngineAngles, ConvertAndPassNull) {
    check_all({
        {"degtorad(180)", "3.1415926535897931"},
        {"radtodeg(KV_PI())", "180"},
        {"degtorad(-490)", "-8.5521133347722138"}, // in double alone ...216
        {"radtodeg(7)", "401.07045659157626"},     // in double alone ...632
        {"degtorad(NULL)", nullptr},
        {"radtodeg(CAST(NULL AS DOUBLE PRECISION))", nullptr},
        {"radtodeg(1e307)", nullptr}, // beyond double: NULL, not a failed statement
    });
}

} // namespace
