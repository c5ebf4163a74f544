// The UTF-8 set's substrings, single characters, trimming, padding, wrapping and repetition: the
// Windows-1252 rules read in code points (utf8.hpp). Every text is checked first; widths and
// counts are absorbed as the Windows-1252 twins absorb them, and every result is bounded one
// character beyond the longest UTF8 text, so that a longer one fails as too long.
#include "kavro/copy.hpp"
#include "kavro/frame.hpp"
#include "strings/text.hpp"
#include "strings/utf8.hpp"

#include <algorithm>
#include <cstdint>

namespace kavro::u8 {
namespace {

using Len = std::int64_t;
using Out = cstring<text_bytes>;

Len length(std::string_view s) {
    return static_cast<Len>(count(s));
}

// The code points [from, from + n) of s, by bytes: from and n already within the text.
std::string_view chars(std::string_view s, std::size_t from, std::size_t n) {
    const std::size_t b = offset(s, from);
    const std::string_view rest = s.substr(b);
    return rest.substr(0, offset(rest, n));
}

std::string mid(std::string_view s, Len start, Len n) {
    checked(s);
    const Len len = length(s);
    if (n <= 0 || start < 0 || start >= len)
        return {};
    return std::string(chars(s, static_cast<std::size_t>(start),
                             static_cast<std::size_t>(std::min(n, len - start))));
}

std::string left(std::string_view s, ISC_LONG n) {
    checked(s);
    return std::string(s.substr(0, offset_of(s, n)));
}

std::string right(std::string_view s, ISC_LONG n) {
    checked(s);
    const Len len = length(s);
    const Len k = std::clamp<Len>(n, 0, len);
    return std::string(s.substr(offset(s, static_cast<std::size_t>(len - k))));
}

// A negative count deletes nothing, as in the twin.
std::string strstuff(std::string_view s, ISC_LONG start, ISC_LONG n, std::string_view insert) {
    checked(s);
    checked(insert);
    const Len len = length(s);
    const Len k = std::clamp<Len>(Len{start} - 1, 0, len);
    const Len resume = std::min(k + std::max<Len>(n, 0), len);
    std::string out;
    out.reserve(s.size() + insert.size());
    out.append(s.substr(0, offset(s, static_cast<std::size_t>(k))));
    out.append(insert);
    out.append(s.substr(offset(s, static_cast<std::size_t>(resume))));
    return bounded(std::move(out));
}

std::optional<std::string> strrm(std::string_view s, ISC_LONG position) {
    checked(s);
    if (s.empty())
        return std::nullopt;
    const Len len = length(s);
    const Len p = (position >= 0 && position < len) ? position : len - 1;
    const std::size_t b = offset(s, static_cast<std::size_t>(p));
    std::size_t e = b;
    next(s, e);
    std::string out(s.substr(0, b));
    out.append(s.substr(e));
    return out;
}

// Code point by code point, as the engine's REVERSE: a combining mark ends up before its base.
std::string reverse(std::string_view s) {
    checked(s);
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = s.size(); i > 0;) {
        const std::size_t end = i;
        previous(s, i);
        out.append(s.substr(i, end - i));
    }
    return out;
}

// A code point that is a character: not a surrogate, not beyond U+10FFFF.
bool is_scalar(std::int64_t c) {
    return c >= 0 && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

// One character, the empty text for code point 0, SQL NULL where there is no such character.
std::optional<std::string> one_char(std::int64_t c) {
    if (!is_scalar(c))
        return std::nullopt;
    return c == 0 ? std::string() : encode(static_cast<char32_t>(c));
}

std::int64_t first_code(std::string_view s) {
    checked(s);
    std::size_t i = 0;
    return s.empty() ? 0 : std::int64_t{next(s, i)};
}

// ---- outline ----

std::string_view ltrim(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t j = i;
        if (!is_space(next(s, j)))
            break;
        i = j;
    }
    return s.substr(i);
}

std::string_view rtrim(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0) {
        std::size_t j = n;
        if (!is_space(previous(s, j)))
            break;
        n = j;
    }
    return s.substr(0, n);
}

// A result of `size` bytes and `chars` characters that `write` lays down by block copies (fills,
// repeats), straight into the result buffer. Only a result one character beyond the longest text
// whose bytes do not fit one byte beyond the room is made whole first and bounded (see bounded).
template <class F>
auto laid(std::size_t size, std::size_t chars, F write) {
    const bool direct = chars <= text_chars || size <= text_bytes + 1;
    std::string cut;
    if (!direct) {
        cut.assign(size, '\0');
        write(cut.data());
        cut = bounded(std::move(cut));
    }
    const std::size_t n = direct ? size : cut.size();
    return built(n, [direct, write, cut = std::move(cut)](char* out) {
        if (direct)
            write(out);
        else
            copy_bytes(out, cut.data(), cut.size());
    });
}

// The bytes of the first `n` code points of a cyclic fill: whole rounds and a part.
std::size_t fill_bytes(std::string_view fill, std::size_t fill_chars, std::size_t n) {
    return n / fill_chars * fill.size() + offset(fill, n % fill_chars);
}

