// The UTF-8 set called directly: its core (validation, code points), each family's rules over
// texts of many scripts, refused input, and a fuzz loop through every variant.
#include "strings/utf8.hpp"

#include "support.hpp"

#include <gtest/gtest.h>

#include <iconv.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace u8 = kavro::u8;
using kavro::test::own;

// What a call answered: its text, "NULL", or "REFUSED" for the frame's refusal.
const void* refusal() {
    // Only the address of this result matters. text() and num() compare against it, which works as
    // long as refused_result gives the same pointer on each call.
    return kavro::refused_result("");
}

// Turns a raw result into a string that EXPECT_EQ can compare and print. An answer whose own text
// is NULL or REFUSED would look the same as the two markers, so expected texts must avoid those
// words.
std::string text(char* r) {
    // The refusal is recognised by its address before own() takes the pointer, so the shared
    // marker is not handled as a result of its own.
    if (r == refusal())
        return "REFUSED";
    auto p = own(r);
    return p ? std::string(p.get()) : "NULL";
}

// The counterpart of text() for results returned as a pointer to a number. It is a template so
// that the integer type behind the pointer does not matter, and a null pointer stays distinct from
// "0".
template <class T>
std::string num(T* r) {
    if (static_cast<const void*>(r) == refusal())
        return "REFUSED";
    auto p = own(r);
    return p ? std::to_string(*p) : "NULL";
}

// The expected prefix is a length in bytes, not characters. "Łódź 東京 😀" gives 7 + 1 + 6 + 1 + 4 =
// 19, and a broken sequence adds nothing, so "ab" before a cut character gives 2.
TEST(Utf8Core, ValidatesByUnicodesWellFormedSequences) {
    const struct {
        std::string s;
        std::size_t prefix;
    } cases[] = {
        {"", 0},
        {"plain ascii text", 16},
        {"Łódź 東京 😀", 19},
        {"\xC3", 0},             // cut two-byte sequence
        {"ab\xE6\x9D", 2},       // cut three-byte sequence: the first two of 東
        {"\xC0\x80", 0},         // overlong NUL
        {"\xC1\xBF", 0},         // overlong
        {"\xE0\x80\x80", 0},     // overlong three bytes
        {"\xED\xA0\x80", 0},     // a surrogate
        {"\xF4\x90\x80\x80", 0}, // beyond U+10FFFF
        {"\xF5\x80\x80\x80", 0}, // no such lead byte
        {"x\x80", 1},            // a lone continuation byte
        {"\xF0\x9F\x98", 0},     // cut four-byte sequence
        {"\xF4\x8F\xBF\xBF", 4}, // U+10FFFF itself
        {"\xEF\xBF\xBF", 3},     // U+FFFF is a code point
        {"12345678\xE2\x82", 8}, // behind the eight-byte fast path
    };
    for (const auto& c : cases)
        EXPECT_EQ(u8::valid_prefix(c.s), c.prefix) << c.s;
}

TEST(Utf8Core, CountsAndFindsCodePoints) {
    // The characters take 1, 2, 3, 4 and 1 bytes, so they start at bytes 0, 1, 3, 6 and 10, and
    // the text is 11 bytes long. One character of each encoded length makes a wrong step show up
    // in the offsets below.
    const std::string s = "aŁ東😀b";
    EXPECT_EQ(u8::count(s), 5u);
    EXPECT_EQ(u8::offset(s, 0), 0u);
    EXPECT_EQ(u8::offset(s, 2), 3u);
    EXPECT_EQ(u8::offset(s, 4), 10u);
    // An index equal to the character count gives the end of the text, and one far beyond it is
    // held there too, so callers can slice with the offset without checking it first.
    EXPECT_EQ(u8::offset(s, 5), s.size());
    EXPECT_EQ(u8::offset(s, 99), s.size());
    // next reads the character that starts at i and moves i behind it, from 3 to 6. previous reads
    // the one that ends at i and moves i back to its start, so the pair brings i back to 3.
    std::size_t i = 3;
    EXPECT_EQ(u8::next(s, i), U'東');
    EXPECT_EQ(i, 6u);
    EXPECT_EQ(u8::previous(s, i), U'東');
    EXPECT_EQ(i, 3u);
}

// One call per row: expression, answer.
struct Row {
    const char* what;
    // The call is stored, not run, when the table is built. It runs inside check(), next to the
    // comparison it belongs to.
    std::function<std::string()> call;
    const char* expected;
};

void check(const std::vector<Row>& rows) {
    for (const auto& r : rows)
        EXPECT_EQ(r.call(), r.expected) << r.what;
}

// Turns the expression into its own failure label through #expr and wraps it in a lambda. The
// lambda captures by reference, so the constants named in a row must still be alive when check()
// runs the table.
#define ROW(expr, answer)                                                                          \
    Row {                                                                                          \
#expr, [&] { return expr; }, answer                                                        \
    }

