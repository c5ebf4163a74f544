// The UTF-8 set's blob text functions: the Windows-1252 twins' rules over the text form, read in
// characters. Each streams the text form as its twin does (stream_text_form) through Characters,
// which hands on whole UTF-8 characters only and refuses bytes that are not UTF-8; so no piece
// of a result ever ends inside a character, and a blob whose bytes are not UTF-8 (an OCTETS blob,
// a blob of another character set) fails the call instead of answering.
//
// The text form keeps its twins' rule: the blob up to its first NUL, without the trailing white
// space of the six ASCII white-space bytes.
#include "blobs/blob_io.hpp"
#include "blobs/excel_sink.hpp"
#include "blobs/line_sink.hpp"
#include "blobs/utf8_stream.hpp"
#include "strings/search.hpp"
#include "strings/text.hpp"
#include "strings/utf8.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

using namespace kavro;
using kavro::blob::sequence_length;
using kavro::blob::stream_characters;

namespace {

using Out = cstring<u8::text_bytes>;

// The characters [start, start + count) of the text form, as blobmid takes its bytes: a piece
// that runs past the text form's end stops there; one that lies wholly in the trailing white
// space, behind white space, is that white space (the twin's rule for a terminator that is not
// within the piece). At most one character beyond the longest text is kept.
class PieceSink {
  public:
    PieceSink(std::uint64_t start, std::uint64_t count) : start_(start), count_(count) {}
    bool text(std::string_view bytes) {
        const bool more = feed(bytes);
        kept_ = piece_.size();
        kept_all_ = true;
        return more;
    }
    bool white(std::string_view bytes) {
        kept_all_ = false;
        return feed(bytes);
    }
    std::string result() {
        if (!kept_all_) {
            // The white space at the piece's end belongs to no text form.
            std::size_t end = kept_;
            // Nothing of the piece is text: it is white space behind white space, or nothing.
            if (end == 0 && start_ > 0 && !text_before_)
                end = piece_.size();
            piece_.resize(end);
        }
        return u8::bounded(std::move(piece_));
    }

  private:
    bool feed(std::string_view bytes) {
        for (std::size_t i = 0; i < bytes.size();) {
            const std::size_t at = i;
            i += sequence_length(static_cast<unsigned char>(bytes[i]));
            if (seen_ < start_) {
                if (seen_ + 1 == start_)
                    text_before_ = !str::is_space(bytes[at]);
                ++seen_;
                continue;
            }
            if (taken_ == std::min<std::uint64_t>(count_, u8::text_chars + 1))
                return false;
            piece_.append(bytes.substr(at, i - at));
            ++taken_;
            ++seen_;
        }
        return taken_ < std::min<std::uint64_t>(count_, u8::text_chars + 1);
    }

    std::uint64_t start_, count_, seen_ = 0, taken_ = 0;
    bool text_before_ = false;
    std::string piece_;
    std::size_t kept_ = 0; // bytes of the piece known to be text
    bool kept_all_ = true; // whether all of them are
};

std::string piece(const blobcallback& b, std::int64_t start, std::int64_t count) {
    if (count <= 0)
        return {};
    PieceSink sink(static_cast<std::uint64_t>(std::max<std::int64_t>(start, 0)),
                   static_cast<std::uint64_t>(count));
    stream_characters(b, sink);
    return sink.result();
}

// The last n characters of the blob, trailing white space counted in n and left out of the
// answer, as blobright takes bytes: a window over the last characters, at most one beyond the
// longest text (a longer answer is refused as too long anyway).
class TailSink {
  public:
    explicit TailSink(std::int64_t n)
        : n_(static_cast<std::uint64_t>(std::clamp<std::int64_t>(n, 0, u8::text_chars + 1))),
          asked_(static_cast<std::uint64_t>(std::max<std::int64_t>(n, 0))) {}
    bool text(std::string_view bytes) {
        feed(bytes);
        kept_ = fed_;
        return true;
    }
    bool white(std::string_view bytes) {
        feed(bytes);
        return true;
    }
    std::string result() {
        if (n_ == 0)
            return {};
        // Where the window begins among all the characters, and how much of it is text.
        const std::uint64_t start = chars_ - window_chars_;
        const std::uint64_t window_at = fed_ - window_.size();
        if (kept_ <= window_at) {
            // No text in the window: behind text (or from the start) it is nothing; behind
            // white space it is the white space itself.
            const bool whole_blob = asked_ >= chars_;
            if (kept_ == window_at || start == 0 || whole_blob)
                return {};
            return std::move(window_);
        }
        window_.resize(static_cast<std::size_t>(kept_ - window_at));
        return u8::bounded(std::move(window_));
    }

