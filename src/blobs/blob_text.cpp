// Text functions over blobs. Most read the whole blob into its text form and work on that; the
// pieces and lines read from its start only as far as they need.
#include "blobs/blob_io.hpp"
#include "strings/search.hpp"
#include "strings/text.hpp"
#include "strings/words.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

using namespace kavro;
using blob::TextForm;

namespace {

// Line feeds in text, counted up to `most`: memchr finds them faster than a byte-wise count.
std::size_t feeds_in(std::string_view text, std::size_t most = std::string_view::npos) {
    std::size_t n = 0;
    for (const char *p = text.data(), *end = p + text.size();
         n < most && (p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr; ++p)
        ++n;
    return n;
}

bool not_white(char c) {
    return !str::is_space(c);
}

// Whether a byte that is not white space is still to come: read on until one arrives or the blob
// ends. Where one follows, the terminator of the text form lies beyond what was read before.
bool text_follows(blob::SegmentReader& reader) {
    char scratch[4096];
    for (std::size_t n; (n = reader.read(scratch, sizeof scratch)) > 0;)
        if (std::any_of(scratch, scratch + n, not_white))
            return true;
    return false;
}

// The piece of the text form from `start`, `count` bytes long, both clamped to the blob's total
// length; the piece ends at the first terminator within it. Read from the blob's start up to
// the piece's end and no further than the next byte that is not white space: the terminator
// behind the text form's last such byte can only cut the piece when no such byte follows it.
// There is no skipping ahead (a segmented blob cannot be positioned), so the bytes before the
// piece are read and dropped: the cost follows start + count, not the blob, and a piece at the
// end (blobright) reads the whole blob. Memory follows the piece alone.
char* piece(const blobcallback* b, std::int64_t start64, std::int64_t count64) {
    const auto total = static_cast<std::int64_t>(blob::total_of(*b));
    start64 = std::clamp<std::int64_t>(start64, 0, total);
    // As every text result, a piece is cut one byte beyond the longest CSTRING, so that a longer
    // one fails the statement as too long instead of wrapping in the engine's 16-bit length.
    count64 = std::clamp<std::int64_t>(count64, 0,
                                       std::min<std::int64_t>(total - start64, longest_result));
    const auto start = static_cast<std::size_t>(start64), count = static_cast<std::size_t>(count64);
    char* out = static_cast<char*>(result_buffer(count + 1));
    if (!out)
        return nullptr;
    blob::SegmentReader reader(*b);
    // Bytes that are dropped land in the result's own buffer when it is the larger one.
    char scratch[8192];
    char* const drop = count + 1 > sizeof scratch ? out : scratch;
    const std::size_t drop_room = std::max(count + 1, sizeof scratch);

    std::size_t pos = 0;      // bytes of the blob read so far
    bool text_before = false; // whether the byte in front of the piece is not white space
    while (pos < start) {
        const std::size_t n = reader.read(drop, std::min(start - pos, drop_room));
        if (n == 0)
            break;
        pos += n;
        text_before = not_white(drop[n - 1]);
    }
    std::size_t got = 0; // bytes of the piece that arrived
    while (pos == start && got < count) {
        const std::size_t n = reader.read(out + got, count - got);
        if (n == 0)
            break;
        got += n;
    }
    const bool text_after = pos == start && got == count && text_follows(reader);
    // Without text after it, the text form ends behind the piece's last byte that is not white
    // space, or, if it has none, at its start when the byte in front is text (or there is none);
    // when the blob is white space from further back on, the piece is that white space.
    std::size_t len = got;
    if (!text_after) {
        std::size_t end = got;
        while (end > 0 && str::is_space(out[end - 1]))
            --end;
        if (end > 0 || start == 0 || text_before)
            len = end;
    }
    out[len] = '\0';
    return out;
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

// Line n of the blob's text form, read from the blob's start only as far as the line feed that
// ends the line, and on to the next byte that is not white space. A NUL ends the text, and a
// blob read to its end gives its whole text form.
std::string_view line_of(const blobcallback& b, ISC_LONG n, std::string& head) {
    blob::SegmentReader reader(b);
    const std::size_t feeds_wanted = n <= 1 ? 1 : static_cast<std::size_t>(n);
    std::size_t feeds = 0;
    bool more = true;
    while (feeds < feeds_wanted && more) {
        const std::size_t at = head.size();
        head.resize(at + 8192);
        const std::size_t got = reader.read(head.data() + at, 8192);
        head.resize(at + got);
        const std::string_view part = std::string_view(head).substr(at);
        if (got == 0 || part.find('\0') != std::string_view::npos)
            more = false;
        feeds += feeds_in(part, feeds_wanted - feeds);
    }
    std::string_view text = head.c_str(); // up to the first NUL, if one arrived
    if (text.size() == head.size() && !(feeds >= feeds_wanted && text_follows(reader))) {
        // No text after what was read: the text form ends behind its last byte of text.
        while (!text.empty() && str::is_space(text.back()))
            text.remove_suffix(1);
    }
    return line(text, n);
}

int line_count(std::string_view text) {
    const std::size_t feeds = feeds_in(text);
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
        std::string head;
        return Text<32768>(line_of(*b, n, head));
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
