// Functions whose result is a blob: the engine passes a fresh output blob as the last argument.
#include "blobs/blob_io.hpp"
#include "blobs/file_access.hpp"
#include "blobs/utf8_stream.hpp"
#include "strings/replace.hpp"
#include "strings/text.hpp"
#include "strings/utf8.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <unistd.h>

using namespace kavro;

namespace {
constexpr std::string_view line_break = "\r\n";

std::string_view or_empty(const char* text) {
    return text ? std::string_view(text) : std::string_view();
}
} // namespace

KAVRO_EXPORT BLOBCALLBACK strblob(const char* text, BLOBCALLBACK out) {
    return blob::into(out, [&](blobcallback& o) { blob::write_trimmed(o, or_empty(text)); });
}

KAVRO_EXPORT BLOBCALLBACK blobcat(BLOBCALLBACK a, BLOBCALLBACK b, BLOBCALLBACK out) {
    return blob::into(out, [&](blobcallback& o) {
        blob::copy(o, a);
        blob::write_text(o, line_break);
        blob::copy(o, b);
    });
}

KAVRO_EXPORT BLOBCALLBACK blobcatstr(BLOBCALLBACK a, const char* text, BLOBCALLBACK out) {
    return blob::into(out, [&](blobcallback& o) {
        blob::copy(o, a);
        blob::write_text(o, line_break);
        blob::write_trimmed(o, or_empty(text));
    });
}

// Reads a file of the server into the blob, in segments of 4096 bytes; the last segment holds
// what is left, possibly nothing. Only what the server's administrator allows in kavro.conf is
// read (file_access.hpp); every refusal, and every failure while reading, fails the statement
// with its reason, so that an empty blob always means an empty file. The file is read a piece
// at a time, each piece written before the next is read: an engine that cancels the statement
// fails the next write, and the reading stops there.
KAVRO_EXPORT BLOBCALLBACK blob_load(const char* name, BLOBCALLBACK out) {
    return blob::into(out, [&](blobcallback& o) {
        if (name) // a NULL name reads nothing: an empty blob, as it always was
            blob::load_file(o, blob::read_access(blob::engine_conf_dir()), name);
    });
}

namespace kavro::blob {

void load_file(blobcallback& out, const FileAccess& access, std::string_view name) {
    const auto refused = [&](Refusal why, const std::string& detail) {
        std::string text = "blob_load: " + std::string(message_of(why)) + ": " + std::string(name);
        if (!detail.empty())
            text += " (" + detail + ")";
        fail(out, text);
    };
    Opened file = open_for_load(access, name);
    if (file.refusal != Refusal::none)
        refused(file.refusal, file.detail);
    struct Close {
        int fd;
        ~Close() { ::close(fd); }
    } close{file.fd};
    unsigned char buf[4096];
    std::uint64_t total = 0;
    for (;;) {
        std::size_t n = 0; // a whole piece, unless the file ends first
        while (n < sizeof buf) {
            const ssize_t got = ::read(file.fd, buf + n, sizeof buf - n);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                refused(Refusal::cannot_read, std::strerror(errno));
            if (got == 0)
                break;
            n += static_cast<std::size_t>(got);
        }
        total += n;
        if (total > access.max_size) // it grew since it was opened
            refused(Refusal::too_large, {});
        if (out.blob_put_segment)
            out.blob_put_segment(out.blob_handle, buf, static_cast<ISC_USHORT>(n));
        if (n < sizeof buf)
            return;
    }
}

} // namespace kavro::blob

// The blob's text form with replacements, written by the strblob rule. A missing search text,
// replacement or flag writes nothing; an empty search text writes the empty text.
//
// Neither the blob nor the result is held: the text form streams through a window of one piece
// and the search text's length, and the pieces of the result are written as they come. What
// cannot be written at once is white space whose fate is open: the blob's own (trailing white
// space is not part of the text form) and the result's (the strblob rule leaves out the result's
// trailing white space). Both wait as runs of a repeated unit (Held), so that a stretch of blanks
// or of blank lines of any length takes a run or a few; a stretch too varied to hold in
// hold_bytes fails the statement.
namespace {

constexpr std::size_t hold_bytes = 256 * 1024;

// White space that waits, as runs: a run is a unit of up to max_unit bytes repeated, the last
// repetition perhaps cut, so that a stretch of blanks, or of blank lines written alike, takes
// one run whatever its length, wherever the pieces it arrived in were cut. The run being begun
// grows byte by byte while its bytes repeat a unit that short (its shortest period, from the
// border table of Knuth, Morris and Pratt); at twice that length its unit is fixed, and bytes
// that repeat it only add to its length.
class Held {
  public:
    static constexpr std::size_t max_unit = 256;

