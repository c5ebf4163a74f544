/*
 * Checks rounding, truncation, percentages and number formatting as the engine returns them, by
 * comparing texts. Exact digits matter: a result one binary step away from the expected double
 * prints differently and fails. The tables go through check_all, with nullptr for NULL. They cover
 * ties, negative numbers, results outside the integer range and texts at the edge of their
 * declared length.
 */
#include "engine.hpp"

#include <gtest/gtest.h>

#include <string>

using kavro::test::Database;

namespace {

using kavro::test::Case;
using kavro::test::check_all;

// Doubles come back as "%.17g" texts; approximate literals (2.675e0) reach the functions as the
// nearest double, as a C literal would.
TEST(EngineRounding, DecimalPlacesByTheThreeTieRules) {
    // 2.675 is stored slightly too low, yet times 100 it becomes 267.5 in double arithmetic and
    // rounds up; 1.005 becomes 100.49999999999999 and rounds down. Negative places count as none.
    // roundfloat rounds to a multiple of its second argument with halves going up: 7.25 / 0.5 =
    // 14.5 gives 15 * 0.5 = 7.5, while -2.5 gives -2.
    check_all({
        {"zahlrunden(2.675e0, 2)", "2.6800000000000002"},
        {"zahlrunden(1.005e0, 2)", "1"},
        {"zahlrunden(-2.5e0, 0)", "-3"},
        {"zahlrunden(1.45e0, 1)", "1.5"},
        {"zahlrunden(0.285e0, 2)", "0.28000000000000003"},
        {"zahlrunden(2.5e0, -2)", "3"},
        {"zahlrunden(1e0, 400)", "1"},
        {"roundtoeven(0.285e0, 2)", "0.27999999999999997"},
        {"roundtoeven(2.5e0, 0)", "2"},
        {"roundtoeven(3.5e0, 0)", "4"},
        {"roundtoeven(8.345e0, 2)", "8.3399999999999999"},
        {"roundtoeven(2.675e0, 2)", "2.6800000000000002"},
        {"softround(0.005e0, 2)", "0.0050000000000000001"},
        {"softround(-0.015e0, 2)", "-0.02"},
        {"softround(12.345e0, 1)", "12.300000000000001"},
        {"roundfloat(7.25e0, 0.5e0)", "7.5"},
        {"roundfloat(-2.5e0, 1e0)", "-2"},
        {"roundfloat(172.25e0, 0.1e0)", "172.20000000000002"}, // the quotient in extended precision
        {"roundfloat(17, 5)", "15"},
        {"roundfloat(123, 0)", "0"},
    });
}

// Values outside the 32-bit range give -2147483648 rather than an error. prozente is the change
// from the second value to the first: 50 against 200 is -75.
TEST(EngineRounding, IntegersAbsoluteValuesAndPercentages) {
    check_all({
        {"f_round(2.5e0)", "3"},
        {"f_round(-2.5e0)", "-3"},
        {"f_round(3000000000e0)", "-2147483648"},
        {"f_truncate(-2.7e0)", "-2"},
        {"f_truncate(1e300)", "-2147483648"},
        {"doubleabs(-3.25e0)", "3.25"},
        {"prozente(110, 100)", "10"},
        {"prozente(50, 200)", "-75"},
    });
}

// On the exact tie 0.125 fixedpoint goes to the even digit and fixedpointlang away from zero.
// Rounding comes before grouping, so 999.5 gains a separator as '1.000'. The middle-dot literal is
// split because the hex escape would otherwise swallow the digits after it.
TEST(EngineRounding, MoneyAndFixedPointTexts) {
    check_all({
        {"dollarval(1234.5e0)", "$1234.50"},
        {"dollarval(-3)", "$-3.00"},
        {"euroval(2.5e0)", "2.50 EUR"},
        {"fixedpoint(0.125e0, 2)", "0.12"},
        {"fixedpoint(2.5e0, -1)", "2.500000"},
        {"fixedpointlang(0.125e0, 2, '.', '')", "0.13"},
        {"fixedpointlang(1234567.891e0, 2, ',', '.')", "1.234.567,89"},
        {"fixedpointlang(-123456, 0, ',', '.')", "-123.456"},
        {"fixedpointlang(-123, 0, ',', '.')", "-123"},
        {"fixedpointlang(999.5e0, 0, ',', '.')", "1.000"},
        // Separators are WIN1252 text: a UTF8 client's middle dot arrives as one byte.
        {"fixedpointlang(1234.5e0, 2, ',', '\xC2\xB7')", "1\xC2\xB7"
                                                         "234,50"},
    });
}

// The longest texts the declared lengths must carry, and NULL where a text would not fit.
TEST(EngineRounding, TextsFitTheirDeclaredLengths) {
    // Seven digits take two separators, 7 + 200 = 207 characters; ten digits take three, 310,
    // which is too long.
    const std::string hundred(100, '#');
    // The double nearest 1e29 lies below it and has 29 digits, so '$-', the digits and '.00' make
    // 34. 1e30 has 31 digits and makes 35, hence NULL. For fixedpoint, '-1.' and 253 decimals make
    // 256.
    check_all({
        {"CHAR_LENGTH(dollarval(-1e29))", "34"},
        {"dollarval(1e30)", nullptr},
        {"CHAR_LENGTH(euroval(1e26))", "34"},
        {"euroval(-1e26)", nullptr},
        {"CHAR_LENGTH(fixedpoint(-1, 253))", "256"},
        {"fixedpoint(1e300, 0)", nullptr},
        {"fixedpoint(1, 2147483647)", nullptr},
        {"CHAR_LENGTH(fixedpointlang(1234567, 0, ',', '" + hundred + "'))", "207"},
        {"fixedpointlang(1234567890, 0, ',', '" + hundred + "')", nullptr},
        {"CHAR_LENGTH(fixedpointlang(1.5e0, 1, '" + std::string(254, 'p') + "', ''))", "256"},
    });
}

// One argument is NULL at a time, so a function that overlooks a single position is caught.
TEST(EngineRounding, NullInAnyArgumentGivesNull) {
    check_all({
        {"zahlrunden(NULL, 2)", nullptr},
        {"zahlrunden(2.5e0, NULL)", nullptr},
        {"roundtoeven(NULL, 2)", nullptr},
        {"roundtoeven(2.5e0, NULL)", nullptr},
        {"softround(NULL, 2)", nullptr},
        {"softround(2.5e0, NULL)", nullptr},
        {"roundfloat(NULL, 1)", nullptr},
        {"roundfloat(2.5e0, NULL)", nullptr},
        {"f_round(NULL)", nullptr},
        {"f_truncate(NULL)", nullptr},
        {"doubleabs(NULL)", nullptr},
        {"prozente(NULL, 100)", nullptr},
        {"prozente(110, NULL)", nullptr},
        {"dollarval(NULL)", nullptr},
        {"euroval(NULL)", nullptr},
        {"fixedpoint(NULL, 2)", nullptr},
        {"fixedpoint(1, NULL)", nullptr},
        {"fixedpointlang(NULL, 2, ',', '.')", nullptr},
        {"fixedpointlang(1, NULL, ',', '.')", nullptr},
        {"fixedpointlang(1, 2, NULL, '.')", nullptr},
        {"fixedpointlang(1, 2, ',', NULL)", nullptr},
    });
}

} // namespace
