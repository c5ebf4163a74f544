// The spreadsheet form of a blob's text form, fed a piece at a time: quoted, quotes doubled,
// carriage returns left out, and no more inside the quotes than a result holds (the rule of
// str::excel_quoted). The Windows-1252 functions count bytes; the UTF-8 set counts characters,
// and is fed whole characters only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kavro::blob {

// Step(lead byte) is how many bytes one unit takes; a unit counts one (a quote two) against
// MostInner.
template <std::size_t MostInner, class Step>
class ExcelSink {
  public:
    ExcelSink() : out_(1, '"') {}
    bool text(std::string_view bytes) {
        const bool more = feed(bytes);
        kept_ = now_;
        return more;
    }
    bool white(std::string_view bytes) { return feed(bytes); }
    std::string result() {
        out_.resize(kept_.size);
        out_ += '"';
        return std::move(out_);
    }

  private:
    struct State {
        std::size_t size = 1, inner = 0; // size of out_, the opening quote included
        bool full = false;
    };
    bool feed(std::string_view bytes) {
        for (std::size_t i = 0; i < bytes.size();) {
            const std::size_t at = i;
            i += Step{}(static_cast<unsigned char>(bytes[at]));
            if (bytes[at] == '\r')
                continue;
            const bool quote = bytes[at] == '"';
            const std::size_t width = quote ? 2 : 1;
            if (now_.inner + width > MostInner) {
                now_.full = true;
                return false;
            }
            out_.append(quote ? std::string_view("\"\"") : bytes.substr(at, i - at));
            now_.size = out_.size();
            now_.inner += width;
        }
        return true;
    }
    std::string out_;
    State now_, kept_;
};

} // namespace kavro::blob
