// Mathematical and physical constants, and angles between degrees and radians.
//
// The constants take no argument and cannot fail, so they return their value directly instead
// of in an engine buffer (declared BY VALUE). One double of pi serves the constant and both angle
// conversions, so degtorad(180) is exactly pi().
#include "convert/extended.hpp"
#include "kavro/frame.hpp"

namespace {

constexpr double pi_value = 3.141592653589793;

using kavro::convert::ext;

} // namespace

KAVRO_EXPORT double pi() {
    return pi_value;
}

KAVRO_EXPORT double euler() {
    return 2.718281828459045;
}

// The speed of light in metres per second.
KAVRO_EXPORT ISC_LONG c() {
    return 299792458;
}

// Standard gravity in metres per second squared.
KAVRO_EXPORT double g() {
    return 9.80665;
}

// Absolute zero in degrees Celsius: the temperature of 0 K, negative, not the offset 273.15.
KAVRO_EXPORT double k() {
    return -273.15;
}

// x / 180 * pi and x / pi * 180, left to right in extended precision, rounded once.
KAVRO_EXPORT double* degtorad(const double* x) {
    return kavro::udf(x, [](double v) { return ext{v} / ext{180} * ext{pi_value}; });
}

KAVRO_EXPORT double* radtodeg(const double* x) {
    return kavro::udf(x, [](double v) { return ext{v} / ext{pi_value} * ext{180}; });
}
