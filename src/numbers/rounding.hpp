// Decimal rounding shared by the number and date families.
#pragma once

#include "kavro/frame.hpp"

// x rounded to n decimal places (a negative n counts as 0), halves away from zero. The value is
// scaled in extended precision, so a decimal tie that a double cannot hold exactly still rounds
// up (2.675 to 2 places is 2.68). A value with nothing left to round at that scale (its scaled
// magnitude is whole as a double), and an infinite or NaN value, comes back unchanged.
KAVRO_EXPORT double intern_zahlrunden(double x, int n);

namespace kavro::num {

// The one way a long double becomes a double here: the store through a volatile forces the
// rounding even where the compiler would keep the value in an 80-bit register (x87 builds).
inline double to_double(long double x) {
    volatile double d = static_cast<double>(x);
    return d;
}

} // namespace kavro::num
