// The UTF-8 set's searching, counting, comparing and replacing, and its words, lists and quoted
// text: the Windows-1252 rules read in code points (utf8.hpp).
//
// Exact matching is the twins' byte search unchanged: in valid UTF-8 a valid pattern can only
// match at sequence boundaries, so only the positions it answers are turned into characters.
// Case-insensitive matching searches the simple case folds of both texts and maps what it finds
// back into the original text.
#include "kavro/frame.hpp"
#include "strings/replace.hpp"
#include "strings/search.hpp"
#include "strings/utf8.hpp"
#include "strings/words.hpp"

#include <algorithm>
#include <cstdint>

namespace kavro::u8 {
namespace {

using Out = cstring<text_bytes>;

std::optional<ISC_LONG> position(std::string_view text, std::string_view pattern) {
    checked(text);
    checked(pattern);
    const std::size_t p = str::Searcher(pattern, false).find(text);
    if (p == str::Searcher::npos)
        return std::nullopt;
    return static_cast<ISC_LONG>(chars_before(text, p));
}

ISC_LONG substr(std::string_view text, std::string_view pattern) {
    return position(text, pattern).value_or(-1);
}

std::optional<ISC_LONG> stringcount(std::string_view text, std::string_view pattern) {
    checked(text);
    checked(pattern);
    if (text.empty() || pattern.empty())
        return std::nullopt;
    return static_cast<ISC_LONG>(str::count(text, str::Searcher(pattern, false)));
}

// The replaced text, built from the pieces of the twins' engine, at most one character beyond the
// longest text. With case folded, the folds are searched and the original text is cut where
// their occurrences lie.
std::string replaced(std::string_view text, std::string_view search, std::string_view replacement,
                     bool all, bool ignore_case) {
    checked(text);
    checked(search);
    checked(replacement);
    std::string out;
    std::size_t chars = 0;
    auto take = [&](std::string_view piece) {
        const std::size_t n = count(piece);
        if (chars + n > text_chars) {
            out.append(piece.substr(0, offset(piece, text_chars + 1 - chars)));
            return false;
        }
        out.append(piece);
        chars += n;
        return true;
    };
    if (!ignore_case || search.empty()) {
        str::for_each_piece(text, search, replacement, {all, false, std::string::npos}, take);
        return bounded(std::move(out));
    }
    const Folded t = folded(text);
    const std::string p = fold_text(search);
    const str::Searcher searcher(p, false);
    std::size_t from = 0; // in the folded text
    for (std::size_t hit = searcher.find(t.text); hit != str::Searcher::npos;
         hit = all ? searcher.find(t.text, from) : str::Searcher::npos) {
        if (!take(text.substr(t.origin[from], t.origin[hit] - t.origin[from])) ||
            !take(replacement))
            return out;
        from = hit + p.size();
    }
    take(text.substr(t.origin[from]));
    return out;
}

// ---- words and lists ----

ISC_LONG word_count(std::string_view text) {
    checked(text);
    ISC_LONG n = 0;
    bool in_word = false;
    for (std::size_t i = 0; i < text.size();) {
        const bool space = is_space(next(text, i));
        n += !space && !in_word;
        in_word = !space;
    }
    return n;
}

// The delimiters as whole code points.
bool is_delimiter(std::string_view delimiters, std::string_view ch) {
    for (std::size_t i = 0; i < delimiters.size();) {
        const std::size_t at = i;
        next(delimiters, i);
        if (delimiters.substr(at, i - at) == ch)
            return true;
    }
    return false;
}

ISC_LONG delimited_count(std::string_view text, std::string_view delimiters, bool fields) {
    checked(text);
    checked(delimiters);
    ISC_LONG words = 0, n_fields = 1;
    bool after_delimiter = true;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        next(text, i);
        if (is_delimiter(delimiters, text.substr(at, i - at))) {
            ++n_fields;
            after_delimiter = true;
        } else {
            words += after_delimiter;
            after_delimiter = false;
        }
    }
    return fields ? n_fields : words;
}

std::string delimited_item(std::string_view text, ISC_LONG n, std::string_view delimiters,
                           bool fields) {
    checked(text);
    checked(delimiters);
    if (n <= 0)
        return {};
    ISC_LONG k = 0;
    std::size_t begin = 0;
    bool in_item = fields; // a field begins at the very start
    if (fields)
        k = 1;
    for (std::size_t i = 0; i <= text.size();) {
        const std::size_t at = i;
        const bool end = i == text.size();
        bool delim = false;
        if (!end) {
            next(text, i);
            delim = is_delimiter(delimiters, text.substr(at, i - at));
        }
        if (end || delim) {
            if (in_item && k == n)
                return std::string(text.substr(begin, at - begin));
            if (end)
                break;
            if (fields) {
                ++k;
                begin = i;
                in_item = true;
            } else {
                in_item = false;
            }
        } else if (!in_item) {
            ++k;
            begin = at;
            in_item = true;
        }
    }
    return {};
}

std::optional<std::string> word_at(std::string_view text, ISC_LONG position) {
    checked(text);
    if (position < 0 || static_cast<std::size_t>(position) >= count(text))
        return std::nullopt;
    const auto p =
        str::word_at(text, static_cast<ISC_LONG>(offset(text, static_cast<std::size_t>(position))));
    return p ? std::optional<std::string>(*p) : std::nullopt;
}

// Where the next word begins: a letter or digit of any script, or an apostrophe behind a
// character that is not white space; in characters, -1 when there is none.
ISC_LONG word_index(std::string_view text, ISC_LONG start) {
    checked(text);
    const std::size_t from = start < 0 ? 0 : static_cast<std::size_t>(start);
    std::size_t i = offset(text, from);
    std::size_t k = from;
    char32_t before = U' ';
    if (i > 0 && i < text.size()) {
        std::size_t j = i;
        before = previous(text, j);
    }
    for (; i < text.size(); ++k) {
        const char32_t c = next(text, i);
        if (is_alnum(c))
            return static_cast<ISC_LONG>(k);
        if (c == U'\'' && k > from && !is_space(before))
            return static_cast<ISC_LONG>(k);
        before = c;
    }
    return -1;
}

// At most this many characters between the quotes: the form is at most the longest UTF8 text.
constexpr std::size_t excel_max_inner = text_chars - 2;

std::string excel_quoted(std::string_view text) {
    checked(text);
    std::string out = "\"";
    std::size_t inner = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        const char32_t c = next(text, i);
        if (c == U'\r')
            continue;
        const std::size_t width = c == U'"' ? 2 : 1;
        if (inner + width > excel_max_inner)
            break;
        if (c == U'"')
            out += '"';
        out.append(text.substr(at, i - at));
        inner += width;
    }
    out += '"';
    return out;
}

