// An in-memory blob of segments behind the engine's callback record: the one fake of the
// suite. Reading hands out segments (a segment longer than the offered room is handed out in
// pieces, as the engine does); writing records every segment. For outputs too long to keep,
// CheckingBlob compares each segment with the expected bytes as it arrives and keeps nothing.
#pragma once

#include "kavro/frame.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace kavro::test {

class FakeBlob {
  public:
    explicit FakeBlob(std::vector<std::string> segments = {}) : segments_(std::move(segments)) {
        rec_.blob_get_segment = &FakeBlob::get;
        rec_.blob_put_segment = &FakeBlob::put;
        rec_.blob_handle = this;
        for (const auto& s : segments_) {
            rec_.blob_total_length += static_cast<ISC_LONG>(s.size());
            rec_.blob_max_segment =
                std::max(rec_.blob_max_segment, static_cast<ISC_LONG>(s.size()));
        }
        rec_.blob_number_segments = static_cast<ISC_LONG>(segments_.size());
    }
    static FakeBlob null_blob() {
        FakeBlob b;
        b.rec_.blob_handle = nullptr;
        return b;
    }
    FakeBlob(const FakeBlob& o) : FakeBlob(o.segments_) {
        rec_.blob_handle = o.rec_.blob_handle ? this : nullptr;
    }

    blobcallback* rec() { return &rec_; }
    // Claims more bytes than the segments hold: the engine delivering short.
    void claim_total(ISC_LONG total) { rec_.blob_total_length = total; }

    const std::vector<std::string>& written() const { return written_; }
    std::string content() const {
        std::string all;
        for (const auto& s : written_)
            all += s;
        return all;
    }
    int calls() const { return calls_; }
    // The bytes handed out so far.
    std::size_t delivered() const { return delivered_; }
    // Reads again from the start and forgets what was written: one blob measured many times.
    void rewind() {
        seg_ = off_ = 0;
        calls_ = 0;
        delivered_ = 0;
        written_.clear();
    }

  private:
    static short get(void* h, ISC_UCHAR* buf, ISC_USHORT size, ISC_USHORT* len) {
        auto* self = static_cast<FakeBlob*>(h);
        ++self->calls_;
        if (self->seg_ >= self->segments_.size()) {
            *len = 0;
            return 0;
        }
        const std::string& s = self->segments_[self->seg_];
        const std::size_t n = std::min<std::size_t>(size, s.size() - self->off_);
        std::memcpy(buf, s.data() + self->off_, n); // as the engine copies: not byte by byte
        *len = static_cast<ISC_USHORT>(n);
        self->off_ += n;
        self->delivered_ += n;
        if (self->off_ >= s.size()) {
            ++self->seg_;
            self->off_ = 0;
        }
        return 1;
    }
    static void put(void* h, const ISC_UCHAR* buf, ISC_USHORT size) {
        static_cast<FakeBlob*>(h)->written_.emplace_back(reinterpret_cast<const char*>(buf), size);
    }

    std::vector<std::string> segments_;
    std::vector<std::string> written_;
    std::size_t seg_ = 0, off_ = 0;
    int calls_ = 0;
    std::size_t delivered_ = 0;
    blobcallback rec_{};
};

// An output blob that checks what is written against an expected content given as runs (a text
// repeated so many times), without allocating: it may be written while memory is limited.
class CheckingBlob {
  public:
    struct Run {
        std::string_view bytes;
        std::uint64_t times = 1;
    };
    explicit CheckingBlob(std::vector<Run> expected) : expected_(std::move(expected)) {
        rec_.blob_put_segment = &CheckingBlob::put;
        rec_.blob_handle = this;
        skip_empty_runs();
    }
    blobcallback* rec() { return &rec_; }

    // Whether exactly the expected bytes arrived.
    bool matches() const { return same_ && run_ == expected_.size(); }
    std::uint64_t size() const { return size_; }
    std::uint64_t segments() const { return segments_; }
    // Whether every segment but the last was a full one of 65535 bytes.
    bool full_segments() const { return short_before_last_ == 0; }

