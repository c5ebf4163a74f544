// The text form of a blob, and segment-wise writing and copying.
#include "blobs/blob_io.hpp"

#include "strings/text.hpp"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace kavro::blob {

// A null handle and a zero or negative length all give 0, so the cast never turns a negative
// length into a huge unsigned one.
std::size_t total_of(const blobcallback& b) {
    return b.blob_handle && b.blob_total_length > 0 ? static_cast<std::size_t>(b.blob_total_length)
                                                    : 0;
}

// The reader keeps a reference to the record, which must outlive it; a negative segment count is
// taken as 0.
SegmentReader::SegmentReader(const blobcallback& b)
    : b_(b), left_(total_of(b)), empty_left_(std::max<long>(b.blob_number_segments, 0)) {}

std::size_t SegmentReader::read(char* buf, std::size_t room) {
    while (!ended_ && left_ > 0 && room > 0 && b_.blob_get_segment) {
        // Capping at max_segment keeps the cast exact: a room of 65536, which is piece_size, would
        // otherwise become an offer of 0.
        const auto offered = static_cast<ISC_USHORT>(std::min({room, left_, max_segment}));
        ISC_USHORT len = 0;
        if (b_.blob_get_segment(b_.blob_handle, reinterpret_cast<ISC_UCHAR*>(buf), offered, &len) ==
            0) {
            ended_ = true;
            break;
        }
        const std::size_t got = std::min(len, offered); // never trust a length beyond the room
        left_ -= got;
        if (got > 0)
            return got;
        // Empty segments deliver nothing; a blob has no more of them than it has segments.
        ended_ = --empty_left_ < 0;
    }
    return 0;
}

// Trimming works only from the end, and a NUL inside the blob is not looked for. A blob that is
// empty or all white space gives an empty string.
void read_text_form(const blobcallback& b, char* buf) {
    const std::size_t total = total_of(b);
    SegmentReader reader(b);
    std::size_t got = 0;
    // One read delivers at most one segment, so the loop goes on until the claimed total is in or
    // the blob ends early.
    while (got < total) {
        const std::size_t n = reader.read(buf + got, total - got);
        if (n == 0)
            break;
        got += n;
    }
    std::size_t end = got;
    while (end > 0 && str::is_space(buf[end - 1]))
        --end;
    buf[end] = '\0';
}

bool is_white(char c) {
    return str::is_space(c);
}

// The bytes examined are consumed, including what follows the deciding byte in its piece, so the
// reader cannot be used to fetch them afterwards.
bool text_follows(SegmentReader& reader) {
    char scratch[4096];
    for (std::size_t n; (n = reader.read(scratch, sizeof scratch)) > 0;)
        if (std::any_of(scratch, scratch + n, [](char c) { return !is_white(c); }))
            return true;
    return false;
}

ByteReader::ByteReader(const blobcallback& b) : reader_(b), buf_(new char[piece_size]) {}

// The view points into the buffer and holds only until the next refill. Callers must not advance
// past its end: the refill test is for equality, and size_ - at_ is unsigned.
std::string_view ByteReader::available() {
    if (at_ == size_) {
        at_ = 0;
        size_ = reader_.read(buf_.get(), piece_size);
    }
    return std::string_view(buf_.get() + at_, size_ - at_);
}

void write_text(blobcallback& out, std::string_view text) {
    if (!out.blob_put_segment)
        return;
    // The body runs once even for an empty text, which gives the segment of length 0. A text of
    // 70000 bytes goes out as 65535 and 4465.
    do {
        const std::size_t n = std::min(text.size(), max_segment);
        out.blob_put_segment(out.blob_handle, reinterpret_cast<const ISC_UCHAR*>(text.data()),
                             static_cast<ISC_USHORT>(n));
        text.remove_prefix(n);
    } while (!text.empty());
}

void write_trimmed(blobcallback& out, std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && str::is_space(text[end - 1]))
        --end;
    write_text(out, text.substr(0, end));
}

// Reserving a full segment here means later appends fit the capacity and need no further memory.
Writer::Writer(blobcallback& out) : out_(out) {
    held_.reserve(max_segment);
}

// A segment must not exceed max_segment, or the cast would cut its length.
void Writer::put(std::string_view segment) {
    if (out_.blob_put_segment)
        out_.blob_put_segment(out_.blob_handle, reinterpret_cast<const ISC_UCHAR*>(segment.data()),
                              static_cast<ISC_USHORT>(segment.size()));
    wrote_ = true;
}

// On return held_ is always shorter than a full segment. With 65000 bytes held and 1000 arriving,
// 535 complete the segment and 465 are held.
void Writer::append(std::string_view bytes) {
    if (!held_.empty()) {
        const std::size_t n = std::min(bytes.size(), max_segment - held_.size());
        held_.append(bytes.substr(0, n));
        bytes.remove_prefix(n);
        if (held_.size() < max_segment)
            return;
        put(held_);
        held_.clear();
    }
    // Whole segments straight from the piece; only the rest is held.
    while (bytes.size() >= max_segment) {
        put(bytes.substr(0, max_segment));
        bytes.remove_prefix(max_segment);
    }
    held_.assign(bytes);
}

void Writer::finish() {
    // Testing wrote_ tells an output without bytes, which needs its one empty segment, from one
    // that ended exactly on a full segment, which needs nothing more.
    if (!held_.empty() || !wrote_)
        put(held_);
    held_.clear();
}

void copy(blobcallback& out, const blobcallback* in) {
    if (!in || !in->blob_handle || !in->blob_get_segment || !out.blob_put_segment ||
        in->blob_total_length <= 0 || in->blob_max_segment <= 0)
        return;
    // One segment at a time: the buffer need only hold the longest segment.
    const auto room = static_cast<ISC_USHORT>(
        std::min<std::size_t>(static_cast<std::size_t>(in->blob_max_segment), max_segment));
    std::vector<ISC_UCHAR> buf(room);
    auto remaining = static_cast<std::size_t>(in->blob_total_length);
    long empty_left = std::max<long>(in->blob_number_segments, 0);
    while (remaining > 0) {
        ISC_USHORT len = 0;
        if (in->blob_get_segment(in->blob_handle, buf.data(), room, &len) == 0)
            break;
        len = std::min(len, room);
        out.blob_put_segment(out.blob_handle, buf.data(), len);
        // A last segment longer than the bytes still claimed is written whole; the minimum stops
        // the unsigned count from wrapping.
        remaining -= std::min<std::size_t>(len, remaining);
        if (len == 0 && --empty_left < 0)
            break;
    }
}

} // namespace kavro::blob

using namespace kavro;

// Read straight into the buffer that is handed out: the text form is the only copy of the blob.
KAVRO_EXPORT char* intern_blobaspchar(BLOBCALLBACK b, int use_engine_allocator) {
    // A null descriptor takes the same path as an empty blob and yields an allocated empty string.
    static const blobcallback none{};
    const blobcallback& blob = b ? *b : none;
    const std::size_t size = blob::total_of(blob) + 1;
    // The flag decides who releases the result: with 0 it comes from malloc and must be released
    // with free.
    char* p = use_engine_allocator ? static_cast<char*>(result_buffer(size))
                                   : static_cast<char*>(std::malloc(size));
    if (!p)
        return nullptr;
    std::memset(p, 0, size);
    blob::read_text_form(blob, p);
    return p;
}
