// 32-bit integers as digit strings and back: any base over a caller's alphabet, the library's
// base-33 alphabet, hexadecimal, and Roman numerals.
//
// Reading never fails: every byte has a digit value (a character outside the alphabet counts as
// the alphabet's length), and the accumulation wraps in 32 bits by design, so texts of any
// length are read in one pass without overflow. Writing is defined only where the digits are:
// a value of 0 or more, and a base from 2 to the alphabet's length.
#include "kavro/frame.hpp"

#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace kavro::convert {
namespace {

// The digits of base 33: 1 to 9, then the capital letters without O. The 34th character, Z, is
// never written but reads as 33.
constexpr std::string_view base33_alphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

// The value of every byte as a digit of an alphabet: the position of its first occurrence, or
// the alphabet's length when it does not occur (0 for an empty alphabet). Built once per call,
// so reading n digits over an alphabet of m characters takes n + m steps, not n * m.
class DigitValues {
  public:
    explicit DigitValues(std::string_view alphabet) {
        values_.fill(alphabet.size());
        for (std::size_t i = alphabet.size(); i-- > 0;)
            values_[static_cast<unsigned char>(alphabet[i])] = i;
    }
    std::size_t operator[](char c) const { return values_[static_cast<unsigned char>(c)]; }

  private:
    std::array<std::size_t, 256> values_{};
};

// The digit arithmetic is 32-bit two's complement and wraps: unsigned arithmetic, converted back
// modulo 2^32.
ISC_LONG from_base(std::string_view digits, ISC_LONG base, std::string_view alphabet) {
    const DigitValues value(alphabet);
    std::uint32_t n = 0;
    for (const char c : digits)
        n = n * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(value[c]);
    return static_cast<ISC_LONG>(n);
}

// A result of 256 characters at most, in a buffer of 257 bytes.
using BaseText = Text<257>;

// Outside a value of 0 or more and a base from 2 to the alphabet's length no digits exist: a
// remainder could name no character, or the division would make no progress. That is SQL NULL.
std::optional<BaseText> to_base(ISC_LONG value, ISC_LONG base, std::string_view alphabet) {
    if (value < 0 || base < 2 || static_cast<std::size_t>(base) > alphabet.size())
        return std::nullopt;
    char digits[32]; // 31 binary digits at most for a non-negative 32-bit value
    std::size_t n = 0;
    do {
        digits[n++] = alphabet[static_cast<std::size_t>(value % base)];
        value /= base;
    } while (value != 0);
    std::string out;
    out.reserve(n);
    while (n > 0)
        out += digits[--n];
    return BaseText(std::move(out));
}

// inttohex pads to a width of 255 at most: the declared length of its result.
constexpr ISC_LONG max_hex_width = 255;

// Lower-case hexadecimal of the unsigned 32-bit value, zero-filled to at least `width`. A width
// of 0 or less asks for no padding; a width beyond the declared result is SQL NULL.
std::optional<std::string> to_hex(ISC_LONG value, ISC_LONG width) {
    if (width > max_hex_width)
        return std::nullopt;
    auto u = static_cast<std::uint32_t>(value);
    char digits[8];
    std::size_t n = 0;
    do {
        digits[n++] = "0123456789abcdef"[u % 16];
        u /= 16;
    } while (u != 0);
    const std::size_t fill =
        width > 0 && static_cast<std::size_t>(width) > n ? static_cast<std::size_t>(width) - n : 0;
    std::string out(fill, '0');
    while (n > 0)
        out += digits[--n];
    return out;
}

// Every character shifts by one hexadecimal digit; letters G to Z are not rejected and spill
// into the next digit, anything else adds nothing. Long texts shift earlier digits out.
ISC_LONG from_hex(std::string_view text) {
    std::uint32_t n = 0;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        std::uint32_t digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'Z')
            digit = c - 'A' + 10u;
        else if (c >= 'a' && c <= 'z')
            digit = c - 'a' + 10u;
        n = (n << 4) + digit;
    }
    return static_cast<ISC_LONG>(n);
}

struct RomanDigit {
    ISC_LONG value;
    const char* numeral;
};

// Ascending; written from the largest down, thousands as repeated M.
constexpr RomanDigit RomanTab[] = {
    {1, "I"},   {4, "IV"},  {5, "V"},    {9, "IX"},  {10, "X"},   {40, "XL"},  {50, "L"},
    {90, "XC"}, {100, "C"}, {400, "CD"}, {500, "D"}, {900, "CM"}, {1000, "M"},
};

constexpr ISC_LONG max_roman = 200000;

int roman_value(unsigned char c) {
    switch (c | 0x20) { // ASCII letters fold to lower case; no other byte maps to one of these
    case 'i':
        return 1;
    case 'v':
        return 5;
    case 'x':
        return 10;
    case 'l':
        return 50;
    case 'c':
        return 100;
    case 'd':
        return 500;
    case 'm':
        return 1000;
    default:
        return 0;
    }
}

// A value smaller than the next one is subtracted, otherwise added; out-of-order numerals are
// still read ("IIX" is 10). Not a Roman digit: -1. The sum is kept in 64 bits, so no text can
// overflow it; a numeral beyond the 32-bit range (millions of M) is -1 as well.
ISC_LONG from_roman(std::string_view text) {
    std::int64_t sum = 0;
    std::int64_t previous = 0;
    for (const char ch : text) {
        const int current = roman_value(static_cast<unsigned char>(ch));
        if (current == 0)
            return -1;
        if (current > previous)
            sum -= previous;
        else
            sum += previous;
        previous = current;
    }
    sum += previous;
    return sum > INT32_MAX ? -1 : static_cast<ISC_LONG>(sum);
}

// 205 characters at most (for 199999), in a buffer of 250 bytes.
using RomanText = Text<250>;

RomanText to_roman(ISC_LONG value) {
    std::string out;
    if (value < 1 || value > max_roman)
        return RomanText(out);
    for (auto d = std::rbegin(RomanTab); d != std::rend(RomanTab); ++d)
        for (; value >= d->value; value -= d->value)
            out += d->numeral;
    return RomanText(std::move(out));
}

} // namespace
} // namespace kavro::convert

using namespace kavro::convert;

KAVRO_EXPORT ISC_LONG* convertfrombase(const char* digits, const ISC_LONG* base,
                                       const char* alphabet) {
    return kavro::udf(digits, base, alphabet, from_base);
}

KAVRO_EXPORT kavro::cstring<256>* converttobase(const ISC_LONG* value, const ISC_LONG* base,
                                                const char* alphabet) {
    return kavro::udf(value, base, alphabet, to_base);
}

KAVRO_EXPORT ISC_LONG* convertfrom33(const char* digits) {
    return kavro::udf(digits, [](std::string_view d) { return from_base(d, 33, base33_alphabet); });
}

KAVRO_EXPORT kavro::cstring<256>* convertto33(const ISC_LONG* value) {
    return kavro::udf(value, [](ISC_LONG v) { return to_base(v, 33, base33_alphabet); });
}

KAVRO_EXPORT kavro::cstring<255>* inttohex(const ISC_LONG* value, const ISC_LONG* width) {
    return kavro::udf(value, width, to_hex);
}

KAVRO_EXPORT ISC_LONG* hextoint(const char* text) {
    return kavro::udf(text, from_hex);
}

KAVRO_EXPORT ISC_LONG* roman2arabic(const char* text) {
    return kavro::udf(text, from_roman);
}

KAVRO_EXPORT kavro::cstring<249>* arabic2roman(const ISC_LONG* value) {
    return kavro::udf(value, to_roman);
}
