/*
 * Checks the functions that compute check digits, both those that return the whole code with its
 * digit and those, ending in check, that return the digit alone. Expressions go through check_all
 * against the shared UTF8 database; inputs of 254 and 255 characters are built as C++ strings and
 * evaluated one by one. The cases cover ordinary codes, input that is too long, characters outside
 * the code's alphabet, and NULL.
 */
#include "engine.hpp"

#include <gtest/gtest.h>

#include <string>

using kavro::test::Database;

namespace {

using kavro::test::Case;
using kavro::test::check_all;

TEST(EngineCheckDigits, EveryKind) {
    // Characters a code cannot use are dropped first: '12-34 56' counts as 123456, and 'code 39'
    // keeps only the space, 3 and 9, worth 38 + 3 + 9 = 50, mod 43 = 7. For isbn10('316148410')
    // the weights 10 down to 2 give 177, mod 11 = 1, so the check value is 10: the full code
    // writes X, while isbn10check returns 10. gtin13check reads just the first 12 digits, so a
    // thirteenth, even a wrong one, changes nothing.
    check_all(Database::utf8(), {
                                    {"gtin8('9638507')", "96385074"},
                                    {"gtin8check('12-34 56')", "5"},
                                    {"upc12('03600029145')", "036000291452"},
                                    {"upc12check('03600029145')", "2"},
                                    {"gtin13('978316148410')", "9783161484100"},
                                    {"gtin13check('9783161484109')", "0"},
                                    {"gtin14('4006381333931')", "40063813339314"},
                                    {"gtin14check('4006381333931')", "4"},
                                    {"nve18('00614141123456789')", "006141411234567890"},
                                    {"nve18check('00614141123456789')", "0"},
                                    {"isbn13('978316148410')", "978-3-16148-410-0"},
                                    {"isbn13check('978316148410')", "0"},
                                    {"isbn10('030640615')", "0-30640-615-2"},
                                    {"isbn10('316148410')", "3-16148-410-X"},
                                    {"isbn10check('316148410')", "10"},
                                    {"issn8('0378595')", "0378-5955"},
                                    {"issn8('2434561')", "2434-561X"},
                                    {"issn8check('2434561')", "10"},
                                    {"upstn('1Z999AA1012345678')", "1Z 999AA1 01 23456784"},
                                    {"upstncheck('1z999aa1')", "3"},
                                    {"twooffive('12345')", "123457"},
                                    {"twooffivecheck('12345')", "7"},
                                    {"code39('CODE39')", "CODE39W"},
                                    {"code39('code 39')", " 397"},
                                    {"code39check('ZZ')", "R"},
                                    {"code39check('Z8')", "0"},
                                });
}

TEST(EngineCheckDigits, LongestResultsFitTheirDeclarations) {
    const std::string digits254(254, '1'), digits255(255, '1');
    // Surplus input is cut before the digit is computed. nve18 keeps 17 of the 20 nines: 9 × (9 ×
    // 3 + 8) = 315, so the digit is 5. isbn10 likewise ignores the tenth digit of '3161484100' and
    // puts its own X there.
    check_all(Database::utf8(), {
                                    {"upstn('1ZABCDEFGHIJKLMNOPQ')", "1Z ABCDEF GH IJKLMNO2"},
                                    {"isbn13('999999999999999')", "999-9-99999-999-4"},
                                    {"issn8('99999999')", "9999-9994"},
                                    {"isbn10('9999999999')", "9-99999-999-9"},
                                    {"isbn10('3161484100')", "3-16148-410-X"},
                                    {"nve18('99999999999999999999')", "999999999999999995"},
                                });
    auto& db = Database::utf8();
    // 127 ones weigh 3 and 127 weigh 1, a sum of 508, so the digit is 2 and the result has 255
    // characters. One more input digit gives NULL instead of a cut code.
    EXPECT_EQ(db.eval("twooffive('" + digits254 + "')"), digits254 + "2");
    EXPECT_EQ(db.eval("twooffive('" + digits255 + "')"), std::nullopt);
    const std::string code(255, '%');
    // 255 × 42 = 10710, mod 43 = 3
    EXPECT_EQ(db.eval("code39('" + code + "')"), code + "3");
}

TEST(EngineCheckDigits, NonAsciiTextFromAUtf8Database) {
    // The letters and the euro sign take several bytes each in UTF-8; none of those bytes may be
    // counted as part of the code.
    check_all(Database::utf8(),
              {
                  {"gtin8('ä96385€07ö')", "96385074"},
                  {"code39('Ä-Ö')", "--"}, // the dash alone: 36, itself the check character
              });
}

TEST(EngineCheckDigits, NullGivesNull) {
    check_all(Database::utf8(), {
                                    {"gtin8(NULL)", nullptr},
                                    {"gtin8check(NULL)", nullptr},
                                    {"isbn10(NULL)", nullptr},
                                    {"issn8check(NULL)", nullptr},
                                    {"upstn(NULL)", nullptr},
                                    {"twooffive(NULL)", nullptr},
                                    {"code39(NULL)", nullptr},
                                    {"code39check(NULL)", nullptr},
                                });
}

} // namespace