// The functions number characters differently, and the rows fix which does what. u8_mid and
// u8_strrm count from 0: position 3 of "Árvíztűrő" is í, and removing 1 from "żółw" takes the ó.
// u8_mid1 and u8_strstuff count from 1, so position 3 of "Grüße" is ü.
TEST(Utf8Substrings, CountCharactersAcrossScripts) {
    // The functions take their numbers by address, so each value needs a named variable. big is
    // the largest 32-bit signed value, so a start or length added to it carelessly would overflow.
    const ISC_LONG m1 = -1, zero = 0, one = 1, two = 2, three = 3, big = 2147483647;
    // Positions past the end are not handled alike: u8_mid gives an empty text, u8_strstuff
    // appends and u8_strrm removes the last character. u8_predecessor adds to the code point, α to
    // β, while u8_successor subtracts, so 1 minus 2 falls below zero and gives NULL.
    check({
        ROW(text(u8_left("Łódź", &two)), "Łó"),
        ROW(text(u8_left("東京都", &big)), "東京都"),
        ROW(text(u8_left("😀👍", &m1)), ""),
        ROW(text(u8_right("Kraków", &three)), "ków"),
        ROW(text(u8_right("日本語", &big)), "日本語"),
        ROW(text(u8_mid("Árvíztűrő", &three, &three)), "ízt"),
        ROW(text(u8_mid("Árvíztűrő", &big, &three)), ""),
        ROW(text(u8_mid1("Ελληνικά", &one, &two)), "Ελ"),
        ROW(text(u8_mid1("Ελληνικά", &zero, &two)), ""),
        ROW(text(u8_strstuff("Grüße", &three, &one, "üü")), "Grüüße"),
        ROW(text(u8_strstuff("ab", &big, &one, "ő")), "abő"),
        ROW(text(u8_strrm("żółw", &one)), "żłw"),
        ROW(text(u8_strrm("żółw", &big)), "żół"),
        ROW(text(u8_strrm("", &one)), "NULL"),
        ROW(text(u8_reverse("Łódź")), "źdóŁ"),
        ROW(text(u8_reverse("a😀b")), "b😀a"),
        ROW(num(u8_stringlength("Съешь")), "5"),
        ROW(num(u8_stringlength("e\xCC\x81")), "2"), // a combining mark counts on its own
        ROW(num(u8_ord("€uro")), "8364"),
        ROW(num(u8_ord("")), "0"),
        ROW(text(u8_character(&zero)), ""),
        ROW(text(u8_predecessor("α", &one)), "β"),
        ROW(text(u8_successor("β", &one)), "α"),
        ROW(text(u8_successor("\x01", &two)), "NULL"), // below U+0000
    });
    // These are the borders of what a code point may be: U+10FFFF is the last one and still gets
    // its four bytes, while one more, or a surrogate, gives NULL. Zero, in the table above, gives
    // an empty text and not NULL.
    const ISC_LONG surrogate = 0xD800, top = 0x10FFFF, over = 0x110000, euro = 0x20AC;
    EXPECT_EQ(text(u8_character(&euro)), "€");
    EXPECT_EQ(text(u8_character(&top)), "\xF4\x8F\xBF\xBF");
    EXPECT_EQ(text(u8_character(&surrogate)), "NULL");
    EXPECT_EQ(text(u8_character(&over)), "NULL");
}

// Widths count characters of the whole result. "ab" padded to 7 with "żół" needs five more, żółżó,
// whatever number of bytes they take. A text already at or over the width comes back whole, and an
// empty fill adds nothing.
TEST(Utf8Padding, FillsAndTrimsInCharacters) {
    // u8_padleft lines its fill up with the text: four characters of "xyz" become z + xyz, so a
    // full copy ends right before "abc". u8_padcenter starts the fill afresh on both sides, and
    // when the padding is odd the left side gets the extra character, 3 and 2 for a width of 7.
    const ISC_LONG zero = 0, m1 = -1, three = 3, five = 5, seven = 7, ten = 10, big = 2147483647;
    // u8_linewrap breaks behind the last space that fits: ten characters reach "zażółć gęś", so
    // the line is "zażółć " with its space kept. With no space in reach it cuts at the width, as
    // "ąąą" shows. u8_r_padright takes the width before the fill, the other way round from
    // u8_padright.
    check({
        ROW(text(u8_ltrim("\xE3\x80\x80 \tZürich ")), "Zürich "), // the ideographic space goes
        ROW(text(u8_rtrim(" Zürich\xE2\x80\xA8")), " Zürich"),    // so does the line separator
        ROW(text(u8_lrtrim("\xC2\xA0x\xC2\xA0")), "\xC2\xA0x\xC2\xA0"), // the no-break space stays
        ROW(text(u8_padleft("ő", "€", &three)), "€€ő"),
        ROW(text(u8_padleft("abc", "xyz", &seven)), "zxyzabc"), // aligned at the text
        ROW(text(u8_padleft("abc", "żół", &seven)), "łżółabc"),
        ROW(text(u8_padleft("abcdef", "ő", &three)), "abcdef"),
        ROW(text(u8_padleft("ab", "", &seven)), "ab"),
        ROW(text(u8_padright("ab", "żół", &seven)), "abżółżó"),
        ROW(text(u8_r_padright("ab", &seven, "żół")), "abżółżó"),
        ROW(text(u8_padcenter("日本", "・-", &seven)), "・-・日本・-"),
        ROW(text(u8_linewrap("zażółć gęślą jaźń", &zero, &ten)), "zażółć "),
        ROW(text(u8_linewrap("ąąąą ę", &zero, &three)), "ąąą"),
        ROW(text(u8_strofchar("őx", &five)), "őőőőő"),
        ROW(text(u8_strofchar("ő", &m1)), ""),
        ROW(text(u8_strrepeat("ça", &three)), "çaçaça"),
        ROW(text(u8_repeattrim("ööxöö", "ö")), "öxö"),
        ROW(text(u8_repeattrim("ööx", "")), "ööx"),
    });
    // Widths far beyond the longest text end one character beyond it, never inside a sequence.
    const std::string wide = text(u8_padright("x", "ő", &big));
    EXPECT_TRUE(u8::valid(wide));
    // The count is exact, not just an upper bound: one character too many is what lets the length
    // itself report that the result was too long.
    EXPECT_EQ(u8::count(wide), u8::text_chars + 1);
    // With a four-byte fill one character more does not fit one byte beyond the room: the result
    // still says "too long" by its length, and still ends at a character.
    const std::string emoji = text(u8_padright("x", "😀", &big));
    EXPECT_TRUE(u8::valid(emoji));
    EXPECT_EQ(u8::count(emoji), u8::text_chars + 1);
    // The text is x and text_chars emoji, 1 + 4 * text_chars bytes in all, so this holds as long
    // as text_bytes is at least four times text_chars.
    EXPECT_LE(emoji.size(), u8::text_bytes + 1);
    // The limit is applied to characters, not to whole repetitions, so the last copy of "😀ab" may
    // end part way through.
    const std::string rep = text(u8_strrepeat("😀ab", &big));
    EXPECT_TRUE(u8::valid(rep));
    EXPECT_EQ(u8::count(rep), u8::text_chars + 1);
}

