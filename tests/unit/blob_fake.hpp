// An in-memory blob of segments behind the engine's callback record: the one fake of the
// suite. Reading hands out segments (a segment longer than the offered room is handed out in
// pieces, as the engine does); writing records every segment.
#pragma once

#include "kavro/frame.hpp"

#include <algorithm>
#include <cstring>
#include <string>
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

} // namespace kavro::test
