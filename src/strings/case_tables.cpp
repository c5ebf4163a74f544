// Texts mapped character by character: case for Western European and Cyrillic text, Cyrillic to
// Latin, capitalised words, accent-free and search-key forms, ROT13, a caller's own translation,
// and filters that drop or keep given characters.
//
// Every function keeps to its table: none asks the C library, so the answer never depends on the
// server's locale. The Cyrillic functions read Windows-1251 bytes, all others Windows-1252.
#include "strings/case_tables.hpp"

#include "kavro/frame.hpp"
#include "strings/text.hpp"

#include <cstdint>

namespace kavro::str {

std::string map(std::string_view s, const Table& table) {
    std::string out(s.size(), '\0');
    for (std::size_t i = 0; i < s.size(); ++i)
        out[i] = static_cast<char>(table[static_cast<unsigned char>(s[i])]);
    return out;
}

namespace {

// Accented Latin-1 letters, either case, to their plain capital; everything else stays.
constexpr Table collate_table() {
    Table t = tables::identity();
    struct Range {
        int first, last;
        char to;
    };
    constexpr Range ranges[] = {
        {192, 197, 'A'}, {224, 229, 'A'}, {199, 199, 'C'}, {231, 231, 'C'}, {200, 203, 'E'},
        {232, 235, 'E'}, {204, 207, 'I'}, {236, 239, 'I'}, {209, 209, 'N'}, {241, 241, 'N'},
        {210, 214, 'O'}, {242, 246, 'O'}, {217, 220, 'U'}, {249, 252, 'U'}, {221, 221, 'Y'},
        {253, 253, 'Y'}, {255, 255, 'Y'},
    };
    for (const auto& r : ranges)
        for (int b = r.first; b <= r.last; ++b)
            t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(r.to);
    return t;
}
constexpr Table collate = collate_table();

// The search key of an upper-case byte: itself, one or two capitals, or nothing.
using Key = std::array<std::string_view, 256>;
constexpr Key key_table() {
    Key k{};
    for (int b = 'A'; b <= 'Z'; ++b)
        k[static_cast<std::size_t>(b)] = std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ")
                                             .substr(static_cast<std::size_t>(b - 'A'), 1);
    for (int b = '0'; b <= '9'; ++b)
        k[static_cast<std::size_t>(b)] =
            std::string_view("0123456789").substr(static_cast<std::size_t>(b - '0'), 1);
    struct Range {
        int first, last;
        std::string_view to;
    };
    constexpr Range ranges[] = {
        {192, 197, "A"},  {198, 198, "AE"}, {199, 199, "C"}, {200, 203, "E"},
        {204, 207, "I"},  {208, 208, "D"},  {209, 209, "N"}, {210, 214, "O"},
        {216, 216, "OE"}, {217, 220, "U"},  {221, 221, "Y"}, {223, 223, "SS"},
    };
    for (const auto& r : ranges)
        for (int b = r.first; b <= r.last; ++b)
            k[static_cast<std::size_t>(b)] = r.to;
    return k;
}
constexpr Key key = key_table();

} // namespace

std::string_view search_key(unsigned char upper) {
    return key[upper];
}

namespace {

// Letters and digits of ASCII and every byte of the upper half from 192 on.
constexpr bool is_word_char(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 192;
}

std::string propercase(std::string_view s) {
    std::string out(s.size(), '\0');
    bool word_start = true;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (!is_word_char(c)) {
            out[i] = s[i];
            word_start = true;
        } else {
            out[i] = static_cast<char>(word_start ? StringUpTab[c] : StringLoTab[c]);
            word_start = false;
        }
    }
    return out;
}

std::string keyup(std::string_view s, ISC_LONG n) {
    // The key is at most twice as long as the text, so n never sizes more than that.
    const std::size_t limit = std::min<std::size_t>(bounded(n), 2 * s.size());
    std::string out;
    out.reserve(limit);
    for (std::size_t i = 0; i < s.size() && out.size() < limit; ++i) {
        const std::string_view k = search_key(StringUpTab[static_cast<unsigned char>(s[i])]);
        out.append(k.substr(0, limit - out.size()));
    }
    return out;
}

char rot13(char ch) {
    if (ch >= 'a' && ch <= 'z')
        return static_cast<char>('a' + (ch - 'a' + 13) % 26);
    if (ch >= 'A' && ch <= 'Z')
        return static_cast<char>('A' + (ch - 'A' + 13) % 26);
    return ch;
}

std::optional<std::string> convertsymbols(std::string_view s, std::string_view from,
                                          std::string_view to) {
    if (from.size() > to.size())
        return std::nullopt;
    Table t = tables::identity();
    // Backwards, so that the first occurrence of a byte in `from` is the one that counts.
    for (std::size_t p = from.size(); p-- > 0;)
        t[static_cast<unsigned char>(from[p])] = static_cast<unsigned char>(to[p]);
    return map(s, t);
}

// The bytes of s that are (keep) or are not (!keep) among chars, in order.
std::string filter(std::string_view s, std::string_view chars, bool keep) {
    const ByteSet set(chars);
    std::string out;
    out.reserve(s.size());
    for (const char c : s)
        if (set.contains(c) == keep)
            out += c;
    return out;
}

std::string telefonnr(std::string_view s, ISC_LONG hidden) {
    std::string kept;
    kept.reserve(s.size());
    for (const char c : s)
        if ((c >= '0' && c <= '9') || (c == '+' && kept.empty()))
            kept += c;
    const std::size_t h = bounded(hidden);
    if (h > kept.size())
        return std::string(h, '*');
    kept.replace(kept.size() - h, h, h, '*');
    return kept;
}

} // namespace
} // namespace kavro::str