TEST(Utf8Search, PositionsAreCharactersAndFoldingIsUnicodes) {
    // u8_substr takes the text first, counts from 0 and gives -1 when nothing is found. u8_strpos
    // takes the searched part first and counts from 1. So "dź" in "Łódź" is 2 for the first, and
    // "ód" is 2 for the second, although ó starts at the third byte.
    const ISC_LONG zero = 0, one = 1;
    // The two numbers of u8_replacestring are separate switches. The first chooses all matches
    // over the first one only, the second ignores case: "ğÜl" equals neither word of "ĞüL ğül"
    // exactly, so without folding nothing changes. An empty search part gives an empty text here,
    // but u8_replace returns its input unchanged.
    check({
        ROW(num(u8_substr("Łódź", "dź")), "2"),
        ROW(num(u8_substr("Łódź", "x")), "-1"),
        ROW(num(u8_substrnull("Łódź", "x")), "NULL"),
        ROW(num(u8_strpos("ód", "Łódź")), "2"),
        ROW(num(u8_strpos("京", "東京都")), "2"),
        ROW(num(u8_strpos("", "東京")), "1"),
        ROW(num(u8_stringcount("ééé", "é")), "3"),
        ROW(num(u8_stringcount("", "é")), "NULL"),
        ROW(num(u8_equalstring("ő", "ő")), "1"),
        ROW(num(u8_equalstring("ő", "Ő")), "0"),
        ROW(num(u8_r_strcmp("z", "é")), "-1"), // code point order
        ROW(text(u8_replace("Łódź", "ó", "o")), "Łodź"),
        ROW(text(u8_replace("aaa", "", "x")), "aaa"),
        ROW(text(u8_replacestring("ĞüL ğül", "ğÜl", "x", &one, &one)), "x x"),
        ROW(text(u8_replacestring("ĞüL ğül", "ğÜl", "x", &zero, &one)), "x ğül"),
        ROW(text(u8_replacestring("ĞüL ğül", "ğÜl", "x", &one, &zero)), "ĞüL ğül"),
        ROW(text(u8_replacestring("ΣΟΦΙΑ σοφια", "σοφια", "-", &one, &one)), "- -"),
        // The Kelvin sign folds to k, one byte for three: the text around it stays whole.
        ROW(text(u8_replacestring("5\xE2\x84\xAA and 5k", "5K", "five", &one, &one)),
            "five and five"),
        ROW(text(u8_replacestring("abc", "", "x", &one, &one)), ""),
    });
}

TEST(Utf8Words, WordsOfEveryScript) {
    // The last number of u8_r_wordcount and u8_wordnum says whether empty words count. "ä·ö··ü"
    // holds ä, ö and ü for 0, and ä, ö, an empty word and ü for 1, which makes ü the fourth.
    const ISC_LONG zero = 0, one = 1, two = 2, four = 4, m1 = -1;
    // u8_findword takes a character position: 4 in "Łódź Kraków" is the space, so the search moves
    // on to the next word, while in "Łódź" it is the end and gives NULL. u8_findnthword takes a
    // word number counted from 0. In u8_excelstring the CR LF comes back as a single LF.
    check({
        ROW(num(u8_wordcount("東京\xE3\x80\x80大阪 名古屋")), "3"),
        ROW(num(u8_wordcount("a\xC2\xA0"
                             "b")),
            "1"), // the no-break space binds
        ROW(num(u8_r_wordcount("ä·ö··ü", "·", &zero)), "3"),
        ROW(num(u8_r_wordcount("ä·ö··ü", "·", &one)), "4"),
        ROW(text(u8_wordnum("ä·ö··ü", &two, "·", &zero)), "ö"),
        ROW(text(u8_wordnum("ä·ö··ü", &four, "·", &one)), "ü"),
        ROW(text(u8_wordnum("ä·ö··ü", &m1, "·", &one)), ""),
        ROW(text(u8_findword("Łódź Kraków", &four)), "Kraków"),
        ROW(text(u8_findword("Łódź", &four)), "NULL"),
        ROW(text(u8_findnthword("  Łódź  Kraków ", &one)), "Kraków"),
        ROW(num(u8_findwordindex("—Ölçü", &zero)), "1"),
        ROW(num(u8_findwordindex("—— ", &zero)), "-1"),
        ROW(num(u8_findwordindexnull("—— ", &zero)), "NULL"),
        ROW(text(u8_stringlistitem("\"miasto=Łódź\" \"kraj=PL\"", "miasto")), "miasto=Łódź"),
        ROW(text(u8_excelstring("\"Zürich\"\r\n")), "\"\"\"Zürich\"\"\n\""),
        ROW(text(u8_domainfromemail("jan@łódź.pl\xE3\x80\x80")), "łódź.pl"),
    });
    // The quoted form stops at the longest text, never inside a character or a doubled quote.
    std::string many;
    // Quoted in full this would be 15,002 characters: 5000 times ő and a doubled quote, and the
    // two outer quotes. The input must stay long enough to pass text_chars, or the cut is not
    // tested at all.
    for (int i = 0; i < 5000; ++i)
        many += "ő\"";
    const std::string q = text(u8_excelstring(many.c_str()));
    EXPECT_TRUE(u8::valid(q));
    EXPECT_LE(u8::count(q), u8::text_chars);
    // Between the outer quotes every quote is doubled.
    const std::string inner = q.substr(1, q.size() - 2);
    // Stepping by two jumps over a checked pair, so its second quote is not taken for the start of
    // another. Should the last character be a single quote, inner[k + 1] reads the string's
    // terminating zero, which fails the check without reading outside the string.
    for (std::size_t k = 0; (k = inner.find('"', k)) != std::string::npos; k += 2)
        EXPECT_EQ(inner[k + 1], '"') << k;
}

