// Windows-1252 and UTF-8 for the tests: the tests are written in UTF-8, the library and a
// WIN1252 connection speak Windows-1252.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavro::test::cp1252 {

// Code points of the bytes 128 to 159; 0 where the code page has no character.
inline constexpr std::uint32_t high[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Calls f with each code point of a UTF-8 text; false when the text is not UTF-8.
template <class F>
bool each_code_point(std::string_view s, F f) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        if ((b >= 0x80 && b < 0xC2) || b > 0xF4 || i + n > s.size())
            return false;
        std::uint32_t cp = n == 1 ? b : b & (0x7Fu >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (c & 0x3Fu);
        }
        f(cp);
        i += n;
    }
    return true;
}

// The Windows-1252 byte of a code point, or nullopt where the code page lacks it.
inline std::optional<char> byte_of(std::uint32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (unsigned k = 0; k < 32; ++k)
        if (high[k] != 0 && high[k] == cp)
            return static_cast<char>(0x80 + k);
    return std::nullopt;
}

// A UTF-8 text as Windows-1252 bytes, or nullopt when a character is not in the code page.
inline std::optional<std::string> from_utf8(std::string_view utf8) {
    std::string out;
    bool all = true;
    const bool ok = each_code_point(utf8, [&](std::uint32_t cp) {
        const auto b = byte_of(cp);
        all = all && b.has_value();
        if (b)
            out += *b;
    });
    if (!ok || !all)
        return std::nullopt;
    return out;
}

inline void append_utf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Windows-1252 bytes as UTF-8; the five bytes the code page leaves free stay C1 controls.
inline std::string to_utf8(std::string_view bytes) {
    std::string out;
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        const std::uint32_t cp =
            (b >= 0x80 && b < 0xA0 && high[b - 0x80] != 0) ? high[b - 0x80] : b;
        append_utf8(out, cp);
    }
    return out;
}

} // namespace kavro::test::cp1252
