// The library's character tables: case for Windows-1252 and Windows-1251, and Cyrillic to Latin.
//
// Each table has 256 entries indexed by the unsigned value of a byte; every byte a table does not
// name maps to itself, the terminator included, so mapping a text never changes its length.
// Families that fold case (searching, phonetic codes, blobs) use these tables and `upper`
// rather than the C library, whose answer depends on the process's locale.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kavro::str {

using Table = std::array<unsigned char, 256>;

namespace tables {

constexpr Table identity() {
    Table t{};
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = static_cast<unsigned char>(i);
    return t;
}

// Bytes first..last (inclusive) moved by delta.
constexpr void shift(Table& t, int first, int last, int delta) {
    for (int b = first; b <= last; ++b)
        t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b + delta);
}

// Bytes first, first + 1, ... mapped to the characters of `to` in order.
constexpr void spell(Table& t, int first, std::string_view to) {
    for (std::size_t i = 0; i < to.size(); ++i)
        t[static_cast<std::size_t>(first) + i] = static_cast<unsigned char>(to[i]);
}

// Windows-1252: š, œ, ž, ð, ÿ and their capitals stay as they are, and ß has no capital.
constexpr Table win1252_upper() {
    Table t = identity();
    shift(t, 97, 122, -32);
    shift(t, 224, 239, -32);
    shift(t, 241, 246, -32);
    shift(t, 248, 254, -32);
    return t;
}

constexpr Table win1252_lower() {
    Table t = identity();
    shift(t, 65, 90, 32);
    shift(t, 192, 207, 32);
    shift(t, 209, 214, 32);
    shift(t, 216, 222, 32);
    return t;
}

// Windows-1251: а–я and the four Ukrainian and Russian pairs of the upper half (Ё, Є, І, Ї).
constexpr Table win1251_upper() {
    Table t = identity();
    shift(t, 97, 122, -32);
    shift(t, 224, 255, -32);
    t[179] = 178;
    t[184] = 168;
    t[186] = 170;
    t[191] = 175;
    return t;
}

constexpr Table win1251_lower() {
    Table t = identity();
    shift(t, 65, 90, 32);
    shift(t, 192, 223, 32);
    t[178] = 179;
    t[168] = 184;
    t[170] = 186;
    t[175] = 191;
    return t;
}

// One Latin byte per Cyrillic letter: Ж, Й and Я become J, the hard and soft signs '_'.
constexpr Table win1251_latin() {
    Table t = identity();
    t[168] = t[170] = 'E';
    t[175] = t[178] = 'I';
    t[184] = t[186] = 'e';
    t[179] = t[191] = 'i';
    spell(t, 192, "ABVGDEJZIJKLMNOPRSTUFHCCSS_I_EUJ");
    spell(t, 224, "abvgdejzijklmnoprstufhccss_i_euj");
    return t;
}

} // namespace tables

inline constexpr Table StringUpTab = tables::win1252_upper();
inline constexpr Table StringLoTab = tables::win1252_lower();
inline constexpr Table upper_win1251 = tables::win1251_upper();
inline constexpr Table lower_win1251 = tables::win1251_lower();
inline constexpr Table latin_win1251 = tables::win1251_latin();

// The upper-case image of a byte: what case-insensitive matching compares.
constexpr unsigned char fold(char c) {
    return StringUpTab[static_cast<unsigned char>(c)];
}

// What stands for an upper-case byte in the search key of keyup: itself (A to Z, 0 to 9), one or
// two plain capitals for an accented letter, Æ, Ø or ß, or nothing.
std::string_view search_key(unsigned char upper);

// Every byte of s through the table.
std::string map(std::string_view s, const Table& table);

// Windows-1252 upper and lower case of a whole text.
inline std::string upper(std::string_view s) {
    return map(s, StringUpTab);
}
inline std::string lower(std::string_view s) {
    return map(s, StringLoTab);
}

} // namespace kavro::str
