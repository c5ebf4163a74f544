// Helpers for the text families: single-byte texts written readably as UTF-8 in the tests, and
// the results of exported text functions taken over and freed.
#pragma once

#include "support.hpp"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace kavro::test {

namespace detail {

// The code points of a UTF-8 text; aborts on text that is not UTF-8.
template <class F>
void each_code_point(std::string_view s, F f) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::uint32_t cp = 0;
        std::size_t n = 0;
        if (b < 0x80) {
            cp = b;
            n = 1;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1Fu;
            n = 2;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0Fu;
            n = 3;
        } else {
            std::abort();
        }
        if (i + n > s.size())
            std::abort();
        for (std::size_t k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
        f(cp);
        i += n;
    }
}

} // namespace detail

// A UTF-8 text as Windows-1252 bytes; aborts on a character the code page does not have.
inline std::string w1252(std::string_view utf8) {
    // Code points of the bytes 128 to 159; 0 where the code page has no character.
    static constexpr std::uint32_t high[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    std::string out;
    detail::each_code_point(utf8, [&](std::uint32_t cp) {
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            return;
        }
        for (unsigned k = 0; k < 32; ++k)
            if (high[k] == cp && cp != 0) {
                out += static_cast<char>(0x80 + k);
                return;
            }
        std::abort();
    });
    return out;
}

// A UTF-8 text as Windows-1251 bytes, for ASCII and the letters of Russian and Ukrainian.
inline std::string w1251(std::string_view utf8) {
    std::string out;
    detail::each_code_point(utf8, [&](std::uint32_t cp) {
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
