/*
 * Runs the exported text-cutting, splicing and single-character functions over tables of arguments
 * and expected results. Arguments go in by address, and table results come back through str, or
 * num for integers, which take over the returned buffer, free it and turn a null pointer into
 * nullopt. An expected "" therefore demands a real empty text and fails on null. The edge rows use
 * INT_MIN and INT_MAX to show that arithmetic on positions does not overflow. The closing tests
 * compare raw pointers instead, because there identity or null is the point.
 */
#include "text_support.hpp"

#include <gtest/gtest.h>

#include <climits>

using namespace kavro::test;

namespace {

using Cut = char* (*)(const char*, const ISC_LONG*);
using Piece = char* (*)(const char*, const ISC_LONG*, const ISC_LONG*);

// A count below zero acts as 0 and one past the length gives the whole text. Turning -1 into an
// unsigned length before testing its sign would make it huge and return "abc" instead of "".
TEST(Substrings, LeftAndRightAbsorbEveryCount) {
    struct Case {
        const char* name;
        Cut fn;
        const char* text;
        ISC_LONG n;
        const char* expected;
    };
    const Case cases[] = {
        {"left", left, "abc", 5, "abc"},
        {"left", left, "abc", 2, "ab"},
        {"left", left, "abc", 0, ""},
        {"left", left, "abc", -1, ""},
        {"left", left, "abc", INT_MIN, ""},
        {"left", left, "abc", INT_MAX, "abc"},
        {"left", left, "", 3, ""},
        {"right", right, "abc", 2, "bc"},
        {"right", right, "abc", 9, "abc"},
        {"right", right, "abc", 3, "abc"},
        {"right", right, "abc", 0, ""},
        {"right", right, "abc", -4, ""},
        {"right", right, "abc", INT_MIN, ""},
        {"right", right, "abc", INT_MAX, "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(c.fn(c.text, &c.n)), c.expected)
            << c.name << "(" << c.text << ", " << c.n << ")";
}

// mid and strcopy count the start from 0, mid1 from 1: "cde" in "abcdef" is start 2 for mid and
// start 3 for mid1. A start outside the text gives "" and is not clamped, so mid("abc", -1, 2) is
// not "a". With start 1 and count INT_MAX, a 32-bit start + count would overflow.
TEST(Substrings, MidAndItsTwinsCutWithinTheText) {
    struct Case {
        const char* name;
        Piece fn;
        const char* text;
        ISC_LONG start, count;
        const char* expected;
    };
    const Case cases[] = {
        {"mid", mid, "abcdef", 2, 3, "cde"},
        {"mid", mid, "abcdef", 4, 10, "ef"},
        {"mid", mid, "abc", -1, 2, ""},
        {"mid", mid, "abc", 3, 1, ""},
        {"mid", mid, "abc", 0, 0, ""},
        {"mid", mid, "abc", 0, -1, ""},
        {"mid", mid, "abc", 1, INT_MAX, "bc"},
        {"mid", mid, "abc", INT_MAX, INT_MAX, ""},
        {"mid", mid, "abc", INT_MIN, INT_MAX, ""},
        {"strcopy", strcopy, "abcdef", 2, 3, "cde"},
        {"strcopy", strcopy, "abcdef", 4, 10, "ef"},
        {"strcopy", strcopy, "abc", -1, 2, ""},
        {"mid1", mid1, "abcdef", 1, 2, "ab"},
        {"mid1", mid1, "abcdef", 0, 2, ""},
        {"mid1", mid1, "abcdef", 3, 3, "cde"},
        {"mid1", mid1, "abc", INT_MIN, 2, ""}, // start - 1 must not overflow
        {"mid1", mid1, "abc", INT_MAX, 2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(c.fn(c.text, &c.start, &c.count)), c.expected)
            << c.name << "(" << c.text << ", " << c.start << ", " << c.count << ")";
}

// The start counts from 1 and is clamped to the text: in ("abcdef", 3, 2, "XY") "ab" stays, "cd"
// goes, and "XY" and "ef" follow. Start 0 acts as 1 and a start past the end appends. Clamping
// leaves the count as it is, so (0, 1) still deletes the "a".
TEST(Substrings, StrstuffDeletesAndInserts) {
    struct Case {
        const char* text;
        ISC_LONG start, count;
        const char *insert, *expected;
    };
    const Case cases[] = {
        {"abcdef", 3, 2, "XY", "abXYef"},
        {"abc", 0, 1, "X", "Xbc"},
        {"abc", 10, 0, "X", "abcX"},
        {"abc", 2, 0, "X", "aXbc"},
        {"abc", 2, 99, "X", "aX"},
        {"abc", 4, 1, "X", "abcX"},
        {"abc", 1, 3, "", ""},
        {"", 1, 1, "X", "X"},
        // A negative count deletes nothing, as 0 does.
        {"abcdef", 3, -2, "XY", "abXYcdef"},
        {"abc", 2, INT_MIN, "X", "aXbc"},
        {"abc", INT_MIN, INT_MAX, "X", "X"},
        {"abc", INT_MAX, INT_MAX, "X", "abcX"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(strstuff(c.text, &c.start, &c.count, c.insert)), c.expected)
            << c.text << ", " << c.start << ", " << c.count << ", " << c.insert;
}

// Positions count from 0, and one outside the text removes the last character, so both -1 and 5
// turn "abc" into "ab".
TEST(Substrings, StrrmRemovesOneCharacter) {
    struct Case {
        const char* text;
        ISC_LONG position;
        // Optional, because removing the only character of "a" gives an empty text while an empty
        // input gives null, and the table must tell the two apart.
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"abc", 1, "ac"},      {"abc", 0, "bc"},       {"abc", 2, "ab"}, {"abc", 5, "ab"},
        {"abc", -1, "ab"},     {"abc", 3, "ab"},       {"a", 0, ""},     {"a", 7, ""},
        {"", 0, std::nullopt}, {"abc", INT_MIN, "ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(strrm(c.text, &c.position)), c.expected) << c.text << ", " << c.position;
}

TEST(Substrings, ReverseAndLengthCountBytes) {
    // Three bytes here but five in UTF-8, so a length of 3 and an intact reversal hold only for
    // the single-byte form.
    const std::string word = w1252("ÄbÇ");
    EXPECT_EQ(str(reverse(word.c_str())), w1252("ÇbÄ"));
    EXPECT_EQ(str(reverse("")), "");
    EXPECT_EQ(str(reverse("ab")), "ba");
    EXPECT_EQ(num(stringlength(word.c_str())), 3);
    EXPECT_EQ(num(stringlength("")), 0);
}

// Only the low 8 bits of the code count: 321 is 256 + 65 and gives "A", -1 gives byte 255, and 256
// and INT_MIN leave byte 0, which ends the text at once.
TEST(Substrings, SingleCharactersByCode) {
    struct Case {
        ISC_LONG code;
        std::string expected;
    };
    for (const auto& c : std::initializer_list<Case>{{65, "A"},
                                                     {321, "A"},
                                                     {0, ""},
                                                     {256, ""},
                                                     {-1, "\xFF"},
                                                     {160, "\xA0"},
                                                     {INT_MIN, ""},
                                                     {INT_MAX, "\xFF"}})
        EXPECT_EQ(str(character(&c.code)), c.expected) << c.code;

    const std::string nbsp_text = "\xA0x";
    EXPECT_EQ(num(ord("A")), 65);
    // Byte 160 has to be read as unsigned; through a signed char it would come out as -96.
    EXPECT_EQ(num(ord(nbsp_text.c_str())), 160);
    EXPECT_EQ(num(ord("")), 0);
    // ord's SMALLINT is a 2-byte buffer: the value must sit in those two bytes.
    auto owned = own(ord("\xFF"));
    ASSERT_TRUE(owned);
    EXPECT_EQ(*owned, 255);
}

// The step is added to the first byte for predecessor and subtracted for successor, modulo 256: 65
// - 66 is -1, hence byte 255. For "A" and INT_MAX the low bits give 65 + 255 = 320, hence 64, "@".
TEST(Substrings, PredecessorStepsUpAndSuccessorDown) {
    struct Case {
        const char* name;
        Cut fn;
        const char* text;
        ISC_LONG step;
        std::string expected;
    };
    const Case cases[] = {
        {"predecessor", predecessor, "B", 1, "C"},
        {"successor", successor, "B", 1, "A"},
        {"predecessor", predecessor, "z", 1, "{"},
        {"successor", successor, "", 0, ""},
        {"predecessor", predecessor, "\xFF", 1, ""},     // 256 is byte 0: the empty text
        {"predecessor", predecessor, "\xFF", 2, "\x01"}, // wraps within the byte
        {"successor", successor, "A", 66, "\xFF"},
        {"predecessor", predecessor, "A", 256, "A"}, // only the low 8 bits count
        {"successor", successor, "A", INT_MIN, "A"},
        {"predecessor", predecessor, "A", INT_MAX, "@"},
        {"predecessor", predecessor, "Bcd", -1, "A"}, // the first character only
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(c.fn(c.text, &c.step)), c.expected)
            << c.name << "(" << c.text << ", " << c.step << ")";
}

TEST(Substrings, FixedCharactersComeInFreshBuffers) {
    using Fixed = char* (*)();
    const struct {
        Fixed fn;
        const char* expected;
    } cases[] = {{crlf, "\r\n"}, {lf, "\n"}, {tab, "\t"}, {nbsp, "\xA0"}, {dqm, "\""}, {sqm, "'"}};
    for (const auto& c : cases) {
        // Both buffers stay owned until the addresses are compared; if the first were freed before
        // the second call, the allocator could hand out the same address again.
        auto a = own(c.fn());
        auto b = own(c.fn());
        ASSERT_TRUE(a && b);
        EXPECT_STREQ(a.get(), c.expected);
        EXPECT_NE(a.get(), b.get());
    }
}

TEST(Substrings, RcHandsBackItsOwnArgument) {
    const char* text = "abc";
    // Compares addresses, not characters. The result must not go through own or str, since that
    // would free a string literal.
    EXPECT_EQ(r_c(text), text);
    EXPECT_EQ(r_c(nullptr), nullptr);
}

TEST(Substrings, NullInAnyArgumentGivesNull) {
    // A value of 1 is valid in each position and count below, so a null result can only come from
    // the argument that is null.
    const ISC_LONG n = 1;
    for (Cut fn : {left, right, strrm, predecessor, successor}) {
        EXPECT_EQ(fn(nullptr, &n), nullptr);
        EXPECT_EQ(fn("abc", nullptr), nullptr);
    }
    for (Piece fn : {mid, mid1, strcopy}) {
        EXPECT_EQ(fn(nullptr, &n, &n), nullptr);
        EXPECT_EQ(fn("abc", nullptr, &n), nullptr);
        EXPECT_EQ(fn("abc", &n, nullptr), nullptr);
    }
    EXPECT_EQ(strstuff(nullptr, &n, &n, "x"), nullptr);
    EXPECT_EQ(strstuff("abc", nullptr, &n, "x"), nullptr);
    EXPECT_EQ(strstuff("abc", &n, nullptr, "x"), nullptr);
    EXPECT_EQ(strstuff("abc", &n, &n, nullptr), nullptr);
    EXPECT_EQ(reverse(nullptr), nullptr);
    EXPECT_EQ(stringlength(nullptr), nullptr);
    EXPECT_EQ(character(nullptr), nullptr);
    EXPECT_EQ(ord(nullptr), nullptr);
}

} // namespace