// Simple case mapping gives one character for one, so ß stays as it is in upper case. u8_keyup
// does not keep to that: it spells ß as SS, Æ as AE and ø as OE.
TEST(Utf8Case, UnicodeSimpleCaseAndMarks) {
    // u8_keyup drops what is not a letter, takes off marks, writes capitals and only then cuts.
    // "Müller-Lüdenscheid" becomes MULLERLUDENSCHEID, of which ten letters are kept. "Straße"
    // becomes STRASSE, and the cut at five falls between its two S.
    const ISC_LONG five = 5, ten = 10, twenty = 20, three = 3;
    // u8_collatebr writes only marked letters as capitals without the mark and leaves plain ones
    // alone, so "ação" becomes "aCAo". Ø stays, since Unicode does not decompose it.
    // u8_convertsymbols pairs characters by position, so lists of different length give NULL.
    // u8_digits keeps ASCII digits only, and u8_telefonnr covers the last three digits with stars.
    check({
        ROW(text(u8_upper("straße")), "STRAßE"), // simple mapping, as UPPER
        ROW(text(u8_upper("ıi")), "II"),
        ROW(text(u8_lower("İI")), "ii"),
        ROW(text(u8_upper("ёж ґ σς ő ű")), "ЁЖ Ґ ΣΣ Ő Ű"),
        ROW(text(u8_lower("ΣΟΦΙΑ ŁÓDŹ")), "σοφια łódź"),
        ROW(text(u8_upper("😀abc")), "😀ABC"),
        ROW(text(u8_propercase("ÁRVÍZTŰRŐ tükör o'neil")), "Árvíztűrő Tükör O'Neil"),
        ROW(text(u8_propercase("ǆemal")), "ǅemal"), // title case of a digraph
        ROW(text(u8_propercase("e\xCC\x81tude")), "E\xCC\x81tude"),
        ROW(text(u8_collatebr("ação ő Øre")), "aCAo O Øre"),
        ROW(text(u8_collatebr("e\xCC\x81t\xC3\xA9")), "EtE"), // decomposed and precomposed alike
        ROW(text(u8_collatebr("한국")), "한국"),              // Hangul decomposes into no marks
        ROW(text(u8_keyup("Müller-Lüdenscheid", &ten)), "MULLERLUDE"),
        ROW(text(u8_keyup("Straße", &five)), "STRAS"),
        ROW(text(u8_keyup("Ærø ő", &twenty)), "AEROEO"),
        ROW(text(u8_keyup("Łódź Ёж", &twenty)), "ŁODZЕЖ"),
        ROW(text(u8_rot13("Hello, Wörld!")), "Uryyb, Jöeyq!"),
        ROW(text(u8_convertsymbols("a–b—c", "–—", "-=")), "a-b=c"),
        ROW(text(u8_convertsymbols("a–b", "–—", "-")), "NULL"),
        ROW(text(u8_stripstring("ąbćd", "ąć")), "bd"),
        ROW(text(u8_stripstringhold("ąbćd", "ąć")), "ąć"),
        ROW(text(u8_digits("tel. ٣ 089/12")), "08912"),
        ROW(text(u8_telefonnr("+49 (0)89 · 123", &three)), "+49089***"),
    });
}

TEST(Utf8Phonetic, CodesOfNamesInEveryScript) {
    // A soundex code is the first letter, kept with its accent, and four digits filled up with
    // zeros. An empty text has a space in place of the letter. The k, s and z of "Łukasz" yield a
    // single 2 although a vowel stands between them.
    check({
        ROW(text(u8_soundex("Robert")), "R163"
                                        "0"),
        ROW(text(u8_soundex("Łukasz")), "Ł2000"),
        ROW(text(u8_soundex("Ñúñez")), "Ñ520"
                                       "0"),
        ROW(text(u8_soundex("")), " 0000"),
        ROW(text(u8_gsoundex("Müller")), "MYLR"),
        ROW(text(u8_gsoundex("Schmidt")), "CMYD"),
        ROW(text(u8_gsoundex("Hőfler")), "OVLR"),         // ő is its base letter o
        ROW(text(u8_gsoundex("Wöhler")), "VÖLR"),         // ö takes part in the code
        ROW(text(u8_gsoundex("Wo\xCC\x88hler")), "VÖLR"), // written as o and its mark too
        ROW(text(u8_gsoundex("Mu\xCC\x88ller")), "MYLR"),
        ROW(text(u8_gsoundex("東京")), ""),
    });
}

