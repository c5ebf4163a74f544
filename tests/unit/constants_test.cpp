// Constants by value and the angle conversions; expected angles computed independently with
// exact rationals rounded to the x87 extended format after each step.
#include "support.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace kavro::test;

namespace {

std::optional<double> call(double* (*fn)(const double*), double x) {
    auto r = own(fn(&x));
    if (!r)
        return std::nullopt;
    return *r;
}

TEST(Constants, AreTheNearestDoubles) {
    EXPECT_EQ(pi(), 3.141592653589793);
    EXPECT_EQ(pi(), 0x1.921fb54442d18p+1); // the double nearest to pi
    EXPECT_EQ(euler(), 0x1.5bf0a8b145769p+1);
    EXPECT_EQ(c(), 299792458);
    EXPECT_EQ(g(), 9.80665);
    EXPECT_EQ(k(), -273.15);
}

TEST(Angles, ConvertInExtendedPrecision) {
    struct Case {
        double* (*fn)(const double*);
        const char* name;
        double x, expected;
    };
    const Case cases[] = {
        {degtorad, "degtorad", 180, 3.141592653589793},
        {radtodeg, "radtodeg", 3.141592653589793, 180},
        {degtorad, "degtorad", 90, 1.5707963267948966},
        {degtorad, "degtorad", -45, -0.7853981633974483},
        {radtodeg, "radtodeg", 1, 57.29577951308232},
        {degtorad, "degtorad", 0, 0},
        // Where the two steps in double alone give another last bit (shown in the comment).
        {degtorad, "degtorad", -490, -8.552113334772214},               // -8.552113334772216
        {degtorad, "degtorad", -443.888, -7.7473071100925885},          // -7.747307110092589
        {degtorad, "degtorad", 3.141592653589793, 0.05483113556160754}, // ...755
        {radtodeg, "radtodeg", 7, 401.07045659157626},                  // 401.0704565915763
        {radtodeg, "radtodeg", 465.94, 26696.395506325578},             // 26696.395506325574
        {radtodeg, "radtodeg", -113.546, -6505.706580592446},           // -6505.706580592445
    };
    for (const auto& c : cases)
        EXPECT_EQ(call(c.fn, c.x), c.expected) << c.name << "(" << c.x << ")";
}

// NULL in, NULL out; a result the engine cannot hold (infinite, NaN) is NULL as well.
TEST(Angles, NullAndValuesBeyondDouble) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    for (auto* fn : {degtorad, radtodeg}) {
        EXPECT_EQ(fn(nullptr), nullptr);
        EXPECT_EQ(call(fn, inf), std::nullopt);
        EXPECT_EQ(call(fn, -inf), std::nullopt);
        EXPECT_EQ(call(fn, nan), std::nullopt);
    }
    EXPECT_EQ(call(radtodeg, 1e307), std::nullopt); // 5.7e308
    EXPECT_EQ(call(radtodeg, -1e307), std::nullopt);
    // The division comes first, so a huge number of degrees stays finite.
    EXPECT_TRUE(call(degtorad, 1.7e308));
}

} // namespace
