// The outline of a text: white space trimmed, filled to a width, cut into lines, repeated, and
// runs of one character collapsed.
//
// Widths and counts come from SQL as any INTEGER; results are bounded one byte beyond the
// engine's longest text (see bounded), so a width of INT_MAX costs 32 KB, not 2 GB, and still
// fails in the engine as a truncation.
#include "kavro/copy.hpp"
#include "kavro/frame.hpp"
#include "strings/text.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace kavro::str {

// `n` characters of the fill laid down cyclically into out, beginning with its character at
// `phase`. By block copies: one period is written, then what is already written is copied
// behind itself, doubling each time, so a gap of 32 KB takes a few dozen copies instead of
// 32768 single characters. What is written is periodic with the fill's length and every copy
// starts at a multiple of it, so each copy continues the cycle where the last one stopped.
void fill_cyclic(char* out, std::string_view fill, std::size_t phase, std::size_t n) {
    const std::size_t f = fill.size();
    const std::size_t first = std::min(n, f);
    phase %= f;
    const std::size_t head = std::min(first, f - phase);
    copy_bytes(out, fill.data() + phase, head);
    copy_bytes(out + head, fill.data(), first - head);
    for (std::size_t have = first; have < n;) {
        const std::size_t k = std::min(have, n - have);
        copy_bytes(out + have, out, k); // the two ranges never overlap: k <= have
        have += k;
    }
}

namespace {

std::string_view ltrim(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && is_space(s[i]))
        ++i;
    return s.substr(i);
}

std::string_view rtrim(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && is_space(s[n - 1]))
        --n;
    return s.substr(0, n);
}

// An empty fill cannot fill a gap: the text comes back as it is, as the engine's LPAD does.
auto padleft(std::string_view s, std::string_view fill, ISC_LONG width) {
    const std::size_t n = std::max(s.size(), bounded(width));
    const std::size_t gap = fill.empty() ? 0 : n - s.size();
    return built(s.size() + gap, [=](char* out) {
        // Aligned at the text: the gap's last position holds the fill's last character.
        if (gap > 0)
            fill_cyclic(out, fill, fill.size() - gap % fill.size(), gap);
        copy_bytes(out + gap, s.data(), s.size());
    });
}

auto padright(std::string_view s, std::string_view fill, ISC_LONG width) {
    const std::size_t n = std::max(s.size(), bounded(width));
    const std::size_t gap = fill.empty() ? 0 : n - s.size();
    return built(s.size() + gap, [=](char* out) {
        copy_bytes(out, s.data(), s.size());
        if (gap > 0)
            fill_cyclic(out + s.size(), fill, 0, gap);
    });
}

// An odd surplus character goes to the left; each gap starts from the fill's first character.
auto padcenter(std::string_view s, std::string_view fill, ISC_LONG width) {
    const std::size_t n = bounded(width);
    const std::size_t d = n <= s.size() || fill.empty() ? 0 : n - s.size();
    const std::size_t left = (d + 1) / 2, right = d / 2;
    return built(s.size() + d, [=](char* out) {
        if (left > 0)
            fill_cyclic(out, fill, 0, left);
        copy_bytes(out + left, s.data(), s.size());
        // Both gaps start from the fill's first character and the right one is no longer: it is
        // the left one's beginning.
        copy_bytes(out + left + s.size(), out, right);
    });
}

// The next line from start, of at most width characters, broken after the last white space that
// fits. A start before the text counts as its beginning and one beyond it gives the empty text;
// a negative width gives the empty text, as 0 does.
std::string linewrap(std::string_view s, ISC_LONG start, ISC_LONG width) {
    const auto b = static_cast<std::size_t>(std::clamp<std::int64_t>(start, 0, s.size()));
    const std::string_view rest = s.substr(b);
    const auto w = static_cast<std::size_t>(std::max<ISC_LONG>(width, 0));
    if (rest.size() <= w)
        return std::string(rest);
    // The character at start itself is no break point: a line holds at least one character.
    for (std::size_t k = w; k-- > 1;)
        if (is_space(rest[k]))
            return std::string(rest.substr(0, k + 1));
    return std::string(rest.substr(0, w));
}

