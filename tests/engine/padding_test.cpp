/*
 * Runs the trimming, padding, wrapping and repeating functions as SQL through the engine and
 * compares what comes back. Tables of expression and expected text go to check_all, where nullptr
 * stands for SQL NULL. Limits that depend on the declarations are read from the database at run
 * time, so the width test follows them rather than a fixed number. Results that are too long must
 * raise an engine error, apart from runs of blanks.
 */
#include "engine.hpp"
#include "text_support.hpp"

#include <gtest/gtest.h>

using kavro::test::Database;
using kavro::test::long_text;

namespace {

using kavro::test::Case;
using kavro::test::check_all;

// The fill of padleft is aligned to its end: 'abc' to width 8 needs five characters, so 'xyzxyz'
// loses its first and gives 'yzxyz'. padright cuts the fill at its end instead. padcenter puts the
// odd character on the left: width 7 around 'ab' leaves five, three before and two after. A text
// already wider than the width, or an empty fill, leaves the text as it is.
TEST(EnginePadding, TrimsPadsWrapsAndRepeats) {
    check_all({
        {"ltrim(' ' || tab() || 'x ')", "x "},
        {"rtrim(' x ' || crlf())", " x"},
        {"lrtrim('  x  ')", "x"},
        {"lrtrim('   ')", ""},
        {"ltrim(nbsp() || 'x')", "\u00A0x"},
        {"padleft('7', '0', 3)", "007"},
        {"padleft('abc', 'xyz', 8)", "yzxyzabc"},
        {"padleft('abcdef', 'x', 3)", "abcdef"},
        {"padleft('ä', 'ö', 3)", "ööä"},
        {"r_padleft('abc', 7, 'xy')", "xyxyabc"},
        {"padright('ab', 'xyz', 7)", "abxyzxy"},
        {"r_padright('ab', 7, 'xyz')", "abxyzxy"},
        {"padcenter('ab', '*-', 7)", "*-*ab*-"},
        {"padcenter('ab', '*-', 6)", "*-ab*-"},
        {"padleft('ab', '', 5)", "ab"},
        {"linewrap('the quick brown fox', 0, 10)", "the quick "},
        {"linewrap('the quick brown fox', 10, 10)", "brown fox"},
        {"linewrap('abc def', 3, 3)", " de"},
        {"linewrap('abc def', 99, 3)", ""},
        {"linewrap('abc def', -1, 3)", "abc"},
        {"strofchar('xyz', 3)", "xxx"},
        {"'[' || KV_SPACE(3) || ']'", "[   ]"},
        {"KV_SPACE(-2)", ""},
        {"strrepeat('ab', 3)", "ababab"},
        {"strrepeat('ab', -1)", ""},
        {"repeattrim('a  b   c', ' ')", "a b c"},
        {"repeattrim('aaxaa', 'a')", "axa"},
        {"repeattrim('aa', NULL)", "aa"},
        {"repeattrim('aa', '')", "aa"},
    });
}

TEST(EnginePadding, WidthsBeyondTheEngineFailLoudly) {
    auto& db = Database::utf8();
    // The longest result the declarations hold (the same for every function here).
    const int longest = kavro::test::declared_length(db, "padleft", 0);
    // The two-byte 'ä' shows that the width counts characters: longest - 1 of them before the 'a'
    // still fit.
    EXPECT_EQ(db.eval("CHAR_LENGTH(padleft('a', 'ä', " + std::to_string(longest) + "))"),
              std::to_string(longest));
    // 30000 characters fit only at one byte each; as UTF-8 they would take 60000 bytes.
    EXPECT_EQ(db.eval("CHAR_LENGTH(strrepeat(" + long_text("ä", 10000) + ", 3))"), "30000");
    // The widths run from one past the limit up to the largest 32-bit integer, where doubling for
    // 'ab' would also overflow an int. The std::string wrappers give the braced list one element
    // type.
    for (const std::string& expr :
         {"padleft('a', 'x', " + std::to_string(longest + 1) + ")",
          std::string("padright('a', 'x', 2147483647)"), std::string("padcenter('a', 'x', 40000)"),
          std::string("strofchar('x', 100000)"), std::string("strrepeat('ab', 2147483647)")})
        EXPECT_NE(
            db.error_of("SELECT " + expr + " FROM RDB$DATABASE").find("string right truncation"),
            std::string::npos)
            << expr;
    // Blanks are the exception: the engine drops trailing blanks beyond a declared length
    // without complaint, as SQL allows, so the longest run of spaces is what arrives.
    EXPECT_EQ(db.eval("CHAR_LENGTH(KV_SPACE(2147483647))"),
              std::to_string(kavro::test::declared_length(db, "KV_SPACE", 0)));
}

// A NULL set of characters for repeattrim is missing here on purpose of its result: it leaves the
// text unchanged, as the first test expects.
TEST(EnginePadding, NullInAnyArgumentGivesNull) {
    check_all({
        {"ltrim(NULL)", nullptr},
        {"rtrim(NULL)", nullptr},
        {"lrtrim(NULL)", nullptr},
        {"padleft(NULL, 'x', 3)", nullptr},
        {"padleft('a', NULL, 3)", nullptr},
        {"padleft('a', 'x', NULL)", nullptr},
        {"r_padleft('a', NULL, 'x')", nullptr},
        {"r_padleft(NULL, 3, 'x')", nullptr},
        {"r_padleft('a', 3, NULL)", nullptr},
        {"padright(NULL, 'x', 3)", nullptr},
        {"padright('a', 'x', NULL)", nullptr},
        {"padright('a', NULL, 3)", nullptr},
        {"r_padright('a', 3, NULL)", nullptr},
        {"r_padright(NULL, 3, 'x')", nullptr},
        {"r_padright('a', NULL, 'x')", nullptr},
        {"padcenter(NULL, 'x', 3)", nullptr},
        {"padcenter('a', NULL, 3)", nullptr},
        {"padcenter('a', 'x', NULL)", nullptr},
        {"linewrap(NULL, 0, 3)", nullptr},
        {"linewrap('a', NULL, 3)", nullptr},
        {"linewrap('a', 0, NULL)", nullptr},
        {"strofchar(NULL, 3)", nullptr},
        {"strofchar('a', NULL)", nullptr},
        {"KV_SPACE(NULL)", nullptr},
        {"strrepeat(NULL, 2)", nullptr},
        {"strrepeat('a', NULL)", nullptr},
        {"repeattrim(NULL, 'a')", nullptr},
    });
}

} // namespace