std::string email_domain(std::string_view address) {
    checked(address);
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos)
        return {};
    std::string_view domain = address.substr(at + 1);
    std::size_t n = domain.size();
    while (n > 0) {
        std::size_t j = n;
        if (!is_space(previous(domain, j)))
            break;
        n = j;
    }
    return std::string(domain.substr(0, n));
}

std::optional<std::string> owned(std::optional<std::string_view> s) {
    return s ? std::optional<std::string>(*s) : std::nullopt;
}

} // namespace
} // namespace kavro::u8

namespace u8 = kavro::u8;
using kavro::udf;
using u8::Out;

KAVRO_EXPORT ISC_LONG* u8_substr(const char* text, const char* pattern) {
    return udf(text, pattern, u8::substr);
}

KAVRO_EXPORT ISC_LONG* u8_substrnull(const char* text, const char* pattern) {
    return udf(text, pattern, u8::position);
}

KAVRO_EXPORT ISC_LONG* u8_strsub(const char* pattern, const char* text) {
    return u8_substr(text, pattern);
}

KAVRO_EXPORT ISC_LONG* u8_strsubnull(const char* pattern, const char* text) {
    return u8_substrnull(text, pattern);
}

KAVRO_EXPORT ISC_LONG* u8_strpos(const char* pattern, const char* text) {
    return udf(text, pattern,
               [](std::string_view t, std::string_view p) { return u8::substr(t, p) + 1; });
}

KAVRO_EXPORT ISC_LONG* u8_stringcount(const char* text, const char* pattern) {
    return udf(text, pattern, u8::stringcount);
}

