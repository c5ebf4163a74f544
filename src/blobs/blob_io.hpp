// Reading and writing the engine's blobs through their callback records.
#pragma once

#include "kavro/frame.hpp"

#include <memory>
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

// The blob's text form as the engine's functions see it: the bytes that arrived, up to the first
// terminator, which is written behind the last byte that is not white space. `text()` is that
// text, and a terminator follows it. (Unlike intern_blobaspchar's buffer, the bytes behind it
// are not cleared: nothing reads them.)
class TextForm {
  public:
    explicit TextForm(const blobcallback& b);
    std::string_view text() const { return std::string_view(buf_.get(), size_); }

  private:
    std::unique_ptr<char[]> buf_;
    std::size_t size_;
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
// gave one, and the output record is what the function returns. A body that throws (no memory
// for a working copy) leaves the output as far as it was written: nothing may reach the engine.
template <class Body>
blobcallback* into(blobcallback* out, Body&& body) {
    if (out && out->blob_handle) {
        try {
            body(*out);
        } catch (...) {
        }
    }
    return out;
}

} // namespace kavro::blob
