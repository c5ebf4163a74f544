/*
 * Checks functions that map, drop or spell out the characters of a text held in a single-byte code
 * page. Letters typed in the source go through w1252 or w1251 first, so that each is one byte; the
 * result of the call passes through str, which tells a null result from an empty text, and is
 * compared with an expectation typed out by hand. The lookup tables are also compared directly,
 * entry by entry. The tests share helpers but no state, so they can run in any order.
 */
#include "strings/case_tables.hpp"
#include "text_support.hpp"

#include <gtest/gtest.h>

#include <climits>

using namespace kavro::test;

namespace {

using Unary = char* (*)(const char*);

// Every byte from 1 to 255 once, in order.
std::string all_bytes() {
    // Zero is left out because the functions take C strings, which a zero byte would end. Byte b
    // therefore stands at index b - 1, which the checks that cut this text by position rely on.
    std::string s;
    // The counter is an int because an unsigned char could never reach 256, and the loop would not
    // end.
    for (int b = 1; b < 256; ++b)
        s += static_cast<char>(b);
    return s;
}

// The identity with each byte of `from` mapped to the byte at the same place in `to`.
kavro::str::Table expected_table(const std::string& from, const std::string& to) {
    // Starting from the identity means that a byte missing from `from` is expected to stay as it
    // is, so an unwanted change in a table shows up as well as a missing one.
    kavro::str::Table t{};
    for (int b = 0; b < 256; ++b)
        t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b);
    // An ASSERT needs a function returning void, so a length mismatch is only recorded here; the
    // loop below then stops at the shorter text instead of reading past its end.
    EXPECT_EQ(from.size(), to.size());
    // The casts to unsigned char matter for bytes from 128 up: where char is signed, E4 would be
    // -28 and index far outside the table.
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i)
        t[static_cast<unsigned char>(from[i])] = static_cast<unsigned char>(to[i]);
    return t;
}

// Ties a table to the exported function expected to give the same mapping, so one expectation
// serves both. `from` and `to` pair up by position and must have the same number of bytes.
struct TableCase {
    const char* name;
    const kavro::str::Table& table;
    Unary fn;
    std::string from, to; // the only bytes that change, written as letters of the code page
};

// Each table against its letter pairs typed out as characters, for all 256 bytes, and the
// exported function against the same expectation over a text of every byte.
TEST(CaseTables, ChangeExactlyTheLetterPairsOfTheirCodePage) {
    const std::string ascii_lower = "abcdefghijklmnopqrstuvwxyz";
    const std::string ascii_upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The letters ß, ÿ, Ð and ð are left out of both lists on purpose, which makes the test demand
    // that they map to themselves.
    const std::string latin_lower = w1252("àáâãäåæçèéêëìíîïñòóôõöøùúûüýþ");
    const std::string latin_upper = w1252("ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÑÒÓÔÕÖØÙÚÛÜÝÞ");
    const std::string cyr_lower = w1251("абвгдежзийклмнопрстуфхцчшщъыьэюяёєії");
    const std::string cyr_upper = w1251("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯЁЄІЇ");
    const std::string cyr_all =
        w1251("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя"
              "ЁЄЇІёєії");
    // One byte for each of the 72 letters in cyr_all, in the same order. Several letters share a
    // target: Ц and Ч both give C, Ш and Щ both give S, and the hard and soft signs give an
    // underscore. A letter added to one list needs its partner at the same place in the other.
    const std::string cyr_latin =
        "ABVGDEJZIJKLMNOPRSTUFHCCSS_I_EUJabvgdejzijklmnoprstufhccss_i_eujEEIIeeii";
    const TableCase cases[] = {
        {"StringUpTab", kavro::str::StringUpTab, upper, ascii_lower + latin_lower,
         ascii_upper + latin_upper},
        {"StringLoTab", kavro::str::StringLoTab, lower, ascii_upper + latin_upper,
         ascii_lower + latin_lower},
        {"upper_win1251", kavro::str::upper_win1251, rupper, ascii_lower + cyr_lower,
         ascii_upper + cyr_upper},
        {"lower_win1251", kavro::str::lower_win1251, rlower, ascii_upper + cyr_upper,
         ascii_lower + cyr_lower},
        {"latin_win1251", kavro::str::latin_win1251, rlatin, cyr_all, cyr_latin},
    };
    const std::string bytes = all_bytes();
    for (const auto& c : cases) {
        const auto expected = expected_table(c.from, c.to);
        std::string mapped;
        // Entry 0 of the table is compared too, but it stays out of `mapped`, since the function's
        // input holds no zero byte.
        for (int b = 0; b < 256; ++b) {
            EXPECT_EQ(c.table[static_cast<std::size_t>(b)], expected[static_cast<std::size_t>(b)])
                << c.name << " at byte " << b;
            if (b > 0)
                mapped += static_cast<char>(expected[static_cast<std::size_t>(b)]);
        }
        EXPECT_EQ(str(c.fn(bytes.c_str())), mapped) << c.name;
    }
}

