// Extended precision for the conversions, and what they answer for a value the engine cannot hold.
#pragma once

#include <cmath>
#include <limits>
#include <optional>

namespace kavro::convert {

// The x87 extended format (64-bit significand). Every intermediate step of a conversion is held
// in it, written out as long double operands, so that a 32-bit x87 build and an SSE build give
// the same bits.
using ext = long double;
static_assert(std::numeric_limits<ext>::digits == 64,
              "the conversions need x87 extended precision");

// The value rounded once to double, or nothing when that is infinite or NaN: the engine fails
// the whole statement for such a result ("Floating point overflow in result from UDF"), so the
// conversions answer SQL NULL, as the date functions do for years outside 1 to 9999.
inline std::optional<double> finite_or_null(ext v) {
    const auto d = static_cast<double>(v);
    if (!std::isfinite(d))
        return std::nullopt;
    return d;
}

} // namespace kavro::convert
