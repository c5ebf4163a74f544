// Every example of the manifest, run through SQL: the reference shows what the engine answers.
#include "engine.hpp"

#include "kavro/frame.hpp"

#include <gtest/gtest.h>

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

void check_examples(Database& db, bool opt_in) {
    for (const auto& f : kavro::manifest::functions) {
        if (f.opt_in != opt_in)
            continue;
        ASSERT_GT(f.example_count, 0) << f.name;
        for (int i = 0; i < f.example_count; ++i) {
            const auto& e = f.examples[i];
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