// Characters below U+0100 are coded from a table worked out once, the others (and any character
// a mark follows) one by one: a letter written precomposed and written as its base letter and a
// mark get the same code, for every letter and mark that compose, beside every kind of neighbour.
TEST(Utf8Phonetic, GsoundexCodesPrecomposedAndDecomposedLettersAlike) {
    const char32_t marks[] = {0x300, 0x301, 0x302, 0x303, 0x304, 0x306, 0x307,
                              0x308, 0x30A, 0x30B, 0x30C, 0x323, 0x327, 0x328};
    // What follows the letter can change its code or the way it is worked out, so each pair is
    // tried before nothing, a plain letter, one below and one above U+0100, a second mark on the
    // same letter, and a letter with a mark of its own.
    const std::string neighbours[] = {"", "a", "\xC3\x9F", "\xC5\x91", "\xCC\x81", "x\xCC\x88"};
    int composed_latin1 = 0;
    // The range also runs over the punctuation between Z and a. Like other pairs that do not
    // compose, these give 0 and are skipped.
    for (char32_t base = 'A'; base <= 'z'; ++base)
        for (const char32_t mark : marks) {
            const char32_t one = u8::composed(base, mark);
            if (one == 0)
                continue;
            // Adds 1 for each composed letter that fits Latin-1. Unicode has 53 of these for the
            // marks above, 26 capitals and 27 small letters, so the check after the loops notices
            // if u8::composed stops finding them and the loops compare next to nothing.
            composed_latin1 += one <= 0xFF;
            for (const auto& after : neighbours) {
                // Both spellings differ only in this one letter. It stands between M and "ller" so
                // that it is coded in the middle of a word, with neighbours on both sides.
                const std::string pre = "M" + u8::encode(one) + after + "ller";
                const std::string de = "M" + u8::encode(base) + u8::encode(mark) + after + "ller";
                EXPECT_EQ(text(u8_gsoundex(pre.c_str())), text(u8_gsoundex(de.c_str())))
                    << pre << " / " << de;
            }
        }
    EXPECT_GT(composed_latin1, 40); // the accented letters of Latin-1 were among them
}

// Windows-1251 bytes as UTF-8, by the C library's converter.
std::string from_win1251(const std::string& bytes) {
    iconv_t cd = iconv_open("UTF-8", "WINDOWS-1251");
    // iconv_open reports failure with this value, not with a null pointer. Without the converter
    // every byte would come back as "?" and be skipped, and the count of 72 in the test below
    // would then fail, so the test cannot pass by comparing nothing.
    if (cd == reinterpret_cast<iconv_t>(-1))
        return "?";
    // iconv moves the pointers it is given and wants them non-const, so it works on a copy of the
    // input. A character takes at most four bytes in UTF-8, so the output cannot run out of room.
    std::string in = bytes, out(4 * bytes.size() + 4, '\0');
    char* ip = in.data();
    char* op = out.data();
    std::size_t il = in.size(), ol = out.size();
    const std::size_t r = iconv(cd, &ip, &il, &op, &ol);
    // Closed before the result is looked at, so the converter is released on failure as well.
    iconv_close(cd);
    if (r == static_cast<std::size_t>(-1))
        return "?";
    // ol now holds the bytes left unused. The single byte of Я starts with room for 8, leaves 6,
    // and the string is cut to its 2 bytes.
    out.resize(out.size() - ol);
    return out;
}

// u8_rlatin is rlatin read in characters: every character of Windows-1251, alone and in a word,
// gets the twin's answer; what Windows-1251 cannot write stays as it is.
TEST(Utf8Case, RlatinSpellsCyrillicAsItsTwin) {
    int spelled = 0;
    // Starts at 1 because a zero byte would end the C string and the twin would see an empty text.
    for (int b = 1; b < 256; ++b) {
        const std::string w(1, static_cast<char>(b));
        const std::string ch = from_win1251(w);
        if (ch == "?") // the one byte Windows-1251 leaves without a character
            continue;
        // The twin reads and writes Windows-1251 bytes, so its answer is converted before it can
        // be compared with UTF-8.
        const std::string twin = from_win1251(text(rlatin(w.c_str())));
        EXPECT_EQ(text(u8_rlatin(ch.c_str())), twin) << b;
        // The same character stands twice among others here, which shows that its spelling does
        // not depend on its place, and that a character foreign to Windows-1251 does not disturb
        // the rest.
        const std::string word = "\xC4\x9F" + ch + "x" + ch; // ğ, which Windows-1251 lacks
        EXPECT_EQ(text(u8_rlatin(word.c_str())), "\xC4\x9F" + twin + "x" + twin) << b;
        spelled += twin != ch;
    }
    // The range А to я has 64 letters, and four more in two forms each make 72. Counting them
    // catches the case where both functions leave a letter alone and so still agree.
    EXPECT_EQ(spelled, 72); // А to я, Ё, Є, І, Ї and their small forms
    // Several letters share one spelling: Ж, Й and Я all become J, so the answer cannot be turned
    // back. Ґ, Ў, Љ and Џ stay as they are, although Windows-1251 can write them, because the twin
    // leaves them too.
    check({
        ROW(text(u8_rlatin("Щука")), "Suka"),
        ROW(text(u8_rlatin("ЖЙЯ жйя ъь ЪЬ")), "JJJ jjj __ __"),
        ROW(text(u8_rlatin("Ґанок Ўладзімір Љубљана Џ")), "Ґanok Ўladzimir Љubљana Џ"),
        ROW(text(u8_rlatin("Ελλάδα 東京 😀")), "Ελλάδα 東京 😀"), ROW(text(u8_rlatin("")), ""),
        ROW(text(u8_rlatin("Ки\xCC\x88в")), "Ki\xCC\x88v"), // a combining mark stays
    });
}

