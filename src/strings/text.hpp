// Small pieces every text family shares: the engine's longest text and a byte-set test.
#pragma once

#include "kavro/frame.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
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

// White space: the C locale's six bytes; the no-break space (160) is not among them.
constexpr bool is_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace kavro::str