    explicit Held(blobcallback& out) : out_(out) {}
    void add(std::string_view bytes) {
        for (const char c : bytes) {
            if (young_.empty() && !runs_.empty()) {
                Run& r = runs_.back();
                if (r.unit[static_cast<std::size_t>(r.length % r.unit.size())] == c) {
                    ++r.length;
                    continue;
                }
            }
            grow(c);
        }
    }
    // Hands each run to `put(unit, length)` and forgets them.
    template <class Put>
    void drain(Put&& put) {
        close();
        for (const auto& r : runs_)
            put(std::string_view(r.unit), r.length);
        runs_.clear();
        held_ = 0;
    }

  private:
    struct Run {
        std::string unit;
        std::uint64_t length; // bytes, the unit repeated
    };

    void grow(char c) {
        if (young_.empty()) {
            young_.assign(1, c);
            border_.assign(1, 0);
            return;
        }
        std::size_t k = border_.back();
        while (k > 0 && young_[k] != c)
            k = border_[k - 1];
        if (young_[k] == c)
            ++k;
        if (young_.size() + 1 - k > max_unit) { // no short unit any more: the run ends before c
            close();
            grow(c);
            return;
        }
        young_ += c;
        border_.push_back(k);
        if (young_.size() == 2 * max_unit)
            close();
    }
    void close() {
        if (young_.empty())
            return;
        const std::size_t period = young_.size() - border_.back();
        held_ += period + sizeof(Run);
        if (held_ > hold_bytes)
            blob::fail(out_, "blobreplacestring: a stretch of white space too varied to hold "
                             "(more than " +
                                 std::to_string(hold_bytes / 1024) + " KB)");
        runs_.push_back({young_.substr(0, period), young_.size()});
        young_.clear();
        border_.clear();
    }

    blobcallback& out_; // the output, which fails with the statement
    std::vector<Run> runs_;
    std::string young_;               // the run being begun
    std::vector<std::size_t> border_; // its border table
    std::size_t held_ = 0;
};

// Calls put(piece) with a run: `length` bytes of `unit` repeated, a buffer at a time. A short run
// (a replacement's blank between two words) goes out as it is.
template <class Put>
void repeat(std::string_view unit, std::uint64_t length, Put&& put) {
    if (length <= unit.size()) {
        put(unit.substr(0, static_cast<std::size_t>(length)));
        return;
    }
    char buf[4096];
    if (unit.size() > sizeof buf) {
        for (; length >= unit.size(); length -= unit.size())
            put(unit);
        put(unit.substr(0, static_cast<std::size_t>(length)));
        return;
    }
    // As many whole units as the buffer holds, and no more than the run needs.
    const std::size_t fill = static_cast<std::size_t>(
        std::min<std::uint64_t>(sizeof buf / unit.size() * unit.size(),
                                (length + unit.size() - 1) / unit.size() * unit.size()));
    if (unit.size() == 1)
        std::memset(buf, unit.front(), fill);
    else
        for (std::size_t i = 0; i < fill; i += unit.size())
            std::memcpy(buf + i, unit.data(), unit.size());
    while (length > 0) {
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(length, fill));
        put(std::string_view(buf, n));
        length -= n;
    }
}

std::size_t text_end(std::string_view s) {
    std::size_t end = s.size();
    while (end > 0 && str::is_space(s[end - 1]))
        --end;
    return end;
}

// The result, written by the strblob rule: white space is written only once text follows it.
class TrimmedOut {
  public:
    TrimmedOut(blobcallback& out, std::string_view replacement)
        : writer_(out), head_(replacement.substr(0, text_end(replacement))),
          tail_(replacement.substr(head_.size())), held_(out) {}
    void bytes(std::string_view b) {
        const std::size_t end = text_end(b);
        if (end > 0) {
            flush();
            writer_.append(b.substr(0, end));
        }
        held_.add(b.substr(end));
    }
    void replacement() {
        if (!head_.empty()) {
            flush();
            writer_.append(head_);
        }
        held_.add(tail_);
    }
    void finish() { writer_.finish(); } // what is held is the result's trailing white space

  private:
    void flush() {
        held_.drain([&](std::string_view piece, std::uint64_t times) {
            repeat(piece, times, [&](std::string_view p) { writer_.append(p); });
        });
    }

    blob::Writer writer_;
    std::string_view head_, tail_;
    Held held_;
};

// How the search text is matched: byte for byte, with case folded through the Windows-1252
// table (the twin), or with Unicode's simple case folds (the UTF-8 set, over whole characters).
enum class Match { bytes, folded_1252, folded_unicode };

