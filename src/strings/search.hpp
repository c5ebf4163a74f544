// Finding a pattern in a text, exactly or with case folded through the library's table.
//
// How: candidates first, then a check of each. A candidate is a position where the text holds
// the pattern's first byte (or a byte that folds to it) and, pattern length − 1 further on, its
// last one. Where the first byte is rare the C library's memchr finds them, at its speed; where
// it is common, or has two cases, 32 positions at a time are tested for both bytes at once (with
// SSE2; one at a time elsewhere). Each candidate is then compared whole.
//
// Worst case: a text and pattern such as 'aaaa...a' and 'aa...aba' make nearly every position a
// candidate that agrees for almost the whole pattern, and checking one after another would cost
// text length × pattern length. So the bytes compared are counted against the bytes advanced;
// once they exceed them by more than a few pattern lengths, the rest of the text is searched by
// Knuth, Morris and Pratt, which never compares a text byte more than twice. Finding, counting
// and replacing are therefore linear in the text's length whatever the pattern. (KMP rather than
// Two-Way: it only runs on such inputs, its table is built only then, and it needs no second
// variant for folded bytes.)
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kavro::str {

class Searcher {
  public:
    static constexpr std::size_t npos = std::string_view::npos;

    Searcher(std::string_view pattern, bool ignore_case);

    // The first occurrence that begins at `from` or later, or npos. An empty pattern occurs at
    // every position up to the text's end.
    std::size_t find(std::string_view text, std::size_t from = 0) const;

    std::size_t size() const { return pattern_.size(); }

  private:
    // The bytes of the text that match one byte of the pattern: one, or in a folded search two
    // that differ in one bit (`bit`, 0 for one byte).
    struct Matches {
        unsigned char value, bit;
        bool operator()(unsigned char c) const { return (c | bit) == value; }
    };

    template <bool Fold>
    std::size_t find_candidates(std::string_view text, std::size_t from) const;
    template <bool Fold>
    std::size_t find_linear(std::string_view text, std::size_t from) const;

    std::string_view pattern_;
    bool ignore_case_;
    Matches first_{}, last_{};
    // Longest proper border of each prefix of the pattern, built when the linear search is first
    // needed. A searcher serves one call of one function, so no other thread shares it.
    mutable std::vector<std::size_t> border_;
};

// The number of occurrences of a non-empty pattern, taken without overlap from the left.
std::size_t count(std::string_view text, const Searcher& pattern);

} // namespace kavro::str
