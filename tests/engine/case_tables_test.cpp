/*
 * Runs the text-mapping functions as SQL expressions in a shared UTF8 database and compares their
 * answers, from case changes and transliteration to key building and digit filtering. Tables of
 * expression and expected text go through check_all, where nullptr stands for SQL NULL. Texts near
 * the length limits are built in code and checked through the engine's own CHAR_LENGTH and
 * comparison, or through the error message it returns.
 */
#include "engine.hpp"
#include "text_support.hpp"

#include <gtest/gtest.h>

using kavro::test::Database;
using kavro::test::long_text;

namespace {

using kavro::test::Case;
using kavro::test::check_all;

// In a UTF8 database the engine converts to and from the declared code pages, so a user's
// accented and Cyrillic letters arrive as the bytes the tables know and come back as UTF-8.
TEST(EngineCaseTables, MapTextsInAUtf8Database) {
    // Letters without a mapping stay as they are: ß and ÿ survive KV_UPPER. keyup expands letters
    // before it cuts, so 'Straße' becomes STRASSE and its first 5 characters are STRAS.
    // convertsymbols pairs its two lists by position; two symbols against one replacement give
    // NULL. telefonnr masks the last digits, and the mask keeps its full width on a shorter
    // number: 5 stars for '12'.
    check_all(Database::utf8(),
              {
                  {"KV_UPPER('straße')", "STRAßE"},
                  {"KV_UPPER('àéÿ')", "ÀÉÿ"},
                  {"KV_LOWER('ÀÐ')", "àÐ"},
                  {"rlatin('Щука')", "Suka"},
                  {"rlatin('объём')", "ob_em"},
                  {"propercase('o''neil MCDONALD-jones')", "O'Neil Mcdonald-Jones"},
                  {"propercase('ÉCOLE normale')", "École Normale"},
                  {"collatebr('ação')", "aCAo"},
                  {"collatebr('Øre')", "Øre"},
                  {"keyup('Müller-Lüdenscheid', 10)", "MULLERLUDE"},
                  {"keyup('Straße', 5)", "STRAS"},
                  {"keyup('Ærø', 10)", "AEROE"},
                  {"rot13('Hello, World!')", "Uryyb, Jbeyq!"},
                  {"convertsymbols('a-b_c', '-_', '  ')", "a b c"},
                  {"convertsymbols('a-b_c', '-_', '+')", nullptr},
                  {"convertsymbols('Ärger', 'Ä', 'Ö')", "Örger"},
                  {"stripstring('a1b2c3', '123')", "abc"},
                  {"stripstringhold('a1b2c3', '123')", "123"},
                  {"digits('tel. 089/12 34')", "0891234"},
                  {"telefonnr('+49 (0)89 123-456', 3)", "+49089123***"},
                  {"telefonnr('12', 5)", "*****"},
              });
}

// These results are Cyrillic themselves, so the connection must be able to carry them. The rlatin
// cases above need no such guard, since they answer in Latin letters.
TEST(EngineCaseTables, MapCyrillicInAUtf8Database) {
    if (!kavro::test::connection_holds("ЁЖ"))
        GTEST_SKIP() << "Cyrillic results cannot come back through a WIN1252 connection";
    check_all(Database::utf8(), {
                                    {"rupper('ёж')", "ЁЖ"},
                                    {"rupper('привет, world')", "ПРИВЕТ, WORLD"},
                                    {"rlower('І')", "і"},
                                    {"rlower('ЇЖАК')", "їжак"},
                                });
}

TEST(EngineCaseTables, LongTextsKeepTheirLength) {
    auto& db = Database::utf8();
    // The longest text the declaration takes, and one character more, which fails loudly.
    const int n = kavro::test::declared_length(db, "KV_UPPER", 1);
    const std::string text = long_text("ä", n, "x");
    EXPECT_EQ(db.eval("CHAR_LENGTH(KV_UPPER(" + text + "))"), std::to_string(n));
    // Equal length alone would not show wrong letters. The comparison runs inside the engine, so
    // only 1 or 0 travels back, not the long text.
    EXPECT_EQ(db.eval("IIF(KV_UPPER(" + text + ") = " + long_text("Ä", n, "X") + ", 1, 0)"), "1");
    EXPECT_NE(db.error_of("SELECT KV_UPPER(" + long_text("ä", n + 1, "x") + ") FROM RDB$DATABASE")
                  .find("string right truncation"),
              std::string::npos);
    // Each of the 15999 ß becomes two letters and the single x stays one: 2 × 15999 + 1 = 31999.
    // The limit of 40000 lies above that, so keyup's own cut plays no part.
    EXPECT_EQ(db.eval("CHAR_LENGTH(keyup(" + long_text("ß", 16000, "x") + ", 40000))"), "31999");
    // A key that would outgrow the engine's longest text fails loudly, it is not cut.
    EXPECT_NE(db.error_of("SELECT keyup(" + long_text("ß", 17000) + ", 40000) FROM RDB$DATABASE")
                  .find("string right truncation"),
              std::string::npos);
}

TEST(EngineCaseTables, NullInAnyArgumentGivesNull) {
    // Functions with several arguments get one NULL at a time, the others being usable values, so
    // each argument is shown to be enough by itself.
    check_all(Database::utf8(), {
                                    {"KV_UPPER(NULL)", nullptr},
                                    {"KV_LOWER(NULL)", nullptr},
                                    {"rupper(NULL)", nullptr},
                                    {"rlower(NULL)", nullptr},
                                    {"rlatin(NULL)", nullptr},
                                    {"propercase(NULL)", nullptr},
                                    {"collatebr(NULL)", nullptr},
                                    {"keyup(NULL, 3)", nullptr},
                                    {"keyup('a', NULL)", nullptr},
                                    {"rot13(NULL)", nullptr},
                                    {"convertsymbols(NULL, 'a', 'b')", nullptr},
                                    {"convertsymbols('a', NULL, 'b')", nullptr},
                                    {"convertsymbols('a', 'a', NULL)", nullptr},
                                    {"stripstring(NULL, 'a')", nullptr},
                                    {"stripstring('a', NULL)", nullptr},
                                    {"stripstringhold(NULL, 'a')", nullptr},
                                    {"stripstringhold('a', NULL)", nullptr},
                                    {"digits(NULL)", nullptr},
                                    {"telefonnr(NULL, 1)", nullptr},
                                    {"telefonnr('1', NULL)", nullptr},
                                });
}

} // namespace
