// Expected values come from hand calculation and from an exact emulation of each algorithm
// (rational arithmetic with explicit rounding to 64-bit and 53-bit significands).
#include "numbers/rounding.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

using namespace kavro::test;

namespace {

using Rounder = double* (*)(const double*, const ISC_LONG*);

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct PlacesCase {
    double x;
    ISC_LONG n;
    double expected;
};

double call(Rounder f, double x, ISC_LONG n) {
    auto r = own(f(&x, &n));
    EXPECT_NE(r, nullptr);
    return r ? *r : nan;
}

void check_table(const char* name, Rounder f, std::initializer_list<PlacesCase> cases) {
    for (const auto& c : cases) {
        const double got = call(f, c.x, c.n);
        // Bit-exact: the precision of each step is what these cases pin down.
        EXPECT_EQ(got, c.expected) << name << "(" << c.x << ", " << c.n << ")";
        EXPECT_EQ(std::signbit(got), std::signbit(c.expected)) << name << "(" << c.x << ")";
    }
}

TEST(Rounding, ZahlrundenRoundsHalvesAwayFromZeroInExtendedPrecision) {
    check_table("zahlrunden", zahlrunden,
                {
                    {2.5, 0, 3},
                    {-2.5, 0, -3},
                    {0.125, 2, 0.13},
                    {2.675, 2, 2.68}, // 267.4999999999999822 + 0.5 rounds to 268 as a double
                    {1.005, 2, 1},    // 100.4999999999999893 stays below the tie
                    {1.45, 1, 1.5},   // scaling in double would give 14.499999999999998
                    {8.345, 2, 8.35},
                    {0.285, 2, 0.28},     // divided back in extended precision
                    {25.5445, 3, 25.545}, // in double 25.544999999999998
                    {123.456789, 5, 123.45679},
                    {-0.4, 0, -0.0},
                    {0.0000005, 6, 1e-06},
                });
}

TEST(Rounding, RoundToEvenRoundsEachStepToDouble) {
    check_table("roundtoeven", roundtoeven,
                {
                    {2.5, 0, 2},
                    {3.5, 0, 4},
                    {-2.5, 0, -2},
                    {0.125, 2, 0.12},
                    {0.375, 2, 0.38},
                    {2.675, 2, 2.68},
                    {0.285, 2, 0.27999999999999997}, // 2.8 / 10 rounded to double
                    {8.345, 2, 8.34},
                    {35.005, 2, 35}, // scaling in extended precision would give 35.01
                    {1.005, 2, 1},
                    {-0.4, 0, -0.0}, // the sign bit is flipped: negative zero
                    // The parity of whole parts beyond 32 bits is the true one.
                    {5000000001.5, 0, 5000000002},
                    {5000000002.5, 0, 5000000002},
                });
}

TEST(Rounding, SoftRoundLeavesValuesBelowOneUnitAlone) {
    check_table("softround", softround,
                {
                    {0.004, 2, 0.004},
                    {0.005, 2, 0.005},
                    {-0.005, 2, -0.005},
                    {0.015, 2, 0.02},
                    {-0.015, 2, -0.02},
                    {0.0149, 2, 0.01},
                    {12.345, 1, 12.3},
                    {2.675, 2, 2.68},
                    {25.5445, 3, 25.545}, // divided back in extended precision
                    {0.4, 0, 0.4},
                    {1.5, 0, 2},
                });
}

TEST(Rounding, NegativePlacesCountAsZero) {
    for (const Rounder f : {zahlrunden, roundtoeven, softround})
        for (const double x : {2.5, -3.5, 17.25, 0.7, 1234.5678})
            EXPECT_EQ(call(f, x, -3), call(f, x, 0)) << x;
}

// Where the scaled value is already whole as a double there is nothing to round: adding 0.5 in
// double would turn an odd whole number into the next even one, and scaling on would overflow to
// infinity (1 to 400 places) or run for 2^31 steps (0 and NaN to INT_MAX places).
TEST(Rounding, ValuesWithNothingLeftToRoundComeBackUnchanged) {
    const double odd_whole = 4503599627370497.0; // 2^52 + 1
    for (const Rounder f : {zahlrunden, roundtoeven, softround}) {
        for (const PlacesCase& c : std::initializer_list<PlacesCase>{
                 {odd_whole, 0, odd_whole},
                 {-odd_whole, 0, -odd_whole},
                 {1.0, 400, 1.0},
                 {0.1, 320, 0.1},
                 {1e300, 10, 1e300},
                 {-1e-300, 400, -1e-300},
                 {1.0, INT_MAX, 1.0},
                 {0.0, INT_MAX, 0.0},
                 {-0.0, INT_MAX, -0.0},
             }) {
            const double got = call(f, c.x, c.n);
            EXPECT_EQ(got, c.expected) << c.x << ", " << c.n;
            EXPECT_EQ(std::signbit(got), std::signbit(c.expected)) << c.x << ", " << c.n;
        }
        // The engine cannot take an infinite or NaN result: those are SQL NULL.
        for (const double x : {inf, -inf, nan}) {
            const ISC_LONG n = x == inf ? INT_MAX : 2;
            EXPECT_EQ(f(&x, &n), nullptr) << x;
        }
    }
}

TEST(Rounding, WorkerIsTheSqlFunction) {
    for (const double x : {2.675, -2.5, 0.125, 1e-5, 86399.99995})
        for (const int n : {-1, 0, 2, 4})
            EXPECT_EQ(intern_zahlrunden(x, n), call(zahlrunden, x, n)) << x << ", " << n;
    EXPECT_EQ(intern_zahlrunden(0.5 * 864000000.0 + 0.5, 0), 432000001.0);
}

TEST(Rounding, RoundFloatRoundsToAMultipleOfTheStep) {
    const struct {
        double x, step, expected;
    } cases[] = {
        {7.3, 0.5, 7.5},
        {7.25, 0.5, 7.5},
        {17, 5, 15},
        {2.5, 1, 3},
        {-2.5, 1, -2},
        {-7.3, 0.5, -7.5},
        {0.3, 0.1, 0.30000000000000004},
        {1.15, 0.1, 1.1},
        // The quotient is taken in extended precision: 172.25 / 0.1 is 1722.4999999999999 there,
        // but 1722.5 in double, which would give 172.3.
        {172.25, 0.1, 172.20000000000002},
        // The product too, like every step, and only then rounded to double: 98299 * 0.1 in
        // extended precision lies exactly halfway between two doubles (a double product: 9829.9).
        {9829.9, 0.1, 9829.900000000001},
        {123, 0, 0},
        {nan, 0, 0},
        {inf, 0, 0},
        {100, -30, 90},
    };
    for (const auto& c : cases) {
        auto r = own(roundfloat(&c.x, &c.step));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(*r, c.expected) << c.x << " step " << c.step;
    }
    const double one = 1, zero_step_inf = inf;
    EXPECT_EQ(roundfloat(&one, &zero_step_inf), nullptr); // 0 * inf is NaN: SQL NULL
}

TEST(Rounding, IntegerRoundingAndTruncation) {
    const struct {
        double x;
        ISC_LONG round, truncate;
    } cases[] = {
        {2.5, 3, 2},
        {-2.5, -3, -2},
        {-2.7, -3, -2},
        {2.4, 2, 2},
        {0.49999999999999994, 0, 0}, // + 0.5 in extended precision stays below 1
        {2147483647.4, INT_MAX, INT_MAX},
        {2147483647.5, INT_MIN, INT_MAX},
        {-2147483648.4, INT_MIN, INT_MIN},
        {-2147483648.5, INT_MIN, INT_MIN},
        {-2147483649.0, INT_MIN, INT_MIN},
        {3000000000.0, INT_MIN, INT_MIN},
        {1e300, INT_MIN, INT_MIN},
        {-inf, INT_MIN, INT_MIN},
        {nan, INT_MIN, INT_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(*own(f_round(&c.x)), c.round) << "f_round(" << c.x << ")";
        EXPECT_EQ(*own(f_truncate(&c.x)), c.truncate) << "f_truncate(" << c.x << ")";
    }
}

TEST(Rounding, AbsoluteValueAndPercentages) {
    const double values[] = {-3.25, 3.25, -0.0, 0.0, -1e308};
    const double absolute[] = {3.25, 3.25, -0.0, 0.0, 1e308};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        const double got = *own(doubleabs(&values[i]));
        EXPECT_EQ(got, absolute[i]);
        EXPECT_EQ(std::signbit(got), std::signbit(absolute[i])) << values[i];
    }
    // Infinity and NaN are no results the engine can take: SQL NULL.
    EXPECT_EQ(doubleabs(&nan), nullptr);
    EXPECT_EQ(doubleabs(&inf), nullptr);

    const struct {
        double a, b, expected;
    } cases[] = {{110, 100, 10}, {50, 200, -75}, {100, 100, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(*own(prozente(&c.a, &c.b)), c.expected) << c.a << " / " << c.b;
    // A percentage of nothing is infinite or NaN, which the engine cannot take: SQL NULL.
    const double zero = 0, one = 1;
    EXPECT_EQ(prozente(&zero, &zero), nullptr);
    EXPECT_EQ(prozente(&one, &zero), nullptr);
}

TEST(Rounding, NullArgumentGivesNull) {
    const double x = 2.5;
    const ISC_LONG n = 1;
    for (const Rounder f : {zahlrunden, roundtoeven, softround}) {
        EXPECT_EQ(f(nullptr, &n), nullptr);
        EXPECT_EQ(f(&x, nullptr), nullptr);
    }
    EXPECT_EQ(roundfloat(nullptr, &x), nullptr);
    EXPECT_EQ(roundfloat(&x, nullptr), nullptr);
    EXPECT_EQ(f_round(nullptr), nullptr);
    EXPECT_EQ(f_truncate(nullptr), nullptr);
    EXPECT_EQ(doubleabs(nullptr), nullptr);
    EXPECT_EQ(prozente(nullptr, &x), nullptr);
    EXPECT_EQ(prozente(&x, nullptr), nullptr);
}

// The text of a returned buffer (freed here), or nullopt for SQL NULL.
std::string printf_fixed(const char* format, double x, int n) {
    char buf[512];
    std::snprintf(buf, sizeof buf, format, n, x);
    return buf;
}

// The C library's "%.*f" is the definition; it serves as the oracle here.
TEST(NumberText, FixedPointAndMoneyTextsAreTheFormattedOutput) {
    const double values[] = {0,
                             -0.0,
                             0.125,
                             0.375,
                             2.675,
                             1234.5,
                             -3,
                             1e-7,
                             -1e-7,
                             1e15,
                             0.1,
                             1.0 / 3,
                             123456789.987654321,
                             -2.5e-3,
                             5e-324,
                             inf,
                             -inf,
                             nan,
                             -nan};
    for (const double x : values) {
        for (const ISC_LONG n : {0, 1, 2, 6, 17, 40, -1, -100}) {
            const std::string oracle = printf_fixed("%.*f", x, n);
            EXPECT_EQ(text(fixedpoint(&x, &n)), oracle) << x << ", " << n;
        }
        EXPECT_EQ(text(dollarval(&x)), printf_fixed("$%.*f", x, 2)) << x;
        EXPECT_EQ(text(euroval(&x)), printf_fixed("%.*f EUR", x, 2)) << x;
    }
    const struct {
        double x;
        const char *dollar, *euro;
    } examples[] = {{1234.5, "$1234.50", "1234.50 EUR"},
                    {-3, "$-3.00", "-3.00 EUR"},
                    {2.5, "$2.50", "2.50 EUR"},
                    {0.125, "$0.12", "0.12 EUR"}};
    for (const auto& c : examples) {
        EXPECT_EQ(text(dollarval(&c.x)), c.dollar);
        EXPECT_EQ(text(euroval(&c.x)), c.euro);
    }
    const double eighth = 0.125;
    const ISC_LONG two = 2;
    EXPECT_EQ(text(fixedpoint(&eighth, &two)), "0.12"); // tie to even
}

// The texts never outgrow their buffers: a value that does not fit is SQL NULL, never cut.
TEST(NumberText, TextsThatDoNotFitAreNull) {
    const struct {
        double x;
        bool dollar_fits, euro_fits;
    } money[] = {
        {1e26, true, true},   // 27 digits: "$" + 30 = 31, 30 + 4 = 34
        {-1e26, true, false}, // euro: 35 characters
        {1e27, true, false},  // euro: 35 characters
        {1e29, true, false},  // dollar: 33 characters
        {-1e29, true, false}, // dollar: 34 characters
        {1e30, false, false}, // dollar: 35 characters
        {-1e300, false, false}, {1.7976931348623157e308, false, false},
    };
    for (const auto& c : money) {
        const auto dollar = text(dollarval(&c.x));
        const auto euro = text(euroval(&c.x));
        EXPECT_EQ(dollar.has_value(), c.dollar_fits) << c.x;
        EXPECT_EQ(euro.has_value(), c.euro_fits) << c.x;
        if (dollar) {
            EXPECT_EQ(*dollar, printf_fixed("$%.*f", c.x, 2));
        }
        if (euro) {
            EXPECT_EQ(*euro, printf_fixed("%.*f EUR", c.x, 2));
        }
    }

    const struct {
        double x;
        ISC_LONG n;
        std::size_t length; // 0: does not fit, SQL NULL
    } fixed[] = {
        {1, 254, 256}, {-1, 253, 256}, {1, 255, 0},    {-1, 254, 0},    {2e255, 0, 256},
        {2e256, 0, 0}, {1e300, 2, 0},  {-1e308, 0, 0}, {1, INT_MAX, 0}, {1, INT_MIN, 8},
    };
    for (const auto& c : fixed) {
        const auto got = text(fixedpoint(&c.x, &c.n));
        if (c.length == 0) {
            EXPECT_EQ(got, std::nullopt) << c.x << ", " << c.n;
        } else {
            ASSERT_TRUE(got.has_value()) << c.x << ", " << c.n;
            EXPECT_EQ(got->size(), c.length) << c.x << ", " << c.n;
            EXPECT_EQ(*got, printf_fixed("%.*f", c.x, c.n));
        }
    }
}

std::optional<std::string> lang(double x, ISC_LONG n, const char* point, const char* group) {
    return text(fixedpointlang(&x, &n, point, group));
}

TEST(NumberText, FixedPointLangRoundsFirstThenGroups) {
    const struct {
        double x;
        ISC_LONG n;
        const char *point, *group, *expected;
    } cases[] = {
        {0.125, 2, ".", "", "0.13"}, // away from zero, where fixedpoint gives 0.12
        {1234567.891, 2, ",", ".", "1.234.567,89"},
        {-123456, 0, ",", ".", "-123.456"},
        {-123, 0, ",", ".", "-123"},
        {999.5, 0, ",", ".", "1.000"},
        {-999.5, 0, ",", ".", "-1.000"},
        {12345.678, 1, ".", "'", "12'345.7"},
        {100000, 2, ",", " ", "100 000,00"},
        {1234567.5, 0, ",", ".", "1.234.568"},
        {3.14159, 2, "", "", "314"}, // an empty separator drops the point
        {3.14159, 3, " dec ", "", "3 dec 142"},
        {1234.5, 2, ",", "<sep>", "1<sep>234,50"},
        {2.5, -4, ",", ".", "3"}, // negative places count as 0
        {-0.001, 2, ",", ".", "-0,00"},
        {inf, 2, ",", ".", "inf"},
        {-inf, 0, ",", ".", "-inf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lang(c.x, c.n, c.point, c.group), c.expected)
            << c.x << ", " << c.n << ", '" << c.point << "', '" << c.group << "'";
}

TEST(NumberText, FixedPointLangNeverOutgrowsItsBuffers) {
    const std::string group(100, '#');
    // 7 digits and two groups: 7 + 200 characters.
    EXPECT_EQ(lang(1234567, 0, ",", group.c_str()), "1" + group + "234" + group + "567");
    // 10 digits and three groups: 310 characters.
    EXPECT_EQ(lang(1234567890, 0, ",", group.c_str()), std::nullopt);
    const std::string point(255, 'p');
    EXPECT_EQ(lang(0.5, 0, point.c_str(), ""), "1");
    EXPECT_EQ(lang(1.5, 1, std::string(254, 'p').c_str(), ""), "1" + std::string(254, 'p') + "5");
    EXPECT_EQ(lang(1.5, 1, point.c_str(), ""), std::nullopt);
    // The work text holds 127 characters.
    EXPECT_EQ(lang(1, 125, ".", "")->size(), 127u);
    EXPECT_EQ(lang(1, 126, ".", ""), std::nullopt);
    EXPECT_EQ(lang(1e200, 0, ".", ""), std::nullopt);
    EXPECT_EQ(lang(1, INT_MAX, ".", ""), std::nullopt);
}

TEST(NumberText, NullArgumentGivesNull) {
    const double x = 1.5;
    const ISC_LONG n = 2;
    EXPECT_EQ(dollarval(nullptr), nullptr);
    EXPECT_EQ(euroval(nullptr), nullptr);
    EXPECT_EQ(fixedpoint(nullptr, &n), nullptr);
    EXPECT_EQ(fixedpoint(&x, nullptr), nullptr);
    EXPECT_EQ(fixedpointlang(nullptr, &n, ",", "."), nullptr);
    EXPECT_EQ(fixedpointlang(&x, nullptr, ",", "."), nullptr);
    EXPECT_EQ(fixedpointlang(&x, &n, nullptr, "."), nullptr);
    EXPECT_EQ(fixedpointlang(&x, &n, ",", nullptr), nullptr);
}

} // namespace
