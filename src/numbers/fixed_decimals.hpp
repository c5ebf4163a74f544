// A non-negative double written with ten decimals, exactly as "%.10f" writes it in the C locale:
// the exact binary value rounded to the tenth decimal, halves to even.
#pragma once

#include <cstddef>

namespace kavro::num {

// The longest text this writes: twenty digits, the point and ten decimals.
inline constexpr std::size_t ten_decimals_room = 31;

// Writes x (finite, 0 <= x < 1e20; -0 counts as 0) with ten decimals into out, which has room for
// ten_decimals_room bytes, and returns the number of bytes written, with no terminator; 0 for
// any other x.
std::size_t write_ten_decimals(double x, char* out);

} // namespace kavro::num
