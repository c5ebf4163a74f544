#include "frame/random.hpp"
#include "numbers/maths.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <set>

using namespace kavro::test;

using I = ISC_LONG;

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double null_d = -12345.678; // stands for SQL NULL in the tables below
constexpr I null_i = 0x7eadbeef;

template <class T>
T value_or(T* p, T fallback) {
    auto owned = own(p);
    return owned ? *owned : fallback;
}

// Bitwise equality, so that NaN, infinities and the sign of zero count.
::testing::AssertionResult same_bits(double got, double want) {
    if (std::memcmp(&got, &want, sizeof got) == 0 || (std::isnan(got) && std::isnan(want)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hexfloat << got << " is not " << want;
}

using Int2 = I* (*)(const I*, const I*);
struct Int2Case {
    const char* name;
    Int2 fn;
    I a, b, expected;
};

TEST(Maths, IntegerDivisionNeverTraps) {
    const Int2Case cases[] = {
        {"modulo", modulo, -7, 3, -1},
        {"modulo", modulo, 7, -3, 1},
        {"modulo", modulo, 7, 0, 0},
        {"modulo", modulo, INT_MIN, -1, 0},
        {"modulo", modulo, INT_MIN, 0, 0},
        {"modulo", modulo, INT_MIN, 7, -2},
        {"isdivisibleby", isdivisibleby, 0, 5, 1},
        {"isdivisibleby", isdivisibleby, 5, 0, 0},
        {"isdivisibleby", isdivisibleby, 0, 0, 0},
        {"isdivisibleby", isdivisibleby, -9, 3, 1},
        {"isdivisibleby", isdivisibleby, 10, 3, 0},
        {"isdivisibleby", isdivisibleby, INT_MIN, -1, 1},
        {"isdivisibleby", isdivisibleby, INT_MIN, 2, 1},
        {"r_div", r_div, 7, 2, 3},
        {"r_div", r_div, -7, 2, -3},
        {"r_div", r_div, 7, -2, -3},
        {"r_div", r_div, 7, 0, 0},
        {"r_div", r_div, INT_MIN, -1, INT_MIN}, // 2^31 wraps as INTEGER does
        {"r_div", r_div, INT_MIN, 1, INT_MIN},
        {"r_div", r_div, INT_MAX, -1, -INT_MAX},
        {"equalinteger", equalinteger, 3, 3, 1},
        {"equalinteger", equalinteger, 3, -3, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(value_or(c.fn(&c.a, &c.b), null_i), c.expected)
            << c.name << "(" << c.a << ", " << c.b << ")";
}

TEST(Maths, AbsAndParity) {
    const struct {
        I n, abs, even;
    } cases[] = {
        {-5, 5, 0}, {0, 0, 1}, {-3, 3, 0}, {-4, 4, 1}, {INT_MAX, INT_MAX, 0}, {INT_MIN, INT_MIN, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(value_or(integerabs(&c.n), null_i), c.abs) << c.n;
        EXPECT_EQ(value_or(evenodd(&c.n), null_i), c.even) << c.n;
    }
}

TEST(Maths, FactorialKeepsExtendedPrecision) {
    // Expected values from python3: float(math.factorial(n)). A product in doubles first
    // differs at 28! and gives 9.33262154439441e157 for 100!.
    const struct {
        I n;
        double expected;
    } cases[] = {
        {0, 0},
        {1, 1},
        {2, 2},
        {20, 2432902008176640000.0},
        {28, 3.0488834461171387e+29},
        {50, 3.0414093201713376e+64},
        {100, 9.332621544394415e+157},
        {101, 0},
        {-1, 0},
        {INT_MIN, 0},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(same_bits(value_or(fact(&c.n), null_d), c.expected)) << c.n;
}

TEST(Maths, MaxMinAndEquality) {
    const double one = 1, two = 2, three = 3, n = nan;
    EXPECT_EQ(value_or(maxnum(&two, &three), null_d), 3);
    EXPECT_EQ(value_or(maxnum(&three, &two), null_d), 3);
    EXPECT_EQ(value_or(minnum(&two, &three), null_d), 2);
    EXPECT_EQ(value_or(minnum(&three, &two), null_d), 2);
    // NaN on either side gives the second argument, in both.
    EXPECT_EQ(value_or(maxnum(&n, &one), null_d), 1);
    EXPECT_EQ(maxnum(&one, &n), nullptr); // a NaN result is SQL NULL
    EXPECT_EQ(value_or(minnum(&n, &one), null_d), 1);
    EXPECT_EQ(minnum(&one, &n), nullptr);
    EXPECT_EQ(value_or(equalfloat(&two, &two), null_i), 1);
    EXPECT_EQ(value_or(equalfloat(&two, &three), null_i), 0);
    EXPECT_EQ(value_or(equalfloat(&n, &n), null_i), 0);
}

TEST(Maths, ByValueFunctionsSurviveNullPointers) {
    const double x = 2.5, zero = 0, four = 4, seven = 7, one = 1;
    EXPECT_EQ(r_z(&x), 2.5);
    EXPECT_EQ(r_z(nullptr), 0);
    EXPECT_EQ(r_dividezero(&one, &zero, &seven), 7);
    EXPECT_EQ(r_dividezero(&one, &four, &seven), 0.25);
    EXPECT_EQ(r_dividezero(nullptr, &four, &seven), 0);
    EXPECT_EQ(r_dividezero(&one, nullptr, &seven), 0);
    EXPECT_EQ(r_dividezero(&one, &four, nullptr), 0);
}

using Unary = double* (*)(const double*);
struct UnaryCase {
    const char* name;
    Unary fn;
    double x;
    double expected; // null_d: SQL NULL
};

// The IEEE result of a function, as the engine receives it: an infinite or NaN result is no
// value the engine can take, so it arrives as SQL NULL.
double as_received(double ieee) {
    return std::isfinite(ieee) ? ieee : null_d;
}

void check(std::initializer_list<UnaryCase> cases) {
    for (const auto& c : cases) {
        const double got = value_or(c.fn(&c.x), null_d);
        EXPECT_TRUE(same_bits(got, as_received(c.expected))) << c.name << "(" << c.x << ")";
    }
}

TEST(Maths, FloatingPointResults) {
    check({
        {"f_sqrt", f_sqrt, 2.25, 1.5},
        {"f_sqrt", f_sqrt, -1, nan},
        {"f_ln", f_ln, 0, -inf},
        {"f_ln", f_ln, 1, 0},
        {"f_log10", f_log10, 1000, 3},
        {"f_exp", f_exp, 0, 1},
        {"f_floor", f_floor, -2.5, -3},
        {"f_ceiling", f_ceiling, -2.5, -2},
        {"f_frac", f_frac, 2.75, 0.75},
        {"f_frac", f_frac, -2.75, -0.75},
        {"f_frac", f_frac, 0.25, 0.25},
        {"f_frac", f_frac, 0, 0},
        {"f_frac", f_frac, -0.0, 0},
        {"f_frac", f_frac, nan, nan},
    });
    const struct {
        double a, b, expected;
    } logs[] = {
        {8, 2, 3},
        {100, 10, 2},
        {1000, 10, 2.9999999999999996},
        {8, 1, inf},
        {1, 10, 0},
        // The quotient of the two logarithms is rounded once from extended precision; a division
        // in doubles gives 0x1.00595e4d867d5p+1 (python3 with mpmath at 64 bits).
        {27.03125, 5.1875, 0x1.00595e4d867d4p+1},
    };
    for (const auto& c : logs)
        EXPECT_TRUE(same_bits(value_or(f_log(&c.a, &c.b), null_d), as_received(c.expected)))
            << "f_log(" << c.a << ", " << c.b << ")";
    const double two = 2, ten = 10;
    EXPECT_EQ(value_or(f_power(&two, &ten), null_d), 1024);
}

TEST(Maths, SquareRootIsCorrectlyRoundedEvenWhereExtendedPrecisionTies) {
    // The 64-bit roots of these two lie exactly halfway between two doubles; rounding them again
    // gives the neighbour below and above the correct root (python3: math.sqrt).
    check({
        {"f_sqrt", f_sqrt, 0x1.6425217973214p+5, 0x1.ab052c9e506d4p+2},
        {"f_sqrt", f_sqrt, 0x1.a13f487fcb924p+5, 0x1.ce33ad98180e7p+2},
        {"f_sqrt", f_sqrt, -0.0, -0.0},
        {"f_sqrt", f_sqrt, inf, inf},
        {"f_sqrt", f_sqrt, 0x1p-1074, 0x1p-537},
    });
    // Against the processor's own double square root, over doubles of every exponent.
    std::uint64_t state = 88172645463325252u;
    int wrong = 0;
    for (int i = 0; i < 200000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        double x;
        const std::uint64_t bits = state & 0x7fefffffffffffffu; // finite, not negative
        std::memcpy(&x, &bits, sizeof x);
        if (!same_bits(value_or(f_sqrt(&x), null_d), std::sqrt(x)) && ++wrong <= 3)
            ADD_FAILURE() << std::hexfloat << "f_sqrt(" << x << ")";
    }
    EXPECT_EQ(wrong, 0);
}

TEST(Maths, SignOfNanIsNull) {
    const struct {
        double x;
        I expected;
    } cases[] = {{2, 1}, {-0.5, -1}, {0, 0}, {-0.0, 0}, {inf, 1}, {-inf, -1}, {nan, null_i}};
    for (const auto& c : cases)
        EXPECT_EQ(value_or(f_sign(&c.x), null_i), c.expected) << c.x;
}

TEST(Maths, InverseFunctionsAnswerNullOutsideTheirDomain) {
    const double half_pi = 1.5707963267948966, pi = 3.141592653589793;
    const double half_ln3 = 0.5493061443340549; // python3: 0.5 * math.log(3)
    check({
        {"arcsin_rad", arcsin_rad, 1.0000001, null_d},
        {"arcsin_rad", arcsin_rad, -1.0000001, null_d},
        {"arcsin_rad", arcsin_rad, 1, half_pi},
        {"arcsin_rad", arcsin_rad, nan, nan},
        {"arccos_rad", arccos_rad, -1, pi},
        {"arccos_rad", arccos_rad, -1.5, null_d},
        {"arcsin_deg", arcsin_deg, 1, 90},
        {"arcsin_deg", arcsin_deg, 2, null_d},
        {"arccos_deg", arccos_deg, -2, null_d},
        {"arcosh", arcosh, 1, 0},
        {"arcosh", arcosh, 0.5, null_d},
        {"arcosh", arcosh, 2, 1.3169578969248166},
        {"artanh", artanh, 1, null_d},
        {"artanh", artanh, -1, null_d},
        {"artanh", artanh, 0.5, half_ln3},
        {"artanh", artanh, 0.3, 0.3095196042031117}, // mpmath: the correctly rounded value
        {"artanh", artanh, nan, nan},
        {"arcoth", arcoth, 1, null_d},
        {"arcoth", arcoth, -1, null_d},
        {"arcoth", arcoth, 0.5, null_d},
        {"arcoth", arcoth, 2, half_ln3},
        {"arcoth", arcoth, -3, -0.34657359027997264},
        {"cothyp", cothyp, 0, null_d},
        {"cothyp", cothyp, -0.0, null_d},
        {"cothyp", cothyp, 1, 1.3130352854993315},
        {"cot_rad", cot_rad, 0, inf},
    });
}

TEST(Maths, DegreesConvertWithExtendedIntermediates) {
    // Expected values from python3 with mpmath at 64 bits for the conversion. sin_deg(23) and
    // arcsin_deg(-0.9) differ in the last bit when the conversion is done in doubles.
    check({
        {"sin_deg", sin_deg, 30, 0.49999999999999994},
        {"sin_deg", sin_deg, 23, 0.39073112848927377},
        {"cos_deg", cos_deg, 60, 0.5000000000000001},
        {"cos_deg", cos_deg, 90, 6.123233995736766e-17},
        {"tan_deg", tan_deg, 45, 0.9999999999999999},
        // tan gives 1 - 2^-53; its reciprocal rounded to 64 bits is the tie 1 + 2^-53, which
        // rounds to even: exactly 1, where a division in doubles gives 1.0000000000000002.
        {"cot_deg", cot_deg, 45, 1},
        {"arctan_deg", arctan_deg, 1, 45},
        {"arccos_deg", arccos_deg, 0.5, 60.00000000000001},
        {"arcsin_deg", arcsin_deg, -0.9, -64.15806723683288},
        {"arccot_deg", arccot_deg, 1, 72.9512522224832},
        // The reciprocal of the arc tangent, not atan(1 / x) = π/4.
        {"arccot_rad", arccot_rad, 1, 1.2732395447351628},
    });
}

TEST(Maths, PlainWrappersOfTheMathsLibrary) {
    const double y = 1, x = -1;
    EXPECT_TRUE(same_bits(value_or(arctan2_rad(&y, &x), null_d), 2.356194490192345)); // 3π/4
    check({
        {"sin_rad", sin_rad, 0, 0},
        {"cos_rad", cos_rad, 0, 1},
        {"tan_rad", tan_rad, 0, 0},
        {"arctan_rad", arctan_rad, 1, 0.7853981633974483},
        {"sinhyp", sinhyp, 0, 0},
        {"coshyp", coshyp, 0, 1},
        {"tanhyp", tanhyp, inf, 1},
        {"arsinh", arsinh, 0, 0},
        {"arsinh", arsinh, 0.5, 0.48121182505960347},
        {"arsinh", arsinh, -0.5, -0.48121182505960347},
        // The formula cancels for large negative x; the odd symmetry keeps it finite.
        {"arsinh", arsinh, -1e10, -23.7189981105004},
        {"arsinh", arsinh, 1e10, 23.7189981105004},
    });
}

// The distance of two finite doubles in units of the last place.
std::uint64_t ulps(double a, double b) {
    const auto key = [](double d) {
        std::int64_t i;
        std::memcpy(&i, &d, sizeof i);
        return i < 0 ? INT64_MIN - i : i; // ordered like the doubles
    };
    const std::int64_t x = key(a), y = key(b);
    return x > y ? static_cast<std::uint64_t>(x) - static_cast<std::uint64_t>(y)
                 : static_cast<std::uint64_t>(y) - static_cast<std::uint64_t>(x);
}

TEST(Maths, AreaFunctionsKeepTheDigitsOfSmallArguments) {
    // ln(x + √(x² ± 1)) and ½ ln((1 + x) / (1 − x)) rounded to double near 1 lose the small
    // argument: 1e-17 gave 0, 1e-12 gave 1.0000889e-12. Expected values: python3 with mpmath at
    // 200 bits, float(mpmath.asinh(x)) and likewise atanh, acoth, acosh.
    const UnaryCase cases[] = {
        {"arsinh", arsinh, 1e-17, 1e-17},
        {"arsinh", arsinh, 1e-12, 1e-12},
        {"arsinh", arsinh, -1e-8, -1e-08},
        {"arsinh", arsinh, 0.25, 0.24746646154726346},
        {"arsinh", arsinh, 5e-324, 5e-324},
        {"artanh", artanh, 1e-17, 1e-17},
        {"artanh", artanh, -1e-12, -1e-12},
        {"artanh", artanh, 0.4999, 0.5491728198882279},
        {"arcoth", arcoth, 1e17, 1e-17},
        {"arcoth", arcoth, -1e8, -1e-08},
        {"arcoth", arcoth, 3, 0.34657359027997264},
        {"arcosh", arcosh, 1.0000000000000002, 2.1073424255447014e-08},
        {"arcosh", arcosh, 1.0000000001, 1.4142136208675862e-05},
        {"arcosh", arcosh, 1.4999, 0.962334202033019},
    };
    for (const auto& c : cases) {
        const double got = value_or(c.fn(&c.x), null_d);
        EXPECT_LE(ulps(got, c.expected), 1u)
            << c.name << "(" << c.x << ") = " << std::hexfloat << got << ", not " << c.expected;
    }
}

TEST(Maths, AreaFunctionsOfTheLargestDoublesStayFinite) {
    // x + √(x² ± 1) exceeds the doubles from half the largest double upward, where the results
    // are still near 710 (python3 with mpmath: float(mpmath.asinh(x)), float(mpmath.acosh(x))).
    check({
        {"arsinh", arsinh, 8.98846567431158e307, 709.782712893384},
        {"arsinh", arsinh, 1e308, 709.889355822726},
        {"arsinh", arsinh, -1e308, -709.889355822726},
        {"arsinh", arsinh, 1.7976931348623157e308, 710.475860073944},
        {"arcosh", arcosh, 1e308, 709.889355822726},
        {"arcosh", arcosh, 1.7976931348623157e308, 710.475860073944},
        {"arsinh", arsinh, inf, inf},
        {"arcosh", arcosh, inf, inf},
    });
}

TEST(Maths, BitOperations) {
    const Int2Case cases[] = {
        {"f_bin_and", f_bin_and, 12, 10, 8},
        {"f_bin_or", f_bin_or, 12, 10, 14},
        {"f_bin_xor", f_bin_xor, 12, 10, 6},
        {"f_bin_shl", f_bin_shl, 1, 33, 2},
        {"f_bin_shl", f_bin_shl, 1, 31, INT_MIN},
        {"f_bin_shl", f_bin_shl, 1, -1, INT_MIN}, // the low five bits of -1 are 31
        {"f_bin_shl", f_bin_shl, -1, 4, -16},
        {"f_bin_shl", f_bin_shl, 3, 32, 3},
        {"f_bin_shr", f_bin_shr, -8, 1, -4},
        {"f_bin_shr", f_bin_shr, -8, 33, -4},
        {"f_bin_shr", f_bin_shr, INT_MIN, 31, -1},
        {"f_bin_shr", f_bin_shr, 256, -28, 16},
        {"r_getbit", r_getbit, 5, 2, 1},
        {"r_getbit", r_getbit, 5, 1, 0},
        {"r_getbit", r_getbit, 5, 32, -1},
        {"r_getbit", r_getbit, 5, -1, -1},
        {"r_getbit", r_getbit, -1, 31, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(value_or(c.fn(&c.a, &c.b), null_i), c.expected)
            << c.name << "(" << c.a << ", " << c.b << ")";
    const I zero = 0, minus_one = -1;
    EXPECT_EQ(value_or(f_bin_not(&zero), null_i), -1);
    EXPECT_EQ(value_or(f_bin_not(&minus_one), null_i), 0);
}

TEST(Maths, SetBitIgnoresBadPositionsAndValues) {
    const struct {
        I a, n, v, expected;
    } cases[] = {
        {0, 31, 1, INT_MIN},  {5, 0, 2, 5},        {5, 0, -1, 5}, {5, 0, 0, 4},
        {5, 1, 1, 7},         {5, 2, 1, 5},        {5, -1, 1, 5}, {5, 32, 1, 5},
        {-1, 31, 0, INT_MAX}, {INT_MIN, 31, 0, 0}, {0, 0, 1, 1},  {0, INT_MIN, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(value_or(r_setbit(&c.a, &c.n, &c.v), null_i), c.expected)
            << "r_setbit(" << c.a << ", " << c.n << ", " << c.v << ")";
}

TEST(Maths, NullArgumentsGiveNull) {
    const I i = 1;
    const double d = 0.5;
    EXPECT_EQ(modulo(&i, nullptr), nullptr);
    EXPECT_EQ(r_div(nullptr, &i), nullptr);
    EXPECT_EQ(fact(nullptr), nullptr);
    EXPECT_EQ(maxnum(&d, nullptr), nullptr);
    EXPECT_EQ(f_sign(nullptr), nullptr);
    EXPECT_EQ(arcsin_rad(nullptr), nullptr);
    EXPECT_EQ(arctan2_rad(&d, nullptr), nullptr);
    EXPECT_EQ(f_log(nullptr, &d), nullptr);
    EXPECT_EQ(r_setbit(&i, &i, nullptr), nullptr);
    EXPECT_EQ(intrandom(&i, nullptr), nullptr);
    EXPECT_EQ(getrandom(nullptr), nullptr);
    EXPECT_EQ(doublerandom(nullptr, &i), nullptr);
}

// ---- random numbers ----

TEST(RandomNumbers, MappingOfOneDraw) {
    using namespace kavro::num;
    const int top = 2147483647;
    EXPECT_EQ(random_between(top, 0, 9), 9);
    EXPECT_EQ(random_between(0, 0, 9), 0);
    EXPECT_EQ(random_between(top, -3, 3), 3);
    EXPECT_EQ(random_between(0, -3, 3), -3);
    EXPECT_EQ(random_between(top, 5, 5), 5);
    // Ranges of 2^31 and more are measured in 64 bits: the value stays between lo and hi.
    // (python3: -2**31 + 1073741823, and -2**31 + 2 * 2147483647)
    EXPECT_EQ(random_between(top / 2, INT_MIN, -1), -1073741825);
    EXPECT_EQ(random_between(top, INT_MIN, INT_MAX), 2147483646);
    EXPECT_EQ(random_between(0, INT_MIN, INT_MAX), INT_MIN);
    EXPECT_EQ(random_between(top, INT_MAX - 1, INT_MAX), INT_MAX);
    // A reversed interval mirrors: from lo down towards hi + 1.
    EXPECT_EQ(random_between(top, 0, -2), 0);
    EXPECT_EQ(random_between(top, 5, 0), 2);
    EXPECT_EQ(random_upto(top, 0), 0);
    EXPECT_EQ(random_upto(top, 10), 10);
    EXPECT_EQ(random_upto(top, 9), 9);
    EXPECT_EQ(random_upto(top / 2, 9), 4);
    EXPECT_EQ(random_upto(top, INT_MAX), INT_MAX);
    EXPECT_EQ(random_upto(top, -5), -3);
    EXPECT_EQ(random_double_between(top, 0, 9), 9.999999995343387);
    EXPECT_EQ(random_double_between(0, -3, 3), -3);
    EXPECT_EQ(random_unit(top), 1.0); // f_rand can give exactly 1
    EXPECT_EQ(random_unit(0), 0.0);
}

TEST(RandomNumbers, DrawFromTheSharedSequenceAfterTheirFirstCall) {
    const I lo = 0, hi = 999, n = 99;
    // The first call of each seeds from the clock; after that they only draw.
    own(intrandom(&lo, &hi));
    own(getrandom(&n));
    own(doublerandom(&lo, &hi));
    own(f_rand());
    kavro::rng::seed(4711);
    int r[4];
    for (int& x : r)
        x = kavro::rng::draw();
    kavro::rng::seed(4711);
    EXPECT_EQ(value_or(intrandom(&lo, &hi), null_i), kavro::num::random_between(r[0], 0, 999));
    EXPECT_EQ(value_or(getrandom(&n), null_i), kavro::num::random_upto(r[1], 99));
    EXPECT_EQ(value_or(doublerandom(&lo, &hi), null_d),
              kavro::num::random_double_between(r[2], 0, 999));
    EXPECT_EQ(value_or(f_rand(), null_d), kavro::num::random_unit(r[3]));
}

TEST(RandomNumbers, StayInTheirRanges) {
    const I lo = -3, hi = 3, zero = 0, five = 5;
    std::set<I> seen;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(value_or(intrandom(&lo, &hi), null_i));
        EXPECT_EQ(value_or(intrandom(&five, &five), null_i), 5);
        EXPECT_EQ(value_or(getrandom(&zero), null_i), 0);
        const double d = value_or(doublerandom(&lo, &hi), null_d);
        EXPECT_TRUE(d >= -3 && d < 4) << d;
        const double u = value_or(f_rand(), null_d);
        EXPECT_TRUE(u >= 0 && u <= 1) << u;
    }
    EXPECT_EQ(seen, (std::set<I>{-3, -2, -1, 0, 1, 2, 3}));
}

} // namespace
