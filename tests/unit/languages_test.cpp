/*
 * Checks the language tables through their lookup functions: a code text becomes a row number, and
 * row and column then select a weekday, month or number word. Some cases spell out single entries
 * byte by byte, while a hash per table covers the full contents. The number words have one row
 * more than the other tables, so a language's row there is its index plus one. Out-of-range
 * indices are expected to give an empty text.
 */
#include "languages/languages.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace lang = kavro::lang;

namespace {

// Only the first two characters count, so "de-AT" and "deu" both give 1, while a single character
// gives -1. The index is the offset of the first match divided by three: "e-" is first found at
// offset 4, and 4 / 3 is 1. "us" does not occur in the code text, yet must give row 0 like "uk".
TEST(Languages, DecodeLanguage) {
    const struct {
        const char* code;
        int index;
    } cases[] = {
        {"de", 1},
        {"DE", 1},
        {"De", 1},
        {"uk", 0},
        {"us", 0},
        {"US", 0},
        {"uS", 0},
        {"W2", 28},
        {"v1", 17},
        {"V1", 17},
        {"fr", 2},
        {"lu", 27},
        {"za", 25},
        {"de-AT", 1},
        {"deu", 1},
        {"d", -1},
        {"", -1},
        {"xx", -1},
        {"u", -1},
        {" ", -1},
        {"-", -1},
        // A pair that straddles a separator of the code text is found as well.
        {"k-", 0},
        {"e-", 1},
        {"-d", 0},
        // Bit 0x20 folds capitals only: digits, '-' and lower case stay as they are.
        {"S2", 20},
        {"\xC4\xE4", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decode_language(c.code), c.index) << '"' << c.code << '"';
    EXPECT_EQ(decode_language(nullptr), -1);
}

TEST(Languages, EveryCodeOfTheIndexTextFindsItsOwnRow) {
    const std::string index = LANG_INDEX;
    // The order is pinned because a code's position is its row number: moving one code would pair
    // languages with other rows' names.
    EXPECT_EQ(index,
              "uk-de-fr-it-es-pt-nl-no-se-dk-fi-hu-ie-ee-is-al-va-v1-c1-s1-s2-w1-b1-b2-n1-za-"
              "fo-lu-w2-");
    for (int k = 0; k < lang::count; ++k) {
        // Each code takes three characters with its '-', so k = 28 reads offset 84, which is "w2".
        const std::string code = index.substr(3 * static_cast<std::size_t>(k), 2);
        EXPECT_EQ(decode_language(code.c_str()), k) << code;
    }
}

std::string hex(std::string_view s) {
    std::string out;
    // The bytes must be unsigned: where char is signed, 0xE9 would be negative and index before
    // the digits. Here it gives 14 and 9, "E9".
    for (const unsigned char c : s) {
        static constexpr char digits[] = "0123456789ABCDEF";
        if (!out.empty())
            out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Expected bytes from Python's cp1252 codec applied to the tabulated names.
TEST(Languages, NamesAreWindows1252Bytes) {
    // Row 22 has 0x92 as apostrophe in a weekday but 0x27 in a month, so unifying the two would
    // fail here.
    const struct {
        std::string_view got;
        const char* bytes;
    } cases[] = {
        {lang::dow(11, 1), "48 E9 74 66 F5"},                   // Hétfõ
        {lang::dow(3, 1), "4C 75 6E 65 64 EC"},                 // Lunedì
        {lang::dow(12, 1), "44 E9 20 4C 75 61 69 6E"},          // Dé Luain
        {lang::dow(9, 0), "53 F8 6E 64 61 67"},                 // Søndag
        {lang::dow(14, 2), "DE 72 69 F0 6A 75 64 61 67 75 72"}, // Þriðjudagur
        {lang::dow(22, 3), "44 69 6D 65 72 63 92 68 65 72"},    // Dimerc’her
        {lang::dow_short(5, 1), "32 AA"},                       // 2ª
        {lang::month(1, 2), "4D E4 72 7A"},                     // März
        {lang::month(22, 1), "43 27 68 77 65 76 72 65 72"},     // C'hwevrer, a plain apostrophe
        {lang::num(23, 6), "63 92 68 77 65 63 92 68"},          // c’hwec’h
        {lang::num(28, 9), "7A E9 6E 67"},                      // zéng
    };
    for (const auto& c : cases)
        EXPECT_EQ(hex(c.got), c.bytes);
}

// Takes the running hash and returns it extended, so entries chain in call order; the product
// wraps modulo 2^64.
std::uint64_t fnv1a(std::uint64_t h, std::string_view s) {
    for (const unsigned char c : s)
        h = (h ^ c) * 0x100000001b3u;
    // XOR with zero changes nothing, but the multiplication still marks the entry's end, so "ab",
    // "c" and "a", "bc" feed different sequences.
    return (h ^ 0u) * 0x100000001b3u; // the NUL that ends every entry
}

// Every byte of every table against the tabulated names encoded by Python's cp1252 codec
// (the entries joined with their NULs, hashed with 64-bit FNV-1a).
TEST(Languages, WholeTablesMatchTheTabulatedNames) {
    const struct {
        const char* name;
        std::string_view (*entry)(int, int);
        int rows, columns;
        std::size_t bytes;
        std::uint64_t hash;
    } tables[] = {
        {"DOW", lang::dow, 29, 7, 1826, 0xffcc07176c336b1c},
        {"DOWSHORT", lang::dow_short, 29, 7, 1528, 0xca4d83084e668988},
        {"MONTH", lang::month, 29, 12, 2642, 0xf01d2e1c8811640d},
        {"NUM", lang::num, 30, 11, 1607, 0x29f245ee27ca602f},
    };
    for (const auto& t : tables) {
        // Restarted for each table, so a wrong entry in one leaves the others' results alone. The
        // walk must stay row by row, since the hash depends on order.
        std::uint64_t h = 0xcbf29ce484222325u;
        std::size_t bytes = 0;
        for (int r = 0; r < t.rows; ++r)
            for (int c = 0; c < t.columns; ++c) {
                const auto s = t.entry(r, c);
                EXPECT_FALSE(s.empty()) << t.name << " " << r << "/" << c;
                // Reads one byte past the view, which relies on the entry being stored with its
                // NUL.
                EXPECT_EQ(s.data()[s.size()], '\0') << t.name << " " << r << "/" << c;
                h = fnv1a(h, s);
                bytes += s.size() + 1;
            }
        EXPECT_EQ(bytes, t.bytes) << t.name;
        EXPECT_EQ(h, t.hash) << t.name;
    }
}

TEST(Languages, RowsAndLongestTexts) {
    EXPECT_EQ(lang::dow(5, 0), "Domingo");
    EXPECT_EQ(lang::dow(5, 1), "Segunda-feira");
    EXPECT_EQ(lang::dow_short(5, 0), "Dom");
    EXPECT_EQ(lang::dow_short(6, 0), "Zondag"); // Dutch short names are the long ones
    EXPECT_EQ(lang::digit_word(27, 0), "eent");
    EXPECT_EQ(lang::separator_word(0), "dot");
    EXPECT_EQ(lang::separator_word(6), ",");
    EXPECT_EQ(lang::digit_word(-1, 7), "7"); // row 0: the characters themselves
    EXPECT_EQ(lang::num(0, 10), ".");

    // The minimum starts at 100, above the longest month of 16, so the first month replaces it.
    std::size_t day = 0, month = 0, word = 0, shortest_month = 100;
    for (int l = 0; l < lang::count; ++l) {
        for (int d = 0; d < 7; ++d)
            day = std::max({day, lang::dow(l, d).size(), lang::dow_short(l, d).size()});
        for (int m = 0; m < 12; ++m) {
            month = std::max(month, lang::month(l, m).size());
            shortest_month = std::min(shortest_month, lang::month(l, m).size());
        }
        for (int d = 0; d < 10; ++d)
            word = std::max({word, lang::digit_word(l, d).size(), lang::separator_word(l).size()});
    }
    // Reached by "Segunda-feira", 13 characters.
    EXPECT_EQ(day, 13u);
    EXPECT_EQ(month, 16u);
    EXPECT_EQ(word, 10u);
    EXPECT_GE(shortest_month, 3u);
}

TEST(Languages, IndicesOutsideATableGiveTheEmptyText) {
    EXPECT_EQ(lang::dow(-1, 0), "");
    EXPECT_EQ(lang::dow(29, 0), "");
    EXPECT_EQ(lang::dow(0, 7), "");
    EXPECT_EQ(lang::dow_short(0, -1), "");
    EXPECT_EQ(lang::month(28, 12), "");
    EXPECT_EQ(lang::month(-1, 11), "");
    EXPECT_EQ(lang::num(30, 0), "");
    EXPECT_EQ(lang::num(0, 11), "");
    // Column 10 exists in the number table, but digit_word accepts digits 0 to 9 only.
    EXPECT_EQ(lang::digit_word(0, 10), "");
    // Language -1 is valid here and means row 0, so -2 is the first index below the table.
    EXPECT_EQ(lang::digit_word(-2, 0), "");
}

} // namespace
