/*
 * Checks the number conversions through SQL: base 33, free alphabets, hexadecimal and Roman
 * numerals. Each test hands check_all the database from Database::utf8() and a list of expressions
 * with the text expected back, nullptr meaning SQL NULL. Besides plain round trips the cases fix
 * what happens at the limits of a 32-bit INTEGER, with unknown characters and with NULL.
 */
#include "engine.hpp"

#include <gtest/gtest.h>

using kavro::test::Database;

namespace {

using kavro::test::Case;
using kavro::test::check_all;

// Base 33 uses '1' as its zero, so 33 is "21". Values above 2147483647 wrap: 'FFFFFFFF' reads as
// -1. A negative number, or a base larger than its alphabet, gives NULL. The width of inttohex
// only pads and never cuts: -1 with width 2 keeps eight digits; 255 is the largest width accepted.
// A blank in hextoint counts as digit 0, so '1 2' is 0x102 = 258. Bad Roman text gives -1, empty
// text 0. 199999 is 199 times M plus CMXCIX, 205 letters.
TEST(EngineBases, ConvertBothWays) {
    check_all(Database::utf8(), {
                                    {"convertto33(0)", "1"},
                                    {"convertto33(33)", "21"},
                                    {"convertto33(2147483647)", "2MUSVM2"},
                                    {"convertfrom33('21')", "33"},
                                    {"convertfrom33('z')", "34"},
                                    {"converttobase(255, 16, '0123456789ABCDEF')", "FF"},
                                    {"convertfrombase('FF', 16, '0123456789ABCDEF')", "255"},
                                    {"convertfrombase('FFFFFFFF', 16, '0123456789ABCDEF')", "-1"},
                                    {"converttobase(-1, 16, '0123456789ABCDEF')", nullptr},
                                    {"converttobase(255, 17, '0123456789ABCDEF')", nullptr},
                                    {"inttohex(255, 4)", "00ff"},
                                    {"inttohex(-1, 2)", "ffffffff"},
                                    {"inttohex(255, -4)", "ff"},
                                    {"CHAR_LENGTH(inttohex(1, 255))", "255"},
                                    {"inttohex(1, 256)", nullptr},
                                    {"hextoint('DeadBeef')", "-559038737"},
                                    {"hextoint('1 2')", "258"},
                                    {"roman2arabic('mcmxcix')", "1999"},
                                    {"roman2arabic('ABC')", "-1"},
                                    {"roman2arabic('')", "0"},
                                    {"roman2arabic(LPAD('', 256, 'M'))", "256000"},
                                    {"arabic2roman(3999)", "MMMCMXCIX"},
                                    {"arabic2roman(0)", ""},
                                    {"CHAR_LENGTH(arabic2roman(199999))", "205"},
                                    {"roman2arabic(arabic2roman(199999))", "199999"},
                                });
}

// Alphabets are Windows-1252 bytes: in a UTF8 database 'ä' is one digit, and comes back as 'ä'.
TEST(EngineBases, AlphabetLettersBeyondAscii) {
    // In 'äö' the letter ä is digit 0 and ö digit 1, so 2, binary 10, is "öä". A letter outside
    // the alphabet does not give NULL: 'ü' yields 2.
    check_all(Database::utf8(), {
                                    {"converttobase(2, 2, 'äö')", "öä"},
                                    {"convertfrombase('öä', 2, 'äö')", "2"},
                                    {"convertfrombase('ü', 2, 'äö')", "2"},
                                    {"roman2arabic('XÍV')", "-1"},
                                    {"hextoint('ä1')", "1"},
                                });
}

// One argument at a time is NULL while the others are valid, so the NULL answer can come only from
// that argument. This keeps NULL apart from empty text, for which roman2arabic gives 0.
TEST(EngineBases, NullInAnyArgumentGivesNull) {
    check_all(Database::utf8(), {
                                    {"convertfrombase(NULL, 16, '0123456789ABCDEF')", nullptr},
                                    {"convertfrombase('FF', NULL, '0123456789ABCDEF')", nullptr},
                                    {"convertfrombase('FF', 16, NULL)", nullptr},
                                    {"converttobase(NULL, 16, '0123456789ABCDEF')", nullptr},
                                    {"converttobase(255, NULL, '0123456789ABCDEF')", nullptr},
                                    {"converttobase(255, 16, NULL)", nullptr},
                                    {"convertfrom33(NULL)", nullptr},
                                    {"convertto33(NULL)", nullptr},
                                    {"inttohex(NULL, 4)", nullptr},
                                    {"inttohex(255, NULL)", nullptr},
                                    {"hextoint(NULL)", nullptr},
                                    {"roman2arabic(NULL)", nullptr},
                                    {"arabic2roman(NULL)", nullptr},
                                });
}

} // namespace
