// The UTF-8 set in a UTF8 database, through the front end under test: the manifest's examples,
// agreement with the engine's own built-ins on one table of texts, and refused input.
#include "engine.hpp"
#include "examples.hpp"

#include "kavro/frame.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

using kavro::test::Database;
using kavro::test::Value;

namespace {

// A UTF8 database with the Windows-1252 set and the UTF-8 set of the front end under test.
Database& utf8_db() {
    static Database& d = []() -> Database& {
        Database& x = Database::utf8();
        const std::string script = kavro::test::front_end() == kavro::test::FrontEnd::udr
                                       ? kavro::test::sql_dir() + "/udr/kavro_utf8.sql"
                                       : kavro::test::sql_dir() + "/utf8/kavro_utf8.sql";
        EXPECT_EQ(x.run_script(script), 0);
        return x;
    }();
    return d;
}

// The tests run over a UTF8 connection and, on the test server, over a WIN1252 one too. Texts of
// every script cannot be written over the latter, and a blob cast from a literal there holds
// Windows-1252 bytes, which the set rightly refuses: only the examples in ASCII run there.
using kavro::test::ascii;
using kavro::test::expected;
using kavro::test::utf8_connection;
#define KAVRO_NEEDS_UTF8_CONNECTION()                                                              \
    if (!utf8_connection())                                                                        \
    GTEST_SKIP() << "texts of every script need a UTF8 connection"

std::string quoted(const std::string& s) {
    std::string q = "'";
    for (const char c : s)
        q += c == '\'' ? std::string("''") : std::string(1, c);
    return q + "'";
}

TEST(Utf8Set, EveryExampleGivesItsAnswer) {
    kavro::test::check_examples(utf8_db(), kavro::manifest::utf8_functions,
                                [](const auto&) { return true; });
}

// The package KAVRO_UTF8 holds the set under the twins' names: every example answers through it
// as it does through the standalone function.
TEST(Utf8Set, PackageAnswersEveryExample) {
    KAVRO_NEEDS_UTF8_CONNECTION();
    Database pkg("UTF8");
    ASSERT_EQ(pkg.run_script(kavro::test::sql_dir() + "/udr/kavro_utf8_package.sql"), 0);
    auto& d = utf8_db();
    int n = 0;
    for (const auto& f : kavro::manifest::utf8_functions) {
        const std::string twin = kavro::manifest::utf8_twins[n++];
        for (int i = 0; i < f.example_count; ++i) {
            const std::string plain = f.examples[i].expr;
            // Every call of the function itself, and only those, goes to the package.
            std::string packaged;
            const std::string name = std::string(f.name) + "(";
            for (std::size_t k = 0; k < plain.size();) {
                if (plain.compare(k, name.size(), name) == 0 &&
                    (k == 0 || !(std::isalnum(static_cast<unsigned char>(plain[k - 1])) ||
                                 plain[k - 1] == '_'))) {
                    packaged += "KAVRO_UTF8." + twin + "(";
                    k += name.size();
                } else {
                    packaged += plain[k++];
                }
            }
            ASSERT_NE(packaged, plain) << f.name;
            EXPECT_EQ(pkg.eval(packaged), d.eval(plain)) << packaged;
        }
    }
    EXPECT_EQ(static_cast<std::size_t>(n), std::size(kavro::manifest::utf8_twins));
}

// The set's names are free in a database without kavro: no reserved word, no built-in that a
// declaration would silently replace.
TEST(Utf8Set, NamesShadowNoBuiltIn) {
    Database bare("UTF8", false);
    for (const auto& f : kavro::manifest::utf8_functions)
        EXPECT_EQ(kavro::test::name_collision(bare, f.name), "") << f.name;
}

// The table of texts every comparison runs over, with a text at the declared length n.
std::vector<std::string> texts(std::size_t n) {
    return {
        "",
        "Grüße aus Köln",
        "Où est l'été ?",
        "Łódź, Gdańsk",
        "Příliš žluťoučký kůň",
        "Árvíztűrő tükörfúrógép",
        "Știință și țară",
        "İstanbul ıĞ iI",
        "Съешь же ещё этих",
        "Ґанок і їжак",
        "Ελληνικά σοφία ΣΟΦΙΑ",
        "东京和北京",
        "日本語のテキスト",
        "emoji 😀👍🏽 end",
        "e\xCC\x81t\xCC\x88 combining",
        "  spaced\tout  ",
        std::string(n, 'x'),
        std::string(n - 1, 'y') + "ő",
    };
}

// The declared length of the UTF-8 set's long texts through the front end under test: the UDR
// declarations follow the length policy (a message below the engine's fast size).
std::size_t declared(Database& d) {
    int n = kavro::test::declared_length(d, "U8_UPPER", 1);
    for (const auto& [f, i] : std::vector<std::pair<const char*, int>>{{"U8_LEFT", 1},
                                                                       {"U8_RIGHT", 1},
                                                                       {"u8_mid1", 1},
                                                                       {"U8_REVERSE", 1},
                                                                       {"u8_strpos", 2},
                                                                       {"U8_REPLACE", 1},
                                                                       {"u8_strstuff", 1},
                                                                       {"u8_padleft", 1},
                                                                       {"u8_padright", 1},
                                                                       {"u8_stringlength", 1},
                                                                       {"U8_LOWER", 1}})
        n = std::min(n, kavro::test::declared_length(d, f, i));
    return static_cast<std::size_t>(n);
}

// Where a built-in does the same job, the variant agrees with it on every text of the table.
TEST(Utf8Set, AgreesWithTheBuiltIns) {
    KAVRO_NEEDS_UTF8_CONNECTION();
    auto& d = utf8_db();
    const std::vector<std::pair<std::string, std::string>> twins = {
        {"U8_UPPER(%)", "UPPER(%)"},
        {"U8_LOWER(%)", "LOWER(%)"},
        {"u8_stringlength(%)", "CHAR_LENGTH(%)"},
        {"U8_LEFT(%, 3)", "LEFT(%, 3)"},
        {"U8_RIGHT(%, 4)", "RIGHT(%, 4)"},
        {"u8_mid1(%, 2, 5)", "SUBSTRING(% FROM 2 FOR 5)"},
        {"U8_REVERSE(%)", "REVERSE(%)"},
        {"u8_strpos('i', %)", "POSITION('i' IN %)"},
        {"u8_strpos('ö', %)", "POSITION('ö' IN %)"},
        {"U8_REPLACE(%, 'e', 'ę')", "REPLACE(%, 'e', 'ę')"},
        {"u8_strstuff(%, 3, 2, 'ő')", "OVERLAY(% PLACING 'ő' FROM 3 FOR 2)"},
        // The table's texts have blanks only at their ends: there TRIM's rule and the twins' meet.
        {"u8_lrtrim(%)", "TRIM(%)"},
        {"u8_ltrim(%)", "TRIM(LEADING FROM %)"},
        {"u8_rtrim(%)", "TRIM(TRAILING FROM %)"},
    };
    for (const auto& t : texts(declared(d))) {
        const std::string lit = "CAST(" + quoted(t) + " AS VARCHAR(8191) CHARACTER SET UTF8)";
        for (const auto& [mine, theirs] : twins) {
            auto fill = [&](std::string e) {
                for (std::size_t k; (k = e.find('%')) != std::string::npos;)
                    e.replace(k, 1, lit);
                return e;
            };
            if (t.empty() && mine.find("stuff") != std::string::npos)
                continue; // OVERLAY of the empty text from 3 is undefined
            EXPECT_EQ(d.eval(fill(mine)), d.eval(fill(theirs)))
                << mine << " on " << t.substr(0, 40);
        }
        // Padding agrees with LPAD and RPAD where the text is shorter and the fill one character.
        const auto width = std::to_string(40);
        if (t.size() < 40) {
            EXPECT_EQ(d.eval("u8_padleft(" + lit + ", 'ő', 40)"),
                      d.eval("LPAD(" + lit + ", 40, 'ő')"))
                << t;
            EXPECT_EQ(d.eval("u8_padright(" + lit + ", '*', 40)"),
                      d.eval("RPAD(" + lit + ", 40, '*')"))
                << t;
        }
    }
}

TEST(Utf8Set, CountsCharactersNotBytes) {
    KAVRO_NEEDS_UTF8_CONNECTION();
    kavro::test::check_all(utf8_db(), {
                                          {"U8_LEFT('Łódź', 2)", "Łó"},
                                          {"u8_strpos('ód', 'Łódź')", "2"},
                                          {"u8_stringlength('東京都')", "3"},
                                          {"u8_mid('😀👍🏽x', 1, 2)", "👍🏽"},
                                          {"U8_UPPER('straße İı')", "STRAßE İI"},
                                          {"U8_LOWER('İI')", "ii"},
                                          {"u8_propercase('ǆemal o''neil')", "ǅemal O'Neil"},
                                          {"u8_collatebr('Łódź ő ę')", "ŁOdZ O E"},
                                          {"u8_keyup('Müller-Lüdenscheid', 10)", "MULLERLUDE"},
                                          {"u8_keyup('Árvíztűrő', 20)", "ARVIZTURO"},
                                          {"u8_wordcount('東京　大阪 名古屋')", "3"},
                                          {"u8_replacestring('ĞüL ğül', 'ğÜl', 'x', 1, 1)", "x x"},
                                          {"u8_gsoundex('Müller')", "MYLR"},
                                          {"u8_soundex('Łukasz')", "Ł2000"},
                                          {"u8_ord('€')", "8364"},
                                          {"U8_CHARACTER(8364)", "€"},
                                          {"u8_excelstring('\"Zürich\"')", "\"\"\"Zürich\"\"\""},
                                      });
}

// A text one character over the declared length fails as too long, as in the twin.
TEST(Utf8Set, TextOverItsLengthFails) {
    KAVRO_NEEDS_UTF8_CONNECTION();
    auto& d = utf8_db();
    const auto n = static_cast<std::size_t>(kavro::test::declared_length(d, "U8_UPPER", 1));
    const std::string at = "'" + std::string(n - 1, 'x') + "ő'";
    const std::string over = "'" + std::string(n, 'x') + "ő'";
    EXPECT_EQ(d.eval("U8_UPPER(" + at + ")"), std::string(n - 1, 'X') + "Ő");
    EXPECT_NE(d.error_of("SELECT U8_UPPER(" + over + ") FROM RDB$DATABASE"), "");
    // A result is declared 8,191 characters through both front ends; one more fails.
    EXPECT_EQ(d.eval("CHAR_LENGTH(u8_strrepeat('ő', 8191))"), "8191");
    EXPECT_NE(d.error_of("SELECT u8_strrepeat('ő', 8192) FROM RDB$DATABASE"), "");
    EXPECT_NE(d.error_of("SELECT u8_padright('ő', '€', 8192) FROM RDB$DATABASE"), "");
}

// Bytes that are not UTF-8 never reach a body as text: the engine refuses them on their way in.
TEST(Utf8Set, InvalidUtf8IsRefused) {
    KAVRO_NEEDS_UTF8_CONNECTION();
    auto& d = utf8_db();
    EXPECT_NE(d.error_of("SELECT U8_UPPER(CAST(x'C328' AS VARCHAR(2) CHARACTER SET OCTETS)) FROM "
                         "RDB$DATABASE"),
              "");
}

// Bytes of a blob that are not UTF-8 fail the call, whatever the function answers, naming the
// function: through the UDR module with the reason, through the UDF module with the engine's own
// refusal of the result it was handed ("Malformed string" for a text, "Bad written UDF detected"
// for a number).
TEST(Utf8Set, InvalidUtf8InABlobFailsTheCall) {
    KAVRO_NEEDS_UTF8_CONNECTION();
    auto& d = utf8_db();
    const bool udr = kavro::test::front_end() == kavro::test::FrontEnd::udr;
    for (const std::string call : {"u8_blobaspchar(CAST(x'41C328' AS BLOB SUB_TYPE 0))",
                                   "u8_blobleft(CAST(x'41E69D' AS BLOB SUB_TYPE 0), 5)",
                                   "u8_blobwordcount(CAST(x'EDA080' AS BLOB SUB_TYPE 0))",
                                   "u8_b_strpos('x', CAST(x'C0AF78' AS BLOB SUB_TYPE 0))"}) {
        const std::string err = d.error_of("SELECT " + call + " FROM RDB$DATABASE");
        std::string name = call.substr(0, call.find('('));
        for (char& c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // The engine's error repeats the statement: the name is looked for as the error says it.
        if (udr) {
            EXPECT_NE(err.find(name + ": the text is not valid UTF-8"), std::string::npos) << err;
        } else {
            EXPECT_NE(err.find("UDF: " + name), std::string::npos) << err;
            EXPECT_TRUE(err.find("Malformed string") != std::string::npos ||
                        err.find("Bad written UDF detected") != std::string::npos)
                << err;
        }
    }
    // Valid UTF-8 in an OCTETS blob reads as any other.
    EXPECT_EQ(d.eval("u8_blobleft(CAST(x'C581C3B3' AS BLOB SUB_TYPE 0), 1)"), "Ł");
}

// A text blob of more than 64 KB: positions, pieces and lines past the first segments.
TEST(Utf8Set, BlobsBeyondOneSegment) {
    KAVRO_NEEDS_UTF8_CONNECTION();
    auto& d = utf8_db();
    const std::string part = "CAST(u8_strrepeat('ő€😀', 2730) AS BLOB SUB_TYPE TEXT)";
    const std::string blob = part + " || " + part + " || " + part + " || 'Ω end'";
    EXPECT_EQ(d.eval("blobsize(" + blob + ")"), "73716");
    kavro::test::check_all(d, {
                                  {"u8_blobright(" + blob + ", 5)", "Ω end"},
                                  {"u8_b_strpos('Ω', " + blob + ")", "24571"},
                                  {"u8_b_textpos('ω END', " + blob + ")", "24571"},
                                  {"u8_blobmid(" + blob + ", 24569, 3)", "😀Ω "},
                                  {"u8_blobwordcount(" + blob + ")", "2"},
                                  {"u8_bloblinecount(" + blob + ")", "1"},
                              });
    // The whole text is longer than a result: too long, as in the twin, never cut.
    EXPECT_NE(d.error_of("SELECT u8_blobaspchar(" + blob + ") FROM RDB$DATABASE"), "");
}

// u8_blobreplacestring answers as u8_replacestring does on the blob's text, on one table of texts
// and searches; on a blob beyond one segment it streams, characters cut by the segments whole.
TEST(Utf8Set, BlobReplaceStringAgreesWithTheTextFunction) {
    KAVRO_NEEDS_UTF8_CONNECTION();
    auto& d = utf8_db();
    const char* texts[] = {"Straße STRASSE straße GROẞ", "ΟΔΟΣ οδος οδοσ", "İstanbul ISTANBUL ılık",
                           "Москва МОСКВА москва",       "東京都 東京 😀😀", ""};
    struct How {
        const char *search, *replacement;
        int all, ignore;
    } hows[] = {{"straße", "Weg", 1, 1}, {"σ", "s", 1, 1}, {"ОСК", "", 0, 1}, {"i", "ı", 1, 1},
                {"東京", "大阪", 1, 0},  {"😀", "x", 1, 1}, {"ΟΔΟΣ", "", 1, 0}};
    for (const char* t : texts)
        for (const auto& h : hows) {
            const std::string args = ", " + quoted(h.search) + ", " + quoted(h.replacement) + ", " +
                                     std::to_string(h.all) + ", " + std::to_string(h.ignore) + ")";
            const Value want = d.eval("u8_replacestring(" + quoted(t) + args);
            EXPECT_EQ(
                d.eval("u8_blobreplacestring(CAST(" + quoted(t) + " AS BLOB SUB_TYPE TEXT)" + args),
                want)
                << t << ": " << h.search;
        }
    kavro::test::check_all(
        d, {
               {"u8_blobreplacestring(CAST('İZMİR İzmİr izmir' AS BLOB SUB_TYPE TEXT), 'İzmİr', "
                "'y', 1, 1)",
                "y y izmir"},
               {"u8_blobreplacestring(CAST('ЇЖАК їжак' AS BLOB SUB_TYPE TEXT), 'їжак', 'ёж', 0, 1)",
                "ёж їжак"},
               {"u8_blobreplacestring(NULL, 'a', 'b', 1, 1)", ""},
           });
    // Three segments and more, every one cutting a character: 😀 (4 bytes) becomes x.
    const std::string part = "CAST(u8_strrepeat('ő€😀', 2730) AS BLOB SUB_TYPE TEXT)";
    const std::string blob = part + " || " + part + " || " + part + " || 'Ω end'";
    const std::string replaced = "u8_blobreplacestring(" + blob + ", '😀', 'x', 1, 1)";
    kavro::test::check_all(d, {
                                  {"blobsize(" + replaced + ")", "49146"},
                                  {"u8_blobsubstr(" + replaced + ", 'Ω')", "24570"},
                                  {"u8_blobright(" + replaced + ", 8)", "ő€xΩ end"},
                                  {"u8_b_strpos('😀', " + replaced + ")", "0"},
                                  {"u8_blobleft(" + replaced + ", 4)", "ő€xő"},
                              });
}

// Bytes that are not UTF-8, in the blob or in a text that reaches it, fail the statement, naming
// the function: through the UDR module with the reason, through the UDF module by the engine's
// refusal of the output blob it was asked to seek in.
TEST(Utf8Set, BlobReplaceStringRefusesBytesThatAreNotUtf8) {
    KAVRO_NEEDS_UTF8_CONNECTION();
    auto& d = utf8_db();
    const bool udr = kavro::test::front_end() == kavro::test::FrontEnd::udr;
    for (const std::string blob :
         {"CAST(x'41C328' AS BLOB SUB_TYPE 0)", "CAST(x'41E69D' AS BLOB SUB_TYPE 0)",
          "CAST(x'4120EDA080' AS BLOB SUB_TYPE 0)"})
        for (const char* flags : {"1, 0", "0, 1"}) {
            const std::string err = d.error_of("SELECT u8_blobreplacestring(" + blob +
                                               ", 'A', 'b', " + flags + ") FROM RDB$DATABASE");
            if (udr)
                EXPECT_NE(err.find("U8_BLOBREPLACESTRING: the text is not valid UTF-8"),
                          std::string::npos)
                    << err;
            else
                EXPECT_TRUE(err.find("invalid BLOB type for operation") != std::string::npos &&
                            err.find("U8_BLOBREPLACESTRING") != std::string::npos)
                    << err;
        }
    // Valid UTF-8 in an OCTETS blob reads as any other.
    EXPECT_EQ(d.eval("u8_blobreplacestring(CAST(x'C581C3B3647A' AS BLOB SUB_TYPE 0), 'ŁÓ', 'lo', "
                     "1, 1)"),
              "lodz");
}

// u8_rlatin answers as rlatin, which the engine hands the same text in Windows-1251, wherever
// that can write the text; beyond it, it keeps what it does not spell.
TEST(Utf8Set, RlatinAgreesWithItsTwin) {
    KAVRO_NEEDS_UTF8_CONNECTION();
    auto& d = utf8_db();
    for (const char* t : {"Щука", "объём", "Київ і Харків", "ЁЖИК Ёжик", "Є, є, Ї, ї", "ъЪьЬ",
                          "Ґанок Ўладзімір", "Москва 2027", ""})
        EXPECT_EQ(d.eval("u8_rlatin(" + quoted(t) + ")"),
                  d.eval("CAST(rlatin(" + quoted(t) + ") AS VARCHAR(100) CHARACTER SET UTF8)"))
            << t;
    EXPECT_EQ(d.eval("u8_rlatin('Ελλάδα, Łódź, 東京 😀 Щука')"), "Ελλάδα, Łódź, 東京 😀 Suka");
    std::string je;
    for (int i = 0; i < 40; ++i)
        je += "Je";
    EXPECT_EQ(d.eval("u8_rlatin(u8_strrepeat('Жё', 40))"), je);
}

} // namespace