  private:
    static void put(void* h, const ISC_UCHAR* buf, ISC_USHORT size) {
        auto* self = static_cast<CheckingBlob*>(h);
        if (self->last_was_short_)
            ++self->short_before_last_;
        self->last_was_short_ = size < 65535;
        ++self->segments_;
        self->size_ += size;
        self->compare(reinterpret_cast<const char*>(buf), size);
    }
    void compare(const char* p, std::size_t n) {
        while (n > 0 && same_) {
            if (run_ == expected_.size()) {
                same_ = false; // more than expected
                return;
            }
            const std::string_view want = expected_[run_].bytes.substr(offset_);
            const std::size_t k = std::min(n, want.size());
            same_ = std::memcmp(p, want.data(), k) == 0;
            p += k;
            n -= k;
            offset_ += k;
            if (offset_ == expected_[run_].bytes.size()) {
                offset_ = 0;
                if (++repeat_ == expected_[run_].times) {
                    repeat_ = 0;
                    ++run_;
                    skip_empty_runs();
                }
            }
        }
    }
    void skip_empty_runs() {
        while (run_ < expected_.size() &&
               (expected_[run_].bytes.empty() || expected_[run_].times == 0))
            ++run_;
    }

    std::vector<Run> expected_;
    std::size_t run_ = 0, offset_ = 0;
    std::uint64_t repeat_ = 0, size_ = 0, segments_ = 0, short_before_last_ = 0;
    bool same_ = true, last_was_short_ = false;
    blobcallback rec_{};
};

// A long blob that is made up as it is read, never held: `pattern` repeated up to `total` bytes
// less the tail, then `tail`, in segments of `segment` bytes.
class PatternBlob {
  public:
    PatternBlob(std::string pattern, std::uint64_t total, std::string tail = "",
                std::size_t segment = 65535)
        : pattern_(std::move(pattern)), tail_(std::move(tail)), total_(total), segment_(segment) {
        rec_.blob_get_segment = &PatternBlob::get;
        rec_.blob_handle = this;
        rec_.blob_total_length = static_cast<ISC_LONG>(total);
        rec_.blob_max_segment = static_cast<ISC_LONG>(segment);
        rec_.blob_number_segments = static_cast<ISC_LONG>((total + segment - 1) / segment);
    }
    blobcallback* rec() { return &rec_; }
    void rewind() { at_ = seg_left_ = 0; }
    std::uint64_t delivered() const { return at_; }

  private:
    char byte_at(std::uint64_t i) const {
        const std::uint64_t body = total_ - tail_.size();
        // Both offsets lie inside their string, whatever the width of size_t.
        return i < body ? pattern_[static_cast<std::size_t>(i % pattern_.size())]
                        : tail_[static_cast<std::size_t>(i - body)];
    }
    static short get(void* h, ISC_UCHAR* buf, ISC_USHORT size, ISC_USHORT* len) {
        auto* self = static_cast<PatternBlob*>(h);
        if (self->at_ >= self->total_) {
            *len = 0;
            return 0;
        }
        if (self->seg_left_ == 0)
            self->seg_left_ = std::min<std::uint64_t>(self->segment_, self->total_ - self->at_);
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(size, self->seg_left_));
        const std::uint64_t body = self->total_ - self->tail_.size();
        std::size_t k = 0;
        // Whole copies of the pattern where they fit, then byte by byte.
        while (k < n) {
            const std::uint64_t i = self->at_ + k;
            const std::size_t off = static_cast<std::size_t>(i % self->pattern_.size());
            const std::size_t run = std::min(n - k, self->pattern_.size() - off);
            if (i + run <= body) {
                std::memcpy(buf + k, self->pattern_.data() + off, run);
                k += run;
            } else {
                buf[k] = static_cast<ISC_UCHAR>(self->byte_at(i));
                ++k;
            }
        }
        *len = static_cast<ISC_USHORT>(n);
        self->at_ += n;
        self->seg_left_ -= n;
        return 1;
    }

    std::string pattern_, tail_;
    std::uint64_t total_;
    std::size_t segment_;
    std::uint64_t at_ = 0, seg_left_ = 0;
    blobcallback rec_{};
};

} // namespace kavro::test
