// Line n (1-based) of a blob's text form, fed a piece at a time, whose lines end in CR LF: the
// unit in front of each line feed goes with it (an empty line has none, so nothing is dropped
// there). The lines in front are counted, not kept, and of the line itself no more than Longest
// units, where a longer line is cut. The Windows-1252 functions count bytes; the UTF-8 set counts
// characters, and is fed whole characters only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kavro::blob {

// Units: count(bytes) is how many units the bytes hold, offset(bytes, k) where the k-th unit
// starts (the end of the bytes when they hold fewer).
template <std::size_t Longest, class Units>
class LineSink {
  public:
    explicit LineSink(std::int64_t n) : skip_(n <= 1 ? 0 : static_cast<std::uint64_t>(n) - 1) {
        line_.reserve(4096);
    }
    bool text(std::string_view bytes) {
        const bool more = feed(bytes);
        kept_ = now_;
        return more;
    }
    bool white(std::string_view bytes) { return feed(bytes); }

    // The line, once the text form has been read.
    std::string_view line() const {
        if (kept_.feeds < skip_)
            return {};
        std::uint64_t len = kept_.length;
        if (kept_.ended)
            len = len > 0 ? len - 1 : 0;
        const std::string_view stored(line_.data(), kept_.stored_bytes);
        return stored.substr(
            0, Units::offset(stored, static_cast<std::size_t>(
                                         std::min<std::uint64_t>(len, kept_.stored_units))));
    }

  private:
    struct State {
        std::uint64_t feeds = 0;      // line feeds passed in front of the line
        std::uint64_t length = 0;     // units of the line so far, up to its line feed
        std::size_t stored_units = 0; // of them, the ones in line_
        std::size_t stored_bytes = 0; // and their bytes
        bool ended = false;           // whether the line feed that ends it has come
    };

    bool feed(std::string_view bytes) {
        if (now_.ended)
            return false;
        while (now_.feeds < skip_) {
            const std::size_t lf = bytes.find('\n');
            if (lf == std::string_view::npos)
                return true;
            ++now_.feeds;
            bytes.remove_prefix(lf + 1);
        }
        const std::size_t lf = bytes.find('\n');
        const std::string_view part = bytes.substr(0, lf);
        const std::size_t units = Units::count(part);
        const std::size_t room = Longest - now_.stored_units;
        const std::string_view stored = part.substr(0, Units::offset(part, room));
        line_.append(stored);
        now_.stored_bytes += stored.size();
        now_.stored_units += std::min(units, room);
        now_.length += units;
        now_.ended = lf != std::string_view::npos;
        return !now_.ended;
    }

    std::uint64_t skip_;
    std::string line_;
    State now_, kept_;
};

// Units of one byte.
struct Bytes {
    static std::size_t count(std::string_view bytes) { return bytes.size(); }
    static std::size_t offset(std::string_view bytes, std::size_t k) {
        return std::min(k, bytes.size());
    }
};

} // namespace kavro::blob
