// Number bases and Roman numerals. Expected values are the listed examples, hand checks and
// python3 computations of the same rules.
#include "support.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace kavro::test;

namespace {

// A character's position in an alphabet is its value as a digit.
const char* const hex_upper = "0123456789ABCDEF";
const char* const base36 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::optional<ISC_LONG> from_base(const std::string& digits, ISC_LONG base,
                                  const std::string& alphabet) {
    return value(convertfrombase(digits.c_str(), &base, alphabet.c_str()));
}
std::optional<std::string> to_base(ISC_LONG value, ISC_LONG base, const std::string& alphabet) {
    return text(converttobase(&value, &base, alphabet.c_str()));
}
std::optional<ISC_LONG> from33(const std::string& digits) {
    return value(convertfrom33(digits.c_str()));
}
// The address of the parameter is passed on, which lets the tests write plain numbers.
std::optional<std::string> to33(ISC_LONG value) {
    return text(convertto33(&value));
}
std::optional<std::string> hex(ISC_LONG value, ISC_LONG width) {
    return text(inttohex(&value, &width));
}
std::optional<ISC_LONG> unhex(const std::string& s) {
    return value(hextoint(s.c_str()));
}
std::optional<ISC_LONG> from_roman(const std::string& s) {
    return value(roman2arabic(s.c_str()));
}
std::optional<std::string> roman(ISC_LONG value) {
    return text(arabic2roman(&value));
}

TEST(Bases, ListedExamples) {
    // This alphabet starts with the character 1, so 1 stands for zero. 33 is one times 33 plus
    // zero, written 21.
    EXPECT_EQ(to33(0), "1");
    EXPECT_EQ(to33(33), "21");
    EXPECT_EQ(from33("21"), 33);
    // The alphabet has 34 characters for base 33. Z sits at position 33, so it can be read but is
    // never written. A lowercase z is not found and counts as the length, 34.
    EXPECT_EQ(from33("Z"), 33);
    EXPECT_EQ(from33("z"), 34);
    EXPECT_EQ(to_base(255, 16, hex_upper), "FF");
    EXPECT_EQ(from_base("FF", 16, hex_upper), 255);
    EXPECT_EQ(hex(255, 4), "00ff");
    // The width is a minimum and never cuts: all eight digits of the 32-bit pattern are kept.
    EXPECT_EQ(hex(-1, 2), "ffffffff");
    EXPECT_EQ(hex(0, 0), "0");
    EXPECT_EQ(unhex("1A"), 26);
    EXPECT_EQ(unhex("1a"), 26);
    // The space counts as a zero digit but still takes a place, so the text reads as hexadecimal
    // 102.
    EXPECT_EQ(unhex("1 2"), 258);
    EXPECT_EQ(unhex(""), 0);
    EXPECT_EQ(from_roman("mcmxcix"), 1999);
    EXPECT_EQ(from_roman("ABC"), -1);
    EXPECT_EQ(from_roman(""), 0);
    EXPECT_EQ(roman(3999), "MMMCMXCIX");
    EXPECT_EQ(roman(200001), "");
    EXPECT_EQ(roman(0), "");
}

TEST(Bases, ReadingAnyBaseWrapsIn32Bits) {
    struct Case {
        const char* digits;
        ISC_LONG base;
        const char* alphabet;
        ISC_LONG expected;
    };
    // Each step multiplies the running value by the base and adds the digit's position. With base
    // -2, 101 goes 1, then -2, then 4 + 1 = 5. Nothing stops at an overflow; the low 32 bits
    // remain.
    const Case cases[] = {
        {"", 16, hex_upper, 0},
        {"7FFFFFFF", 16, hex_upper, INT_MAX},
        {"80000000", 16, hex_upper, INT_MIN},
        {"FFFFFFFF", 16, hex_upper, -1},
        {"100000000", 16, hex_upper, 0},         // shifted out of 32 bits
        {"ZZZZZZZZZZ", 36, base36, -1190133761}, // 36^10 - 1 modulo 2^32
        {"ff", 16, hex_upper, 16 * 16 + 16},     // not a digit: the alphabet's length
        {"777", 8, "01234567", 511},             //
        {"101", -2, "01", 5},                    // the base is not checked: 1*4 + 0 + 1
        {"abc", 10, "", 0},                      // an empty alphabet gives every digit 0
        {"XaX", 10, "aXa", 101},                 // the first occurrence counts
        {"\xe4\xf6", 3, "\xe4\xf6\xfc", 1},      // bytes above 127 are digits like others
        {"Hello, World!", 33, "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ", 284225444},
    };
    for (const auto& c : cases)
        EXPECT_EQ(from_base(c.digits, c.base, c.alphabet), c.expected)
            << c.digits << " base " << c.base;
    // Twelve digits overflow 32 bits, so this also shows that both functions wrap alike.
    EXPECT_EQ(from33("ZZZZZZZZZZZZ"),
              from_base("ZZZZZZZZZZZZ", 33, "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ"));
}

TEST(Bases, WritingAnyBase) {
    EXPECT_EQ(to_base(INT_MAX, 2, "01"), std::string(31, '1'));
    EXPECT_EQ(to_base(INT_MAX, 36, base36), "ZIK0ZJ");
    EXPECT_EQ(to_base(0, 10, "abcdefghij"), "a");
    EXPECT_EQ(to_base(5, 2, "01xyz"), "101"); // a base below the alphabet's length
    EXPECT_EQ(to_base(2, 2, "\xe4\xf6"), "\xf6\xe4");
    EXPECT_EQ(to33(INT_MAX), "2MUSVM2");
    // 1000 is 30 times 33 plus 10, and positions 30 and 10 hold W and B. The letter O is left out
    // of the alphabet, which shifts the letters after N by one.
    EXPECT_EQ(to33(1000), "WB");
    // A 256-character alphabet is the longest that can be declared; every position is usable.
    std::string wide;
    // Byte 0 would end the C string, so the alphabet runs from 1 to 255 and position i holds byte
    // i + 1. The value 254 is therefore byte 255, and 255 becomes the two digits one and zero,
    // bytes 2 and 1.
    for (int i = 1; i < 256; ++i)
        wide += static_cast<char>(i);
    EXPECT_EQ(to_base(254, 255, wide), std::string(1, '\xff'));
    EXPECT_EQ(to_base(255, 255, wide), "\x02\x01");
}

// Outside a value of 0 or more and a base from 2 to the alphabet's length there are no digits.
TEST(Bases, WritingOutsideTheDigitsIsNull) {
    EXPECT_EQ(to_base(-1, 16, hex_upper), std::nullopt);
    EXPECT_EQ(to_base(INT_MIN, 16, hex_upper), std::nullopt);
    EXPECT_EQ(to_base(10, 1, hex_upper), std::nullopt);
    EXPECT_EQ(to_base(10, 0, hex_upper), std::nullopt);
    EXPECT_EQ(to_base(10, -2, hex_upper), std::nullopt);
    EXPECT_EQ(to_base(10, INT_MIN, hex_upper), std::nullopt);
    // The alphabet has 16 characters, so base 17 would need a digit that does not exist.
    EXPECT_EQ(to_base(10, 17, hex_upper), std::nullopt);
    EXPECT_EQ(to_base(10, 2, ""), std::nullopt);
    EXPECT_EQ(to_base(10, 2, "0"), std::nullopt);
    EXPECT_EQ(to33(-1), std::nullopt);
}

TEST(Bases, EveryValueReadsBackInEveryBase) {
    // Besides the ends of the range, the values sit on both sides of 33, where a second digit
    // starts in base 33; 1088 is the largest number with two digits there.
    const ISC_LONG values[] = {0, 1, 2, 32, 33, 34, 1088, 65535, 999999937, INT_MAX - 1, INT_MAX};
    for (ISC_LONG base = 2; base <= 36; ++base)
        for (const ISC_LONG v : values) {
            const auto digits = to_base(v, base, base36);
            // Has to hold before digits is dereferenced below.
            ASSERT_TRUE(digits) << v << " base " << base;
            EXPECT_EQ(from_base(*digits, base, base36), v) << *digits << " base " << base;
        }
    for (const ISC_LONG v : values)
        EXPECT_EQ(from33(*to33(v)), v) << v;
}

TEST(Bases, Hexadecimal) {
    struct Case {
        ISC_LONG value, width;
        const char* expected; // nullptr: SQL NULL
    };
    const Case cases[] = {
        {0, 1, "0"},
        {0, 8, "00000000"},
        {INT_MIN, 0, "80000000"},
        {INT_MAX, 9, "07fffffff"},
        {-559038737, 0, "deadbeef"},
        {255, -4, "ff"}, // no minimum: not the trailing fill a left-justified field would give
        {255, INT_MIN, "ff"},
        {1, 256, nullptr},
        {1, INT_MAX, nullptr},
    };
    for (const auto& c : cases) {
        // A null expected pointer cannot be compared as text, so the NULL cases take their own
        // branch.
        if (c.expected)
            EXPECT_EQ(hex(c.value, c.width), c.expected) << c.value << " width " << c.width;
        else
            EXPECT_EQ(hex(c.value, c.width), std::nullopt) << c.value << " width " << c.width;
    }
    // 255 is the widest field allowed; 256 in the table above already gives NULL.
    EXPECT_EQ(hex(1, 255), std::string(254, '0') + "1");
}

TEST(Bases, HexadecimalReading) {
    struct Case {
        const char* text;
        ISC_LONG expected;
    };
    // Letters past f go on counting: g is 16 and z is 35, so zz is 35 times 16 plus 35, or 595. In
    // x7FFFFFFF the leading x is shifted out of the 32 bits. The last literal is split because a
    // hexadecimal escape would otherwise swallow the 1 after it.
    const Case cases[] = {
        {"ffffffff", -1},
        {"80000000", INT_MIN},
        {"123456789", 591751049}, // 0x23456789
        {"g", 16},
        {"zz", 595},
        {"DeadBeef", -559038737},
        {"x7FFFFFFF", INT_MAX},
        {"-1", 1},
        {"\xe4"
         "1",
         1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unhex(c.text), c.expected) << c.text;
}

TEST(Bases, RomanNumerals) {
    struct Case {
        ISC_LONG value;
        const char* numeral;
    };
    const Case cases[] = {
        {1, "I"},   {4, "IV"},       {9, "IX"},         {14, "XIV"},      {40, "XL"},
        {90, "XC"}, {444, "CDXLIV"}, {1994, "MCMXCIV"}, {2026, "MMXXVI"}, {3888, "MMMDCCCLXXXVIII"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roman(c.value), c.numeral) << c.value;
        EXPECT_EQ(from_roman(c.numeral), c.value) << c.numeral;
    }
    // There is no sign above M, so thousands are written as repeated M, up to 200 of them.
    EXPECT_EQ(roman(200000), std::string(200, 'M'));
    const auto longest = roman(199999);
    EXPECT_EQ(longest, std::string(199, 'M') + "CMXCIX");
    // 199 times M and the six letters of CMXCIX.
    EXPECT_EQ(longest->size(), 205u);
    EXPECT_EQ(roman(-1), "");
    EXPECT_EQ(roman(INT_MIN), "");
    EXPECT_EQ(roman(INT_MAX), "");
}

TEST(Bases, EveryRomanNumeralReadsBack) {
    // Covers the whole range that can be written; the ASSERTs stop at the first value that fails.
    for (ISC_LONG v = 1; v <= 200000; ++v) {
        const auto r = roman(v);
        ASSERT_TRUE(r);
        ASSERT_EQ(from_roman(*r), v) << *r;
    }
}

TEST(Bases, RomanReadingIsLenient) {
    struct Case {
        const char* text;
        ISC_LONG expected;
    };
    // Order is not checked, only signs are applied: a letter before a larger one is subtracted.
    // IIX is 1 - 1 + 10, and VX is -5 + 10. A character that is no Roman digit makes the whole
    // text -1, even at its end.
    const Case cases[] = {
        {"IIX", 10},   {"IIII", 4}, {"IM", 999},  {"mDcLxVi", 1666}, {"VX", 5},
        {"XIV ", -1},  {"X-", -1},  {"\xcd", -1}, // an accented capital I is no Roman digit
        {"i\xed", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(from_roman(c.text), c.expected) << c.text;
}

// Texts far longer than the declarations allow: read in one pass, no overflow, no stray access.
TEST(Bases, LongTexts) {
    const std::string million(1000000, '7');
    // Only the last eight digits are left in 32 bits.
    EXPECT_EQ(unhex(million), 0x77777777);
    EXPECT_EQ(from_base(million, 10, "0123456789"), 1908874353); // python3: 7...7 modulo 2^32
    // 2147483 times 1000 stays 647 below the largest INTEGER; one more M passes it.
    EXPECT_EQ(from_roman(std::string(2147483, 'M')), 2147483000);
    EXPECT_EQ(from_roman(std::string(2147484, 'M')), -1); // beyond 32 bits
    EXPECT_EQ(from_roman(std::string(3000000, 'M') + "?"), -1);
    std::string alphabet(100000, 'x');
    alphabet += "01";
    // The digit 1 stands behind 100000 x and a 0, at position 100001, and its value is that
    // position although the base is 2. Writing 3 uses position 1 twice, which is an x.
    EXPECT_EQ(from_base("1", 2, alphabet), 100001);
    EXPECT_EQ(to_base(3, 2, alphabet), "xx");
}

TEST(Bases, NullInAnyArgumentGivesNull) {
    // Serves as value, base and width, so in each call the null pointer is the only reason for a
    // null result.
    const ISC_LONG n = 16;
    EXPECT_EQ(convertfrombase(nullptr, &n, hex_upper), nullptr);
    EXPECT_EQ(convertfrombase("FF", nullptr, hex_upper), nullptr);
    EXPECT_EQ(convertfrombase("FF", &n, nullptr), nullptr);
    EXPECT_EQ(converttobase(nullptr, &n, hex_upper), nullptr);
    EXPECT_EQ(converttobase(&n, nullptr, hex_upper), nullptr);
    EXPECT_EQ(converttobase(&n, &n, nullptr), nullptr);
    EXPECT_EQ(convertfrom33(nullptr), nullptr);
    EXPECT_EQ(convertto33(nullptr), nullptr);
    EXPECT_EQ(inttohex(nullptr, &n), nullptr);
    EXPECT_EQ(inttohex(&n, nullptr), nullptr);
    EXPECT_EQ(hextoint(nullptr), nullptr);
    EXPECT_EQ(roman2arabic(nullptr), nullptr);
    EXPECT_EQ(arabic2roman(nullptr), nullptr);
}

} // namespace
