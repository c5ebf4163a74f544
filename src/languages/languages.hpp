// Language codes and the name tables: weekdays, months and digit words in 29 languages.
//
// A caller picks a language with a two-letter code; decode_language turns it into an index
// 0 to 28 (-1 when the code is unknown) that selects a row of every table. Every text is a
// NUL-terminated Windows-1252 string, returned to callers byte for byte.
#pragma once

#include "kavro/frame.hpp"

#include <string_view>

// "uk-de-fr-...-w2-": the code that starts at offset 3k has language index k.
KAVRO_EXPORT const char* const LANG_INDEX;

// The language index of a code, or -1. Only the first two characters count, folded to lower
// case; "us" is English as well.
KAVRO_EXPORT int decode_language(const char* code);

namespace kavro::lang {

inline constexpr int count = 29;
inline constexpr int english = 0;
inline constexpr int german = 1;

// The answer of every function with a language argument for a code that is not in the list.
inline constexpr std::string_view unknown = "???";

// decode_language for a code that is not NUL-terminated.
int decode(std::string_view code);

// Table entries as Windows-1252 bytes; each view is followed by a NUL in memory. An index
// outside its table gives the empty text.
std::string_view dow(int language, int wday);       // long weekday name, wday 0 = Sunday
std::string_view dow_short(int language, int wday); // short weekday name, not cut
std::string_view month(int language, int mon);      // month name, mon 0 = January

// The number-word table: row 0 holds "0" to "9" and ".", row language + 1 the words of that
// language; column 0 to 9 is the digit, column 10 the decimal separator.
std::string_view num(int row, int column);
inline std::string_view digit_word(int language, int digit) {
    return digit >= 0 && digit <= 9 ? num(language + 1, digit) : std::string_view{};
}
inline std::string_view separator_word(int language) {
    return num(language + 1, 10);
}

} // namespace kavro::lang
