#include "../declarations.hpp"
#include "engine.hpp"

#include "kavro/frame.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

using kavro::test::Database;

namespace {

TEST(EngineFrame, VersionAnswers) {
    EXPECT_EQ(Database::utf8().eval("version()"), "kavro 20090128a");
}

// Every name the scripts declare must be free in a database without kavro: not a reserved
// word, and not a built-in function that a declaration would silently replace.
TEST(EngineFrame, DeclaredNamesShadowNoBuiltIn) {
    Database bare("UTF8", false);
    int checked = 0;
    for (const auto& d : kavro::test::all_declarations(kavro::test::sql_dir())) {
        EXPECT_EQ(kavro::test::name_collision(bare, d.sql_name), "")
            << d.sql_name << " collides with the engine";
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(EngineFrame, DropScriptRemovesEverything) {
    Database db;
    const std::string kavro_functions =
        "SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE RDB$MODULE_NAME = 'kavro' OR "
        "RDB$ENTRYPOINT STARTING WITH 'kavro_udr!'";
    EXPECT_NE(db.one(kavro_functions), "0");
    ASSERT_EQ(db.run_script(kavro::test::script("kavro_drop.sql")), 0);
    EXPECT_EQ(db.one(kavro_functions), "0");
    // Declaring again after dropping works: the two scripts are inverses.
    ASSERT_EQ(db.run_script(kavro::test::script("kavro.sql")), 0);
    EXPECT_EQ(db.eval("version()"), "kavro 20090128a");
}

} // namespace

namespace {

// Any user of the database may call what kavro.sql declares; blob_load stays its owner's.
TEST(EngineFrame, EveryUserMayCallTheDeclaredFunctions) {
    auto& db = Database::utf8();
    EXPECT_EQ(db.error_as("CLERK", "EXECUTE BLOCK AS DECLARE v VARCHAR(40); BEGIN "
                                   "v = version(); v = addday(CURRENT_TIMESTAMP, 1); END"),
              "");
    int checked = 0;
    for (const auto& d : kavro::test::all_declarations(kavro::test::sql_dir() + "/families")) {
        EXPECT_EQ(db.one("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = 'PUBLIC' "
                         "AND RDB$PRIVILEGE = 'X' AND RDB$RELATION_NAME = UPPER('" +
                         d.sql_name + "')"),
                  "1")
            << d.sql_name;
        ++checked;
    }
    EXPECT_GT(checked, 400);
}

// Each family's own script, through the pass's front end, declares its family and grants it to
// PUBLIC: run one after another into an empty database, each adds exactly its family's functions
// (those of kavro.sql), each granted, and another user may call them.
TEST(EngineFrame, FamilyScriptsDeclareAndGrantTheirFamilies) {
    Database db("UTF8", false);
    std::map<std::string, int> size;
    std::map<std::string, const kavro::manifest::Function*> first;
    for (const auto& f : kavro::manifest::functions)
        if (!f.opt_in) {
            ++size[f.family];
            first.emplace(f.family, &f);
        }
    const bool udr = kavro::test::front_end() == kavro::test::FrontEnd::udr;
    const std::string declared =
        std::string("SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE RDB$PACKAGE_NAME IS NULL AND ") +
        (udr ? "RDB$ENGINE_NAME = 'UDR'" : "RDB$MODULE_NAME = 'kavro'");
    const std::string granted =
        "SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = 'PUBLIC' AND "
        "RDB$PRIVILEGE = 'X' AND RDB$OBJECT_TYPE = 15";
    int total = 0;
    for (const auto& [family, n] : size) {
        ASSERT_EQ(db.run_script(kavro::test::script("families/" + family + ".sql")), 0) << family;
        total += n;
        EXPECT_EQ(db.one(declared), std::to_string(total)) << family;
        EXPECT_EQ(db.one(granted), std::to_string(total)) << family;
    }
    // An example may call a function of another family: all are declared now.
    for (const auto& [family, f] : first)
        EXPECT_EQ(db.error_as("CLERK", std::string("EXECUTE BLOCK AS DECLARE v VARCHAR(8000); "
                                                   "BEGIN v = ") +
                                           f->examples[0].expr + "; END"),
                  "")
            << family << ": " << f->examples[0].expr;
    EXPECT_GT(total, 400);
}

} // namespace
