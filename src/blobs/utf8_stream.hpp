// The text form of a blob as whole UTF-8 characters, for the UTF-8 set's blob functions.
#pragma once

#include "blobs/blob_io.hpp"
#include "strings/utf8.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace kavro::blob {

// The bytes of a sequence that its lead byte announces.
inline std::size_t sequence_length(unsigned char lead) {
    return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// A sink of stream_text_form that passes whole characters on to `inner` (a sink of the same
// calls): a sequence cut between two pieces is held until its end arrives, and bytes that are
// not valid UTF-8 are refused. Call finish() once the stream is done.
template <class Inner>
class Characters {
  public:
    explicit Characters(Inner& inner) : inner_(inner) {}
    bool text(std::string_view bytes) { return pass(bytes, true); }
    bool white(std::string_view bytes) { return pass(bytes, false); }
    // A cut sequence at the end of all the text form read is not UTF-8; unless the inner sink
    // stopped the reading, when the rest of it was never read.
    void finish() const {
        if (!stopped_ && held_size_ > 0)
            u8::refuse_invalid();
    }

  private:
    bool pass(std::string_view bytes, bool text) {
        if (stopped_)
            return false;
        if (held_size_ > 0) {
            // White space cannot continue a sequence; the check below refuses it.
            const std::size_t need = sequence_length(static_cast<unsigned char>(held_[0]));
            const std::size_t take = std::min(need - held_size_, bytes.size());
            std::memcpy(held_ + held_size_, bytes.data(), take);
            held_size_ += take;
            bytes.remove_prefix(take);
            if (held_size_ < need)
                return true;
            const std::string_view whole(held_, held_size_);
            u8::checked(whole);
            held_size_ = 0;
            if (!forward(whole, true))
                return false;
        }
        // Hold a sequence that the piece cuts.
        std::size_t end = bytes.size();
        for (std::size_t k = 1; k <= std::min<std::size_t>(3, bytes.size()); ++k) {
            const auto b = static_cast<unsigned char>(bytes[bytes.size() - k]);
            if ((b & 0xC0) == 0x80)
                continue;
            if (b >= 0xC0 && sequence_length(b) > k)
                end = bytes.size() - k;
            break;
        }
        const std::string_view whole = bytes.substr(0, end);
        u8::checked(whole);
        const std::string_view cut = bytes.substr(end);
        std::memcpy(held_, cut.data(), cut.size());
        held_size_ = cut.size();
        // A piece of text whose end is held still says that everything before it is text.
        return forward(whole, text);
    }
    bool forward(std::string_view bytes, bool text) {
        const bool more = text ? inner_.text(bytes) : inner_.white(bytes);
        stopped_ = !more;
        return more;
    }

    Inner& inner_;
    char held_[4];
    std::size_t held_size_ = 0;
    bool stopped_ = false;
};

// The text form streamed through Characters into sink.
template <class Sink>
void stream_characters(const blobcallback& b, Sink& sink) {
    Characters<Sink> chars(sink);
    blob::stream_text_form(b, chars);
    chars.finish();
}

} // namespace kavro::blob
