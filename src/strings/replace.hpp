// The replacement engine, shared by the string functions and the blob functions.
#pragma once

#include "kavro/frame.hpp"
#include "strings/search.hpp"

#include <string>
#include <string_view>

// text with occurrences of search replaced by replacement: every occurrence when *all is not 0,
// else the first; matched case-insensitively through the Windows-1252 table when *ignorecase is
// not 0. An empty search gives the empty text. The result is a result buffer (see
// kavro::result_buffer) when `allocator` is not 0 (an SQL result) and from malloc when it is 0 (for the caller to free).
// A null pointer in any argument, or no memory, gives a null pointer.
KAVRO_EXPORT char* intern_replacestring(const char* text, const char* search,
                                        const char* replacement, const ISC_LONG* all,
                                        const ISC_LONG* ignorecase, int allocator);

namespace kavro::str {

struct Replace {
    bool all = true;
    bool ignore_case = false;
    // Stop building once the result is longer than this: an SQL result never needs more than
    // one byte beyond the engine's longest text (result_limit in text.hpp).
    std::size_t limit = std::string::npos;
};

// The replaced text as the pieces it is made of, in order: the text before each occurrence,
// then the replacement, and at the end the rest of the text; `take(piece)` answers false to
// stop. Occurrences are taken from the left without overlap; replaced text is never searched
// again. An empty search replaces nothing. `how.limit` is the caller's to apply. The pieces let a
// caller write a result of any length without building it (a blob result).
template <class Take>
void for_each_piece(std::string_view text, std::string_view search, std::string_view replacement,
                    const Replace& how, Take&& take) {
    if (search.empty()) {
        take(text);
        return;
    }
    const Searcher searcher(search, how.ignore_case);
    std::size_t from = 0;
    for (std::size_t p = searcher.find(text); p != Searcher::npos;
         p = how.all ? searcher.find(text, from) : Searcher::npos) {
        if (!take(text.substr(from, p - from)) || !take(replacement))
            return;
        from = p + search.size();
    }
    take(text.substr(from));
}

// The replaced text of for_each_piece, as one string of at most `how.limit` bytes.
std::string replaced(std::string_view text, std::string_view search, std::string_view replacement,
                     const Replace& how);

} // namespace kavro::str
