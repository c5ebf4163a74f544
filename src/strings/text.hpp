// Small pieces every text family shares: the engine's longest text, a byte-set test, white space
// and the reading of a decimal integer.
#pragma once

#include "kavro/frame.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace kavro::str {

// The longest text the engine hands to or takes from a CSTRING, and the longest result worth
// building: one byte more (see bounded). The frame's, which bounds every text result.
inline constexpr std::size_t text_limit = longest_text;
inline constexpr std::size_t result_limit = longest_result;

// A result length asked for by a width or count, bounded one byte beyond the engine's longest
// text. Such a result cannot reach a caller whole anyway; one byte over still makes the engine
// answer "string right truncation" instead of a silently shortened text, and a width of two
// billion never asks for two gigabytes. Negative lengths are 0.
constexpr std::size_t bounded(std::int64_t n) {
    if (n <= 0)
        return 0;
    return static_cast<std::size_t>(std::min<std::int64_t>(n, result_limit));
}

// The bytes of a text as a set, so that testing a byte costs the same whatever its length.
// The terminator is never a member.
class ByteSet {
  public:
    explicit constexpr ByteSet(std::string_view chars) {
        for (const char c : chars)
            member_[static_cast<unsigned char>(c)] = true;
        member_[0] = false;
    }
    constexpr bool contains(char c) const { return member_[static_cast<unsigned char>(c)]; }

  private:
    std::array<bool, 256> member_{};
};

// `n` bytes of `fill` (not empty) laid down cyclically into out, beginning with its byte at
// `phase`, by block copies (padding.cpp).
void fill_cyclic(char* out, std::string_view fill, std::size_t phase, std::size_t n);

// White space: the C locale's six bytes; the no-break space (160) is not among them.
constexpr bool is_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The decimal integer at s[pos] as the C library's readers take it: white space, an optional
// sign, digits. Beyond the 64-bit range it saturates at the limits, the same on every platform
// (a 32-bit long would saturate elsewhere). Without a digit it is nullopt and pos stays;
// otherwise pos moves behind the last digit.
constexpr std::optional<std::int64_t> read_integer(std::string_view s, std::size_t& pos) {
    std::size_t i = pos;
    while (i < s.size() && is_space(s[i]))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    const std::uint64_t limit = negative ? std::uint64_t{most} + 1 : std::uint64_t{most};
    const std::size_t digits = i;
    std::uint64_t v = 0;
    bool overflow = false;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        const auto digit = static_cast<std::uint64_t>(s[i] - '0');
        if (v > (limit - digit) / 10)
            overflow = true;
        else
            v = v * 10 + digit;
    }
    if (i == digits)
        return std::nullopt;
    pos = i;
    if (overflow)
        return negative ? std::numeric_limits<std::int64_t>::min() : most;
    return negative ? static_cast<std::int64_t>(0 - v) : static_cast<std::int64_t>(v);
}

} // namespace kavro::str
