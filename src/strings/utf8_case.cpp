// The UTF-8 set's case, accent and key forms, character translations and filters, and phonetic
// codes (utf8.hpp gives the Unicode rules). Upper and lower case are the engine's UPPER and
// LOWER: simple case mapping, so ß stays ß.
#include "kavro/frame.hpp"
#include "strings/case_tables.hpp"
#include "strings/phonetic.hpp"
#include "strings/text.hpp"
#include "strings/utf8.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace kavro::u8 {
namespace {

using Out = cstring<text_bytes>;

// The first letter of each word by its title case, the others lower case. Word characters are
// letters and digits of any script and the marks that follow them; everything else separates
// words (blanks, punctuation, apostrophes, hyphens), as in the twin.
std::string propercase(std::string_view s) {
    checked(s);
    std::string out;
    out.reserve(s.size());
    bool word_start = true;
    for (std::size_t i = 0; i < s.size();) {
        const char32_t c = next(s, i);
        if (is_alnum(c)) {
            append(out, word_start ? to_title(c) : to_lower(c));
            word_start = false;
        } else if (is_mark(c) && !word_start) {
            append(out, c);
        } else {
            append(out, c);
            word_start = true;
        }
    }
    return out;
}

// A letter that carries marks, precomposed or followed by them, becomes its plain capital; every
// other character stays as it is (plain lower-case letters too, as in the twin).
std::string collatebr(std::string_view s) {
    checked(s);
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const Cluster c = next_cluster(s, i);
        if (c.marked && is_letter(c.base))
            append(out, to_upper(c.base));
        else
            out.append(s.substr(c.begin, c.end - c.begin));
    }
    return out;
}

// The search key: upper case, marks removed, letters and digits of every script kept and all
// else dropped; the Latin-1 letters take the twin's key (Æ AE, Ø OE, ß SS, Ð D; Þ dropped). At
// most n characters; a two-letter key is written whole only where both letters fit.
std::string keyup(std::string_view s, ISC_LONG n) {
    checked(s);
    const std::size_t limit = std::min<std::size_t>(str::bounded(n), 2 * count(s));
    std::string out;
    std::size_t written = 0;
    for (std::size_t i = 0; i < s.size() && written < limit;) {
        const Cluster c = next_cluster(s, i);
        const char32_t b = to_upper(c.base);
        if (b <= 0xFF) {
            const std::string_view k = str::search_key(static_cast<unsigned char>(b));
            const std::string_view part = k.substr(0, limit - written);
            out.append(part);
            written += part.size();
        } else if (is_alnum(b)) {
            append(out, b);
            ++written;
        }
    }
    return out;
}

char32_t rot13(char32_t c) {
    if (c >= U'a' && c <= U'z')
        return U'a' + (c - U'a' + 13) % 26;
    if (c >= U'A' && c <= U'Z')
        return U'A' + (c - U'A' + 13) % 26;
    return c;
}

// The characters of s as a list of whole code points.
std::vector<std::string_view> characters(std::string_view s) {
    std::vector<std::string_view> v;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t at = i;
        next(s, i);
        v.push_back(s.substr(at, i - at));
    }
    return v;
}

// Each character found in `from` replaced by the one at the same place in `to`; SQL NULL where
// `from` has more characters than `to`.
std::optional<std::string> convertsymbols(std::string_view s, std::string_view from,
                                          std::string_view to) {
    checked(s);
    const auto f = characters(checked(from));
    const auto t = characters(checked(to));
    if (f.size() > t.size())
        return std::nullopt;
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t at = i;
        next(s, i);
        const std::string_view ch = s.substr(at, i - at);
        const auto hit = std::find(f.begin(), f.end(), ch);
        out.append(hit == f.end() ? ch : t[static_cast<std::size_t>(hit - f.begin())]);
    }
    return bounded(std::move(out));
}

