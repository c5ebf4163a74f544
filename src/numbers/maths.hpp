// Pure workers of the maths family, shared with its tests: the precision steps and the mapping of
// one draw of the pseudo-random generator onto a range.
#pragma once

#include "numbers/rounding.hpp" // to_double

#include <ibase.h>

namespace kavro::num {

// Integer wrap-around of the engine's INTEGER, without signed overflow.
inline ISC_LONG wrap32(long long v) {
    return static_cast<ISC_LONG>(static_cast<unsigned>(static_cast<unsigned long long>(v)));
}

// A draw r (0 to 2147483647) mapped onto lo to hi, 0 to n, [lo, hi + 1) and [0, 1].
ISC_LONG random_between(int r, ISC_LONG lo, ISC_LONG hi);
ISC_LONG random_upto(int r, ISC_LONG n);
double random_double_between(int r, ISC_LONG lo, ISC_LONG hi);
double random_unit(int r);

} // namespace kavro::num
