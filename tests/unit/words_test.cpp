#include "no_memory.hpp"
#include "strings/words.hpp"
#include "text_support.hpp"

#include <gtest/gtest.h>

#include <cstring>

using namespace kavro::test;

namespace {

TEST(WordCount, RunsOfWhiteSpaceSeparate) {
    const struct {
        const char* text;
        ISC_LONG words;
    } cases[] = {
        // The no-break space (A0) is no white space.
        {" one two ", 2}, {"a\tb", 2},         {"", 0},          {"   ", 0},
        {"one", 1},       {"a\n\v\f\rb c", 3}, {"\xE4 \xF6", 2}, {"x\xA0y", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(num(wordcount(c.text)), c.words) << c.text;
    EXPECT_EQ(num(wordcount(nullptr)), std::nullopt);
}

TEST(DelimitedWords, CountsWordsAndFields) {
    const struct {
        const char* text;
        const char* delimiters;
        ISC_LONG words, fields;
    } cases[] = {
        {"a,b,,c", ",", 3, 4}, {",,", ",", 0, 3},       {"", ",", 0, 1},    {"abc", "", 1, 1},
        {"a;b c", "; ", 3, 3}, {"a;;b  c", "; ", 3, 5}, {",a,", ",", 1, 3}, {"a b", ",", 1, 1},
    };
    for (const auto& c : cases) {
        const ISC_LONG zero = 0, one = 1, other = -5;
        EXPECT_EQ(num(r_wordcount(c.text, c.delimiters, &zero)), c.words) << c.text;
        EXPECT_EQ(num(r_wordcount(c.text, c.delimiters, &one)), c.fields) << c.text;
        EXPECT_EQ(num(r_wordcount(c.text, c.delimiters, &other)), c.fields) << c.text;
    }
    const ISC_LONG m = 0;
    EXPECT_EQ(num(r_wordcount(nullptr, ",", &m)), std::nullopt);
    EXPECT_EQ(num(r_wordcount("a", nullptr, &m)), std::nullopt);
    EXPECT_EQ(num(r_wordcount("a", ",", nullptr)), std::nullopt);
}

TEST(DelimitedWords, PicksWordOrFieldN) {
    const struct {
        const char* text;
        ISC_LONG n;
        const char* delimiters;
        ISC_LONG mode;
        const char* expected;
    } cases[] = {
        {"a,b,,c", 3, ",", 0, "c"},  {"a,b,,c", 1, ",", 0, "a"},    {"a,b,,c", 4, ",", 0, ""},
        {"a,b,,c", 3, ",", 1, ""},   {"a,b,,c", 4, ",", 1, "c"},    {"a,b,,c", 5, ",", 1, ""},
        {",,a", 1, ",", 0, "a"},     {",,a", 1, ",", 1, ""},        {",,a", 3, ",", 1, "a"},
        {"a;b c", 2, "; ", 0, "b"},  {"a;b c", 3, "; ", 0, "c"},    {"one two", 0, " ", 0, ""},
        {"one two", -1, " ", 1, ""}, {"", 1, ",", 0, ""},           {"", 1, ",", 1, ""},
        {"ab,cd", 2, ",", 7, "cd"},  {"ab,", 2, ",", 1, ""},        {"abc", 1, "", 1, "abc"},
        {"x,,", 2, ",", 0, ""},      {"  lead", 1, " ", 0, "lead"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(wordnum(c.text, &c.n, c.delimiters, &c.mode)), c.expected)
            << c.text << " n=" << c.n << " mode=" << c.mode;

    // The buffer holds the whole text, whatever part of it is the result.
    const ISC_LONG n = 1, mode = 0;
    auto r = own(wordnum("ab cdef", &n, " ", &mode));
    ASSERT_NE(r, nullptr);
    std::memset(r.get(), 0, 8);
    EXPECT_EQ(str(wordnum(nullptr, &n, " ", &mode)), std::nullopt);
    EXPECT_EQ(str(wordnum("a", nullptr, " ", &mode)), std::nullopt);
    EXPECT_EQ(str(wordnum("a", &n, nullptr, &mode)), std::nullopt);
    EXPECT_EQ(str(wordnum("a", &n, " ", nullptr)), std::nullopt);
}

struct BlankWordCase {
    const char* text;
    ISC_LONG arg;
    const char* expected; // nullptr: SQL NULL
};

TEST(BlankWords, FindWordAtPosition) {
    const BlankWordCase cases[] = {
        {"the quick", 4, "quick"}, {"the quick", 1, "he"},     {"the quick", 3, "quick"},
        {"the quick", 9, nullptr}, {"the quick", -1, nullptr}, {"the   ", 3, ""},
        {"", 0, nullptr},          {"a\tb c", 0, "a\tb"}, // only the blank separates
        {"the quick", 8, "k"},
    };
    for (const auto& c : cases) {
        const auto got = str(findword(c.text, &c.arg));
        if (c.expected)
            EXPECT_EQ(got, c.expected) << c.text << " at " << c.arg;
        else
            EXPECT_EQ(got, std::nullopt) << c.text << " at " << c.arg;
    }
    EXPECT_EQ(str(findword(nullptr, &cases[0].arg)), std::nullopt);
    EXPECT_EQ(str(findword("a", nullptr)), std::nullopt);
}

TEST(BlankWords, FindNthWord) {
    const BlankWordCase cases[] = {
        {"  two  words ", 0, "two"},
        {"  two  words ", 1, "words"},
        {"  two  words ", 2, nullptr},
        {"abc", -1, "abc"},
        {" abc", -1, nullptr},
        {"ab cd", -7, "ab"},
        {"", 0, nullptr},
        {"", -1, nullptr},
        {"   ", 0, nullptr},
        {"a\tb c", 1, "c"},
        {"one", 2147483647, nullptr},
        {"a b c", 2, "c"},
    };
    for (const auto& c : cases) {
        const auto got = str(findnthword(c.text, &c.arg));
        if (c.expected)
            EXPECT_EQ(got, c.expected) << c.text << " n=" << c.arg;
        else
            EXPECT_EQ(got, std::nullopt) << c.text << " n=" << c.arg;
    }
}

TEST(WordIndex, NextLetterDigitOrInnerApostrophe) {
    const struct {
        const char* text;
        ISC_LONG start;
        ISC_LONG expected;
    } cases[] = {
        // clang-format off
        {"  don't", 0, 2},
        {"x -'y", 1, 3},       // the apostrophe after the hyphen
        {"... 'a", 0, 5},      // an apostrophe after a blank does not begin a word
        {"abc", 5, -1},
        {"abc", 3, -1},
        {"abc", 2, 2},
        {"'a", 0, 1},          // the apostrophe at start itself does not count,
        {"x'a", 1, 2},         // not even behind a letter;
        {"-'a", 0, 1},         // one after start does, behind a character that is no space
        {"b-'", 1, 2},
        {"--- ", 0, -1},
        {"\xE4\xF6 z", 0, 3},  // bytes above 127 are no letters
        {"", 0, -1},
        {"ab", -3, 0},         // a negative start scans from the beginning
        {"'x", -1, 1},         // and never looks before the text
        // clang-format on
    };
    for (const auto& c : cases) {
        EXPECT_EQ(num(findwordindex(c.text, &c.start)), c.expected) << c.text << " " << c.start;
        const auto null_variant = num(findwordindexnull(c.text, &c.start));
        if (c.expected < 0)
            EXPECT_EQ(null_variant, std::nullopt) << c.text << " " << c.start;
        else
            EXPECT_EQ(null_variant, c.expected) << c.text << " " << c.start;
    }
}

TEST(StringListItem, FindsTheQuotedItem) {
    const char* list = "\"colour=red\" \"size=4\"";
    const struct {
        const char* list;
        const char* name;
        const char* expected; // nullptr: SQL NULL
    } cases[] = {
        {list, "size", "size=4"},
        {list, "colour", "colour=red"},
        {list, "weight", nullptr},
        {list, "red", nullptr}, // the key must follow an opening quotation mark
        {list, "ize", nullptr},
        {list, "", nullptr},
        {"\"a=1", "a", "a=1"}, // no closing mark: to the end
        {"\"=x\"", "", "=x"},
        {"\"ab=1\" \"b=2\"", "b", "b=2"},
        {"\"aab=1\" \"ab=2\"", "ab", "ab=2"},
        {"", "a", nullptr},
    };
    for (const auto& c : cases) {
        const auto got = str(stringlistitem(c.list, c.name));
        if (c.expected)
            EXPECT_EQ(got, c.expected) << c.list << " / " << c.name;
        else
            EXPECT_EQ(got, std::nullopt) << c.list << " / " << c.name;
    }
    EXPECT_EQ(str(stringlistitem(nullptr, "a")), std::nullopt);
    EXPECT_EQ(str(stringlistitem(list, nullptr)), std::nullopt);
}

TEST(DomainFromEmail, AfterTheFirstAtSign) {
    const struct {
        const char* address;
        const char* expected;
    } cases[] = {
        {"ab@cd ", "cd"},  {"ab@cd@ef", "cd@ef"}, {"abcd", ""},         {"@", ""},
        {"a@ \t\r\n", ""}, {"a@ b c ", " b c"},   {"a@b\xA0", "b\xA0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(domainfromemail(c.address)), c.expected) << c.address;
    EXPECT_EQ(str(domainfromemail(nullptr)), std::nullopt);
}

TEST(ExcelString, QuotesDoublesMarksAndDropsCarriageReturns) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"say \"hi\"\r\n", "\"say \"\"hi\"\"\n\""},
        {"", "\"\""},
        {"\"", "\"\"\"\""},
        {"\r\r\r", "\"\""},
        {"a,b;c\td", "\"a,b;c\td\""},
        {"\xE4\xF6\xFC", "\"\xE4\xF6\xFC\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(excelstring(c.in)), c.out) << c.in;
    EXPECT_EQ(str(excelstring(nullptr)), std::nullopt);
}

TEST(ExcelString, LongTextsAreCutAtTheLimit) {
    const std::string letters(40000, 'x');
    const auto form = str(excelstring(letters.c_str()));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->size(), 31999u);
    EXPECT_EQ(*form, "\"" + std::string(31997, 'x') + "\"");

    // Exactly at the limit nothing is lost; carriage returns do not count against it.
    const std::string full(31997, 'y');
    EXPECT_EQ(str(excelstring((full + "\r").c_str())), "\"" + full + "\"");
    EXPECT_EQ(str(excelstring(("\r\r" + full).c_str())), "\"" + full + "\"");

    // A doubled quote that no longer fits is left out whole: splitting it would leave an odd
    // quote, and the field would not end where it seems to.
    const std::string almost(31996, 'z');
    EXPECT_EQ(str(excelstring((almost + "\"tail").c_str())), "\"" + almost + "\"");
    const std::string quotes(20000, '"');
    const auto q = str(excelstring(quotes.c_str()));
    ASSERT_TRUE(q);
    EXPECT_EQ(*q, "\"" + std::string(31996, '"') + "\"");
}

TEST(ExcelString, WorkerHandsOutEitherAllocator) {
    // Both buffers are released with free(); the sanitizer build catches a mismatch or a leak.
    EXPECT_EQ(str(intern_excelstring("a\"b", 0)), "\"a\"\"b\"");
    EXPECT_EQ(str(intern_excelstring("a\"b", 1)), "\"a\"\"b\"");
    EXPECT_EQ(str(intern_excelstring(nullptr, 0)), std::nullopt);
    EXPECT_EQ(str(intern_excelstring(nullptr, 7)), std::nullopt);
}

// An exception that reached the engine would end it: without memory the quoted form is SQL NULL.
TEST(ExcelString, NoMemoryThrowsNothing) {
    char* r[2] = {reinterpret_cast<char*>(1), reinterpret_cast<char*>(1)};
    bool threw = false;
    {
        NoMemory none;
        try {
            // Longer than a string's inner buffer, so that the working copy needs the heap.
            const char* text = "a text of more than \"sixteen\" characters";
            r[0] = excelstring(text);
            r[1] = intern_excelstring(text, 0);
        } catch (...) {
            threw = true;
        }
    }
    EXPECT_FALSE(threw);
    EXPECT_EQ(r[0], nullptr);
    EXPECT_EQ(r[1], nullptr);
}

} // namespace
