// Replacing occurrences of one text in another: every occurrence or the first, exactly or with
// case folded through the library's Windows-1252 table.
//
// Results are built to their exact length in one linear pass; nothing is sized for the largest
// conceivable result, which for a one-byte search and a long replacement would be gigabytes.
#include "strings/replace.hpp"

#include "kavro/copy.hpp"
#include "strings/text.hpp"

#include <algorithm>
#include <cstdlib>

namespace kavro::str {

std::string replaced(std::string_view text, std::string_view search, std::string_view replacement,
                     const Replace& how) {
    std::string out;
    // A result no longer than the text needs one allocation and no copies while it grows.
    if (replacement.size() <= search.size())
        out.reserve(std::min(text.size(), how.limit));
    for_each_piece(text, search, replacement, how, [&](std::string_view piece) {
        out.append(piece.substr(0, how.limit - out.size()));
        return out.size() < how.limit;
    });
    return out;
}

} // namespace kavro::str

KAVRO_EXPORT char* intern_replacestring(const char* text, const char* search,
                                        const char* replacement, const ISC_LONG* all,
                                        const ISC_LONG* ignorecase, int allocator) {
    if (!text || !search || !replacement || !all || !ignorecase)
        return nullptr;
    try {
        std::string out;
        if (*search != '\0') {
            kavro::str::Replace how{*all != 0, *ignorecase != 0};
            if (allocator != 0)
                how.limit = kavro::str::result_limit;
            out = kavro::str::replaced(text, search, replacement, how);
        }
        if (allocator != 0)
            return kavro::box_text(out);
        auto* p = static_cast<char*>(std::malloc(out.size() + 1));
        if (p)
            std::memcpy(p, out.c_str(), out.size() + 1);
        return p;
    } catch (...) { // no memory, or a result beyond what a string can hold (32-bit blobs)
        return nullptr;
    }
}

KAVRO_EXPORT kavro::cstring<32767>* replacestring(const char* text, const char* search,
                                                  const char* replacement, const ISC_LONG* all,
                                                  const ISC_LONG* ignorecase) {
    return kavro::TextOut(intern_replacestring(text, search, replacement, all, ignorecase, 1));
}

// Every occurrence, matched exactly. An empty search changes nothing, as the engine's own
// REPLACE does.
KAVRO_EXPORT kavro::cstring<32767>* replace(const char* text, const char* search,
                                            const char* replacement) {
    return kavro::udf(
        text, search, replacement, [](std::string_view t, std::string_view s, std::string_view r) {
            // One byte for another, the commonest use, is a substitution written straight into
            // the result buffer; any other search builds the text piece by piece.
            const bool byte_for_byte = s.size() == 1 && r.size() == 1;
            std::string pieces;
            if (!byte_for_byte)
                pieces = kavro::str::replaced(t, s, r, {true, false, kavro::str::result_limit});
            const std::size_t n =
                byte_for_byte ? std::min(t.size(), kavro::str::result_limit) : pieces.size();
            const char from = byte_for_byte ? s[0] : '\0';
            const char to = byte_for_byte ? r[0] : '\0';
            return kavro::built(
                n, [t, n, from, to, byte_for_byte, pieces = std::move(pieces)](char* out) {
                    if (!byte_for_byte) {
                        kavro::copy_bytes(out, pieces.data(), n);
                        return;
                    }
                    // Read into locals first: a char store may alias the captures.
                    const char* in = t.data();
                    const std::size_t len = n;
                    const char a = from, b = to;
                    for (std::size_t i = 0; i < len; ++i)
                        out[i] = in[i] == a ? b : in[i];
                });
        });
}
