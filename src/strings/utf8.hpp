// The UTF-8 core of the character functions: validation, code points and their positions, and
// the Unicode rules (case, white space, letters, marks) that the UTF-8 set reads through ICU.
//
// Every body of the UTF-8 set first checks its texts with `checked`: text that is not valid
// UTF-8 (a cut sequence, an overlong form, a surrogate, anything above U+10FFFF) is refused, so
// the call fails with an error instead of answering from broken bytes. Past that check a body
// may treat its texts as sequences of whole code points, and every position it takes is at a
// sequence boundary: nothing it returns can end inside a sequence.
//
// The rules, decided once for the whole set (docs/utf8.md says them to users):
// * Lengths and positions count code points. A combining mark is a code point of its own.
// * Case is Unicode's simple, per-code-point mapping of the root locale, the one the engine's
//   UPPER and LOWER apply: ß stays ß, İ lowers to i, ı raises to I. Case-insensitive matching
//   compares simple case folds, which keep the number of code points.
// * White space is Unicode's white space without the no-break spaces (U+00A0, U+2007, U+202F),
//   as the Windows-1252 set keeps its no-break space: the six ASCII ones, the line and paragraph
//   separators, the ideographic space and the other spaces of category Zs.
// * Letters and digits for word rules are Unicode's (any script); a combining mark belongs to
//   the word it follows.
#pragma once

#include "kavro/frame.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavro::u8 {

// The longest text of the UTF-8 set in characters, and in bytes (four a character), as the
// engine declares a CSTRING or VARCHAR of CHARACTER SET UTF8.
inline constexpr std::size_t text_chars = 8191;
inline constexpr std::size_t text_bytes = 4 * text_chars;

// The first byte at which s stops being valid UTF-8, or s.size() when all of it is valid.
std::size_t valid_prefix(std::string_view s);
inline bool valid(std::string_view s) {
    return valid_prefix(s) == s.size();
}

// Text that is not valid UTF-8: the body refuses it (see kavro::Refused).
[[noreturn]] void refuse_invalid();
// s itself, after the check.
inline std::string_view checked(std::string_view s) {
    if (!valid(s))
        refuse_invalid();
    return s;
}

// Sequences of valid UTF-8 from here on.

constexpr bool is_lead(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// The code point that begins at s[i]; i moves behind it.
inline char32_t next(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80)
        return b;
    const int more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
    char32_t c = b & (0x3F >> more);
    for (int k = 0; k < more; ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return c;
}

// The code point that ends just before s[i]; i moves to its start.
inline char32_t previous(std::string_view s, std::size_t& i) {
    std::size_t j = i - 1;
    while (j > 0 && !is_lead(s[j]))
        --j;
    i = j;
    return next(s, j);
}

// The number of code points of s.
std::size_t count(std::string_view s);

// The byte offset of code point k (0-based) of s; s.size() when s has k or fewer.
std::size_t offset(std::string_view s, std::size_t k);
// The same, from a signed count: below 0 is 0.
inline std::size_t offset_of(std::string_view s, std::int64_t k) {
    return k <= 0 ? 0 : offset(s, static_cast<std::size_t>(k));
}

// The code point count of s[0, bytes).
inline std::size_t chars_before(std::string_view s, std::size_t bytes) {
    return count(s.substr(0, bytes));
}

// c as UTF-8 into buf (room for 4 bytes); its length.
std::size_t put(char* buf, char32_t c);
// c appended to out as UTF-8.
void append(std::string& out, char32_t c);
inline std::string encode(char32_t c) {
    std::string s;
    append(s, c);
    return s;
}

// Unicode's rules, through ICU (ASCII without it).
char32_t upper_beyond_ascii(char32_t c);
char32_t lower_beyond_ascii(char32_t c);
inline char32_t to_upper(char32_t c) {
    if (c < 0x80)
        return c >= 'a' && c <= 'z' ? c - 32 : c;
    return upper_beyond_ascii(c);
}
inline char32_t to_lower(char32_t c) {
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + 32 : c;
    return lower_beyond_ascii(c);
}
char32_t to_title(char32_t c);
char32_t fold(char32_t c);
bool is_space(char32_t c);
bool is_alnum(char32_t c); // a letter or a digit of any script
bool is_mark(char32_t c);  // a combining mark (categories Mn, Mc, Me)
bool is_letter(char32_t c);

// Every code point of s through f. In place over a copy while each image takes as many bytes as
// its character, which is nearly always so; from the first one that does not, the rest is
// appended.
template <class F>
std::string map(std::string_view s, F f) {
    std::string out(s);
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out[i] = static_cast<char>(f(char32_t{b}));
            ++i;
            continue;
        }
        const std::size_t at = i;
        char buf[4];
        const std::size_t n = put(buf, f(next(s, i)));
        if (n != i - at) {
            out.resize(at);
            out.append(buf, n);
            while (i < s.size())
                append(out, f(next(s, i)));
            return out;
        }
        for (std::size_t k = 0; k < n; ++k)
            out[at + k] = buf[k];
    }
    return out;
}
std::string upper(std::string_view s);
std::string lower(std::string_view s);

// The base of a character and whether it carries marks, with the marks combined into it
// (precomposed, such as é) or following it as code points of their own: `base` is the first code
// point of the character's canonical decomposition, `marked` true when the rest of that
// decomposition, and any marks after it in the text, are all combining marks and there is at
// least one. A character whose decomposition holds anything else (a Hangul syllable) is not
// marked. i moves behind the character and its following marks.
struct Cluster {
    char32_t base;
    bool marked;
    std::size_t begin, end; // bytes of the whole cluster in the text
};
Cluster next_cluster(std::string_view s, std::size_t& i);

// The one character that a character followed by a combining mark composes to (Unicode's
// canonical composition: u and U+0308 are ü), or 0 where they compose to none.
char32_t composed(char32_t base, char32_t mark);

// A text folded for case-insensitive matching, code point by code point, with the byte offset
// in the original text of every byte of the folded one (and of its end): simple folds keep the
// number of code points but not always the number of bytes (the Kelvin sign folds to k).
struct Folded {
    std::string text;
    std::vector<std::uint32_t> origin; // text.size() + 1 entries
};
Folded folded(std::string_view s);
std::string fold_text(std::string_view s);

// A text result of the set, at most one character beyond the longest text and one byte beyond
// its room: such a result fails in the engine as too long, as the Windows-1252 set's does, and
// is never cut inside a sequence.
std::string bounded(std::string s);

} // namespace kavro::u8
