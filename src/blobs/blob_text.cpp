// Text functions over blobs: each reads the whole blob into its text form and works on that.
#include "blobs/blob_io.hpp"
#include "strings/search.hpp"
#include "strings/words.hpp"

#include <algorithm>
#include <cstdint>

using namespace kavro;
using blob::TextForm;

namespace {

// The piece of the text-form buffer from `start`, `count` bytes long, both clamped to the
// blob's total length; the piece ends at the first terminator within it. It is cut in place: the
// text-form buffer becomes the result, the one copy of the blob this needs. As every text result,
// it is cut one byte beyond the longest CSTRING, so that a longer piece fails the statement as
// too long instead of wrapping in the engine's 16-bit length.
char* piece(const blobcallback* b, std::int64_t start, std::int64_t count) {
    char* buf = intern_blobaspchar(const_cast<blobcallback*>(b), 1);
    if (!buf)
        return nullptr;
    const auto total = static_cast<std::int64_t>(blob::total_of(*b));
    start = std::clamp<std::int64_t>(start, 0, total);
    count =
        std::clamp<std::int64_t>(count, 0, std::min<std::int64_t>(total - start, longest_result));
    std::memmove(buf, buf + start, static_cast<std::size_t>(count));
    buf[count] = '\0';
    return buf;
}

// Line n (1-based) of a text whose lines end in CR LF: the byte in front of each line feed
// goes with it. An empty line has no such byte, so nothing is dropped there.
std::string_view line(std::string_view text, ISC_LONG n) {
    std::size_t begin = 0;
    for (ISC_LONG i = 1; i < n; ++i) {
        const std::size_t lf = text.find('\n', begin);
        if (lf == std::string_view::npos)
            return {};
        begin = lf + 1;
    }
    const std::size_t lf = text.find('\n', begin);
    if (lf == std::string_view::npos)
        return text.substr(begin);
    return text.substr(begin, lf > begin ? lf - 1 - begin : 0);
}

int line_count(std::string_view text) {
    const auto feeds = std::count(text.begin(), text.end(), '\n');
    const bool open_last = !text.empty() && text.back() != '\n';
    return static_cast<int>(feeds + (open_last ? 1 : 0));
}

int word_count(std::string_view text) {
    int words = 0;
    bool in_word = false;
    for (const char c : text) {
        const bool sep = c == ' ' || c == '\n' || c == '\t';
        words += (!sep && !in_word) ? 1 : 0;
        in_word = !sep;
    }
    return words;
}

} // namespace

KAVRO_EXPORT kavro::cstring<32767>* blobaspchar(BLOBCALLBACK b) {
    // The text form is the result, in its buffer of the blob's length plus one: the whole blob
    // as one piece.
    return udf(b, [](blobcallback* b) { return piece(b, 0, b->blob_total_length); });
}

KAVRO_EXPORT kavro::cstring<32767>* blobmid(BLOBCALLBACK b, const ISC_LONG* start,
                                            const ISC_LONG* count) {
    return udf(b, start, count, [](blobcallback* b, ISC_LONG start, ISC_LONG count) {
        return piece(b, start, count);
    });
}

KAVRO_EXPORT kavro::cstring<32767>* r_blobmid(BLOBCALLBACK b, const ISC_LONG* start,
                                              const ISC_LONG* count) {
    return udf(b, start, count, [](blobcallback* b, ISC_LONG start, ISC_LONG count) {
        return piece(b, std::max<std::int64_t>(start, 1) - 1, count);
    });
}

KAVRO_EXPORT kavro::cstring<32767>* blobleft(BLOBCALLBACK b, const ISC_LONG* n) {
    return udf(b, n, [](blobcallback* b, ISC_LONG n) { return piece(b, 0, n); });
}

KAVRO_EXPORT kavro::cstring<32767>* blobright(BLOBCALLBACK b, const ISC_LONG* n) {
    return udf(b, n, [](blobcallback* b, ISC_LONG n) {
        const std::int64_t total = std::max<ISC_LONG>(b->blob_total_length, 0);
        return piece(b, total - n, n);
    });
}

KAVRO_EXPORT ISC_LONG* blobsize(BLOBCALLBACK b) {
    return udf(b, [](blobcallback* b) { return b->blob_total_length; });
}

KAVRO_EXPORT ISC_LONG* blobmaxsegmentlength(BLOBCALLBACK b) {
    return udf(b, [](blobcallback* b) { return b->blob_max_segment; });
}

KAVRO_EXPORT ISC_LONG* blobsegmentcount(BLOBCALLBACK b) {
    return udf(b, [](blobcallback* b) { return b->blob_number_segments; });
}

KAVRO_EXPORT kavro::cstring<32767>* blobline(BLOBCALLBACK b, const ISC_LONG* n) {
    return udf(b, n, [](blobcallback* b, ISC_LONG n) {
        return Text<32768>(line(TextForm(*b).text(), n));
    });
}

KAVRO_EXPORT ISC_LONG* blobcompare(BLOBCALLBACK a, BLOBCALLBACK b) {
    return udf(a, b, [](blobcallback* a, blobcallback* b) {
        return TextForm(*a).text() == TextForm(*b).text() ? 1 : 0;
    });
}

KAVRO_EXPORT ISC_LONG* b_strcmp(BLOBCALLBACK a, BLOBCALLBACK b) {
    // b's text against a's; string_view compares bytes as unsigned, as strcmp does.
    return udf(a, b, [](blobcallback* a, blobcallback* b) {
        const int c = TextForm(*b).text().compare(TextForm(*a).text());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    });
}

KAVRO_EXPORT ISC_LONG* bloblinecount(BLOBCALLBACK b) {
    return udf(b, [](blobcallback* b) { return line_count(TextForm(*b).text()); });
}

KAVRO_EXPORT ISC_LONG* blobwordcount(BLOBCALLBACK b) {
    return udf(b, [](blobcallback* b) { return word_count(TextForm(*b).text()); });
}

// Searches of a pattern in the text form, with the string functions' searcher (linear time).
namespace {
std::size_t first_in(blobcallback* b, std::string_view pattern, bool ignore_case) {
    return str::Searcher(pattern, ignore_case).find(TextForm(*b).text());
}
ISC_LONG one_based(std::size_t pos) {
    return pos == str::Searcher::npos ? 0 : static_cast<ISC_LONG>(pos + 1);
}
} // namespace

KAVRO_EXPORT ISC_LONG* blobsubstr(BLOBCALLBACK b, const char* pattern) {
    return udf(b, pattern, [](blobcallback* b, std::string_view p) {
        const std::size_t pos = first_in(b, p, false);
        return pos == str::Searcher::npos ? -1 : static_cast<ISC_LONG>(pos);
    });
}

KAVRO_EXPORT ISC_LONG* b_strpos(const char* pattern, BLOBCALLBACK b) {
    return udf(pattern, b, [](std::string_view p, blobcallback* b) {
        return one_based(first_in(b, p, false));
    });
}

KAVRO_EXPORT ISC_LONG* b_textpos(const char* pattern, BLOBCALLBACK b) {
    return udf(pattern, b,
               [](std::string_view p, blobcallback* b) { return one_based(first_in(b, p, true)); });
}

KAVRO_EXPORT kavro::cstring<32000>* excelblob(BLOBCALLBACK b) {
    return udf(b, [](blobcallback* b) { return str::excel_quoted(TextForm(*b).text()); });
}
