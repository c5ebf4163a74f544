/*
 * Runs table rows through pairs of library functions: one returns the check digit as a number, the
 * other the cleaned number, regrouped for some kinds, with that digit appended. A Kind ties both
 * functions to a name, so one loop covers ten numbering schemes. Code 39 has its own table because
 * its check part is a character, not a number. The value and text helpers make the returned
 * pointers comparable, while the NULL tests look at the raw pointer.
 */
#include "support.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace kavro::test;

namespace {

using Check = ISC_LONG* (*)(const char*);
using Complete = char* (*)(const char*);

struct Kind {
    const char* name;
    Check check;
    Complete complete;
};
const Kind gtin8_k{"gtin8", gtin8check, gtin8}, upc12_k{"upc12", upc12check, upc12},
    gtin13_k{"gtin13", gtin13check, gtin13}, gtin14_k{"gtin14", gtin14check, gtin14},
    nve18_k{"nve18", nve18check, nve18}, isbn13_k{"isbn13", isbn13check, isbn13},
    isbn10_k{"isbn10", isbn10check, isbn10}, issn8_k{"issn8", issn8check, issn8},
    upstn_k{"upstn", upstncheck, upstn}, twooffive_k{"twooffive", twooffivecheck, twooffive};

struct Case {
    const Kind& kind;
    const char* input;
    // Goes up to 10, which isbn10 and issn8 write as X. For 316148410 the weights 10 down to 2 sum
    // to 177, 177 mod 11 is 1, and 11 - 1 gives 10.
    ISC_LONG check;
    const char* complete;
};

// Expected values from the standards' published examples and a python3 oracle of the weights.
TEST(CheckDigits, KindsCheckAndComplete) {
    // Padding affects the weights but is not written out: 123456 is weighed as 0123456 with 3, 1,
    // 3 and so on, which sums to 45 and gives 5, yet the completed text is 1234565.
    const Case cases[] = {
        {gtin8_k, "9638507", 4, "96385074"},
        {gtin8_k, "12-34 56", 5, "1234565"},   // separators skipped, short numbers padded
        {gtin8_k, "963850749", 4, "96385074"}, // only the first 7 digits count
        {upc12_k, "03600029145", 2, "036000291452"},
        {gtin13_k, "978316148410", 0, "9783161484100"},
        {gtin14_k, "4006381333931", 4, "40063813339314"},
        {nve18_k, "00614141123456789", 0, "006141411234567890"},
        {isbn13_k, "978316148410", 0, "978-3-16148-410-0"},
        {isbn13_k, "978-3-16148-410-9", 0, "978-3-16148-410-0"}, // a wrong check digit is ignored
        {isbn13_k, "9783", 3, "978-3--3"},                       // separators before the gap stay
        {isbn10_k, "030640615", 2, "0-30640-615-2"},
        {isbn10_k, "0-306-40615-2", 2, "0-30640-615-2"},
        {isbn10_k, "03064", 3, "0-3064-3"},
        {isbn10_k, "316148410", 10, "3-16148-410-X"},
        {issn8_k, "0378595", 5, "0378-5955"},
        {issn8_k, "2434561", 10, "2434-561X"},
        {issn8_k, "0378", 6, "0378-6"},
        {upstn_k, "1Z999AA1012345678", 4, "1Z 999AA1 01 23456784"},
        {upstn_k, "1Z 999 AA1 012 345 678 4", 4, "1Z 999AA1 01 23456784"}, // 15 characters at most
        {upstn_k, "1z999aa1", 3, "1Z 199913"}, // lower case: no prefix, letters dropped
        {upstn_k, "ABCDEFG", 0, "1Z ABCDEF G0"},
        {upstn_k, "1Z12", 5, "1Z 125"},
        {twooffive_k, "12345", 7, "123457"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(value(c.kind.check(c.input)), c.check)
            << c.kind.name << "check(" << c.input << ")";
        EXPECT_EQ(text(c.kind.complete(c.input)), c.complete)
            << c.kind.name << "(" << c.input << ")";
    }
}

TEST(CheckDigits, TextWithoutDigitsGivesTheBareCheckPart) {
    const struct {
        const Kind& kind;
        const char* complete;
    } cases[] = {
        {gtin8_k, "0"},   {upc12_k, "0"},   {gtin13_k, "0"}, {gtin14_k, "0"},   {nve18_k, "0"},
        {isbn13_k, "-0"}, {isbn10_k, "-0"}, {issn8_k, "0"},  {upstn_k, "1Z 0"}, {twooffive_k, "0"},
    };
    // The letters are lower case because capitals count for upstn, as the ABCDEFG row shows. The
    // last text adds bytes above 127.
    for (const char* input : {"", "abc", "ab\xe4\xf6!"}) {
        for (const auto& c : cases) {
            EXPECT_EQ(value(c.kind.check(input)), 0) << c.kind.name << "check(" << input << ")";
            EXPECT_EQ(text(c.kind.complete(input)), c.complete)
                << c.kind.name << "(" << input << ")";
        }
        EXPECT_EQ(text(code39check(input)), "0") << input;
    }
}

TEST(CheckDigits, TwoOfFiveBeyondItsBufferIsNull) {
    // python3: 127 ones at weight 3 and 127 at weight 1 sum to 508; with one more at weight 3, 511.
    const std::string fits(254, '1'), too_long(255, '1');
    EXPECT_EQ(value(twooffivecheck(fits.c_str())), 2);
    EXPECT_EQ(text(twooffive(fits.c_str())), fits + "2");
    // The limit concerns the completed text alone: the check digit of 255 ones still comes out,
    // 520 - 511 = 9.
    EXPECT_EQ(value(twooffivecheck(too_long.c_str())), 9);
    EXPECT_EQ(twooffive(too_long.c_str()), nullptr);
    // Separators do not count against the room.
    std::string spaced;
    for (int i = 0; i < 254; ++i)
        spaced += "1 ";
    EXPECT_EQ(text(twooffive(spaced.c_str())), fits + "2");
}

TEST(CheckDigits, Code39) {
    // The sum mod 43 picks a character: digits stand for themselves, A to Z for 10 to 35. In "code
    // 39" the blank is worth 38, so 38 + 3 + 9 = 50 leaves 7.
    const struct {
        const char* input;
        const char* check;
        const char* complete;
    } cases[] = {
        {"CODE39", "W", "CODE39W"},       // 75 mod 43 = 32
        {"Z8", "0", "Z80"},               // 43
        {"ZZ", "R", "ZZR"},               // 70 mod 43 = 27
        {"code 39", "7", " 397"},         // only the blank and the digits count
        {"%", "%", "%%"},                 // 42, the last character
        {"A-B.C $/+", "6", "A-B.C $/+6"}, // 10+36+11+37+12+38+39+40+41 = 264, mod 43 = 6
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text(code39check(c.input)), c.check) << c.input;
        EXPECT_EQ(text(code39(c.input)), c.complete) << c.input;
    }
}

TEST(CheckDigits, NullGivesNull) {
    // NULL must stay distinct from text without digits, which gives a check digit of 0.
    for (const Kind* k : {&gtin8_k, &upc12_k, &gtin13_k, &gtin14_k, &nve18_k, &isbn13_k, &isbn10_k,
                          &issn8_k, &upstn_k, &twooffive_k}) {
        EXPECT_EQ(k->check(nullptr), nullptr) << k->name;
        EXPECT_EQ(k->complete(nullptr), nullptr) << k->name;
    }
    EXPECT_EQ(code39check(nullptr), nullptr);
    EXPECT_EQ(code39(nullptr), nullptr);
}

} // namespace