auto strofchar(std::string_view s, ISC_LONG n) {
    const std::size_t total = s.empty() ? 0 : bounded(n);
    return built(total, [=](char* out) {
        if (total > 0)
            std::memset(out, s[0], total);
    });
}

auto strrepeat(std::string_view s, ISC_LONG n) {
    const std::size_t total =
        s.empty() || n <= 0
            ? 0
            : bounded(static_cast<std::int64_t>(std::min<std::size_t>(s.size(), result_limit)) * n);
    return built(total, [=](char* out) {
        if (total > 0)
            fill_cyclic(out, s, 0, total);
    });
}

// Every run of c becomes one c; other characters, runs of them included, stay.
std::string repeattrim(std::string_view s, char c) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] != c || i == 0 || s[i - 1] != c)
            out += s[i];
    return out;
}

} // namespace
} // namespace kavro::str

namespace str = kavro::str;

KAVRO_EXPORT kavro::cstring<32767>* ltrim(const char* s) {
    return kavro::udf(s, [](std::string_view t) { return std::string(str::ltrim(t)); });
}

KAVRO_EXPORT kavro::cstring<32767>* rtrim(const char* s) {
    return kavro::udf(s, [](std::string_view t) { return std::string(str::rtrim(t)); });
}

KAVRO_EXPORT kavro::cstring<32767>* lrtrim(const char* s) {
    return kavro::udf(s, [](std::string_view t) { return std::string(str::rtrim(str::ltrim(t))); });
}

KAVRO_EXPORT kavro::cstring<32767>* padleft(const char* s, const char* fill,
                                            const ISC_LONG* width) {
    return kavro::udf(s, fill, width, str::padleft);
}

KAVRO_EXPORT kavro::cstring<32767>* r_padleft(const char* s, const ISC_LONG* width,
                                              const char* fill) {
    return padleft(s, fill, width);
}

KAVRO_EXPORT kavro::cstring<32767>* padright(const char* s, const char* fill,
                                             const ISC_LONG* width) {
    return kavro::udf(s, fill, width, str::padright);
}

KAVRO_EXPORT kavro::cstring<32767>* r_padright(const char* s, const ISC_LONG* width,
                                               const char* fill) {
    return padright(s, fill, width);
}

KAVRO_EXPORT kavro::cstring<32767>* padcenter(const char* s, const char* fill,
                                              const ISC_LONG* width) {
    return kavro::udf(s, fill, width, str::padcenter);
}

KAVRO_EXPORT kavro::cstring<32767>* linewrap(const char* s, const ISC_LONG* start,
                                             const ISC_LONG* width) {
    return kavro::udf(s, start, width, str::linewrap);
}

KAVRO_EXPORT kavro::cstring<32767>* strofchar(const char* s, const ISC_LONG* n) {
    return kavro::udf(s, n, str::strofchar);
}

KAVRO_EXPORT kavro::cstring<32767>* space(const ISC_LONG* n) {
    return strofchar(" ", n);
}

KAVRO_EXPORT kavro::cstring<32767>* strrepeat(const char* s, const ISC_LONG* n) {
    return kavro::udf(s, n, str::strrepeat);
}

// Only the text's NULL is NULL: with no character, or an empty one, the text comes back as is.
KAVRO_EXPORT kavro::cstring<32767>* repeattrim(const char* s, const char* c) {
    return kavro::udf_nullable(
        s, c,
        [](std::optional<std::string_view> t,
           std::optional<std::string_view> ch) -> std::optional<std::string> {
            if (!t)
                return std::nullopt;
            if (!ch || ch->empty())
                return std::string(*t);
            return str::repeattrim(*t, (*ch)[0]);
        });
}