// Here `name` only labels a failure; `fn` decides what is called. The texts are already in the
// code page of the function under test.
struct MapCase {
    const char* name;
    Unary fn;
    std::string text, expected;
};

TEST(CaseTables, MapWholeTexts) {
    // Some rows pin down rules that are easy to break. For propercase an apostrophe, a full stop
    // or § starts a new word but a digit does not, so "4you" stays. For collatebr an accented
    // letter becomes a plain capital while unaccented letters keep their case, so "ação" gives
    // "aCAo". For digits only 0 to 9 count, so ½ and ² are dropped.
    const MapCase cases[] = {
        {"upper", upper, w1252("straße"), w1252("STRAßE")},
        {"upper", upper, w1252("àéÿ"), w1252("ÀÉÿ")},
        {"upper", upper, w1252("šœžð"), w1252("šœžð")},
        {"upper", upper, "", ""},
        {"lower", lower, w1252("ÀÐ"), w1252("àÐ")},
        {"lower", lower, w1252("ŠŒŽŸ MIX"), w1252("ŠŒŽŸ mix")},
        {"rupper", rupper, w1251("ёж"), w1251("ЁЖ")},
        {"rupper", rupper, w1251("привет, world"), w1251("ПРИВЕТ, WORLD")},
        {"rlower", rlower, w1251("І"), w1251("і")},
        {"rlower", rlower, w1251("ЇЖАК"), w1251("їжак")},
        {"rlatin", rlatin, w1251("Щука"), "Suka"},
        {"rlatin", rlatin, w1251("объём"), "ob_em"},
        {"rlatin", rlatin, w1251("Жёлтый Яр 7"), "Jeltij Jr 7"},
        {"propercase", propercase, "o'neil MCDONALD-jones", "O'Neil Mcdonald-Jones"},
        {"propercase", propercase, "4you", "4you"},
        {"propercase", propercase, "a.b", "A.B"},
        {"propercase", propercase, w1252("ÉCOLE normale"), w1252("École Normale")},
        {"propercase", propercase, w1252("über§straße  x"), w1252("Über§Straße  X")},
        {"propercase", propercase, w1252("ÿes øre"), w1252("ÿes Øre")},
        {"collatebr", collatebr, w1252("ação"), "aCAo"},
        {"collatebr", collatebr, w1252("Øre"), w1252("Øre")},
        {"collatebr", collatebr, w1252("ÀÁÂÃÄÅàáâãäåÇçÈÉÊËèéêëÌÍÎÏìíîïÑñÒÓÔÕÖòóôõöÙÚÛÜùúûüÝýÿ"),
         "AAAAAAAAAAAACCEEEEEEEEIIIIIIIINNOOOOOOOOOOUUUUUUUUYYY"},
        {"collatebr", collatebr, w1252("ÆæÐð×÷ØøÞþß abc"), w1252("ÆæÐð×÷ØøÞþß abc")},
        {"rot13", rot13, "Hello, World!", "Uryyb, Jbeyq!"},
        {"rot13", rot13, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
         "nopqrstuvwxyzabcdefghijklmNOPQRSTUVWXYZABCDEFGHIJKLM"},
        {"digits", digits, "tel. 089/12 34", "0891234"},
        {"digits", digits, w1252("½ ²3"), "3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(c.fn(c.text.c_str())), c.expected) << c.name << "(" << c.text << ")";
}

// Every byte once, so that no byte outside the accented letters can start to change and no byte
// can start to be kept or dropped unnoticed. Expectations written out from the letter lists.
TEST(CaseTables, CollatebrAndKeyupOverEveryByte) {
    // The literals below are broken after \xC6, \xDF and \xE6 because a hex escape takes in every
    // hex digit that follows; joined up, the next C or A would become part of the escape.
    const std::string bytes = all_bytes();
    // Bytes 1 to 191 stay; of 192 to 255 only Æ Ð × Ø Þ ß æ ð ÷ ø þ stay.
    const std::string upper_half = "AAAAAA\xC6"
                                   "CEEEEIIII\xD0NOOOOO\xD7\xD8UUUUY\xDE\xDF"
                                   "AAAAAA\xE6"
                                   "CEEEEIIII\xF0NOOOOO\xF7\xF8UUUUY\xFEY";
    // One character for each byte from 192 to 255; a letter lost in typing is reported here rather
    // than as a confusing mismatch below.
    ASSERT_EQ(upper_half.size(), 64u);
    EXPECT_EQ(str(collatebr(bytes.c_str())), bytes.substr(0, 191) + upper_half);

    // Digits, A-Z, a-z as capitals, then the upper half's capitals and its small letters:
    // × and Þ drop out of the first, ð, ÷, þ and ÿ out of the second.
    const ISC_LONG room = 1000;
    // The expected key is 125 bytes long, so a limit of 1000 cuts nothing. Æ and Ø become two
    // letters each, as does ß, and Ð gives D although its small form ð is dropped.
    EXPECT_EQ(str(keyup(bytes.c_str(), &room)),
              "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ"
              "AAAAAAAECEEEEIIIIDNOOOOOOEUUUUYSS"
              "AAAAAAAECEEEEIIIINOOOOOOEUUUUY");
}

TEST(CaseTables, Rot13TwiceGivesEveryByteBack) {
    // Two shifts by 13 make a full turn of the 26 letters, and bytes that are not letters must
    // survive both passes untouched.
    const std::string bytes = all_bytes();
    auto once = str(rot13(bytes.c_str()));
    // Stops the test on a null result, because the next line dereferences it.
    ASSERT_TRUE(once);
    EXPECT_EQ(str(rot13(once->c_str())), bytes);
}

TEST(CaseTables, KeyupFoldsSpellsOutAndDropsWithinItsLength) {
    struct Case {
        std::string text;
        ISC_LONG n;
        std::string expected;
    };
    // The limit counts bytes of the result, not of the text, and may fall inside a spelled-out
    // letter: "Straße" would give STRASSE, and a limit of 5 leaves STRAS. Zero and negative limits
    // give an empty text, not null.
    const Case cases[] = {
        {w1252("Müller-Lüdenscheid"), 10, "MULLERLUDE"},
        {w1252("Straße"), 10, "STRASSE"},
        {w1252("Straße"), 5, "STRAS"},
        {w1252("Ærø"), 10, "AEROE"},
        {w1252("Ærø"), 1, "A"},
        {w1252("Ærø"), 2, "AE"},
        {w1252("Ærø"), 4, "AERO"},
        {w1252("Ærø"), 0, ""},
        {"anything", 0, ""},
        {"anything", -5, ""},
        {w1252("ß"), INT_MAX, "SS"},
        {w1252("ðÐ÷×ÿþÞ x-1,2!€"), 100, "DX12"},
        {w1252("çÇñÑýÝ"), 100, "CCNNYY"},
        {"\t\x01\x7f", 100, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(keyup(c.text.c_str(), &c.n)), c.expected) << c.text << ", " << c.n;
}

TEST(CaseTables, ConvertsymbolsTranslatesByPositionInFrom) {
    struct Case {
        const char *text, *from, *to, *expected;
    };
    // A `to` shorter than `from` gives null, because some character would have no partner: "-_"
    // with "+" fails on the underscore. The opposite case, a longer `to`, is accepted.
    const Case cases[] = {
        {"a-b_c", "-_", "  ", "a b c"},  {"a-b_c", "-_", "+", nullptr},
        {"a-b_c", "-", "+xyz", "a+b_c"}, // characters of `to` beyond `from` are never used
        {"aXa", "aa", "bc", "bXb"},      // the first occurrence in `from` counts
        {"abc", "", "", "abc"},          {"", "a", "b", ""},
        {"hello", "lo", "LO", "heLLO"},
    };
    // Null is compared separately because building a std::string from a null `expected` would be
    // undefined behaviour.
    for (const auto& c : cases) {
        const auto got = str(convertsymbols(c.text, c.from, c.to));
        if (c.expected)
            EXPECT_EQ(got, c.expected) << c.text << ", " << c.from << ", " << c.to;
        else
            EXPECT_EQ(got, std::nullopt) << c.text << ", " << c.from << ", " << c.to;
    }
}

// The two functions are complements: each byte of the text ends up in exactly one of the results.
// An empty set therefore removes nothing in the first and keeps nothing in the second. Matching is
// by exact byte, so ä in the set leaves Ä alone.
TEST(CaseTables, StripRemovesOrKeepsGivenCharacters) {
    EXPECT_EQ(str(stripstring("a1b2c3", "123")), "abc");
    EXPECT_EQ(str(stripstringhold("a1b2c3", "123")), "123");
    EXPECT_EQ(str(stripstring("a1b2c3", "")), "a1b2c3");
    EXPECT_EQ(str(stripstringhold("a1b2c3", "")), "");
    const std::string accented = w1252("Ää-öÖ");
    const std::string set = w1252("äö");
    EXPECT_EQ(str(stripstring(accented.c_str(), set.c_str())), w1252("Ä-Ö"));
    EXPECT_EQ(str(stripstringhold(accented.c_str(), set.c_str())), w1252("äö"));
}

TEST(CaseTables, TelefonnrKeepsDialledDigitsAndMasksTheLast) {
    struct Case {
        const char* text;
        ISC_LONG hidden;
        const char* expected;
    };
    // A plus is kept only in front of the first digit and only once: "(++)1" reduces to "+1", and
    // masking one character gives "+*". The mask covers the plus as well, and it sets a minimum
    // length: "12" with 5 hidden gives five asterisks. A negative count hides nothing.
    const Case cases[] = {
        {"+49 (0)89 123-456", 3, "+49089123***"},
        {"12+3", 0, "123"},
        {"12", 5, "*****"},
        {"+49 89", -1, "+4989"},
        {"+49 89", 5, "*****"},
        {"+49 89", 6, "******"},
        {"abc", 0, ""},
        {"(++)1", 1, "+*"},
        {"", 2, "**"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(telefonnr(c.text, &c.hidden)), c.expected) << c.text << ", " << c.hidden;
    // A mask wider than any text the engine can take is bounded, not allocated in full.
    const ISC_LONG huge = INT_MAX;
    const auto masked = str(telefonnr("1", &huge));
    ASSERT_TRUE(masked);
    // One byte more than the longest CSTRING of 32767 bytes.
    EXPECT_EQ(masked->size(), 32768u);
}

TEST(CaseTables, NullInAnyArgumentGivesNull) {
    // A valid value for the other argument, so that a null result can only come from the null one.
    const ISC_LONG n = 3;
    for (Unary fn : {upper, lower, rupper, rlower, rlatin, propercase, collatebr, rot13, digits})
        EXPECT_EQ(fn(nullptr), nullptr);
    EXPECT_EQ(keyup(nullptr, &n), nullptr);
    EXPECT_EQ(keyup("a", nullptr), nullptr);
    EXPECT_EQ(convertsymbols(nullptr, "a", "b"), nullptr);
    EXPECT_EQ(convertsymbols("a", nullptr, "b"), nullptr);
    EXPECT_EQ(convertsymbols("a", "a", nullptr), nullptr);
    EXPECT_EQ(stripstring(nullptr, "a"), nullptr);
    EXPECT_EQ(stripstring("a", nullptr), nullptr);
    EXPECT_EQ(stripstringhold(nullptr, "a"), nullptr);
    EXPECT_EQ(stripstringhold("a", nullptr), nullptr);
    EXPECT_EQ(telefonnr(nullptr, &n), nullptr);
    EXPECT_EQ(telefonnr("1", nullptr), nullptr);
}

} // namespace
