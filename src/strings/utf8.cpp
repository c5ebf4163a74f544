// The UTF-8 core: validation and code points by hand (they are the encoding, not a table), every
// Unicode property and mapping through ICU.
#include "strings/utf8.hpp"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>

#include <cstring>

namespace kavro::u8 {

std::size_t valid_prefix(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        // ASCII eight bytes at a time: most texts are mostly ASCII.
        while (i + 8 <= n) {
            std::uint64_t w;
            std::memcpy(&w, p + i, 8);
            if (w & 0x8080808080808080ull)
                break;
            i += 8;
        }
        if (i >= n)
            break;
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        // The well-formed sequences of Unicode's table 3-7: no overlong form, no surrogate,
        // nothing beyond U+10FFFF.
        std::size_t more;
        unsigned char lo = 0x80, hi = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            more = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2;
            if (b == 0xE0)
                lo = 0xA0;
            else if (b == 0xED)
                hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3;
            if (b == 0xF0)
                lo = 0x90;
            else if (b == 0xF4)
                hi = 0x8F;
        } else {
            return i;
        }
        if (n - i <= more)
            return i;
        if (p[i + 1] < lo || p[i + 1] > hi)
            return i;
        for (std::size_t k = 2; k <= more; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return i;
        i += more + 1;
    }
    return n;
}

void refuse_invalid() {
    throw Refused{"the text is not valid UTF-8"};
}

std::size_t count(std::string_view s) {
    // Eight bytes at a time: a byte that is no continuation byte (10xxxxxx) begins a character.
    std::size_t n = 0, i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        const std::uint64_t continuation = w & ~(w << 1) & 0x8080808080808080ull;
        n += 8 - static_cast<std::size_t>(__builtin_popcountll(continuation));
    }
    for (; i < s.size(); ++i)
        n += is_lead(s[i]);
    return n;
}

std::size_t offset(std::string_view s, std::size_t k) {
    std::size_t i = 0;
    for (; i < s.size(); ++i)
        if (is_lead(s[i]) && k-- == 0)
            return i;
    return s.size();
}

std::size_t put(char* buf, char32_t c) {
    if (c < 0x80) {
        buf[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        buf[0] = static_cast<char>(0xC0 | (c >> 6));
        buf[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        buf[0] = static_cast<char>(0xE0 | (c >> 12));
        buf[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        buf[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    buf[0] = static_cast<char>(0xF0 | (c >> 18));
    buf[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    buf[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    buf[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

void append(std::string& out, char32_t c) {
    char buf[4];
    out.append(buf, put(buf, c));
}

namespace {
UChar32 icu(char32_t c) {
    return static_cast<UChar32>(c);
}
char32_t back(UChar32 c) {
    return static_cast<char32_t>(c);
}
} // namespace

char32_t upper_beyond_ascii(char32_t c) {
    return back(u_toupper(icu(c)));
}

char32_t lower_beyond_ascii(char32_t c) {
    return back(u_tolower(icu(c)));
}

char32_t to_title(char32_t c) {
    if (c < 0x80)
        return to_upper(c);
    return back(u_totitle(icu(c)));
}

char32_t fold(char32_t c) {
    if (c < 0x80)
        return to_lower(c);
    return back(u_foldCase(icu(c), U_FOLD_CASE_DEFAULT));
}

bool is_space(char32_t c) {
    if (c < 0x80)
        return c == ' ' || (c >= '\t' && c <= '\r');
    return u_isWhitespace(icu(c));
}

bool is_alnum(char32_t c) {
    if (c < 0x80)
        return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
    return u_isalnum(icu(c));
}

bool is_letter(char32_t c) {
    if (c < 0x80)
        return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
    return u_isalpha(icu(c));
}

bool is_mark(char32_t c) {
    if (c < 0x300)
        return false;
    return (U_GET_GC_MASK(icu(c)) & U_GC_M_MASK) != 0;
}

namespace {
const UNormalizer2* nfd() {
    static const UNormalizer2* n = [] {
        UErrorCode e = U_ZERO_ERROR;
        const UNormalizer2* p = unorm2_getNFDInstance(&e);
        return U_SUCCESS(e) ? p : nullptr;
    }();
    return n;
}
} // namespace

Cluster next_cluster(std::string_view s, std::size_t& i) {
    // An ASCII character that no other character follows is a cluster of its own: most are.
    if (static_cast<unsigned char>(s[i]) < 0x80 &&
        (i + 1 == s.size() || static_cast<unsigned char>(s[i + 1]) < 0x80)) {
        const Cluster a{static_cast<unsigned char>(s[i]), false, i, i + 1};
        ++i;
        return a;
    }
    Cluster c{0, false, i, i};
    const char32_t first = next(s, i);
    c.base = first;
    bool only_marks = true, any_mark = false;
    if (first >= 0xC0) {
        UChar d[32];
        UErrorCode e = U_ZERO_ERROR;
        const UNormalizer2* n = nfd();
        const int32_t len = n ? unorm2_getDecomposition(n, icu(first), d, 32, &e) : 0;
        if (U_SUCCESS(e) && len > 0) {
            int32_t k = 0;
            UChar32 b;
            U16_NEXT(d, k, len, b);
            c.base = back(b);
            while (k < len) {
                UChar32 m;
                U16_NEXT(d, k, len, m);
                if (is_mark(back(m)))
                    any_mark = true;
                else
                    only_marks = false;
            }
        }
    }
    while (i < s.size()) {
        std::size_t j = i;
        if (!is_mark(next(s, j)))
            break;
        any_mark = true;
        i = j;
    }
    c.marked = only_marks && any_mark;
    c.end = i;
    return c;
}

char32_t composed(char32_t base, char32_t mark) {
    static const UNormalizer2* nfc = [] {
        UErrorCode e = U_ZERO_ERROR;
        const UNormalizer2* p = unorm2_getNFCInstance(&e);
        return U_SUCCESS(e) ? p : nullptr;
    }();
    if (!nfc)
        return 0;
    const UChar32 c = unorm2_composePair(nfc, icu(base), icu(mark));
    return c < 0 ? 0 : back(c);
}

Folded folded(std::string_view s) {
    Folded f;
    f.text.reserve(s.size());
    f.origin.reserve(s.size() + 1);
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t at = i;
        const std::size_t before = f.text.size();
        append(f.text, fold(next(s, i)));
        for (std::size_t k = before; k < f.text.size(); ++k)
            f.origin.push_back(static_cast<std::uint32_t>(at));
    }
    f.origin.push_back(static_cast<std::uint32_t>(s.size()));
    return f;
}

std::string fold_text(std::string_view s) {
    return map(s, fold);
}

std::string upper(std::string_view s) {
    return map(s, to_upper);
}

std::string lower(std::string_view s) {
    return map(s, to_lower);
}

std::string bounded(std::string s) {
    if (s.size() <= text_chars || count(s) <= text_chars)
        return s;
    // One character over the declaration fails the call as too long, in both front ends; it must
    // also fit in one byte over the declared room (a 4-byte character would not), or the frame
    // would cut the result inside a sequence. So 8,191 characters and then the next one if it
    // fits, else an ASCII stand-in: either way the result is refused and never read.
    const std::size_t keep = offset(s, text_chars);
    const std::size_t next_end = offset(s, text_chars + 1);
    if (next_end <= text_bytes + 1) {
        s.resize(next_end);
    } else {
        s.resize(keep);
        s += '.';
    }
    return s;
}

} // namespace kavro::u8
