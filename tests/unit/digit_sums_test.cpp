/*
 * Checks four digit sums of an integer against a table of expected values, and that a null
 * argument gives a null result. Each number goes through all four functions, with call()
 * unwrapping what they return.
 */
#include "support.hpp"

#include <gtest/gtest.h>

#include <climits>

using namespace kavro::test;

namespace {

// Owns the result and maps null to -999, a value no case expects.
ISC_LONG call(ISC_LONG* (*fn)(const ISC_LONG*), ISC_LONG n) {
    auto r = own(fn(&n));
    return r ? *r : -999;
}

// Expected values by hand and from a python3 one-liner over str(n).
TEST(DigitSums, AllFourSums) {
    // For 1234 the sum is 10, and the difference alternates signs from the last digit: 4 - 3 + 2 -
    // 1 = 2. Weights also start at the last digit: 4*1 + 3*2 + 2*3 + 1*4 = 20. The root repeats
    // the sum until one digit is left: 10, then 1. Negative numbers give 0 throughout.
    const struct {
        ISC_LONG n, sum, diff, weighted, root;
    } cases[] = {
        {1234, 10, 2, 20, 1},
        {918082, 28, -22, 109, 1},
        {121, 4, 0, 8, 4},
        {2147483647, 46, 12, 219, 1},
        {9999, 36, 0, 90, 9},
        {10, 1, -1, 2, 1},
        {7, 7, 7, 7, 7},
        {1000000000, 1, -1, 10, 1},
        {1999999999, 82, 8, 415, 1},
        {0, 0, 0, 0, 0},
        {-1234, 0, 0, 0, 0},
        {INT_MIN, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call(crosssum, c.n), c.sum) << c.n;
        EXPECT_EQ(call(crossdiff, c.n), c.diff) << c.n;
        EXPECT_EQ(call(weightcrosssum, c.n), c.weighted) << c.n;
        EXPECT_EQ(call(iteratecrosssum, c.n), c.root) << c.n;
    }
}

TEST(DigitSums, NullGivesNull) {
    EXPECT_EQ(crosssum(nullptr), nullptr);
    EXPECT_EQ(crossdiff(nullptr), nullptr);
    EXPECT_EQ(weightcrosssum(nullptr), nullptr);
    EXPECT_EQ(iteratecrosssum(nullptr), nullptr);
}

} // namespace