// Replaces in the text form as it streams past (a sink of stream_text_form): occurrences from
// the left without overlap, replaced text never searched again, as str::for_each_piece.
//
// With Unicode folds the window (whole characters, as Characters hands them on) is searched in
// its folded form and cut where the occurrences lie in it: a fold keeps the number of code points
// but not always the number of bytes, so what may still begin an occurrence is counted in
// characters.
class Replacing {
  public:
    Replacing(std::string_view search, Match match, bool all, TrimmedOut& out, blobcallback& blob)
        : pattern_(match == Match::folded_unicode ? u8::fold_text(search) : std::string(search)),
          searcher_(pattern_, match == Match::folded_1252), size_(pattern_.size()),
          chars_(match == Match::folded_unicode ? u8::count(search) : 0), all_(all), out_(out),
          held_(blob) {
        window_.reserve(blob::piece_size + size_);
    }
    bool text(std::string_view bytes) {
        held_.drain([&](std::string_view piece, std::uint64_t times) {
            repeat(piece, times, [&](std::string_view p) { push(p); });
        });
        push(bytes);
        return true;
    }
    bool white(std::string_view bytes) {
        held_.add(bytes);
        return true;
    }
    // After the text form: what waits in the window is text without an occurrence.
    void finish() {
        out_.bytes(window_);
        window_.clear();
    }

  private:
    void push(std::string_view bytes) {
        if (done_) {
            out_.bytes(bytes);
            return;
        }
        window_.append(bytes);
        if (chars_ > 0) {
            push_folded();
            return;
        }
        std::size_t from = 0;
        for (std::size_t p; (p = searcher_.find(window_, from)) != str::Searcher::npos;) {
            out_.bytes(std::string_view(window_).substr(from, p - from));
            out_.replacement();
            from = p + size_;
            if (!all_) {
                done_ = true;
                out_.bytes(std::string_view(window_).substr(from));
                window_.clear();
                return;
            }
        }
        // What may still begin an occurrence stays.
        const std::size_t keep = std::min(window_.size() - from, size_ - 1);
        out_.bytes(std::string_view(window_).substr(from, window_.size() - keep - from));
        window_.erase(0, window_.size() - keep);
    }
    void push_folded() {
        const std::string_view w(window_);
        const u8::Folded folded = u8::folded(w);
        std::size_t from = 0; // in the folded window
        for (std::size_t p; (p = searcher_.find(folded.text, from)) != str::Searcher::npos;) {
            out_.bytes(w.substr(folded.origin[from], folded.origin[p] - folded.origin[from]));
            out_.replacement();
            from = p + size_;
            if (!all_) {
                done_ = true;
                out_.bytes(w.substr(folded.origin[from]));
                window_.clear();
                return;
            }
        }
        // The last characters but one of an occurrence stay, as many as there are.
        const std::size_t rest = folded.origin[from];
        std::size_t keep = w.size();
        for (std::size_t k = 1; k < chars_ && keep > rest; ++k)
            do
                --keep;
            while (keep > rest && !u8::is_lead(w[keep]));
        out_.bytes(w.substr(rest, keep - rest));
        window_.erase(0, keep);
    }

    std::string pattern_; // the search text, folded where Unicode's folds match
    str::Searcher searcher_;
    std::size_t size_;
    std::size_t chars_; // the search text's characters, with Unicode's folds; else 0
    bool all_, done_ = false;
    TrimmedOut& out_;
    std::string window_;
    Held held_; // the blob's white space whose fate is open
};

} // namespace

KAVRO_EXPORT BLOBCALLBACK blobreplacestring(BLOBCALLBACK b, const char* search,
                                            const char* replacement, const ISC_LONG* all,
                                            const ISC_LONG* ignorecase, BLOBCALLBACK out) {
    return blob::into(out, [&](blobcallback& o) {
        if (!search || !replacement || !all || !ignorecase)
            return;
        static const blobcallback none{};
        TrimmedOut result(o, replacement);
        if (*search != '\0') {
            Replacing replacing(search, *ignorecase != 0 ? Match::folded_1252 : Match::bytes,
                                *all != 0, result, o);
            blob::stream_text_form(b ? *b : none, replacing);
            replacing.finish();
        }
        result.finish();
    });
}

// blobreplacestring's rule read in characters: the blob, the search text and the replacement are
// UTF-8, and with ignorecase not 0 letters match by Unicode's simple case folds (as
// u8_replacestring). The text form streams through Characters, so that the window and every
// piece written hold whole characters; bytes that are not UTF-8, in the blob or in either text,
// fail the statement.
KAVRO_EXPORT BLOBCALLBACK u8_blobreplacestring(BLOBCALLBACK b, const char* search,
                                               const char* replacement, const ISC_LONG* all,
                                               const ISC_LONG* ignorecase, BLOBCALLBACK out) {
    return blob::into(out, [&](blobcallback& o) {
        if (!search || !replacement || !all || !ignorecase)
            return;
        try {
            u8::checked(search);
            u8::checked(replacement);
            static const blobcallback none{};
            TrimmedOut result(o, replacement);
            if (*search != '\0') {
                const bool fold = *ignorecase != 0;
                Replacing replacing(search, fold ? Match::folded_unicode : Match::bytes, *all != 0,
                                    result, o);
                blob::stream_characters(b ? *b : none, replacing);
                replacing.finish();
            }
            result.finish();
        } catch (const Refused& r) {
            blob::fail(o, std::string("U8_BLOBREPLACESTRING: ") + r.why);
        }
    });
}
