// Texts as sequences of words and fields: counting, picking the n-th, finding where the next one
// begins, items of a quoted name=value list, the domain of an e-mail address, and the quoted
// form of a text for a spreadsheet's comma-separated file.
//
// Each function has its own idea of a separator (white space, the blank alone, a caller's
// delimiter set); they are kept apart on purpose, since stored results depend on them.
#include "strings/words.hpp"
#include "strings/search.hpp"
#include "strings/text.hpp"

#include <algorithm>
#include <cstdlib>

namespace kavro::str {
namespace {

bool is_ascii_alnum(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

} // namespace

ISC_LONG word_count(std::string_view text) {
    ISC_LONG words = 0;
    bool after_space = true;
    for (const char c : text) {
        const bool space = is_space(c);
        if (!space && after_space)
            ++words;
        after_space = space;
    }
    return words;
}

ISC_LONG delimited_count(std::string_view text, std::string_view delimiters, bool fields) {
    const ByteSet delimiter(delimiters);
    ISC_LONG words = 0, field_count = 1;
    bool after_delimiter = true;
    for (const char c : text) {
        const bool d = delimiter.contains(c);
        if (d)
            ++field_count;
        else if (after_delimiter)
            ++words;
        after_delimiter = d;
    }
    return fields ? field_count : words;
}

// An empty result is still a view into the text, never a view without data.
std::string_view delimited_item(std::string_view text, ISC_LONG n, std::string_view delimiters,
                                bool fields) {
    const ByteSet delimiter(delimiters);
    if (n <= 0)
        return text.substr(0, 0);
    std::size_t i = 0;
    ISC_LONG k = 1;
    if (fields) {
        // Field k + 1 begins directly behind the k-th delimiter.
        for (; k < n && i < text.size(); ++i)
            if (delimiter.contains(text[i]))
                ++k;
        if (k < n)
            return text.substr(0, 0);
    } else {
        // Word k is the k-th run of characters that are not delimiters.
        for (;;) {
            while (i < text.size() && delimiter.contains(text[i]))
                ++i;
            if (i == text.size())
                return text.substr(0, 0);
            if (k == n)
                break;
            while (i < text.size() && !delimiter.contains(text[i]))
                ++i;
            ++k;
        }
    }
    std::size_t end = i;
    while (end < text.size() && !delimiter.contains(text[end]))
        ++end;
    return text.substr(i, end - i);
}

namespace {

// The run of characters up to the next blank, from i on.
std::string_view run_from(std::string_view text, std::size_t i) {
    const std::size_t end = std::min(text.find(' ', i), text.size());
    return text.substr(i, end - i);
}

std::size_t skip_blanks(std::string_view text, std::size_t i) {
    while (i < text.size() && text[i] == ' ')
        ++i;
    return i;
}

} // namespace

std::optional<std::string_view> word_at(std::string_view text, ISC_LONG position) {
    if (position < 0 || static_cast<std::size_t>(position) >= text.size())
        return std::nullopt;
    return run_from(text, skip_blanks(text, static_cast<std::size_t>(position)));
}

std::optional<std::string_view> nth_word(std::string_view text, ISC_LONG n) {
    if (text.empty())
        return std::nullopt;
    if (n < 0) {
        // The first word only when the text begins with it.
        const std::string_view first = run_from(text, 0);
        return first.empty() ? std::nullopt : std::optional(first);
    }
    std::size_t i = skip_blanks(text, 0);
    for (ISC_LONG k = 0; k < n && i < text.size(); ++k)
        i = skip_blanks(text, i + run_from(text, i).size());
    if (i == text.size())
        return std::nullopt;
    return run_from(text, i);
}

ISC_LONG word_index(std::string_view text, ISC_LONG start) {
    // A negative start scans from the beginning, as a start of 0 does.
    const std::size_t from = start < 0 ? 0 : static_cast<std::size_t>(start);
    for (std::size_t i = from; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (is_ascii_alnum(c))
            return static_cast<ISC_LONG>(i);
        if (c == '\'' && i > from && !is_space(text[i - 1]))
            return static_cast<ISC_LONG>(i);
    }
    return -1;
}

std::optional<std::string_view> list_item(std::string_view list, std::string_view name) {
    std::string key = "\"";
    key.append(name).append("=");
    const std::size_t hit = Searcher(key, false).find(list);
    if (hit == Searcher::npos)
        return std::nullopt;
    const std::size_t from = hit + 1; // behind the opening quotation mark
    const std::size_t end = std::min(list.find('"', from), list.size());
    return list.substr(from, end - from);
}

std::string_view email_domain(std::string_view address) {
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos)
        return {};
    std::string_view domain = address.substr(at + 1);
    while (!domain.empty() && is_space(domain.back()))
        domain.remove_suffix(1);
    return domain;
}

std::string excel_quoted(std::string_view text) {
    std::string out = "\"";
    std::size_t inner = 0;
    for (const char c : text) {
        if (c == '\r')
            continue;
        const std::size_t width = c == '"' ? 2 : 1;
        if (inner + width > excel_max_inner)
            break;
        out.append(width, c);
        inner += width;
    }
    out += '"';
    return out;
}

} // namespace kavro::str

