// Finding a pattern in a text, exactly or with case folded through the library's table.
//
// One pass of Knuth, Morris and Pratt: finding, counting and replacing are linear in the text's
// length whatever the pattern, so a long text full of near misses costs no more than any other.
#pragma once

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
    unsigned char at(char c) const;

    std::string_view pattern_;
    bool ignore_case_;
    std::vector<std::uint32_t> border_; // longest proper border of each prefix of the pattern
};

// The number of occurrences of a non-empty pattern, taken without overlap from the left.
std::size_t count(std::string_view text, const Searcher& pattern);

} // namespace kavro::str
