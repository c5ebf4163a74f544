/*
 * Checks the functions that trim, pad, repeat, wrap and collapse text, mostly through tables that
 * hold a function pointer next to its arguments and expected result. Results pass through str(),
 * which lets a test tell a null result from an empty text. For padding and repetition, fill_of and
 * plain_pad compute the same answer one character at a time, and the library's output is compared
 * with theirs over many lengths and widths. Further tests cover the bound on huge widths, wrapping
 * a text line by line, and null arguments.
 */
#include "text_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

using namespace kavro::test;

namespace {

using Unary = char* (*)(const char*);
using Pad = char* (*)(const char*, const char*, const ISC_LONG*);
using Count = char* (*)(const char*, const ISC_LONG*);

// The comparison tables below reach widths of 32767, one less than this, so their padded results
// are expected in full. Larger requests must stop at exactly this size.
constexpr std::size_t beyond_engine = 32768; // the bound of a result asked for by a width

// Only the ends are trimmed: the blank inside "a b" stays. The byte A0 and the control bytes 01
// and 1F must survive, which a test for "blank or anything below it" would get wrong for the
// control bytes.
TEST(Padding, TrimmingRemovesTheSixWhiteSpaceBytesOnly) {
    struct Case {
        const char* name;
        Unary fn;
        std::string text, expected;
    };
    const std::string all_six = " \t\n\v\f\r";
    const std::string nbsp = "\xA0";
    const Case cases[] = {
        {"ltrim", ltrim, " \tx ", "x "},
        {"rtrim", rtrim, " \tx ", " \tx"},
        {"lrtrim", lrtrim, " \tx ", "x"},
        {"ltrim", ltrim, "   ", ""},
        {"rtrim", rtrim, "   ", ""},
        {"lrtrim", lrtrim, "   ", ""},
        {"lrtrim", lrtrim, "", ""},
        {"lrtrim", lrtrim, all_six + "a b" + all_six, "a b"},
        {"ltrim", ltrim, nbsp + "x", nbsp + "x"},
        {"rtrim", rtrim, "x" + nbsp, "x" + nbsp},
        {"lrtrim", lrtrim, "\x01x\x1F", "\x01x\x1F"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(c.fn(c.text.c_str())), c.expected) << c.name << "(" << c.text << ")";
}

// A width is a minimum, never a limit: a text already longer, or a width that is negative, gives
// the text unchanged. The fill may be cut at either end, depending on the side it is put on.
TEST(Padding, FillsToTheWidth) {
    struct Case {
        const char* name;
        Pad fn;
        const char *text, *fill;
        ISC_LONG width;
        const char* expected;
    };
    const Case cases[] = {
        {"padleft", padleft, "7", "0", 3, "007"},
        {"padleft", padleft, "abc", "xy", 7, "xyxyabc"},
        {"padleft", padleft, "abc", "xyz", 8, "yzxyzabc"}, // aligned at the text
        {"padleft", padleft, "abc", "xyz", 6, "xyzabc"},
        {"padleft", padleft, "abc", "xyz", 4, "zabc"},
        {"padleft", padleft, "abcdef", "x", 3, "abcdef"},
        {"padleft", padleft, "abc", "x", -5, "abc"},
        {"padleft", padleft, "", "ab", 3, "bab"},
        {"padright", padright, "ab", "xyz", 7, "abxyzxy"},
        {"padright", padright, "ab", "xyz", 3, "abx"},
        {"padright", padright, "abcdef", "x", 3, "abcdef"},
        {"padright", padright, "ab", "x", INT_MIN, "ab"},
        {"padcenter", padcenter, "ab", "*-", 7, "*-*ab*-"},
        {"padcenter", padcenter, "ab", "*-", 6, "*-ab*-"},
        {"padcenter", padcenter, "ab", "*-", 3, "*ab"},
        {"padcenter", padcenter, "ab", "*-", 2, "ab"},
        {"padcenter", padcenter, "abc", "*", -1, "abc"},
        // An empty fill cannot fill: the text comes back unchanged.
        {"padleft", padleft, "ab", "", 5, "ab"},
        {"padright", padright, "ab", "", 5, "ab"},
        {"padcenter", padcenter, "ab", "", 5, "ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(c.fn(c.text, c.fill, &c.width)), c.expected)
            << c.name << "(" << c.text << ", " << c.fill << ", " << c.width << ")";

    // The r_ variants take the width before the fill; apart from that order they must give the
    // same results as the functions in the table.
    const ISC_LONG width = 7;
    EXPECT_EQ(str(r_padright("ab", &width, "xyz")), "abxyzxy");
    EXPECT_EQ(str(r_padleft("abc", &width, "xy")), "xyxyabc");
}

TEST(Padding, HugeWidthsAndCountsAreBoundedBeyondTheEngine) {
    const ISC_LONG huge = INT_MAX;
    // The size is checked for equality, not merely as an upper limit, so a result that stops short
    // of the bound fails too.
    for (Pad fn : {padleft, padright, padcenter}) {
        const auto r = str(fn("abc", "xy", &huge));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->size(), beyond_engine);
    }
    // The bound keeps padleft's alignment at the text.
    const auto left = str(padleft("abc", "xy", &huge));
    ASSERT_TRUE(left);
    // After the cut to the bound the gap is 32765 characters, an odd number for a two-character
    // fill. It therefore starts in the middle of the fill, with "y", so that it can still end in a
    // whole "xy" before the text.
    EXPECT_EQ(left->substr(left->size() - 5), "xyabc");
    EXPECT_EQ(str(space(&huge))->size(), beyond_engine);
    EXPECT_EQ(str(strofchar("ab", &huge))->size(), beyond_engine);
    // The bound may fall inside a copy: 10922 copies of "abc" make 32766 characters, and two more
    // from the next copy complete the result.
    EXPECT_EQ(str(strrepeat("abc", &huge))->size(), beyond_engine);
    // Here the first copy alone is one character short of the bound, so just one character of the
    // second copy fits.
    const std::string long_text(32767, 'a');
    EXPECT_EQ(str(strrepeat(long_text.c_str(), &huge))->size(), beyond_engine);
}

// The fill rules written out one character at a time, as they are stated: the reference for
// the block-wise fills. Widths here stay below the bound.
std::string fill_of(std::string_view fill, std::size_t phase, std::size_t n) {
    std::string out;
    // phase is the position in the fill at which the output starts. The remainder wraps it round,
    // so a phase equal to the fill's length means its beginning. The fill must not be empty, as
    // the remainder would then divide by zero.
    for (std::size_t i = 0; i < n; ++i)
        out += fill[(phase + i) % fill.size()];
    return out;
}

std::string plain_pad(const std::string& name, const std::string& s, const std::string& fill,
                      std::size_t width) {
    // This check has to come first: it keeps the unsigned subtraction below from wrapping round,
    // and an empty fill from reaching fill_of.
    if (width <= s.size() || fill.empty())
        return s;
    const std::size_t gap = width - s.size();
    // With the fill "xyz" and a gap of 4 the phase is 3 - 1 = 2, which gives "zxyz". A gap of 3
    // gives phase 3, which wraps to 0 and yields "xyz".
    if (name == "padleft") // the gap's last character is the fill's last one
        return fill_of(fill, fill.size() - gap % fill.size(), gap) + s;
    if (name == "padright")
        return s + fill_of(fill, 0, gap);
    // An odd gap puts the extra character on the left, and the right side starts the fill afresh:
    // "ab" to width 7 with "*-" has a gap of 5, split into "*-*" and "*-".
    return fill_of(fill, 0, (gap + 1) / 2) + s + fill_of(fill, 0, gap / 2);
}

// Fills of every length up to a few blocks, and widths on both sides of each block boundary.
TEST(Padding, FillsAgreeWithTheCharacterWiseRule) {
    const struct {
        const char* name;
        Pad fn;
    } pads[] = {{"padleft", padleft}, {"padright", padright}, {"padcenter", padcenter}};
    // Seventy different characters, so a fill that starts at the wrong place or skips a character
    // cannot look right by chance.
    std::string alphabet;
    for (int i = 0; i < 70; ++i)
        alphabet += static_cast<char>('!' + i);
    // The empty text leaves the whole width to the fill. The text of 17 characters shifts the gap
    // away from the round widths and makes the smaller widths take the path without padding.
    const std::string texts[] = {"", "x", "abcdefghijklmnopq"};
    const ISC_LONG widths[] = {0,   1,   2,    3,    7,    8,    15,    16,   17,  31,
                               32,  33,  63,   64,   65,   100,  127,   128,  129, 255,
                               256, 257, 1000, 4095, 4096, 4097, 32766, 32767};
    // Fill lengths run from 1 to 20 one by one, then in steps of 7 up to 69, which keeps the
    // number of combinations down while still mixing odd and even lengths.
    for (const auto& p : pads)
        for (std::size_t f = 1; f <= alphabet.size(); f += (f < 20 ? 1 : 7))
            for (const auto& t : texts)
                for (const ISC_LONG w : widths) {
                    const std::string fill = alphabet.substr(0, f);
                    const auto got = str(p.fn(t.c_str(), fill.c_str(), &w));
                    ASSERT_TRUE(got);
                    // The assertion ends the test at the first mismatch, so one error does not
                    // report itself for thousands of combinations.
                    ASSERT_EQ(*got, plain_pad(p.name, t, fill, static_cast<std::size_t>(w)))
                        << p.name << "('" << t << "', fill of " << f << ", " << w << ")";
                }
}

TEST(Padding, RepeatsAgreeWithTheCharacterWiseRule) {
    std::string alphabet;
    for (int i = 0; i < 70; ++i)
        alphabet += static_cast<char>('!' + i);
    for (std::size_t len = 1; len <= alphabet.size(); len += (len < 20 ? 1 : 9)) {
        const std::string s = alphabet.substr(0, len);
        for (const ISC_LONG n : {1, 2, 3, 5, 8, 13, 64, 100, 1000, 5000}) {
            const auto got = str(strrepeat(s.c_str(), &n));
            ASSERT_TRUE(got);
            // The bound matters only for the larger products: 7 x 5000 is 35000 and is cut to
            // 32768, while 6 x 5000 is 30000 and is expected whole.
            const std::size_t total = std::min<std::size_t>(len * n, beyond_engine);
            ASSERT_EQ(*got, fill_of(s, 0, total)) << len << " x " << n;
            const auto one = str(strofchar(s.c_str(), &n));
            ASSERT_TRUE(one);
            // strofchar repeats the first character alone, so its length is n whatever the length
            // of s. No bound is applied because n ends at 5000.
            ASSERT_EQ(*one, std::string(static_cast<std::size_t>(n), s[0]));
        }
    }
}

// A line is at most width characters from start, and the white space it breaks at stays at its
// end. In "a b\nc d" with width 5 the window is "a b\nc"; its last white space is the newline, so
// 4 characters come back. Without a usable break the line is cut at the width, and if the rest of
// the text fits it is returned whole. INT_MAX as width with a start of 2 checks that the end is
// found although their sum exceeds an int.
TEST(Padding, LinewrapBreaksAfterTheLastWhiteSpaceThatFits) {
    struct Case {
        const char* text;
        ISC_LONG start, width;
        const char* expected;
    };
    const Case cases[] = {
        {"the quick brown fox", 0, 10, "the quick "},
        {"the quick brown fox", 10, 10, "brown fox"},
        {"abc def", 0, 3, "abc"},
        {"abc def", 3, 3, " de"}, // the blank at the start is no break point
        {"abc def", 0, 4, "abc "},
        {"abc def", 0, 1, "a"},
        {"abc def", 0, 0, ""},
        {"abc def", 7, 5, ""},
        {"a\tb c", 0, 4, "a\tb "},
        {"a b\nc d", 0, 5, "a b\n"},
        // Outside the text: a start before it counts as its beginning, one beyond it is empty,
        // and a negative width gives nothing, as 0 does.
        {"abc def", -3, 4, "abc "},
        {"abc def", INT_MIN, 3, "abc"},
        {"abc def", 8, 5, ""},
        {"abc def", INT_MAX, INT_MAX, ""},
        {"abc def", 2, -1, ""},
        {"abc def", 2, INT_MIN, ""},
        {"abc def", 2, INT_MAX, "c def"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(linewrap(c.text, &c.start, &c.width)), c.expected)
            << c.text << ", " << c.start << ", " << c.width;
}

// Walking a text line by line, as a caller does, gives every character exactly once.
TEST(Padding, LinewrapLinesJoinToTheText) {
    const std::string text = "Lorem ipsum dolor sit amet, consetetur sadipscing elitr, sed diam "
                             "nonumy eirmod tempor invidunt ut labore et dolore magna aliquyam";
    // Widths below 10 are shorter than words such as "consetetur", so both the break at white
    // space and the cut inside a word take part.
    for (ISC_LONG width = 1; width < 20; ++width) {
        std::string joined;
        ISC_LONG start = 0;
        while (static_cast<std::size_t>(start) < text.size()) {
            const auto line = str(linewrap(text.c_str(), &start, &width));
            ASSERT_TRUE(line);
            // An empty line would leave start where it is and the loop would never end, so this
            // has to stop the test and not just record a failure.
            ASSERT_FALSE(line->empty());
            ASSERT_LE(line->size(), static_cast<std::size_t>(width));
            joined += *line;
            // The next line starts right after the returned one. Nothing is skipped, because the
            // white space at a break was already part of the line.
            start += static_cast<ISC_LONG>(line->size());
        }
        EXPECT_EQ(joined, text) << width;
    }
}

// A count of zero or less gives an empty text, not NULL, and so does an empty text with any count
// tried here.
TEST(Padding, RepetitionBuildsAndCollapses) {
    struct Case {
        const char* name;
        Count fn;
        const char* text;
        ISC_LONG n;
        const char* expected;
    };
    const Case cases[] = {
        {"strofchar", strofchar, "xyz", 3, "xxx"},   {"strofchar", strofchar, "xyz", 0, ""},
        {"strofchar", strofchar, "xyz", -3, ""},     {"strofchar", strofchar, "", 5, ""},
        {"strrepeat", strrepeat, "ab", 3, "ababab"}, {"strrepeat", strrepeat, "ab", 0, ""},
        {"strrepeat", strrepeat, "ab", -1, ""},      {"strrepeat", strrepeat, "", 4, ""},
        {"strrepeat", strrepeat, "ab", INT_MIN, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(c.fn(c.text, &c.n)), c.expected)
            << c.name << "(" << c.text << ", " << c.n << ")";
    const ISC_LONG two = 2, minus = -2;
    EXPECT_EQ(str(space(&two)), "  ");
    EXPECT_EQ(str(space(&minus)), "");

    // Each run of the given character shrinks to a single one. Runs at the ends are treated alike
    // and not removed, so "aaxaa" becomes "axa" and not "x".
    EXPECT_EQ(str(repeattrim("a  b   c", " ")), "a b c");
    EXPECT_EQ(str(repeattrim("aaxaa", "a")), "axa");
    EXPECT_EQ(str(repeattrim("aaxaab", "a")), "axab");
    EXPECT_EQ(str(repeattrim("xxyy", "ab")), "xxyy"); // only the first character counts
    EXPECT_EQ(str(repeattrim("aaxxaa", "ab")), "axxa");
    EXPECT_EQ(str(repeattrim("", "a")), "");
    // No character, or an empty one, gives the text back; only a NULL text is NULL.
    EXPECT_EQ(str(repeattrim("aa  b", nullptr)), "aa  b");
    EXPECT_EQ(str(repeattrim("aa  b", "")), "aa  b");
    EXPECT_EQ(repeattrim(nullptr, "a"), nullptr);
}

// The arguments are set to null one at a time with the others valid, so each check is proved by
// itself. The pointers are compared directly, as an empty text would be a wrong answer here.
TEST(Padding, NullInAnyArgumentGivesNull) {
    const ISC_LONG n = 3;
    for (Unary fn : {ltrim, rtrim, lrtrim})
        EXPECT_EQ(fn(nullptr), nullptr);
    for (Pad fn : {padleft, padright, padcenter}) {
        EXPECT_EQ(fn(nullptr, "x", &n), nullptr);
        EXPECT_EQ(fn("a", nullptr, &n), nullptr);
        EXPECT_EQ(fn("a", "x", nullptr), nullptr);
    }
    // The r_ variants are listed apart because their argument order does not fit the Pad type used
    // in the loop above.
    EXPECT_EQ(r_padleft(nullptr, &n, "x"), nullptr);
    EXPECT_EQ(r_padleft("a", nullptr, "x"), nullptr);
    EXPECT_EQ(r_padleft("a", &n, nullptr), nullptr);
    EXPECT_EQ(r_padright(nullptr, &n, "x"), nullptr);
    EXPECT_EQ(r_padright("a", nullptr, "x"), nullptr);
    EXPECT_EQ(r_padright("a", &n, nullptr), nullptr);
    // The same variable serves as start and width; only whether the pointers are null matters in
    // these calls.
    EXPECT_EQ(linewrap(nullptr, &n, &n), nullptr);
    EXPECT_EQ(linewrap("a", nullptr, &n), nullptr);
    EXPECT_EQ(linewrap("a", &n, nullptr), nullptr);
    for (Count fn : {strofchar, strrepeat}) {
        EXPECT_EQ(fn(nullptr, &n), nullptr);
        EXPECT_EQ(fn("a", nullptr), nullptr);
    }
    EXPECT_EQ(space(nullptr), nullptr);
}

} // namespace
