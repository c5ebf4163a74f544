// The declared lengths of the UDR sets, at their edge: a text as long as its declaration goes
// through, one character more fails the statement loudly, for arguments and results alike,
// whatever set the databases of the run are declared by (KAVRO_PROFILE).
#include "engine.hpp"

#include <gtest/gtest.h>

#include <string>

using kavro::test::Database;
using kavro::test::declared_length;
using kavro::test::front_end;
using kavro::test::FrontEnd;

namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string replaced(std::string s, const std::string& what, const std::string& with) {
    for (auto at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
    return s;
}

// A text of n characters, built in the statement: no literal of that size is needed, and a fill
// other than blanks is never cut to fit. A WIN1252 text is built as one (a UTF8 text of 32,732
// characters would be longer than the engine allows); "" is the database's character set.
std::string text_of(int n, const char* fill, const std::string& charset) {
    const std::string empty =
        charset.empty() ? "''" : "CAST('' AS VARCHAR(1) CHARACTER SET " + charset + ")";
    return "RPAD(" + empty + ", " + std::to_string(n) + ", '" + fill + "')";
}

// One text argument at its declared length and one over it; @ is the text in the call, `answer`
// what the call at the limit gives (@n: the limit).
struct ArgCase {
    const char* function;
    int position;
    const char* fill;
    const char* charset; // the argument's, "" for the database's
    const char* call;
    const char* answer;
};

const ArgCase arg_cases[] = {
    {"KV_UPPER", 1, "a", "WIN1252", "char_length(KV_UPPER(@))", "@n"},
    {"padleft", 1, "a", "WIN1252", "char_length(padleft(@, '0', 5))", "@n"},
    {"KV_REPLACE", 1, "e", "WIN1252", "char_length(KV_REPLACE(@, 'e', 'E'))", "@n"},
    {"strpos", 2, "a", "WIN1252", "strpos('ab', @)", "0"},
    {"strpos", 1, "a", "WIN1252", "strpos(@, 'abc')", "0"},
    {"soundex", 1, "a", "WIN1252", "soundex(@)", "A0000"},
    // Characters, not bytes: 'ä' is two bytes of UTF-8.
    {"encryptmd5", 1, "ä", "", "char_length(encryptmd5(@))", "32"},
    {"b_strpos", 1, "a", "", "b_strpos(@, CAST('abc' AS BLOB SUB_TYPE TEXT))", "0"},
};

TEST(DeclaredLengths, AnArgumentAtItsLengthPassesAndOneMoreFails) {
    if (front_end() != FrontEnd::udr)
        GTEST_SKIP() << "the UDF declarations are CSTRINGs of the module's own lengths";
    auto& db = Database::utf8();
    for (const auto& c : arg_cases) {
        const int n = declared_length(db, c.function, c.position);
        const std::string at = replaced(c.call, "@", text_of(n, c.fill, c.charset));
        EXPECT_EQ(db.eval(at), replaced(c.answer, "@n", std::to_string(n))) << at;
        const std::string over = replaced(c.call, "@", text_of(n + 1, c.fill, c.charset));
        const std::string err = db.error_of("SELECT " + over + " FROM RDB$DATABASE");
        EXPECT_TRUE(contains(err, "string right truncation"))
            << c.function << " at " << n + 1 << ": " << err;
    }
}

// A result as long as its declaration comes back whole; one more fails, never comes back cut.
TEST(DeclaredLengths, AResultAtItsLengthPassesAndOneMoreFails) {
    if (front_end() != FrontEnd::udr)
        GTEST_SKIP() << "the UDF declarations are CSTRINGs of the module's own lengths";
    auto& db = Database::utf8();
    const struct {
        const char* function;
        const char* call; // @n: the result's declared length, or one more
    } cases[] = {
        {"padleft", "char_length(padleft('x', '-', @n))"},
        {"strrepeat", "char_length(strrepeat('a', @n))"},
    };
    for (const auto& c : cases) {
        const int n = declared_length(db, c.function, 0);
        EXPECT_EQ(db.eval(replaced(c.call, "@n", std::to_string(n))), std::to_string(n))
            << c.function;
        const std::string err = db.error_of(
            "SELECT " + replaced(c.call, "@n", std::to_string(n + 1)) + " FROM RDB$DATABASE");
        EXPECT_TRUE(contains(err, "string right truncation")) << c.function << ": " << err;
    }
}

// The short set's rule, as the scripts and docs/lengths.md state it: no text longer than 1,000
// bytes, a WIN1252 character a byte, and no text of the database's character set longer than 400
// bytes, a character counted at four; texts the full set declares shorter keep their length.
TEST(DeclaredLengths, TheShortSetKeepsItsRule) {
    if (kavro::test::profile() != "short")
        GTEST_SKIP() << "the short set is not under test";
    auto& db = Database::utf8();
    EXPECT_EQ(declared_length(db, "KV_UPPER", 1), 1000);
    EXPECT_EQ(declared_length(db, "KV_UPPER", 0), 1000);
    EXPECT_EQ(declared_length(db, "encryptmd5", 1), 100);
    EXPECT_EQ(declared_length(db, "b_strpos", 1), 100);
    EXPECT_EQ(declared_length(db, "padleft", 2), 255);
    EXPECT_EQ(declared_length(db, "soundex", 0), 5);
    // No text of the set is longer: the whole catalogue, arguments and results.
    EXPECT_EQ(db.one("SELECT COUNT(*) FROM RDB$FUNCTION_ARGUMENTS a JOIN RDB$FIELDS f ON "
                     "f.RDB$FIELD_NAME = a.RDB$FIELD_SOURCE JOIN RDB$FUNCTIONS r ON "
                     "r.RDB$FUNCTION_NAME = a.RDB$FUNCTION_NAME AND r.RDB$PACKAGE_NAME IS NULL "
                     "WHERE a.RDB$PACKAGE_NAME IS NULL AND r.RDB$ENGINE_NAME = 'UDR' AND "
                     "f.RDB$FIELD_TYPE = 37 AND f.RDB$FIELD_LENGTH > 1000"),
              "0");
    // Nor a text of the database's character set (UTF8 here, 4 bytes a character) over 400.
    EXPECT_EQ(db.one("SELECT COUNT(*) FROM RDB$FUNCTION_ARGUMENTS a JOIN RDB$FIELDS f ON "
                     "f.RDB$FIELD_NAME = a.RDB$FIELD_SOURCE JOIN RDB$FUNCTIONS r ON "
                     "r.RDB$FUNCTION_NAME = a.RDB$FUNCTION_NAME AND r.RDB$PACKAGE_NAME IS NULL "
                     "WHERE a.RDB$PACKAGE_NAME IS NULL AND r.RDB$ENGINE_NAME = 'UDR' AND "
                     "f.RDB$FIELD_TYPE = 37 AND f.RDB$CHARACTER_SET_ID = 4 AND "
                     "f.RDB$FIELD_LENGTH > 400"),
              "0");
}

} // namespace
