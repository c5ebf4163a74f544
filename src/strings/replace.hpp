// The replacement engine, shared by the string functions and the blob functions.
#pragma once

#include "kavro/frame.hpp"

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

// Occurrences taken from the left without overlap; replaced text is never searched again.
// An empty search replaces nothing.
std::string replaced(std::string_view text, std::string_view search, std::string_view replacement,
                     const Replace& how);

} // namespace kavro::str