  private:
    void feed(std::string_view bytes) {
        window_.append(bytes);
        fed_ += bytes.size();
        const std::size_t c = u8::count(bytes);
        chars_ += c;
        window_chars_ += c;
        if (window_chars_ > n_) {
            const std::size_t drop =
                u8::offset(window_, static_cast<std::size_t>(window_chars_ - n_));
            window_.erase(0, drop);
            window_chars_ = n_;
        }
    }

    std::uint64_t n_, asked_, chars_ = 0, window_chars_ = 0, fed_ = 0, kept_ = 0;
    std::string window_;
};

// Units of one character.
struct Characters {
    static std::size_t count(std::string_view bytes) { return u8::count(bytes); }
    static std::size_t offset(std::string_view bytes, std::size_t k) {
        return u8::offset(bytes, k);
    }
};

// Line n of the text form, counted in characters: the character in front of each line feed goes
// with it, a whole one; a line longer than the twin's result is cut there, as the twin cuts its
// own.
using LineSink = blob::LineSink<u8::text_chars, Characters>;

// The first occurrence of a pattern in the text form, as a position in characters, with case
// folded or not: the twin's window over the pieces, over whole characters (folded, where case is
// ignored), whose characters are counted as they leave the window.
class SearchSink {
  public:
    SearchSink(std::string pattern, bool fold)
        : pattern_(fold ? u8::fold_text(pattern) : std::move(pattern)), fold_(fold),
          searcher_(pattern_, false) {}
    bool text(std::string_view bytes) {
        const bool more = feed(bytes);
        kept_ = fed_;
        return more;
    }
    bool white(std::string_view bytes) { return feed(bytes); }
    std::optional<std::uint64_t> found() const {
        if (found_at_ && *found_at_ + pattern_.size() <= kept_)
            return found_chars_;
        return std::nullopt;
    }

  private:
    bool feed(std::string_view raw) {
        const std::string folded = fold_ ? u8::fold_text(raw) : std::string();
        const std::string_view bytes = fold_ ? std::string_view(folded) : raw;
        window_.append(bytes);
        const std::size_t at = searcher_.find(window_);
        fed_ += bytes.size();
        if (at != str::Searcher::npos) {
            found_at_ = base_ + at;
            found_chars_ = base_chars_ + u8::count(std::string_view(window_).substr(0, at));
            return false;
        }
        const std::size_t keep =
            std::min(window_.size(), pattern_.size() > 0 ? pattern_.size() - 1 : 0);
        const std::string_view gone = std::string_view(window_).substr(0, window_.size() - keep);
        base_chars_ += u8::count(gone);
        base_ += gone.size();
        window_.erase(0, gone.size());
        return true;
    }

    std::string pattern_;
    bool fold_;
    str::Searcher searcher_;
    std::string window_;
    std::uint64_t base_ = 0, base_chars_ = 0, fed_ = 0, kept_ = 0;
    std::optional<std::uint64_t> found_at_;
    std::uint64_t found_chars_ = 0;
};

std::optional<std::uint64_t> first_in(const blobcallback& b, std::string_view pattern, bool fold) {
    u8::checked(pattern);
    SearchSink sink(std::string(pattern), fold);
    stream_characters(b, sink);
    if (pattern.empty()) // found at the first position, whatever the text
        return 0;
    return sink.found();
}

// The spreadsheet form counts characters, at most the longest text in all.
struct OneCharacter {
    std::size_t operator()(unsigned char lead) const { return sequence_length(lead); }
};
using ExcelSink = blob::ExcelSink<u8::text_chars - 2, OneCharacter>;

// Line feeds and words counted over whole characters: the twins' rules hold for UTF-8 as they
// are (the separators are ASCII); the characters are only checked on their way.
struct Counts {
    std::uint64_t feeds = 0, words = 0;
    bool any = false, in_word = false;
    char last = 0;
    bool feed(std::string_view bytes) {
        for (const char c : bytes) {
            const bool sep = c == ' ' || c == '\n' || c == '\t';
            words += (!sep && !in_word) ? 1 : 0;
            in_word = !sep;
            feeds += c == '\n';
        }
        if (!bytes.empty()) {
            any = true;
            last = bytes.back();
        }
        return true;
    }
};

Counts counts_of(const blobcallback& b) {
    blob::Committed<Counts> sink;
    stream_characters(b, sink);
    return sink.kept;
}

} // namespace

