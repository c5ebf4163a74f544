// Searching, counting and comparing texts: positions of the first occurrence (0-based with -1,
// 1-based with 0, or NULL), counts without overlap, equality and byte order.
#include "strings/search.hpp"

#include "kavro/frame.hpp"
#include "strings/case_tables.hpp"

#include <optional>

namespace kavro::str {

Searcher::Searcher(std::string_view pattern, bool ignore_case)
    : pattern_(pattern), ignore_case_(ignore_case), border_(pattern.size(), 0) {
    std::uint32_t k = 0;
    for (std::size_t i = 1; i < pattern_.size(); ++i) {
        while (k > 0 && at(pattern_[i]) != at(pattern_[k]))
            k = border_[k - 1];
        if (at(pattern_[i]) == at(pattern_[k]))
            ++k;
        border_[i] = k;
    }
}

unsigned char Searcher::at(char c) const {
    return ignore_case_ ? fold(c) : static_cast<unsigned char>(c);
}

std::size_t Searcher::find(std::string_view text, std::size_t from) const {
    const std::size_t m = pattern_.size();
    if (from > text.size())
        return npos;
    if (m == 0)
        return from;
    std::size_t k = 0; // characters of the pattern matched so far
    for (std::size_t i = from; i < text.size(); ++i) {
        while (k > 0 && at(text[i]) != at(pattern_[k]))
            k = border_[k - 1];
        if (at(text[i]) == at(pattern_[k]) && ++k == m)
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