// Every variant that takes a text, with fixed further arguments, as a text answer.
std::vector<std::pair<const char*, std::function<std::string(const char*)>>> variants() {
    // These must be static: the lambdas name them without a capture and are called after this
    // function has returned.
    static const ISC_LONG zero = 0, one = 1, two = 2, m3 = -3, big = 2147483647, k = 9000;
    // The text also goes in as the second argument in many rows, and for padright only as the
    // fill, so the refusal is tested on those arguments too. The large numbers, 9000 and big,
    // drive results towards the longest text.
    return {
        {"left", [](const char* s) { return text(u8_left(s, &two)); }},
        {"right", [](const char* s) { return text(u8_right(s, &k)); }},
        {"mid", [](const char* s) { return text(u8_mid(s, &one, &k)); }},
        {"mid1", [](const char* s) { return text(u8_mid1(s, &two, &two)); }},
        {"strstuff", [](const char* s) { return text(u8_strstuff(s, &two, &one, s)); }},
        {"strrm", [](const char* s) { return text(u8_strrm(s, &m3)); }},
        {"reverse", [](const char* s) { return text(u8_reverse(s)); }},
        {"stringlength", [](const char* s) { return num(u8_stringlength(s)); }},
        {"ord", [](const char* s) { return num(u8_ord(s)); }},
        {"predecessor", [](const char* s) { return text(u8_predecessor(s, &big)); }},
        {"successor", [](const char* s) { return text(u8_successor(s, &one)); }},
        {"ltrim", [](const char* s) { return text(u8_ltrim(s)); }},
        {"rtrim", [](const char* s) { return text(u8_rtrim(s)); }},
        {"lrtrim", [](const char* s) { return text(u8_lrtrim(s)); }},
        {"padleft", [](const char* s) { return text(u8_padleft(s, s, &k)); }},
        {"padright", [](const char* s) { return text(u8_padright("ő", s, &big)); }},
        {"padcenter", [](const char* s) { return text(u8_padcenter(s, "€x", &k)); }},
        {"linewrap", [](const char* s) { return text(u8_linewrap(s, &one, &two)); }},
        {"strofchar", [](const char* s) { return text(u8_strofchar(s, &big)); }},
        {"strrepeat", [](const char* s) { return text(u8_strrepeat(s, &big)); }},
        {"repeattrim", [](const char* s) { return text(u8_repeattrim(s, s)); }},
        {"substr", [](const char* s) { return num(u8_substr(s, "ő")); }},
        {"strpos", [](const char* s) { return num(u8_strpos(s, s)); }},
        {"stringcount", [](const char* s) { return num(u8_stringcount(s, "a")); }},
        {"equalstring", [](const char* s) { return num(u8_equalstring(s, s)); }},
        {"r_strcmp", [](const char* s) { return num(u8_r_strcmp(s, "x")); }},
        {"replace", [](const char* s) { return text(u8_replace(s, "a", s)); }},
        {"replacestring",
         [](const char* s) { return text(u8_replacestring(s, "İ", s, &one, &one)); }},
        {"wordcount", [](const char* s) { return num(u8_wordcount(s)); }},
        {"r_wordcount", [](const char* s) { return num(u8_r_wordcount(s, s, &one)); }},
        {"wordnum", [](const char* s) { return text(u8_wordnum(s, &two, " ő", &zero)); }},
        {"findword", [](const char* s) { return text(u8_findword(s, &one)); }},
        {"findnthword", [](const char* s) { return text(u8_findnthword(s, &one)); }},
        {"findwordindex", [](const char* s) { return num(u8_findwordindex(s, &one)); }},
        {"stringlistitem", [](const char* s) { return text(u8_stringlistitem(s, "a")); }},
        {"excelstring", [](const char* s) { return text(u8_excelstring(s)); }},
        {"domainfromemail", [](const char* s) { return text(u8_domainfromemail(s)); }},
        {"upper", [](const char* s) { return text(u8_upper(s)); }},
        {"lower", [](const char* s) { return text(u8_lower(s)); }},
        {"propercase", [](const char* s) { return text(u8_propercase(s)); }},
        {"collatebr", [](const char* s) { return text(u8_collatebr(s)); }},
        {"keyup", [](const char* s) { return text(u8_keyup(s, &big)); }},
        {"rot13", [](const char* s) { return text(u8_rot13(s)); }},
        {"convertsymbols", [](const char* s) { return text(u8_convertsymbols(s, "aő", s)); }},
        {"stripstring", [](const char* s) { return text(u8_stripstring(s, "a")); }},
        {"stripstringhold", [](const char* s) { return text(u8_stripstringhold(s, s)); }},
        {"digits", [](const char* s) { return text(u8_digits(s)); }},
        {"telefonnr", [](const char* s) { return text(u8_telefonnr(s, &two)); }},
        {"soundex", [](const char* s) { return text(u8_soundex(s)); }},
        {"gsoundex", [](const char* s) { return text(u8_gsoundex(s)); }},
    };
}

