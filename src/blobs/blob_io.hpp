// Reading and writing the engine's blobs through their callback records.
#pragma once

#include "kavro/frame.hpp"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

KAVRO_EXPORT char* intern_blobaspchar(BLOBCALLBACK blob, int use_engine_allocator);

namespace kavro::blob {

// The largest segment one callback can move: its length is an unsigned 16-bit number.
inline constexpr std::size_t max_segment = 65535;

// The length of the blob's text-form buffer less its last byte: the blob's total length, 0 for
// a NULL blob.
std::size_t total_of(const blobcallback& b);

// A blob's bytes in order, as many at a time as the caller has room for, by the rules every
// reader keeps: no more than the blob's total length, never a delivered length beyond the room
// offered, and an end at the first call that delivers no segment or once empty segments
// outnumber the blob's segments. A segment longer than the room arrives in pieces.
class SegmentReader {
  public:
    explicit SegmentReader(const blobcallback& b);
    // Up to `room` bytes into buf, at least one unless the blob has ended; how many arrived.
    std::size_t read(char* buf, std::size_t room);

  private:
    const blobcallback& b_;
    std::size_t left_; // bytes the blob still claims
    long empty_left_;  // empty segments it may still deliver
    bool ended_ = false;
};

// Reads the blob into `buf` (total_of(b) + 1 bytes) and writes the terminator behind the last
// byte that is not white space; the bytes behind the terminator are left as they were.
void read_text_form(const blobcallback& b, char* buf);

// The text form streamed: the blob's bytes up to its first NUL, handed to `sink` a piece at a
// time, so that no function needs memory for the whole blob. Where the text form ends is known
// only at the end (trailing white space goes, unless a NUL ends the text first), so each piece
// comes as two calls: `sink.text(bytes)` for bytes that certainly belong to the text form (they
// end in a byte that is not white space; everything handed over before them belongs to it as
// well), and `sink.white(bytes)` for white space that belongs to it only if more text follows.
// `text` may come with no bytes: it then only says that everything before belongs. Either call
// answers false when the sink has what it needs; the reader then reads on only as far as it
// takes to learn whether the white space handed over last belongs to the text form.
//
// A sink that needs no more than a small state (a count, a position) wraps it in Committed: the
// state after the last `text` is the state after the text form's last byte.
template <class Sink>
void stream_text_form(const blobcallback& b, Sink& sink);

// A sink of stream_text_form over a copyable state with `bool feed(std::string_view)`: the state
// is fed every byte, and kept as it was after each piece of certain text.
template <class State>
struct Committed {
    State now{}, kept{};
    bool text(std::string_view bytes) {
        const bool more = now.feed(bytes);
        kept = now;
        return more;
    }
    bool white(std::string_view bytes) { return now.feed(bytes); }
};

// Whether a byte that is not white space (or a NUL, which ends the text form where it stands)
// is still to come: reads on until one arrives or the blob ends.
bool text_follows(SegmentReader& reader);

// The bytes of a blob one at a time or in runs, over a buffer of one piece: for the functions
// that walk two blobs side by side.
class ByteReader {
  public:
    explicit ByteReader(const blobcallback& b);
    // The bytes in the buffer, reading the next piece when it is empty; empty at the blob's end.
    std::string_view available();
    void advance(std::size_t n) { at_ += n; }
    SegmentReader& reader() { return reader_; }

  private:
    SegmentReader reader_;
    std::unique_ptr<char[]> buf_;
    std::size_t at_ = 0, size_ = 0;
};

// The piece size of the streaming readers: one engine segment.
inline constexpr std::size_t piece_size = 65536;

// Fails the SQL statement of a function with a blob result, never returning. Each front end has
// its own (src/udf, src/udr): the UDR thunks hand the engine a Firebird::FbException with this
// message. A UDF may fail a statement only through an error the engine itself raises inside one
// of its calls (an exception of the function's own skips the engine's clean-up of the statement
// and breaks the transaction later), so the UDF front end asks the engine to seek in the output
// blob, which a segmented blob refuses: the statement fails with "invalid BLOB type for
// operation" and the function's name. Where that does not fail (a blob of the unit tests), the
// output's handle is cleared, so that the result is SQL NULL and never an empty blob, and
// Failure is thrown, which `into` stops.
[[noreturn]] void fail(blobcallback& out, const std::string& message);

// What fail() throws where the engine raised nothing.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Appends bytes to an output blob in segments of at most 65535 bytes; an empty text is written
// as one segment of length 0.
void write_text(blobcallback& out, std::string_view text);
// Writes text without its trailing white space.
void write_trimmed(blobcallback& out, std::string_view text);

// An output blob written piece after piece, in the segments that write_text would write for all
// the pieces joined: full segments of 65535 bytes, the last one shorter, and for no bytes at all
// one segment of length 0. It holds one segment, whatever the length of the output.
class Writer {
  public:
    explicit Writer(blobcallback& out); // takes the segment buffer: may throw std::bad_alloc
    void append(std::string_view bytes);
    // Writes what is held; call once, after the last piece.
    void finish();

  private:
    void put(std::string_view segment);

    blobcallback& out_;
    std::string held_; // the start of the next segment
    bool wrote_ = false;
};

// Copies an input blob segment by segment, raw bytes and trailing white space included.
// A null descriptor or a NULL blob copies nothing.
void copy(blobcallback& out, const blobcallback* in);

// The frame of a function with a blob result: the body writes into the output when the engine
// gave one, and the output record is what the function returns. A body that runs out of memory
// for a working copy leaves the output as far as it was written: a C++ exception must not reach
// the engine. A failure of the statement (fail(), or an error of the engine raised in its blob
// calls) goes through, and the engine drops the output blob.
template <class Body>
blobcallback* into(blobcallback* out, Body&& body) {
    if (out && out->blob_handle) {
        try {
            body(*out);
        } catch (const std::exception&) {
        }
    }
    return out;
}

// ---- stream_text_form ----------------------------------------------------------------------

bool is_white(char c);

template <class Sink>
void stream_text_form(const blobcallback& b, Sink& sink) {
    SegmentReader reader(b);
    std::unique_ptr<char[]> buf(new char[piece_size]);
    bool pending = false; // white space handed over whose fate is open
    // Small pieces first, for the functions that need only the blob's start; whole segments
    // once it is clear that more is read.
    std::size_t room = 8192;
    for (std::size_t n; (n = reader.read(buf.get(), room)) > 0;
         room = std::min(2 * room, piece_size)) {
        std::string_view piece(buf.get(), n);
        if (const std::size_t nul = piece.find('\0'); nul != std::string_view::npos) {
            sink.text(piece.substr(0, nul)); // the text form ends here, white space and all
            return;
        }
        std::size_t last = piece.size();
        while (last > 0 && is_white(piece[last - 1]))
            --last;
        if (last > 0) {
            pending = false;
            if (!sink.text(piece.substr(0, last)))
                return;
        }
        if (last < piece.size()) {
            pending = true;
            if (!sink.white(piece.substr(last)))
                break;
        }
    }
    if (pending && text_follows(reader))
        sink.text({});
}

} // namespace kavro::blob
