// Helpers for the text families: single-byte texts written readably as UTF-8 in the tests, and
// the results of exported text functions taken over and freed.
#pragma once

#include "../cp1252.hpp"
#include "support.hpp"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace kavro::test {

// A UTF-8 text as Windows-1252 bytes; aborts on a character the code page does not have.
inline std::string w1252(std::string_view utf8) {
    auto bytes = cp1252::from_utf8(utf8);
    if (!bytes)
        std::abort();
    return *bytes;
}

// A UTF-8 text as Windows-1251 bytes, for ASCII and the letters of Russian and Ukrainian.
inline std::string w1251(std::string_view utf8) {
    std::string out;
    const bool ok = cp1252::each_code_point(utf8, [&](std::uint32_t cp) {
        if (cp < 0x80)
            out += static_cast<char>(cp);
        else if (cp >= 0x410 && cp <= 0x44F)
            out += static_cast<char>(0xC0 + (cp - 0x410));
        else if (cp == 0x401)
            out += '\xA8'; // Ё
        else if (cp == 0x404)
            out += '\xAA'; // Є
        else if (cp == 0x406)
            out += '\xB2'; // І
        else if (cp == 0x407)
            out += '\xAF'; // Ї
        else if (cp == 0x451)
            out += '\xB8'; // ё
        else if (cp == 0x454)
            out += '\xBA'; // є
        else if (cp == 0x456)
            out += '\xB3'; // і
        else if (cp == 0x457)
            out += '\xBF'; // ї
        else
            std::abort();
    });
    if (!ok)
        std::abort();
    return out;
}

// The text of a returned buffer (freed here), or nullopt for SQL NULL.
inline std::optional<std::string> str(char* result) {
    auto owned = own(result);
    if (!owned)
        return std::nullopt;
    return std::string(owned.get());
}

// The value of a returned INTEGER buffer (freed here), or nullopt for SQL NULL.
template <class T>
std::optional<long long> num(T* result) {
    auto owned = own(result);
    if (!owned)
        return std::nullopt;
    return static_cast<long long>(*owned);
}

} // namespace kavro::test