// Bytes that are not UTF-8 are refused by every variant, never answered.
TEST(Utf8Set, InvalidUtf8IsRefusedByEveryVariant) {
    // One text for each way to be broken: a lead byte followed by a plain character, a sequence
    // cut by the end, an encoded surrogate, and a byte that UTF-8 never uses.
    for (const char* bad : {"\xC3(", "ab\xE6\x9D", "\xED\xA0\x80", "x\xF8y"})
        for (const auto& [name, call] : variants())
            EXPECT_EQ(call(bad), "REFUSED") << name << " on " << bad;
}

// Random bytes and random valid UTF-8 through every variant: an answer is valid UTF-8 of at most
// one character beyond the longest text (which the engine then refuses as too long), or a
// refusal, and a refusal only for input that is not UTF-8.
TEST(Utf8Set, FuzzedInputNeverGivesBrokenText) {
    // The fixed seed makes a failure come back when the same build runs again, so the failing
    // input can be found.
    std::mt19937 rng(20270102);
    // The last code points that fit one, two, three and four bytes. Drawing a limit first and then
    // a value below it yields all four lengths often; drawing evenly up to 0x10FFFF would give
    // four-byte characters almost every time.
    const char32_t planes[] = {0x7F, 0x7FF, 0xFFFF, 0x10FFFF};
    const auto random_valid = [&] {
        std::string s;
        const int n = static_cast<int>(rng() % 40);
        for (int i = 0; i < n; ++i) {
            // Drawn again while it is zero, which would end the C string early, or a surrogate,
            // which has no valid UTF-8 form.
            char32_t c;
            do
                c = static_cast<char32_t>(rng() % (planes[rng() % 4] + 1));
            while (c == 0 || (c >= 0xD800 && c <= 0xDFFF));
            u8::append(s, c);
        }
        return s;
    };
    // Bytes run from 1 to 255. Leaving out zero makes sure that the variants, which get a C
    // string, see the same bytes that u8::valid judges through the std::string.
    const auto random_bytes = [&] {
        std::string s;
        const int n = static_cast<int>(rng() % 24);
        for (int i = 0; i < n; ++i)
            s += static_cast<char>(1 + rng() % 255);
        return s;
    };
    const auto vs = variants();
    for (int round = 0; round < 400; ++round) {
        const std::string s = round % 2 ? random_valid() : random_bytes();
        // Worked out for both kinds of input, since random bytes can be valid by chance, above all
        // when the text is short or empty.
        const bool ok = u8::valid(s);
        for (const auto& [name, call] : vs) {
            const std::string r = call(s.c_str());
            // Together with the check after it this demands a refusal exactly when the input is
            // not UTF-8. The marker is no answer, so the checks on the text are skipped for it.
            if (r == "REFUSED") {
                EXPECT_FALSE(ok) << name << " refused valid text";
                continue;
            }
            EXPECT_TRUE(ok) << name << " answered text that is not UTF-8";
            EXPECT_TRUE(u8::valid(r)) << name;
            EXPECT_LE(u8::count(r), u8::text_chars + 1) << name;
        }
    }
}

// Reads each byte as the code point of the same number, so the byte 0xD6 becomes Ö. Windows-1252
// agrees with this except from 0x80 to 0x9F, so it serves only for codes without bytes from that
// range.
std::string latin1(const std::string& bytes) {
    std::string out;
    // Without the cast to unsigned char a byte of 0x80 or more could be negative where char is
    // signed, and would turn into a huge code point.
    for (const char c : bytes)
        u8::append(out, static_cast<unsigned char>(c));
    return out;
}

