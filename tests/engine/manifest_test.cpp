// Every example of the manifest, run through SQL: the reference shows what the engine answers.
#include "engine.hpp"
#include "kavro_conf.hpp"

#include "kavro/frame.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using kavro::test::Database;
using kavro::test::Value;

namespace {

// An answer as the manifest writes it: NULL, a quoted text ('' for a quote), or a bare value.
Value expected(const std::string& answer) {
    if (answer == "NULL")
        return std::nullopt;
    if (answer.size() >= 2 && answer.front() == '\'' && answer.back() == '\'') {
        std::string s;
        for (std::size_t i = 1; i + 1 < answer.size(); ++i) {
            s += answer[i];
            if (answer[i] == '\'' && answer[i + 1] == '\'')
                ++i;
        }
        return s;
    }
    return answer;
}

bool ascii(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80)
            return false;
    return true;
}

// The reference gives the answers of a UTF8 connection. Over another connection character set
// an example with national characters sends other bytes (a blob cast from a literal holds the
// connection's) or cannot be written at all (Cyrillic over WIN1252): those are left out there.
bool utf8_connection() {
    const char* c = std::getenv("KAVRO_TEST_CHARSET");
    return !c || !*c || std::string(c) == "UTF8";
}

void check_examples(Database& db, bool opt_in) {
    for (const auto& f : kavro::manifest::functions) {
        if (f.opt_in != opt_in)
            continue;
        ASSERT_GT(f.example_count, 0) << f.name;
        for (int i = 0; i < f.example_count; ++i) {
            const auto& e = f.examples[i];
            if (!utf8_connection() && !(ascii(e.expr) && ascii(e.answer)))
                continue;
            Value got;
            try {
                got = db.eval(e.expr);
            } catch (const std::exception& x) {
                ADD_FAILURE() << f.name << ": " << e.expr << " fails: " << x.what();
                continue;
            }
            EXPECT_EQ(got, expected(e.answer)) << f.name << ": " << e.expr;
        }
    }
}

TEST(Manifest, EveryExampleGivesItsAnswer) {
    check_examples(Database::utf8(), false);
}

TEST(Manifest, OptInExamplesGiveTheirAnswers) {
    const kavro::test::KavroConf conf("BlobLoadAccess = Restrict /usr/share/common-licenses\n");
    Database db;
    ASSERT_EQ(db.run_script(kavro::test::script("extra/blob_load.sql")), 0);
    check_examples(db, true);
}

// GUI tools show a function's description: every declaration carries its manifest line.
TEST(Manifest, EveryFunctionCarriesItsDescription) {
    auto& db = Database::utf8();
    for (const auto& f : kavro::manifest::functions) {
        if (f.opt_in)
            continue;
        EXPECT_EQ(db.one("SELECT RDB$DESCRIPTION FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = "
                         "UPPER('" +
                         std::string(f.name) + "')"),
                  f.does)
            << f.name;
    }
}

} // namespace