KAVRO_EXPORT Out* u8_blobaspchar(BLOBCALLBACK b) {
    return udf(b, [](blobcallback* x) { return piece(*x, 0, u8::text_chars + 1); });
}

KAVRO_EXPORT Out* u8_blobmid(BLOBCALLBACK b, const ISC_LONG* start, const ISC_LONG* n) {
    return udf(b, start, n,
               [](blobcallback* x, ISC_LONG s, ISC_LONG c) { return piece(*x, s, c); });
}

KAVRO_EXPORT Out* u8_r_blobmid(BLOBCALLBACK b, const ISC_LONG* start, const ISC_LONG* n) {
    return udf(b, start, n, [](blobcallback* x, ISC_LONG s, ISC_LONG c) {
        return piece(*x, std::max<std::int64_t>(s, 1) - 1, c);
    });
}

KAVRO_EXPORT Out* u8_blobleft(BLOBCALLBACK b, const ISC_LONG* n) {
    return udf(b, n, [](blobcallback* x, ISC_LONG c) { return piece(*x, 0, c); });
}

KAVRO_EXPORT Out* u8_blobright(BLOBCALLBACK b, const ISC_LONG* n) {
    return udf(b, n, [](blobcallback* x, ISC_LONG c) {
        TailSink sink(c);
        stream_characters(*x, sink);
        return sink.result();
    });
}

KAVRO_EXPORT Out* u8_blobline(BLOBCALLBACK b, const ISC_LONG* n) {
    return udf(b, n, [](blobcallback* x, ISC_LONG k) {
        LineSink sink(k);
        stream_characters(*x, sink);
        return std::string(sink.line());
    });
}

KAVRO_EXPORT ISC_LONG* u8_bloblinecount(BLOBCALLBACK b) {
    return udf(b, [](blobcallback* x) {
        const Counts c = counts_of(*x);
        return static_cast<ISC_LONG>(c.feeds + (c.any && c.last != '\n' ? 1 : 0));
    });
}

KAVRO_EXPORT ISC_LONG* u8_blobwordcount(BLOBCALLBACK b) {
    return udf(b, [](blobcallback* x) { return static_cast<ISC_LONG>(counts_of(*x).words); });
}

KAVRO_EXPORT ISC_LONG* u8_blobsubstr(BLOBCALLBACK b, const char* pattern) {
    return udf(b, pattern, [](blobcallback* x, std::string_view p) {
        const auto at = first_in(*x, p, false);
        return at ? static_cast<ISC_LONG>(*at) : ISC_LONG{-1};
    });
}

KAVRO_EXPORT ISC_LONG* u8_b_strpos(const char* pattern, BLOBCALLBACK b) {
    return udf(pattern, b, [](std::string_view p, blobcallback* x) {
        const auto at = first_in(*x, p, false);
        return at ? static_cast<ISC_LONG>(*at + 1) : ISC_LONG{0};
    });
}

KAVRO_EXPORT ISC_LONG* u8_b_textpos(const char* pattern, BLOBCALLBACK b) {
    return udf(pattern, b, [](std::string_view p, blobcallback* x) {
        const auto at = first_in(*x, p, true);
        return at ? static_cast<ISC_LONG>(*at + 1) : ISC_LONG{0};
    });
}

KAVRO_EXPORT Out* u8_excelblob(BLOBCALLBACK b) {
    return udf(b, [](blobcallback* x) {
        ExcelSink sink;
        stream_characters(*x, sink);
        return sink.result();
    });
}
