// Searching, counting and comparing texts: positions of the first occurrence (0-based with -1,
// 1-based with 0, or NULL), counts without overlap, equality and byte order.
#include "strings/search.hpp"

#include "kavro/frame.hpp"
#include "strings/case_tables.hpp"

#include <bit>
#include <cstring>
#include <optional>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace kavro::str {
namespace {

// For each byte, the other byte that folds as it does (the other case of a letter), or the byte
// itself when there is none.
constexpr Table other_cases() {
    Table t = tables::identity();
    for (std::size_t a = 0; a < t.size(); ++a)
        for (std::size_t b = 0; b < t.size(); ++b)
            if (a != b && StringUpTab[a] == StringUpTab[b])
                t[a] = static_cast<unsigned char>(b);
    return t;
}
constexpr Table other_case = other_cases();

// The candidate test relies on two facts of the table: no more than two bytes fold alike, and
// the two differ in one bit (0x20, as a and A do). Then c folds as p does exactly when
// (c | d) == (p | d) with d = p ^ other_case[p]: one OR and one comparison per byte.
constexpr bool two_alike_one_bit_apart() {
    for (std::size_t a = 0; a < 256; ++a) {
        int alike = 0;
        for (std::size_t b = 0; b < 256; ++b)
            alike += StringUpTab[a] == StringUpTab[b] ? 1 : 0;
        const auto d = static_cast<unsigned>(a ^ other_case[a]);
        if (alike > 2 || (d & (d - 1)) != 0)
            return false;
    }
    return true;
}
static_assert(two_alike_one_bit_apart());

template <bool Fold>
unsigned char at(char c) {
    if constexpr (Fold)
        return fold(c);
    else
        return static_cast<unsigned char>(c);
}

// How many leading bytes of a and b agree, give or take a word: the result is n when all of them
// do, and otherwise at most the index of the first that differs.
std::size_t agreeing(const char* a, const char* b, std::size_t n) {
    std::size_t i = 0;
    for (; n - i >= 8; i += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y)
            return i;
    }
    for (; i < n; ++i)
        if (a[i] != b[i])
            return i;
    return n;
}

// Candidates come from memchr until they come densely (16 of them within 16 × 64 bytes); from
// then on the block-wise test is faster.
constexpr std::size_t sparse_gap = 64;
constexpr std::size_t memchr_window = 16;

} // namespace

Searcher::Searcher(std::string_view pattern, bool ignore_case)
    : pattern_(pattern), ignore_case_(ignore_case) {
    if (pattern_.empty())
        return;
    // The bytes that match p: p itself, and in a folded search the other case.
    auto matches = [&](char p) {
        const auto c = static_cast<unsigned char>(p);
        const unsigned char d = ignore_case_ ? static_cast<unsigned char>(c ^ other_case[c]) : 0;
        return Matches{static_cast<unsigned char>(c | d), d};
    };
    first_ = matches(pattern_.front());
    last_ = matches(pattern_.back());
}

std::size_t Searcher::find(std::string_view text, std::size_t from) const {
    if (from > text.size())
        return npos;
    if (pattern_.empty())
        return from;
    if (pattern_.size() > text.size() - from)
        return npos;
    return ignore_case_ ? find_candidates<true>(text, from) : find_candidates<false>(text, from);
}

template <bool Fold>
std::size_t Searcher::find_candidates(std::string_view text, std::size_t from) const {
    const char* t = text.data();
    const char* p = pattern_.data();
    const std::size_t m = pattern_.size();
    const std::size_t last = text.size() - m; // the last position an occurrence can begin at
    // Bytes compared in checks so far, against the bytes advanced plus a little slack.
    std::size_t spent = 0;
    const std::size_t slack = 4 * m + 256;
    // Whether the pattern occurs at a candidate, whose first and last bytes are known to match.
    auto occurs = [&](std::size_t i) {
        const std::size_t inner = m > 2 ? m - 2 : 0;
        std::size_t k = 0;
        if constexpr (Fold) {
            while (k < inner && fold(t[i + 1 + k]) == fold(p[1 + k]))
                ++k;
            spent += k + 1;
        } else {
            k = agreeing(t + i + 1, p + 1, inner);
            spent += k + 8;
        }
        return k == inner;
    };
    auto exhausted = [&](std::size_t i) { return spent > i - from + slack; };

    std::size_t i = from;
    if (first_.bit == 0) {
        // One byte to look for: where it is rare, memchr finds it faster than any test here.
        std::size_t hits = 0, window = i;
        while (i <= last) {
            const void* q = std::memchr(t + i, first_.value, last - i + 1);
            if (!q)
                return npos;
            i = static_cast<std::size_t>(static_cast<const char*>(q) - t);
            if (last_(static_cast<unsigned char>(t[i + m - 1])) && occurs(i))
                return i;
            if (exhausted(i))
                return find_linear<Fold>(text, i);
            ++i;
            if (++hits == memchr_window) {
                if (i - window < memchr_window * sparse_gap)
                    break;
                hits = 0;
                window = i;
            }
        }
    }
#ifdef __SSE2__
    // 32 positions at a time, in two halves of 16: a position holds a candidate when both its
    // byte and the one m - 1 further on match. The loads stay inside the text: the last one ends
    // at i + 31 + m - 1 <= last + m - 1 = text.size() - 1.
    const __m128i fv = _mm_set1_epi8(static_cast<char>(first_.value));
    const __m128i fd = _mm_set1_epi8(static_cast<char>(first_.bit));
    const __m128i lv = _mm_set1_epi8(static_cast<char>(last_.value));
    const __m128i ld = _mm_set1_epi8(static_cast<char>(last_.bit));
    auto half = [&](const char* at) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + m - 1));
        return _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(x, fd), fv),
                             _mm_cmpeq_epi8(_mm_or_si128(y, ld), lv));
    };
    for (; i <= last && last - i >= 31; i += 32) {
        const __m128i lo = half(t + i), hi = half(t + i + 16);
        if (_mm_movemask_epi8(_mm_or_si128(lo, hi)) == 0)
            continue;
        auto mask = static_cast<std::uint32_t>(_mm_movemask_epi8(lo)) |
                    static_cast<std::uint32_t>(_mm_movemask_epi8(hi)) << 16;
        for (; mask != 0; mask &= mask - 1) {
            const std::size_t c = i + static_cast<std::size_t>(std::countr_zero(mask));
            if (occurs(c))
                return c;
            if (exhausted(c))
                return find_linear<Fold>(text, c);
        }
    }
