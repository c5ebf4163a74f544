// Text functions over blobs. None holds the blob: each reads its text form a piece at a time
// (stream_text_form), keeping a small state or a bounded result; the pieces and lines read from
// the blob's start only as far as they need.
#include "blobs/blob_io.hpp"
#include "blobs/excel_sink.hpp"
#include "blobs/line_sink.hpp"
#include "strings/search.hpp"
#include "strings/text.hpp"
#include "strings/words.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

using namespace kavro;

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
    const bool text_after = pos == start && got == count && blob::text_follows(reader);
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

// Line n of the text form, counted in bytes; a line longer than a result holds is cut.
using LineSink = blob::LineSink<32767, blob::Bytes>;

// Counts of the text form's line feeds and words, and its last byte: the state of a Committed.
struct LineCount {
    std::uint64_t feeds = 0;
    bool any = false;
    char last = 0;
    bool feed(std::string_view bytes) {
        if (bytes.empty())
            return true;
        feeds += feeds_in(bytes);
        any = true;
        last = bytes.back();
        return true;
    }
    // One line per line feed, and one more for a last line without one.
    int lines() const { return static_cast<int>(feeds + (any && last != '\n' ? 1 : 0)); }
};

// A word is a run of bytes other than the space, the line feed and the tab.
struct WordCount {
    std::uint64_t words = 0;
    bool in_word = false;
    bool feed(std::string_view bytes) {
        for (const char c : bytes) {
            const bool sep = c == ' ' || c == '\n' || c == '\t';
            words += (!sep && !in_word) ? 1 : 0;
            in_word = !sep;
        }
        return true;
    }
};

// The spreadsheet form counts bytes.
struct OneByte {
    std::size_t operator()(unsigned char) const { return 1; }
};
using ExcelSink = blob::ExcelSink<str::excel_max_inner, OneByte>;

// The first occurrence of a pattern in the text form, found in a window of each piece and the
// pattern's length less one byte of the piece before it, so that occurrences across pieces are
// found too. An occurrence counts only if it ends inside the text form.
class SearchSink {
  public:
    SearchSink(std::string_view pattern, bool ignore_case)
        : searcher_(pattern, ignore_case), size_(pattern.size()) {}
    bool text(std::string_view bytes) {
        const bool more = feed(bytes);
        kept_ = fed_;
        return more;
    }
    bool white(std::string_view bytes) { return feed(bytes); }
    // The 0-based position, or npos.
    std::size_t found() const {
        return found_ != str::Searcher::npos && found_ + size_ <= kept_ ? found_
                                                                        : str::Searcher::npos;
    }

  private:
    bool feed(std::string_view bytes) {
        window_.append(bytes);
        const std::size_t at = searcher_.find(window_);
        if (at != str::Searcher::npos) {
            found_ = static_cast<std::size_t>(base_) + at;
            window_.clear();
            fed_ += bytes.size();
            return false;
        }
        fed_ += bytes.size();
        // Keep what may still begin an occurrence.
        const std::size_t keep = std::min(window_.size(), size_ > 0 ? size_ - 1 : 0);
        base_ += window_.size() - keep;
        window_.erase(0, window_.size() - keep);
        return true;
    }

    str::Searcher searcher_;
    std::size_t size_;
    std::string window_;
    std::uint64_t base_ = 0; // position of window_'s first byte
    std::uint64_t fed_ = 0;  // bytes handed over
    std::uint64_t kept_ = 0; // of them, the ones known to be text
    std::size_t found_ = str::Searcher::npos;
};

// b's text form against a's, as strcmp compares them: the blobs are walked side by side to their
// first difference, and then each is read on only to learn whether its text form goes beyond it.
int compare_text_forms(const blobcallback& a, const blobcallback& b) {
    blob::ByteReader ra(a), rb(b);
    // Whether a text form goes on from where its reader stands.
    const auto goes_on = [](blob::ByteReader& r) {
        const std::string_view rest = r.available();
        if (rest.empty() || rest.front() == '\0')
            return false;
        if (std::any_of(rest.begin(), rest.end(), [](char c) { return !blob::is_white(c); }))
            return true;
        r.advance(rest.size());
        return blob::text_follows(r.reader());
    };
    for (;;) {
        const std::string_view pa = ra.available(), pb = rb.available();
        const std::size_t n = std::min(pa.size(), pb.size());
        // memcmp first, at its speed; the byte-wise search only where the two differ.
        const auto diff =
            std::memcmp(pa.data(), pb.data(), n) == 0
                ? n
                : static_cast<std::size_t>(
                      std::mismatch(pa.begin(), pa.begin() + static_cast<std::ptrdiff_t>(n),
                                    pb.begin())
                          .first -
                      pa.begin());
        // A NUL where both agree ends both text forms at the same place.
        if (std::memchr(pa.data(), '\0', diff) != nullptr)
            return 0;
        ra.advance(diff);
        rb.advance(diff);
        if (n > 0 && diff == n)
            continue;
        // The first difference, or the end of one blob or both.
        const auto ca = diff < pa.size() ? static_cast<unsigned char>(pa[diff]) : 0;
        const auto cb = diff < pb.size() ? static_cast<unsigned char>(pb[diff]) : 0;
        const bool more_a = goes_on(ra), more_b = goes_on(rb);
        if (more_a && more_b)
            return cb < ca ? -1 : (cb > ca ? 1 : 0);
        return more_a == more_b ? 0 : (more_b ? 1 : -1);
    }
}

template <class State>
State over_text_form(const blobcallback& b) {
    blob::Committed<State> sink;
    blob::stream_text_form(b, sink);
    return sink.kept;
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
        LineSink sink(n);
        blob::stream_text_form(*b, sink);
        return Text<32768>(sink.line());
    });
}

KAVRO_EXPORT ISC_LONG* blobcompare(BLOBCALLBACK a, BLOBCALLBACK b) {
    return udf(a, b, [](blobcallback* a, blobcallback* b) {
        return compare_text_forms(*a, *b) == 0 ? 1 : 0;
    });
}

KAVRO_EXPORT ISC_LONG* b_strcmp(BLOBCALLBACK a, BLOBCALLBACK b) {
    // b's text against a's, bytes compared as unsigned, as strcmp does.
    return udf(a, b, [](blobcallback* a, blobcallback* b) { return compare_text_forms(*a, *b); });
}

KAVRO_EXPORT ISC_LONG* bloblinecount(BLOBCALLBACK b) {
    return udf(b, [](blobcallback* b) { return over_text_form<LineCount>(*b).lines(); });
}

KAVRO_EXPORT ISC_LONG* blobwordcount(BLOBCALLBACK b) {
    return udf(
        b, [](blobcallback* b) { return static_cast<int>(over_text_form<WordCount>(*b).words); });
}

// Searches of a pattern in the text form, with the string functions' searcher (linear time).
namespace {
std::size_t first_in(blobcallback* b, std::string_view pattern, bool ignore_case) {
    if (pattern.empty()) // found at the first position, whatever the text
        return 0;
    SearchSink sink(pattern, ignore_case);
    blob::stream_text_form(*b, sink);
    return sink.found();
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
    return udf(b, [](blobcallback* b) {
        ExcelSink sink;
        blob::stream_text_form(*b, sink);
        return sink.result();
    });
}