KAVRO_EXPORT ISC_LONG* u8_r_stringcount(const char* pattern, const char* text) {
    return u8_stringcount(text, pattern);
}

KAVRO_EXPORT ISC_LONG* u8_equalstring(const char* a, const char* b) {
    return udf(a, b, [](std::string_view x, std::string_view y) {
        return static_cast<ISC_LONG>(u8::checked(x) == u8::checked(y));
    });
}

// Bytes compared as unsigned: in UTF-8 that is the order of the code points.
KAVRO_EXPORT ISC_LONG* u8_r_strcmp(const char* a, const char* b) {
    return udf(a, b, [](std::string_view x, std::string_view y) {
        const int c = u8::checked(x).compare(u8::checked(y));
        return static_cast<ISC_LONG>(c < 0 ? -1 : c > 0 ? 1 : 0);
    });
}

// An empty search text replaces nothing, as the twin's.
KAVRO_EXPORT Out* u8_replace(const char* text, const char* search, const char* replacement) {
    return udf(text, search, replacement,
               [](std::string_view t, std::string_view s, std::string_view r) {
                   return u8::replaced(t, s, r, true, false);
               });
}

// An empty search text gives the empty text, as the twin's.
KAVRO_EXPORT Out* u8_replacestring(const char* text, const char* search, const char* replacement,
                                   const ISC_LONG* all, const ISC_LONG* ignorecase) {
    return udf(
        text, search, replacement, all, ignorecase,
        [](std::string_view t, std::string_view s, std::string_view r, ISC_LONG a, ISC_LONG i) {
            u8::checked(t);
            if (u8::checked(s).empty())
                return std::string();
            return u8::replaced(t, s, r, a != 0, i != 0);
        });
}

KAVRO_EXPORT ISC_LONG* u8_wordcount(const char* text) {
    return udf(text, u8::word_count);
}

KAVRO_EXPORT ISC_LONG* u8_r_wordcount(const char* text, const char* delimiters,
                                      const ISC_LONG* mode) {
    return udf(text, delimiters, mode, [](std::string_view t, std::string_view d, ISC_LONG m) {
        return u8::delimited_count(t, d, m != 0);
    });
}

KAVRO_EXPORT Out* u8_wordnum(const char* text, const ISC_LONG* n, const char* delimiters,
                             const ISC_LONG* mode) {
    return udf(text, n, delimiters, mode,
               [](std::string_view t, ISC_LONG k, std::string_view d, ISC_LONG m) {
                   return u8::delimited_item(t, k, d, m != 0);
               });
}

KAVRO_EXPORT Out* u8_findword(const char* text, const ISC_LONG* position) {
    return udf(text, position, u8::word_at);
}

// Blanks only separate these words: the twin's rule works on UTF-8 as it is.
KAVRO_EXPORT Out* u8_findnthword(const char* text, const ISC_LONG* n) {
    return udf(text, n, [](std::string_view t, ISC_LONG k) {
        return u8::owned(kavro::str::nth_word(u8::checked(t), k));
    });
}

KAVRO_EXPORT ISC_LONG* u8_findwordindex(const char* text, const ISC_LONG* start) {
    return udf(text, start, u8::word_index);
}

KAVRO_EXPORT ISC_LONG* u8_findwordindexnull(const char* text, const ISC_LONG* start) {
    return udf(text, start, [](std::string_view t, ISC_LONG s) -> std::optional<ISC_LONG> {
        const ISC_LONG i = u8::word_index(t, s);
        return i < 0 ? std::nullopt : std::optional<ISC_LONG>(i);
    });
}

KAVRO_EXPORT Out* u8_stringlistitem(const char* list, const char* name) {
    return udf(list, name, [](std::string_view l, std::string_view n) {
        return u8::owned(kavro::str::list_item(u8::checked(l), u8::checked(n)));
    });
}

KAVRO_EXPORT Out* u8_excelstring(const char* text) {
    return udf(text, u8::excel_quoted);
}

KAVRO_EXPORT Out* u8_domainfromemail(const char* address) {
    return udf(address, u8::email_domain);
}