using namespace kavro::str;

namespace {

// Written straight into the result buffer: no working copy of the text on the way.
kavro::TextOut mapped(const char* s, const Table& table) {
    return kavro::udf(s, [&](std::string_view t) {
        // Captured by value: the text is written after the body has returned. Read into locals
        // first: a char store may alias the captures, which the loop would then read again.
        return kavro::built(t.size(), [t, tab = table.data()](char* out) {
            const char* in = t.data();
            const unsigned char* to = tab;
            const std::size_t n = t.size();
            for (std::size_t i = 0; i < n; ++i)
                out[i] = static_cast<char>(to[static_cast<unsigned char>(in[i])]);
        });
    });
}

} // namespace

KAVRO_EXPORT kavro::cstring<32767>* upper(const char* s) {
    return mapped(s, StringUpTab);
}

KAVRO_EXPORT kavro::cstring<32767>* lower(const char* s) {
    return mapped(s, StringLoTab);
}

KAVRO_EXPORT kavro::cstring<32767>* rupper(const char* s) {
    return mapped(s, upper_win1251);
}

KAVRO_EXPORT kavro::cstring<32767>* rlower(const char* s) {
    return mapped(s, lower_win1251);
}

KAVRO_EXPORT kavro::cstring<32767>* rlatin(const char* s) {
    return mapped(s, latin_win1251);
}

KAVRO_EXPORT kavro::cstring<32767>* collatebr(const char* s) {
    return mapped(s, collate);
}

KAVRO_EXPORT kavro::cstring<32767>* propercase(const char* s) {
    return kavro::udf(s, kavro::str::propercase);
}

KAVRO_EXPORT kavro::cstring<32767>* keyup(const char* s, const ISC_LONG* n) {
    return kavro::udf(s, n, kavro::str::keyup);
}

KAVRO_EXPORT kavro::cstring<32767>* rot13(const char* s) {
    return kavro::udf(s, [](std::string_view t) {
        std::string out(t);
        for (char& c : out)
            c = kavro::str::rot13(c);
        return out;
    });
}

KAVRO_EXPORT kavro::cstring<32767>* convertsymbols(const char* s, const char* from,
                                                   const char* to) {
    return kavro::udf(s, from, to, kavro::str::convertsymbols);
}

KAVRO_EXPORT kavro::cstring<32767>* stripstring(const char* s, const char* chars) {
    return kavro::udf(s, chars,
                      [](std::string_view t, std::string_view c) { return filter(t, c, false); });
}

KAVRO_EXPORT kavro::cstring<32767>* stripstringhold(const char* s, const char* chars) {
    return kavro::udf(s, chars,
                      [](std::string_view t, std::string_view c) { return filter(t, c, true); });
}

KAVRO_EXPORT kavro::cstring<32767>* digits(const char* s) {
    return kavro::udf(s, [](std::string_view t) { return filter(t, "0123456789", true); });
}

KAVRO_EXPORT kavro::cstring<32767>* telefonnr(const char* s, const ISC_LONG* hidden) {
    return kavro::udf(s, hidden, kavro::str::telefonnr);
}
