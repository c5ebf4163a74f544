/*
 * Checks functions that cut, insert, delete and reverse by position, and those that turn
 * characters into codes and back. Expressions run in the engine and check_all compares the
 * results, with nullptr for NULL. Umlauts appear throughout because positions and codes belong to
 * the single-byte code page, while the expected texts here are UTF-8.
 */
#include "engine.hpp"

#include <gtest/gtest.h>

using kavro::test::Database;

namespace {

using kavro::test::Case;
using kavro::test::check_all;

// mid, strcopy and strrm count from 0, mid1 and strstuff from 1: mid('abcdef', 2, 3) starts at
// 'c', mid1('abcdef', 1, 2) at 'a'. A start before the text gives an empty result. strstuff
// appends when the position is past the end and deletes nothing for a negative length. strrm past
// the end removes the last character, and on an empty text it gives NULL.
TEST(EngineSubstrings, CutsByPosition) {
    check_all({
        {"KV_LEFT('abc', 5)", "abc"},
        {"KV_LEFT('abc', -1)", ""},
        {"KV_LEFT('äöü', 2)", "äö"}, // counts characters of the code page, not UTF-8 bytes
        {"KV_RIGHT('abc', 2)", "bc"},
        {"KV_RIGHT('äöü', 1)", "ü"},
        {"mid('abcdef', 2, 3)", "cde"},
        {"mid('abcdef', 4, 10)", "ef"},
        {"mid('abc', -1, 2)", ""},
        {"mid1('abcdef', 1, 2)", "ab"},
        {"mid1('abcdef', 0, 2)", ""},
        {"strcopy('abcdef', 2, 3)", "cde"},
        {"strstuff('abcdef', 3, 2, 'XY')", "abXYef"},
        {"strstuff('abc', 10, 0, 'X')", "abcX"},
        {"strstuff('abcdef', 3, -2, 'XY')", "abXYcdef"},
        {"strrm('abc', 1)", "ac"},
        {"strrm('abc', 5)", "ab"},
        {"strrm('', 0)", nullptr},
        {"KV_REVERSE('äbc')", "cbä"},
        {"stringlength('äbc')", "3"},
        // The engine's own LEFT, RIGHT and REVERSE are untouched by the declarations.
        {"LEFT('abc', 1)", "a"},
        {"REVERSE('abc')", "cba"},
    });
}

// Codes wrap at 256: 321 - 256 = 65 is 'A'. Code 0 gives an empty text, and ord of an empty text
// gives 0. predecessor moves up the code page and successor down, so 'B' becomes 'C' and 'A'. Line
// ends and tabs are compared by length and code, since they would be hard to tell apart as text.
TEST(EngineSubstrings, SingleCharacters) {
    check_all({
        {"KV_CHARACTER(321)", "A"},
        {"KV_CHARACTER(228)", "ä"},
        {"KV_CHARACTER(0)", ""},
        {"ord('')", "0"},
        {"ord('A')", "65"},
        {"ord(nbsp())", "160"},
        {"ord('ä')", "228"},
        {"predecessor('B', 1)", "C"},
        {"successor('B', 1)", "A"},
        {"predecessor('z', 1)", "{"},
        {"successor('', 0)", ""},
        {"OCTET_LENGTH(crlf())", "2"},
        {"ASCII_VAL(crlf())", "13"},
        {"ASCII_VAL(RIGHT(crlf(), 1))", "10"},
        {"ASCII_VAL(lf())", "10"},
        {"ASCII_VAL(tab())", "9"},
        {"nbsp()", "\u00A0"}, // the no-break space, as UTF-8
        {"dqm()", "\""},
        {"sqm()", "'"},
        {"r_c('abc')", "abc"},
        {"r_c(NULL)", nullptr},
    });
}

// NULL must stay distinct from the empty text that out-of-range positions give above.
TEST(EngineSubstrings, NullInAnyArgumentGivesNull) {
    check_all({
        {"KV_LEFT(NULL, 1)", nullptr},
        {"KV_LEFT('a', NULL)", nullptr},
        {"KV_RIGHT(NULL, 1)", nullptr},
        {"KV_RIGHT('a', NULL)", nullptr},
        {"mid(NULL, 1, 1)", nullptr},
        {"mid('a', NULL, 1)", nullptr},
        {"mid('a', 1, NULL)", nullptr},
        {"mid1(NULL, 1, 1)", nullptr},
        {"mid1('a', NULL, 1)", nullptr},
        {"mid1('a', 1, NULL)", nullptr},
        {"strcopy('a', 1, NULL)", nullptr},
        {"strcopy(NULL, 1, 1)", nullptr},
        {"strcopy('a', NULL, 1)", nullptr},
        {"strstuff(NULL, 1, 1, 'x')", nullptr},
        {"strstuff('a', NULL, 1, 'x')", nullptr},
        {"strstuff('a', 1, NULL, 'x')", nullptr},
        {"strstuff('a', 1, 1, NULL)", nullptr},
        {"strrm(NULL, 1)", nullptr},
        {"strrm('a', NULL)", nullptr},
        {"KV_REVERSE(NULL)", nullptr},
        {"stringlength(NULL)", nullptr},
        {"KV_CHARACTER(NULL)", nullptr},
        {"ord(NULL)", nullptr},
        {"predecessor(NULL, 1)", nullptr},
        {"predecessor('a', NULL)", nullptr},
        {"successor(NULL, 1)", nullptr},
        {"successor('a', NULL)", nullptr},
    });
}

} // namespace