// On ASCII text both sets hold the same characters, and each variant answers as its twin does:
// the rules are the twin's, read in characters.
TEST(Utf8Set, AgreesWithItsTwinOnAscii) {
    std::mt19937 rng(2027);
    // Repeated letters come up more often, which makes runs and matches likely. Blanks, line ends,
    // quotes, separators, @ and = are there for the trim, word, quoting, list and e-mail rules.
    const std::string alphabet = "aaabcdeeiklmnoprstuxyzAEKMOSTZ019  \t\n\r'\".,-@=";
    // The length stays below most, so it may be 0: the main text has up to 29 characters and the
    // second one up to 3, short enough to be found in the first quite often.
    const auto random_text = [&](int most) {
        std::string r;
        const int n = static_cast<int>(rng() % static_cast<unsigned>(most));
        for (int i = 0; i < n; ++i)
            r += alphabet[rng() % alphabet.size()];
        return r;
    };
    // Only the sign of a comparison is compared, so the two sets may differ in the size of the
    // number. The two marker words pass through unchanged because std::stoll would throw on them.
    const auto sign = [](const std::string& v) {
        if (v == "NULL" || v == "REFUSED")
            return v;
        const long long x = std::stoll(v);
        return std::string(x < 0 ? "-" : x > 0 ? "+" : "0");
    };
    for (int round = 0; round < 300; ++round) {
        const std::string input = random_text(30), other = random_text(4);
        const char* s = input.c_str();
        const char* t = other.c_str();
        // n runs from -2 to 9 and m from 0 to 7, which covers negative, zero and too large
        // positions. The cast comes before the subtraction because the generator's values are
        // unsigned, and 0 - 2 would wrap round.
        const ISC_LONG n = static_cast<ISC_LONG>(rng() % 12) - 2,
                       m = static_cast<ISC_LONG>(rng() % 8);
        const ISC_LONG one = 1, zero = 0;
        // Both calls of a row run while the table is built, and their answers are held as strings,
        // the twin's first. A new pair of functions needs only a row here, with the same arguments
        // on both sides.
        const std::vector<std::tuple<const char*, std::string, std::string>> pairs = {
            {"left", text(left(s, &n)), text(u8_left(s, &n))},
            {"right", text(right(s, &n)), text(u8_right(s, &n))},
            {"mid", text(mid(s, &n, &m)), text(u8_mid(s, &n, &m))},
            {"mid1", text(mid1(s, &n, &m)), text(u8_mid1(s, &n, &m))},
            {"strstuff", text(strstuff(s, &n, &m, t)), text(u8_strstuff(s, &n, &m, t))},
            {"strrm", text(strrm(s, &n)), text(u8_strrm(s, &n))},
            {"reverse", text(reverse(s)), text(u8_reverse(s))},
            {"stringlength", num(stringlength(s)), num(u8_stringlength(s))},
            {"ltrim", text(ltrim(s)), text(u8_ltrim(s))},
            {"rtrim", text(rtrim(s)), text(u8_rtrim(s))},
            {"lrtrim", text(lrtrim(s)), text(u8_lrtrim(s))},
            {"padleft", text(padleft(s, t, &n)), text(u8_padleft(s, t, &n))},
            {"padright", text(padright(s, t, &n)), text(u8_padright(s, t, &n))},
            {"padcenter", text(padcenter(s, t, &n)), text(u8_padcenter(s, t, &n))},
            {"linewrap", text(linewrap(s, &m, &n)), text(u8_linewrap(s, &m, &n))},
            {"strofchar", text(strofchar(s, &n)), text(u8_strofchar(s, &n))},
            {"strrepeat", text(strrepeat(s, &m)), text(u8_strrepeat(s, &m))},
            {"repeattrim", text(repeattrim(s, t)), text(u8_repeattrim(s, t))},
            {"substr", num(substr(s, t)), num(u8_substr(s, t))},
            {"substrnull", num(substrnull(s, t)), num(u8_substrnull(s, t))},
            {"strpos", num(strpos(t, s)), num(u8_strpos(t, s))},
            {"stringcount", num(stringcount(s, t)), num(u8_stringcount(s, t))},
            {"equalstring", num(equalstring(s, t)), num(u8_equalstring(s, t))},
            {"r_strcmp", sign(num(r_strcmp(s, t))), sign(num(u8_r_strcmp(s, t)))},
            {"replace", text(replace(s, t, "xy")), text(u8_replace(s, t, "xy"))},
            {"replacestring", text(replacestring(s, t, "Q", &one, &one)),
             text(u8_replacestring(s, t, "Q", &one, &one))},
            {"replacestring first", text(replacestring(s, t, "Q", &zero, &zero)),
             text(u8_replacestring(s, t, "Q", &zero, &zero))},
            {"wordcount", num(wordcount(s)), num(u8_wordcount(s))},
            {"r_wordcount", num(r_wordcount(s, t, &m)), num(u8_r_wordcount(s, t, &m))},
            {"wordnum", text(wordnum(s, &n, t, &m)), text(u8_wordnum(s, &n, t, &m))},
            {"findword", text(findword(s, &n)), text(u8_findword(s, &n))},
            {"findnthword", text(findnthword(s, &n)), text(u8_findnthword(s, &n))},
            {"findwordindex", num(findwordindex(s, &n)), num(u8_findwordindex(s, &n))},
            {"stringlistitem", text(stringlistitem(s, t)), text(u8_stringlistitem(s, t))},
            {"excelstring", text(excelstring(s)), text(u8_excelstring(s))},
            {"domainfromemail", text(domainfromemail(s)), text(u8_domainfromemail(s))},
            {"upper", text(upper(s)), text(u8_upper(s))},
            {"lower", text(lower(s)), text(u8_lower(s))},
            {"propercase", text(propercase(s)), text(u8_propercase(s))},
            {"collatebr", text(collatebr(s)), text(u8_collatebr(s))},
            {"keyup", text(keyup(s, &n)), text(u8_keyup(s, &n))},
            {"rot13", text(rot13(s)), text(u8_rot13(s))},
            {"convertsymbols", text(convertsymbols(s, t, "0123")),
             text(u8_convertsymbols(s, t, "0123"))},
            {"stripstring", text(stripstring(s, t)), text(u8_stripstring(s, t))},
            {"stripstringhold", text(stripstringhold(s, t)), text(u8_stripstringhold(s, t))},
            {"digits", text(digits(s)), text(u8_digits(s))},
            {"telefonnr", text(telefonnr(s, &n)), text(u8_telefonnr(s, &n))},
            {"soundex", text(soundex(s)), text(u8_soundex(s))},
            // The twin's code holds its Ö as the Windows-1252 byte.
            {"gsoundex", latin1(text(gsoundex(s))), text(u8_gsoundex(s))},
            {"aif", text(aif(s, "<", t, "a", "b")), text(u8_aif(s, "<", t, "a", "b"))},
            {"snvl", text(snvl(nullptr, s)), text(u8_snvl(nullptr, s))},
        };
        // The message carries both texts and both numbers, since the row's name alone would not
        // tell which random input made the two sets differ.
        for (const auto& [name, twin, mine] : pairs)
            EXPECT_EQ(mine, twin) << name << " on '" << input << "', '" << other << "', " << n
                                  << ", " << m;
    }
}

} // namespace