// The characters of s that are (keep) or are not (!keep) among chars, in order.
std::string filter(std::string_view s, std::string_view chars, bool keep) {
    checked(s);
    const auto set = characters(checked(chars));
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t at = i;
        next(s, i);
        const std::string_view ch = s.substr(at, i - at);
        if ((std::find(set.begin(), set.end(), ch) != set.end()) == keep)
            out.append(ch);
    }
    return out;
}

// ---- phonetic codes ----

// The first character stays as it is (only a to z are raised, as in the twin); the others are
// coded by their base letter with the marks removed, and a character with no Latin base letter
// has no digit.
std::string soundex(std::string_view name) {
    checked(name);
    if (name.empty())
        return phon::soundex({});
    std::size_t i = 0;
    const char32_t first = next(name, i);
    std::string latin(1, first < 0x80 ? static_cast<char>(first) : 'x');
    while (i < name.size()) {
        const Cluster c = next_cluster(name, i);
        latin += c.base < 0x80 ? static_cast<char>(c.base) : '\x01';
    }
    std::string code = phon::soundex(latin);
    if (first >= 0x80)
        code.replace(0, 1, encode(first));
    return code;
}

// What one character, with the marks that follow it, adds to gsoundex's Latin-1 name: a
// character of Latin-1 is itself in upper case (Ä, Ö and Ü take part in the code), written
// precomposed or as a letter and its mark; any other letter with marks is its base letter, and
// whatever else has no place in the code and adds nothing.
void add_gsoundex_letter(std::string_view name, const Cluster& c, std::string& latin) {
    std::size_t j = c.begin;
    char32_t whole = next(name, j);
    // A letter and one mark that compose are the composed letter: u and U+0308 are ü.
    if (j != c.end) {
        std::size_t k = j;
        const char32_t mark = next(name, k);
        if (k == c.end) {
            if (const char32_t one = composed(whole, mark)) {
                whole = one;
                j = k;
            }
        }
    }
    whole = to_upper(whole);
    if (whole <= 0xFF && j == c.end)
        latin += static_cast<char>(whole);
    else if (c.marked && to_upper(c.base) <= 0xFF)
        latin += static_cast<char>(to_upper(c.base));
}

// add_gsoundex_letter of each character below U+0100 that no mark follows, worked out once:
// the byte it adds, or -1 for nothing. Nearly every name is made of such characters.
const std::array<std::int16_t, 256>& gsoundex_latin1() {
    static const std::array<std::int16_t, 256> table = [] {
        std::array<std::int16_t, 256> t{};
        for (char32_t c = 0; c < 256; ++c) {
            const std::string one = encode(c);
            std::size_t i = 0;
            const Cluster cluster = next_cluster(one, i);
            std::string added;
            add_gsoundex_letter(one, cluster, added);
            t[c] = added.empty() ? std::int16_t{-1}
                                 : static_cast<std::int16_t>(static_cast<unsigned char>(added[0]));
        }
        return t;
    }();
    return table;
}

// The twin's code over the name's Latin-1 letters (add_gsoundex_letter).
std::string gsoundex(std::string_view name) {
    checked(name);
    const auto& latin1 = gsoundex_latin1();
    std::string latin;
    latin.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        // A character below U+0100 (one byte, or two with the lead C2 or C3) followed by one
        // below U+0300 (whose lead is below CC), which is never a mark: from the table.
        const auto b = static_cast<unsigned char>(name[i]);
        const std::size_t n = b < 0x80 ? 1 : b == 0xC2 || b == 0xC3 ? 2 : 0;
        if (n > 0 && (i + n == name.size() || static_cast<unsigned char>(name[i + n]) < 0xCC)) {
            const std::size_t c =
                n == 1 ? b : ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(name[i + 1]) & 0x3Fu);
            if (latin1[c] >= 0)
                latin += static_cast<char>(latin1[c]);
            i += n;
            continue;
        }
        add_gsoundex_letter(name, next_cluster(name, i), latin);
    }
    const std::string code = phon::gsoundex(latin);
    std::string out;
    out.reserve(2 * code.size());
    for (const char b : code)
        append(out, static_cast<unsigned char>(b)); // Latin-1 bytes are their code points
    return out;
}