// Widths in characters, bounded one beyond the longest text.
std::size_t width_of(ISC_LONG w) {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(w, 0, text_chars + 1));
}

// Aligned at the text, as the twin: the gap's last character is the fill's last one.
auto padleft(std::string_view s, std::string_view fill, ISC_LONG width) {
    checked(s);
    checked(fill);
    const std::size_t len = count(s), f = count(fill);
    const std::size_t gap = fill.empty() ? 0 : std::max(len, width_of(width)) - len;
    const std::size_t r = f ? gap % f : 0;
    const std::size_t phase = r ? offset(fill, f - r) : 0;
    const std::size_t bytes = gap ? (r ? fill.size() - phase : 0) + gap / f * fill.size() : 0;
    return laid(bytes + s.size(), len + gap, [=](char* out) {
        if (bytes > 0)
            str::fill_cyclic(out, fill, phase, bytes);
        copy_bytes(out + bytes, s.data(), s.size());
    });
}

auto padright(std::string_view s, std::string_view fill, ISC_LONG width) {
    checked(s);
    checked(fill);
    const std::size_t len = count(s), f = count(fill);
    const std::size_t gap = fill.empty() ? 0 : std::max(len, width_of(width)) - len;
    const std::size_t bytes = gap ? fill_bytes(fill, f, gap) : 0;
    return laid(s.size() + bytes, len + gap, [=](char* out) {
        copy_bytes(out, s.data(), s.size());
        if (bytes > 0)
            str::fill_cyclic(out + s.size(), fill, 0, bytes);
    });
}

// An odd surplus character goes to the left; both gaps start from the fill's first character.
auto padcenter(std::string_view s, std::string_view fill, ISC_LONG width) {
    checked(s);
    checked(fill);
    const std::size_t len = count(s), f = count(fill), n = width_of(width);
    const std::size_t d = n <= len || fill.empty() ? 0 : n - len;
    const std::size_t left = d ? fill_bytes(fill, f, (d + 1) / 2) : 0;
    const std::size_t right = d ? fill_bytes(fill, f, d / 2) : 0;
    return laid(left + s.size() + right, len + d, [=](char* out) {
        if (left > 0)
            str::fill_cyclic(out, fill, 0, left);
        copy_bytes(out + left, s.data(), s.size());
        copy_bytes(out + left + s.size(), out, right);
    });
}

// The next line from start (in characters), of at most width characters, broken after the last
// white space that fits; the character at start itself is no break point.
std::string linewrap(std::string_view s, ISC_LONG start, ISC_LONG width) {
    checked(s);
    const std::string_view rest = s.substr(offset_of(s, start));
    const auto w = static_cast<std::size_t>(std::max<ISC_LONG>(width, 0));
    const std::size_t end = offset(rest, w);
    if (end == rest.size())
        return std::string(rest);
    std::size_t i = end;
    const std::size_t first_end = [&] {
        std::size_t j = 0;
        if (!rest.empty())
            next(rest, j);
        return j;
    }();
    while (i > first_end) {
        std::size_t j = i;
        if (is_space(previous(rest, j)))
            return std::string(rest.substr(0, i));
        i = j;
    }
    return std::string(rest.substr(0, end));
}

auto repeated(std::string_view unit, std::size_t unit_chars, std::int64_t times) {
    std::size_t total = 0, n = 0;
    if (unit_chars > 0 && times > 0) {
        const std::int64_t want =
            std::min<std::int64_t>(static_cast<std::int64_t>(unit_chars), text_chars + 1) * times;
        n = static_cast<std::size_t>(std::min<std::int64_t>(want, text_chars + 1));
        total = fill_bytes(unit, unit_chars, n);
    }
    return laid(total, n, [=](char* out) {
        if (total > 0)
            str::fill_cyclic(out, unit, 0, total);
    });
}

auto strofchar(std::string_view s, ISC_LONG n) {
    checked(s);
    std::size_t e = 0;
    if (!s.empty())
        next(s, e);
    return repeated(s.substr(0, e), e ? 1 : 0, n);
}

auto strrepeat(std::string_view s, ISC_LONG n) {
    checked(s);
    return repeated(s, count(s), n);
}

// Every run of the character c (a whole code point) becomes one c.
std::string repeattrim(std::string_view s, std::string_view c) {
    std::string out;
    out.reserve(s.size());
    bool last_was_c = false;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t at = i;
        next(s, i);
        const std::string_view ch = s.substr(at, i - at);
        const bool is_c = ch == c;
        if (!(is_c && last_was_c))
            out.append(ch);
        last_was_c = is_c;
    }
    return out;
}

} // namespace
} // namespace kavro::u8

namespace u8 = kavro::u8;
using kavro::udf;
using u8::Out;

KAVRO_EXPORT Out* u8_left(const char* s, const ISC_LONG* n) {
    return udf(s, n, u8::left);
}