using namespace kavro;

KAVRO_EXPORT char* intern_excelstring(const char* text, int engine_buffer) {
    if (!text)
        return nullptr;
    try {
        const std::string form = str::excel_quoted(text);
        if (engine_buffer)
            return box_text(form);
        auto* p = static_cast<char*>(std::malloc(form.size() + 1));
        if (p)
            std::memcpy(p, form.c_str(), form.size() + 1);
        return p;
    } catch (...) { // no memory for the working copy: nothing may escape into the engine
        return nullptr;
    }
}

KAVRO_EXPORT kavro::cstring<31999>* excelstring(const char* text) {
    return kavro::TextOut(intern_excelstring(text, 1));
}

namespace {

std::optional<std::string> owned(std::optional<std::string_view> s) {
    return s ? std::optional<std::string>(*s) : std::nullopt;
}

} // namespace

KAVRO_EXPORT ISC_LONG* wordcount(const char* text) {
    return udf(text, str::word_count);
}

KAVRO_EXPORT ISC_LONG* r_wordcount(const char* text, const char* delimiters, const ISC_LONG* mode) {
    return udf(text, delimiters, mode, [](std::string_view t, std::string_view d, ISC_LONG m) {
        return str::delimited_count(t, d, m != 0);
    });
}

KAVRO_EXPORT kavro::cstring<32767>* wordnum(const char* text, const ISC_LONG* n,
                                            const char* delimiters, const ISC_LONG* mode) {
    return udf(text, n, delimiters, mode,
               [](std::string_view t, ISC_LONG n, std::string_view d, ISC_LONG m) {
                   return box_text(str::delimited_item(t, n, d, m != 0), t.size() + 1);
               });
}

KAVRO_EXPORT kavro::cstring<32767>* findword(const char* text, const ISC_LONG* position) {
    return udf(text, position,
               [](std::string_view t, ISC_LONG p) { return owned(str::word_at(t, p)); });
}

KAVRO_EXPORT kavro::cstring<32767>* findnthword(const char* text, const ISC_LONG* n) {
    return udf(text, n, [](std::string_view t, ISC_LONG n) { return owned(str::nth_word(t, n)); });
}

KAVRO_EXPORT ISC_LONG* findwordindex(const char* text, const ISC_LONG* start) {
    return udf(text, start, str::word_index);
}

KAVRO_EXPORT ISC_LONG* findwordindexnull(const char* text, const ISC_LONG* start) {
    return udf(text, start, [](std::string_view t, ISC_LONG s) -> std::optional<ISC_LONG> {
        const ISC_LONG i = str::word_index(t, s);
        return i < 0 ? std::nullopt : std::optional(i);
    });
}

KAVRO_EXPORT kavro::cstring<32767>* stringlistitem(const char* list, const char* name) {
    return udf(list, name,
               [](std::string_view l, std::string_view n) { return owned(str::list_item(l, n)); });
}

KAVRO_EXPORT kavro::cstring<32767>* domainfromemail(const char* address) {
    return udf(address, [](std::string_view a) { return std::string(str::email_domain(a)); });
}
