// Extended precision for the conversions, and what they answer for a value the engine cannot hold.
#pragma once

#include <limits>

namespace kavro::convert {

// The x87 extended format (64-bit significand). Every intermediate step of a conversion is held
// in it, written out as long double operands, so that a 32-bit x87 build and an SSE build give
// the same bits.
using ext = long double;
static_assert(std::numeric_limits<ext>::digits == 64,
              "the conversions need x87 extended precision");

} // namespace kavro::convert