KAVRO_EXPORT Out* u8_right(const char* s, const ISC_LONG* n) {
    return udf(s, n, u8::right);
}

KAVRO_EXPORT Out* u8_mid(const char* s, const ISC_LONG* start, const ISC_LONG* n) {
    return udf(s, start, n,
               [](std::string_view t, ISC_LONG b, ISC_LONG c) { return u8::mid(t, b, c); });
}

KAVRO_EXPORT Out* u8_mid1(const char* s, const ISC_LONG* start, const ISC_LONG* n) {
    return udf(s, start, n, [](std::string_view t, ISC_LONG b, ISC_LONG c) {
        return u8::mid(t, std::int64_t{b} - 1, c);
    });
}

KAVRO_EXPORT Out* u8_strcopy(const char* s, const ISC_LONG* start, const ISC_LONG* n) {
    return u8_mid(s, start, n);
}

KAVRO_EXPORT Out* u8_strstuff(const char* s, const ISC_LONG* start, const ISC_LONG* n,
                              const char* insert) {
    return udf(s, start, n, insert, u8::strstuff);
}

KAVRO_EXPORT Out* u8_strrm(const char* s, const ISC_LONG* position) {
    return udf(s, position, u8::strrm);
}

KAVRO_EXPORT Out* u8_reverse(const char* s) {
    return udf(s, u8::reverse);
}

KAVRO_EXPORT ISC_LONG* u8_stringlength(const char* s) {
    return udf(s,
               [](std::string_view t) { return static_cast<ISC_LONG>(u8::count(u8::checked(t))); });
}

KAVRO_EXPORT kavro::cstring<4>* u8_character(const ISC_LONG* code) {
    return udf(code, [](ISC_LONG c) { return u8::one_char(c); });
}

KAVRO_EXPORT ISC_LONG* u8_ord(const char* s) {
    return udf(s, [](std::string_view t) { return static_cast<ISC_LONG>(u8::first_code(t)); });
}

// As the twins: predecessor steps up through the code points, successor down.
KAVRO_EXPORT kavro::cstring<4>* u8_predecessor(const char* s, const ISC_LONG* step) {
    return udf(s, step,
               [](std::string_view t, ISC_LONG n) { return u8::one_char(u8::first_code(t) + n); });
}

KAVRO_EXPORT kavro::cstring<4>* u8_successor(const char* s, const ISC_LONG* step) {
    return udf(s, step,
               [](std::string_view t, ISC_LONG n) { return u8::one_char(u8::first_code(t) - n); });
}

KAVRO_EXPORT Out* u8_ltrim(const char* s) {
    return udf(s, [](std::string_view t) { return std::string(u8::ltrim(u8::checked(t))); });
}

KAVRO_EXPORT Out* u8_rtrim(const char* s) {
    return udf(s, [](std::string_view t) { return std::string(u8::rtrim(u8::checked(t))); });
}

KAVRO_EXPORT Out* u8_lrtrim(const char* s) {
    return udf(
        s, [](std::string_view t) { return std::string(u8::rtrim(u8::ltrim(u8::checked(t)))); });
}

KAVRO_EXPORT Out* u8_padleft(const char* s, const char* fill, const ISC_LONG* width) {
    return udf(s, fill, width, u8::padleft);
}

KAVRO_EXPORT Out* u8_r_padleft(const char* s, const ISC_LONG* width, const char* fill) {
    return u8_padleft(s, fill, width);
}

KAVRO_EXPORT Out* u8_padright(const char* s, const char* fill, const ISC_LONG* width) {
    return udf(s, fill, width, u8::padright);
}

KAVRO_EXPORT Out* u8_r_padright(const char* s, const ISC_LONG* width, const char* fill) {
    return u8_padright(s, fill, width);
}

KAVRO_EXPORT Out* u8_padcenter(const char* s, const char* fill, const ISC_LONG* width) {
    return udf(s, fill, width, u8::padcenter);
}

KAVRO_EXPORT Out* u8_linewrap(const char* s, const ISC_LONG* start, const ISC_LONG* width) {
    return udf(s, start, width, u8::linewrap);
}

KAVRO_EXPORT Out* u8_strofchar(const char* s, const ISC_LONG* n) {
    return udf(s, n, u8::strofchar);
}

KAVRO_EXPORT Out* u8_strrepeat(const char* s, const ISC_LONG* n) {
    return udf(s, n, u8::strrepeat);
}

// Only the text's NULL is NULL: with no character, or an empty one, the text comes back as is.
KAVRO_EXPORT Out* u8_repeattrim(const char* s, const char* c) {
    return kavro::udf_nullable(
        s, c,
        [](std::optional<std::string_view> t,
           std::optional<std::string_view> ch) -> std::optional<std::string> {
            if (!t)
                return std::nullopt;
            u8::checked(*t);
            if (!ch || u8::checked(*ch).empty())
                return std::string(*t);
            std::size_t e = 0;
            u8::next(*ch, e);
            return u8::repeattrim(*t, ch->substr(0, e));
        });
}