// rlatin's Latin letter for a Cyrillic letter of Windows-1251 (А to я, Ё, Є, І, Ї and their
// small forms: Ж, Й and Я as J, the hard and soft signs as '_'); every other character, other
// Cyrillic letters (Ґ, Ў, Serbian and Macedonian ones) included, stays itself.
char32_t cyrillic_latin(char32_t c) {
    if (c < 0x401 || c > 0x457)
        return c;
    if (c >= 0x410 && c <= 0x44F) // А to я: the bytes 192 to 255 of Windows-1251
        return str::latin_win1251[192 + (c - 0x410)];
    // The letters of Windows-1251 outside that run that the table spells, by their bytes there.
    static constexpr std::pair<char32_t, unsigned char> others[] = {
        {0x401, 168}, {0x404, 170}, {0x406, 178}, {0x407, 175},
        {0x451, 184}, {0x454, 186}, {0x456, 179}, {0x457, 191},
    };
    for (const auto& [code, byte] : others)
        if (c == code)
            return str::latin_win1251[byte];
    return c;
}

} // namespace
} // namespace kavro::u8

namespace u8 = kavro::u8;
using kavro::udf;
using u8::Out;

KAVRO_EXPORT Out* u8_upper(const char* s) {
    return udf(s, [](std::string_view t) { return u8::upper(u8::checked(t)); });
}

KAVRO_EXPORT Out* u8_lower(const char* s) {
    return udf(s, [](std::string_view t) { return u8::lower(u8::checked(t)); });
}

KAVRO_EXPORT Out* u8_propercase(const char* s) {
    return udf(s, u8::propercase);
}

KAVRO_EXPORT Out* u8_collatebr(const char* s) {
    return udf(s, u8::collatebr);
}

KAVRO_EXPORT Out* u8_keyup(const char* s, const ISC_LONG* n) {
    return udf(s, n, u8::keyup);
}

KAVRO_EXPORT Out* u8_rot13(const char* s) {
    return udf(s, [](std::string_view t) { return u8::map(u8::checked(t), u8::rot13); });
}

KAVRO_EXPORT Out* u8_rlatin(const char* s) {
    return udf(s, [](std::string_view t) { return u8::map(u8::checked(t), u8::cyrillic_latin); });
}

KAVRO_EXPORT Out* u8_convertsymbols(const char* s, const char* from, const char* to) {
    return udf(s, from, to, u8::convertsymbols);
}

KAVRO_EXPORT Out* u8_stripstring(const char* s, const char* chars) {
    return udf(s, chars,
               [](std::string_view t, std::string_view c) { return u8::filter(t, c, false); });
}

KAVRO_EXPORT Out* u8_stripstringhold(const char* s, const char* chars) {
    return udf(s, chars,
               [](std::string_view t, std::string_view c) { return u8::filter(t, c, true); });
}

KAVRO_EXPORT Out* u8_digits(const char* s) {
    return udf(s, [](std::string_view t) { return u8::filter(t, "0123456789", true); });
}

// Digits and a leading plus are ASCII: the twin's rule holds for UTF-8 as it is.
KAVRO_EXPORT Out* u8_telefonnr(const char* s, const ISC_LONG* hidden) {
    return udf(s, hidden, [](std::string_view t, ISC_LONG h) {
        u8::checked(t);
        return kavro::TextOut(reinterpret_cast<char*>(telefonnr(t.data(), &h)));
    });
}

KAVRO_EXPORT kavro::cstring<20>* u8_soundex(const char* name) {
    return udf(name, u8::soundex);
}

KAVRO_EXPORT Out* u8_gsoundex(const char* name) {
    return udf(name, u8::gsoundex);
}