#endif
    for (; i <= last; ++i) {
        if (first_(static_cast<unsigned char>(t[i])) &&
            last_(static_cast<unsigned char>(t[i + m - 1]))) {
            if (occurs(i))
                return i;
            if (exhausted(i))
                return find_linear<Fold>(text, i);
        }
    }
    return npos;
}

template <bool Fold>
std::size_t Searcher::find_linear(std::string_view text, std::size_t from) const {
    const std::size_t m = pattern_.size();
    if (border_.empty()) {
        border_.assign(m, 0);
        std::size_t k = 0;
        for (std::size_t i = 1; i < m; ++i) {
            while (k > 0 && at<Fold>(pattern_[i]) != at<Fold>(pattern_[k]))
                k = border_[k - 1];
            if (at<Fold>(pattern_[i]) == at<Fold>(pattern_[k]))
                ++k;
            border_[i] = k;
        }
    }
    std::size_t k = 0; // characters of the pattern matched so far
    for (std::size_t i = from; i < text.size(); ++i) {
        const unsigned char c = at<Fold>(text[i]);
        while (k > 0 && c != at<Fold>(pattern_[k]))
            k = border_[k - 1];
        if (c == at<Fold>(pattern_[k]) && ++k == m)
            return i + 1 - m;
    }
    return npos;
}

std::size_t count(std::string_view text, const Searcher& pattern) {
    std::size_t n = 0;
    for (std::size_t p = pattern.find(text); p != Searcher::npos;
         p = pattern.find(text, p + pattern.size()))
        ++n;
    return n;
}

namespace {

// Positions and counts fit an INTEGER: the engine's texts are far shorter than 2^31 bytes.
std::optional<ISC_LONG> position(std::string_view text, std::string_view pattern) {
    const std::size_t p = Searcher(pattern, false).find(text);
    if (p == Searcher::npos)
        return std::nullopt;
    return static_cast<ISC_LONG>(p);
}

ISC_LONG substr(std::string_view text, std::string_view pattern) {
    return position(text, pattern).value_or(-1);
}

std::optional<ISC_LONG> stringcount(std::string_view text, std::string_view pattern) {
    if (text.empty() || pattern.empty())
        return std::nullopt;
    return static_cast<ISC_LONG>(count(text, Searcher(pattern, false)));
}

} // namespace
} // namespace kavro::str

namespace str = kavro::str;

KAVRO_EXPORT ISC_LONG* substr(const char* text, const char* pattern) {
    return kavro::udf(text, pattern, str::substr);
}

KAVRO_EXPORT ISC_LONG* substrnull(const char* text, const char* pattern) {
    return kavro::udf(text, pattern, str::position);
}

KAVRO_EXPORT ISC_LONG* strsub(const char* pattern, const char* text) {
    return kavro::udf(text, pattern, str::substr);
}

KAVRO_EXPORT ISC_LONG* strsubnull(const char* pattern, const char* text) {
    return kavro::udf(text, pattern, str::position);
}

KAVRO_EXPORT ISC_LONG* strpos(const char* pattern, const char* text) {
    return kavro::udf(text, pattern,
                      [](std::string_view t, std::string_view p) { return str::substr(t, p) + 1; });
}

KAVRO_EXPORT ISC_LONG* stringcount(const char* text, const char* pattern) {
    return kavro::udf(text, pattern, str::stringcount);
}

KAVRO_EXPORT ISC_LONG* r_stringcount(const char* pattern, const char* text) {
    return kavro::udf(text, pattern, str::stringcount);
}

KAVRO_EXPORT ISC_LONG* equalstring(const char* a, const char* b) {
    return kavro::udf(a, b, [](std::string_view x, std::string_view y) { return x == y ? 1 : 0; });
}

// Bytes compare as unsigned values, as strcmp does; only the sign is promised.
KAVRO_EXPORT ISC_LONG* r_strcmp(const char* a, const char* b) {
    return kavro::udf(a, b, [](std::string_view x, std::string_view y) {
        const int c = x.compare(y);
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    });
}
