/*
 * Pins down the numeric SQL functions at the edges where plain C arithmetic traps, overflows or
 * loses digits. Tables of expressions and expected texts go through check_all, with nullptr for
 * SQL NULL. Random numbers have no fixed answer, so that test runs one aggregate query and checks
 * ranges instead. Expected doubles are compared to the last digit, so a mathematically equal
 * rewrite of a formula can still fail here.
 */
#include "engine.hpp"

#include <gtest/gtest.h>

#include <string>

using kavro::test::Database;

namespace {

using kavro::test::Case;
using kavro::test::check_all;

// Doubles come back written with %.17g.
TEST(EngineMaths, IntegerFunctionsNeverTrap) {
    // Division by zero and -2147483648 / -1, whose quotient does not fit 32 bits, would trap on
    // common processors; here they answer a plain number. Quotients truncate towards zero and the
    // remainder takes the dividend's sign: -7 by 3 leaves -1. evenodd answers 1 for even.
    check_all({
        {"modulo(-7, 3)", "-1"},
        {"modulo(7, -3)", "1"},
        {"modulo(7, 0)", "0"},
        {"modulo(-2147483648, -1)", "0"},
        {"isdivisibleby(0, 5)", "1"},
        {"isdivisibleby(5, 0)", "0"},
        {"isdivisibleby(-2147483648, -1)", "1"},
        {"r_div(-7, 2)", "-3"},
        {"r_div(7, 0)", "0"},
        {"r_div(-2147483648, -1)", "-2147483648"},
        {"integerabs(-5)", "5"},
        {"integerabs(-2147483648)", "-2147483648"},
        {"evenodd(-3)", "0"},
        {"evenodd(0)", "1"},
        {"equalinteger(4, 4)", "1"},
        {"equalfloat(0.5, 0.25)", "0"},
        {"maxnum(2.5, -1)", "2.5"},
        {"minnum(2.5, -1)", "-1"},
    });
}

// fact stops at 100 and answers 0 above that, although a double could hold 101!. f_log takes the
// value first, then the base; its 2.9999999999999996 is what dividing two natural logarithms
// yields, while f_log10 gives exactly 3. f_frac keeps the sign of its argument.
TEST(EngineMaths, FactorialAndFloatingPoint) {
    check_all({
        {"fact(0)", "0"},
        {"fact(20)", "2.43290200817664e+18"},
        {"fact(100)", "9.3326215443944151e+157"},
        {"fact(101)", "0"},
        {"f_sign(-0.5)", "-1"},
        {"f_sign(0)", "0"},
        {"f_sqrt(2.25)", "1.5"},
        {"f_log(1000, 10)", "2.9999999999999996"},
        {"f_log(1, 10)", "0"},
        {"f_log10(1000)", "3"},
        {"f_exp(0)", "1"},
        {"f_power(2, 10)", "1024"},
        {"f_floor(-2.5)", "-3"},
        {"f_ceiling(-2.5)", "-2"},
        {"f_frac(2.75)", "0.75"},
        {"f_frac(-2.75)", "-0.75"},
    });
}

// Arguments outside a function's domain, or on a pole such as artanh(1) and cothyp(0), give NULL;
// the edge arcosh(1) is still valid. The extreme values rule out the textbook logarithm formulas:
// squaring 1e308 overflows, 1 + 1e-17 rounds to 1, and for -1e10 the sum x + sqrt(x*x + 1) cancels
// out.
TEST(EngineMaths, TrigonometryAndDomains) {
    check_all({
        {"arcsin_rad(1.0000001)", nullptr},
        {"arcsin_rad(1)", "1.5707963267948966"},
        {"arccos_deg(-2)", nullptr},
        {"arcosh(1)", "0"},
        {"arcosh(0.5)", nullptr},
        {"artanh(1)", nullptr},
        {"arcoth(1)", nullptr},
        {"arcoth(2)", "0.54930614433405489"},
        {"cothyp(0)", nullptr},
        {"arccot_rad(1)", "1.2732395447351628"},
        {"sin_deg(30)", "0.49999999999999994"},
        {"sin_deg(23)", "0.39073112848927377"},
        {"arcsin_deg(1)", "90"},
        {"arctan2_rad(0, -1)", "3.1415926535897931"},
        {"arsinh(-1e10)", "-23.718998110500401"},
        {"arsinh(1e308)", "709.88935582272597"},
        {"arsinh(1e-12)", "9.9999999999999998e-13"},
        {"artanh(1e-17)", "1.0000000000000001e-17"},
        {"arcoth(-1e17)", "-1.0000000000000001e-17"},
        {"arcosh(1e308)", "709.88935582272597"},
        {"sin_rad(0)", "0"},
        {"cos_rad(0)", "1"},
        {"coshyp(0)", "1"},
    });
}

// The shift count wraps at 32, so shifting by 33 shifts by 1, and a right shift keeps the sign.
// Bit numbers run from 0 to 31; r_getbit answers -1 beyond them. r_setbit leaves the number alone
// when the new bit is neither 0 nor 1.
TEST(EngineMaths, Bits) {
    check_all({
        {"f_bin_and(12, 10)", "8"},
        {"f_bin_or(12, 10)", "14"},
        {"f_bin_xor(12, 10)", "6"},
        {"f_bin_not(0)", "-1"},
        {"f_bin_shl(1, 33)", "2"},
        {"f_bin_shl(1, 31)", "-2147483648"},
        {"f_bin_shr(-8, 1)", "-4"},
        {"r_getbit(5, 2)", "1"},
        {"r_getbit(5, 32)", "-1"},
        {"r_getbit(5, -1)", "-1"},
        {"r_setbit(0, 31, 1)", "-2147483648"},
        {"r_setbit(5, 0, 2)", "5"},
        {"r_setbit(5, 0, 0)", "4"},
    });
}

// The third argument replaces the quotient only for a zero divisor; a NULL divisor answers 0, not
// the 7.
TEST(EngineMaths, ByValueResultsAnswerZeroForNull) {
    check_all({
        {"r_z(2.5)", "2.5"},
        {"r_z(NULL)", "0"},
        {"r_dividezero(1, 4, 7)", "0.25"},
        {"r_dividezero(1, 0, 7)", "7"},
        {"r_dividezero(1, NULL, 7)", "0"},
    });
}

// With 3000 even draws, the chance of missing one of the seven integers from -3 to 3 is
// negligible, so both ends and a distinct count of 7 can be demanded.
TEST(EngineMaths, RandomNumbersStayInRange) {
    auto& db = Database::utf8();
    const auto rows = db.rows(
        "SELECT MIN(intrandom(-3, 3)), MAX(intrandom(-3, 3)), MAX(intrandom(5, 5)), "
        "MAX(getrandom(0)), MIN(doublerandom(2, 4)), MAX(doublerandom(2, 4)), MIN(f_rand()), "
        "MAX(f_rand()), COUNT(DISTINCT intrandom(-3, 3)) "
        "FROM (SELECT 1 AS x FROM RDB$TYPES A CROSS JOIN RDB$TYPES B ROWS 3000)");
    // Stops the test before rows[0] is read from an empty result.
    ASSERT_EQ(rows.size(), 1u);
    const auto& r = rows[0];
    EXPECT_EQ(r[0], "-3");
    EXPECT_EQ(r[1], "3");
    EXPECT_EQ(r[2], "5");
    EXPECT_EQ(r[3], "0");
    // Values arrive as text, so range checks must convert them first. doublerandom(2, 4) passes
    // from 2.0 up to, but not including, 5.0.
    EXPECT_GE(std::stod(*r[4]), 2.0);
    EXPECT_LT(std::stod(*r[5]), 5.0);
    EXPECT_GE(std::stod(*r[6]), 0.0);
    EXPECT_LE(std::stod(*r[7]), 1.0);
    EXPECT_EQ(r[8], "7");
}

// Unlike the by-value functions above, these pass NULL on, whichever argument holds it.
TEST(EngineMaths, NullGivesNull) {
    check_all({
        {"modulo(NULL, 3)", nullptr},
        {"r_div(3, NULL)", nullptr},
        {"fact(NULL)", nullptr},
        {"f_sign(NULL)", nullptr},
        {"f_log(NULL, 2)", nullptr},
        {"arctan2_rad(1, NULL)", nullptr},
        {"sin_deg(NULL)", nullptr},
        {"r_setbit(1, 1, NULL)", nullptr},
        {"intrandom(NULL, 3)", nullptr},
        {"getrandom(NULL)", nullptr},
        {"doublerandom(1, NULL)", nullptr},
    });
}

} // namespace
