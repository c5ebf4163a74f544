/*
 * Checks four digit functions in a live database with ordinary numbers, the largest 32-bit
 * integer, a negative number and NULL.
 */
#include "engine.hpp"

#include <gtest/gtest.h>

using kavro::test::Database;

namespace {

TEST(EngineDigitSums, SumsAndNull) {
    auto& db = Database::utf8();
    // For 1234, diff is 4 - 3 + 2 - 1 = 2, weighted is 4*1 + 3*2 + 2*3 + 1*4 = 20 from the right,
    // and root repeats the sum: 10, then 1.
    const struct {
        const char* n;
        const char *sum, *diff, *weighted, *root;
    } cases[] = {
        {"1234", "10", "2", "20", "1"},
        {"918082", "28", "-22", "109", "1"},
        {"2147483647", "46", "12", "219", "1"},
        {"-5", "0", "0", "0", "0"},
    };
    for (const auto& c : cases) {
        const std::string n = c.n;
        EXPECT_EQ(db.eval("crosssum(" + n + ")"), c.sum) << n;
        EXPECT_EQ(db.eval("crossdiff(" + n + ")"), c.diff) << n;
        EXPECT_EQ(db.eval("weightcrosssum(" + n + ")"), c.weighted) << n;
        EXPECT_EQ(db.eval("iteratecrosssum(" + n + ")"), c.root) << n;
    }
    EXPECT_EQ(db.eval("crosssum(NULL)"), std::nullopt);
    EXPECT_EQ(db.eval("crossdiff(NULL)"), std::nullopt);
    EXPECT_EQ(db.eval("weightcrosssum(NULL)"), std::nullopt);
    EXPECT_EQ(db.eval("iteratecrosssum(NULL)"), std::nullopt);
}

} // namespace
