/*
 * Exercises searching, counting, comparing and replacing through the engine, first on short texts
 * and then near the longest the declarations accept. The short cases are tables for check_all,
 * with nullptr for NULL. The long test builds its texts as SQL expressions with long_text, sized
 * from the declared argument lengths, and checks result lengths and counts instead of whole texts.
 * It also records its running time and checks that oversized results are refused.
 */
#include "engine.hpp"
#include "text_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

using kavro::test::Database;
using kavro::test::long_text;

namespace {

using kavro::test::Case;
using kavro::test::check_all;

// substr and strsub count from 0 and answer -1 for no match, strpos counts from 1 and answers 0.
// The strsub and strpos families take the search text first, as does r_stringcount. Matches do not
// overlap: 'aa' is found twice in 'aaaa'. Only the sign of r_strcmp is compared, and 'é' sorts
// after 'z'.
TEST(EngineSearching, FindsCountsAndCompares) {
    check_all({
        {"substr('abcabc', 'ca')", "2"},      {"substr('abc', 'x')", "-1"},
        {"substr('äbc', 'b')", "1"}, // positions count characters of the code page
        {"substrnull('abc', 'x')", nullptr},  {"substrnull('abcabc', 'bc')", "1"},
        {"strsub('ca', 'abcabc')", "2"},      {"strsubnull('x', 'abc')", nullptr},
        {"strpos('ca', 'abcabc')", "3"},      {"strpos('x', 'abc')", "0"},
        {"strpos('', 'abc')", "1"},           {"stringcount('aaaa', 'aa')", "2"},
        {"stringcount('', 'a')", nullptr},    {"stringcount('a', '')", nullptr},
        {"r_stringcount('ab', 'abab')", "2"}, {"equalstring('A', 'a')", "0"},
        {"equalstring('ä', 'ä')", "1"},       {"SIGN(r_strcmp('a', 'b'))", "-1"},
        {"SIGN(r_strcmp('é', 'z'))", "1"},    {"r_strcmp('x', 'x')", "0"},
    });
}

// Replacing runs from left to right and does not search inserted text again, so 'b' to 'bb' ends.
// In replacestring the fourth argument asks for all matches and the fifth ignores case, umlauts
// included. An empty search text leaves the input alone in KV_REPLACE but gives an empty result in
// replacestring.
TEST(EngineSearching, Replaces) {
    check_all({
        {"KV_REPLACE('aaa', 'aa', 'b')", "ba"},
        {"KV_REPLACE('abc', 'b', '')", "ac"},
        {"KV_REPLACE('abc', 'b', 'bb')", "abbc"},
        {"KV_REPLACE('abc', '', 'x')", "abc"},
        {"replacestring('Hello hello', 'HELLO', 'bye', 1, 1)", "bye bye"},
        {"replacestring('Hello hello', 'HELLO', 'bye', 0, 1)", "bye hello"},
        {"replacestring('Hello hello', 'HELLO', 'bye', 1, 0)", "Hello hello"},
        {"replacestring('Ärger', 'ä', 'ae', 1, 1)", "aerger"},
        {"replacestring('abc', '', 'x', 1, 1)", ""},
        // The engine's own REPLACE is untouched by the declarations.
        {"REPLACE('abc', 'b', 'x')", "axc"},
    });
}

TEST(EngineSearching, NullInAnyArgumentGivesNull) {
    check_all({
        {"substr(NULL, 'a')", nullptr},
        {"substr('a', NULL)", nullptr},
        {"substrnull(NULL, 'a')", nullptr},
        {"substrnull('a', NULL)", nullptr},
        {"strsub('a', NULL)", nullptr},
        {"strsubnull(NULL, 'a')", nullptr},
        {"strsub(NULL, 'a')", nullptr},
        {"strsubnull('a', NULL)", nullptr},
        {"strpos(NULL, 'a')", nullptr},
        {"strpos('a', NULL)", nullptr},
        {"stringcount(NULL, 'a')", nullptr},
        {"stringcount('a', NULL)", nullptr},
        {"r_stringcount(NULL, 'a')", nullptr},
        {"r_stringcount('a', NULL)", nullptr},
        {"equalstring(NULL, 'a')", nullptr},
        {"equalstring('a', NULL)", nullptr},
        {"r_strcmp(NULL, 'a')", nullptr},
        {"r_strcmp('a', NULL)", nullptr},
        {"KV_REPLACE(NULL, 'a', 'b')", nullptr},
        {"KV_REPLACE('a', NULL, 'b')", nullptr},
        {"KV_REPLACE('a', 'a', NULL)", nullptr},
        {"replacestring(NULL, 'a', 'b', 1, 1)", nullptr},
        {"replacestring('a', NULL, 'b', 1, 1)", nullptr},
        {"replacestring('a', 'a', NULL, 1, 1)", nullptr},
        {"replacestring('a', 'a', 'b', NULL, 1)", nullptr},
        {"replacestring('a', 'a', 'b', 1, NULL)", nullptr},
    });
}

// 32 KB texts through the engine: whole results, and a time that is recorded, not asserted.
TEST(EngineSearching, LongTextsThroughTheEngine) {
    auto& db = Database::utf8();
    using kavro::test::declared_length;
    // The longest texts all four take, in whole 'xäb's.
    int longest = declared_length(db, "replacestring", 1);
    // Argument 1 is the searched text in these functions, so the smallest declared length suits
    // them all.
    for (const char* f : {"KV_REPLACE", "stringcount", "substr"})
        longest = std::min(longest, declared_length(db, f, 1));
    // Integer division drops an incomplete triple: a limit of 100 would give 33 triples and 99
    // characters.
    const int triples = longest / 3;
    const std::string text = long_text("xäb", 3 * triples);
    // Removing 'äb' from each 'xäb' leaves one 'x', so this one number is both the remaining
    // length and the count of matches.
    const std::string left = std::to_string(triples);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(db.eval("CHAR_LENGTH(replacestring(" + text + ", 'ÄB', '', 1, 1))"), left);
    EXPECT_EQ(db.eval("CHAR_LENGTH(KV_REPLACE(" + text + ", 'äb', ''))"), left);
    EXPECT_EQ(db.eval("stringcount(" + text + ", 'äb')"), left);
    // Each 'b' is followed by 'x' or the end, so 'bb' forces a search through the whole text.
    EXPECT_EQ(db.eval("substr(" + text + ", 'bb')"), "-1");
    // A long search that almost matches everywhere.
    const int text_length = declared_length(db, "replacestring", 1);
    const std::string misses = long_text("a", text_length);
    const int search_length = std::min(16000, declared_length(db, "replacestring", 2));
    // Many 'A's and a final 'b': ignoring case, the search text agrees with the run of 'a's up to
    // its last character and then fails, at position after position. The text must come back at
    // full length.
    const std::string search = long_text("A", search_length, "b");
    EXPECT_EQ(db.eval("CHAR_LENGTH(replacestring(" + misses + ", " + search + ", 'x', 1, 1))"),
              std::to_string(text_length));
    // Read before the refusal checks, so the time covers the long queries above but not the
    // failing ones below.
    const auto ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("milliseconds", std::to_string(ms));
    std::printf("replacing in 32 KB texts through the engine: %.2f ms\n", ms);

    // A result beyond the engine's longest text is refused, not cut.
    EXPECT_NE(
        db.error_of("SELECT KV_REPLACE(" + long_text("a", 20000) + ", 'a', 'bb') FROM RDB$DATABASE")
            .find("string right truncation"),
        std::string::npos);
    // 20000 characters doubled make 40000, more than the 32767 bytes a text can hold. 'A' matches
    // only because the last flag ignores case.
    EXPECT_NE(db.error_of("SELECT replacestring(" + long_text("a", 20000) +
                          ", 'A', 'bb', 1, 1) FROM RDB$DATABASE")
                  .find("string right truncation"),
              std::string::npos);
}

} // namespace
