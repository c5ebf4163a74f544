// Every example of the manifest, run through SQL: the reference shows what the engine answers.
#include "engine.hpp"
#include "examples.hpp"
#include "kavro_conf.hpp"

#include "kavro/frame.hpp"

#include <gtest/gtest.h>

#include <string>

using kavro::test::Database;
using kavro::test::Value;

namespace {

using kavro::test::check_examples;

// The examples of the functions every script declares, or of the opt-in ones.
void check_examples(Database& db, bool opt_in) {
    check_examples(db, kavro::manifest::functions,
                   [&](const auto& f) { return f.opt_in == opt_in; });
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
