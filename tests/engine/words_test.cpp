/*
 * Checks the text functions inside the engine: counting and picking words, finding them by
 * position, reading list entries and mail domains, and quoting text for Excel. Each case pairs an
 * SQL expression with its expected text, or nullptr for SQL NULL, so an empty string and NULL stay
 * distinct results. Umlauts in several inputs show that multi-byte characters survive the
 * splitting.
 */
#include "engine.hpp"

#include <gtest/gtest.h>

using kavro::test::Database;

namespace {

using kavro::test::Case;
using kavro::test::check_all;

TEST(EngineWords, CountsAndPicks) {
    // The last argument decides whether empty words count: 'a,b,,c' has 3 words with 0 and 4 with
    // 1, so word 3 is 'c' or empty. The separator argument is a set of characters, as '; ' splits
    // 'a;b c' at both. A word number past the end gives an empty string, not NULL.
    check_all({
        {"wordcount(' one two ')", "2"},
        {"wordcount('a' || ASCII_CHAR(9) || 'b')", "2"},
        {"wordcount('')", "0"},
        {"wordcount('Grüße aus Köln')", "3"},
        {"wordcount(NULL)", nullptr},
        {"r_wordcount('a,b,,c', ',', 0)", "3"},
        {"r_wordcount('a,b,,c', ',', 1)", "4"},
        {"r_wordcount(',,', ',', 0)", "0"},
        {"r_wordcount(',,', ',', 1)", "3"},
        {"r_wordcount('a', ',', NULL)", nullptr},
        {"wordnum('a,b,,c', 3, ',', 0)", "c"},
        {"wordnum('a,b,,c', 3, ',', 1)", ""},
        {"wordnum('a,b,,c', 4, ',', 1)", "c"},
        {"wordnum(',,a', 1, ',', 0)", "a"},
        {"wordnum('a;b c', 2, '; ', 0)", "b"},
        {"wordnum('Äpfel;Birnen', 1, ';', 1)", "Äpfel"},
        {"wordnum('a,b', 9, ',', 1)", ""},
        {"wordnum('a,b', NULL, ',', 1)", nullptr},
    });
}

TEST(EngineWords, FindsWords) {
    // Positions and word numbers start at 0, and a position inside a word yields the rest of it,
    // so 1 in 'the quick' gives 'he'. The doubled apostrophes are single ones in SQL: after a
    // hyphen the apostrophe itself is the position found (3), after a space it is passed over for
    // the letter (5).
    check_all({
        {"findword('the quick', 4)", "quick"},
        {"findword('the quick', 1)", "he"},
        {"findword('the quick', 9)", nullptr},
        {"findword('the quick', -1)", nullptr},
        {"findnthword('  two  words ', 0)", "two"},
        {"findnthword('  two  words ', 1)", "words"},
        {"findnthword('  two  words ', 2)", nullptr},
        {"findnthword('abc', -1)", "abc"},
        {"findnthword(' abc', -1)", nullptr},
        {"findnthword('', 0)", nullptr},
        {"findwordindex('  don''t', 0)", "2"},
        {"findwordindex('x -''y', 1)", "3"},
        {"findwordindex('... ''a', 0)", "5"},
        {"findwordindex('abc', 5)", "-1"},
        {"findwordindexnull('abc', 5)", nullptr},
        {"findwordindexnull('abc', 1)", "1"},
        {"findwordindex(NULL, 0)", nullptr},
    });
}

TEST(EngineWords, ListsAndAddresses) {
    // An entry is found by the name before its '=', not by its value, and comes back whole without
    // its quotes. The domain starts after the first '@'; without one the result is empty rather
    // than NULL.
    check_all({
        {"stringlistitem('\"colour=red\" \"size=4\"', 'size')", "size=4"},
        {"stringlistitem('\"colour=red\" \"size=4\"', 'weight')", nullptr},
        {"stringlistitem('\"colour=red\" \"size=4\"', 'red')", nullptr},
        {"stringlistitem('\"Farbe=grün\"', 'Farbe')", "Farbe=grün"},
        {"domainfromemail('ab@cd ')", "cd"},
        {"domainfromemail('ab@cd@ef')", "cd@ef"},
        {"domainfromemail('abcd')", ""},
        {"domainfromemail('jörg@müller.de')", "müller.de"},
        {"domainfromemail(NULL)", nullptr},
    });
}

TEST(EngineWords, ExcelString) {
    // The carriage return is dropped and the line feed kept. In the long case the result stops at
    // 31999 characters, outer quotes included, which leaves 31997 for the text.
    check_all({
        {"excelstring('say \"hi\"' || ASCII_CHAR(13) || ASCII_CHAR(10))", "\"say \"\"hi\"\"\n\""},
        {"excelstring('')", "\"\""},
        {"excelstring('Grüße')", "\"Grüße\""},
        {"excelstring(NULL)", nullptr},
        // A UTF8 text holds at most 8191 characters; long texts come in a single-byte set.
        {"CHAR_LENGTH(excelstring(LPAD(_WIN1252 '', 32000, _WIN1252 'x')))", "31999"},
    });
    // Doubled quotes fill 31996 places; the next pair would not fit and is left out whole. The
    // longest text the declaration takes has more quotes than that.
    auto& db = Database::utf8();
    const int longest = kavro::test::declared_length(db, "excelstring", 1);
    // The input is nothing but quotes, each written as two. Of the 31997 inner places an odd one
    // stays empty, so the length is 31996 + 2 = 31998.
    EXPECT_EQ(db.eval("CHAR_LENGTH(excelstring(LPAD(_WIN1252 '', " + std::to_string(longest) +
                      ", _WIN1252 '\"')))"),
              "31998");
}

} // namespace
