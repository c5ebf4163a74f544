// Names across engines: the functions that newer engines took the names of (quarter, ltrim,
// rtrim) answer under their new names everywhere and under the old ones where the engine still
// parses them; the scripts decide that by the engine's version, and the UDF scripts refuse the
// engines that cannot run UDFs. The version a script reads is substituted here to try it as
// another engine would run it.
#include "engine.hpp"

#include "kavro/frame.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

using kavro::test::Database;
using kavro::test::front_end;
using kavro::test::FrontEnd;

namespace {

std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string replaced(std::string s, const std::string& from, const std::string& to) {
    for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

int engine_major(Database& db) {
    return std::stoi(*db.eval("RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION')"));
}

const kavro::manifest::Function& now_named(const char* name) {
    for (const auto& f : kavro::manifest::functions)
        if (std::string(f.name) == name)
            return f;
    throw std::runtime_error(std::string("no function ") + name);
}

// A copy of a script, next to the database, that reads `version` as the engine's version.
std::string as_engine(const std::string& script, const std::string& version, Database& db) {
    std::ifstream in(script);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string read = "RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION')";
    EXPECT_NE(text.str().find(read), std::string::npos) << script << " does not read the version";
    const std::string copy = db.path() + "." + version + ".sql";
    std::ofstream(copy) << replaced(text.str(), read, "'" + version + "'");
    return copy;
}

std::string count_of(Database& db, const std::string& name) {
    return *db.one("SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = '" + upper(name) +
                   "' AND RDB$PACKAGE_NAME IS NULL");
}

std::string granted(Database& db, const std::string& name) {
    return *db.one("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = 'PUBLIC' AND "
                   "RDB$PRIVILEGE = 'X' AND RDB$RELATION_NAME = '" +
                   upper(name) + "'");
}

TEST(EngineNames, FormerNamesAnswerBesideTheNewOnesWhereTheEngineParsesThem) {
    auto& db = Database::utf8();
    const int major = engine_major(db);
    int checked = 0;
    for (const auto& old : kavro::manifest::former_names) {
        const auto& f = now_named(old.now);
        if (major >= old.refused_from) {
            EXPECT_EQ(count_of(db, old.name), "0") << old.name;
            continue;
        }
        for (int i = 0; i < f.example_count; ++i) {
            const std::string e = f.examples[i].expr;
            const std::string before =
                replaced(e, std::string(old.now) + "(", std::string(old.name) + "(");
            ASSERT_NE(before, e);
            EXPECT_EQ(db.eval(before), db.eval(e)) << before;
            ++checked;
        }
        EXPECT_EQ(db.eval(std::string(old.name) + "(NULL)"), std::nullopt) << old.name;
        EXPECT_EQ(granted(db, old.name), "1") << old.name;
    }
    if (major < 5) {
        EXPECT_GE(checked, 3);
    }
}

// The package has the former names as members on every engine; called unquoted where the engine
// parses them, quoted everywhere.
TEST(EngineNames, PackageKeepsTheFormerNames) {
    const std::map<std::string, std::pair<std::string, std::string>> calls = {
        {"quarter", {"(TIMESTAMP '2020-09-05 14:03:09')", "3"}},
        {"ltrim", {"('  x ')", "x "}},
        {"rtrim", {"(' x  ')", " x"}},
    };
    Database db("UTF8", false);
    ASSERT_EQ(db.run_script(kavro::test::sql_dir() + "/udr/kavro_package.sql"), 0);
    const int major = engine_major(db);
    for (const auto& old : kavro::manifest::former_names) {
        const auto call = calls.find(old.name);
        ASSERT_NE(call, calls.end()) << "a call of " << old.name;
        const auto& [args, answer] = call->second;
        EXPECT_EQ(db.eval("KAVRO." + std::string(old.now) + args), answer);
        EXPECT_EQ(db.eval("KAVRO.\"" + upper(old.name) + "\"" + args), answer);
        if (major < old.refused_from) {
            EXPECT_EQ(db.eval("KAVRO." + std::string(old.name) + args), answer);
        }
    }
}

// Run as each engine would: the former names come only where the engine still parses them, and
// the drop script removes whatever was declared.
TEST(EngineNames, ScriptsDeclareFormerNamesByTheEnginesVersion) {
    for (const std::string version : {"4.0.5", "5.0.4", "6.0.0"}) {
        if (front_end() == FrontEnd::udf && version == "6.0.0")
            continue; // refused, below
        Database db("UTF8", false);
        ASSERT_EQ(db.run_script(as_engine(kavro::test::script("kavro.sql"), version, db)), 0)
            << version;
        const int major = version[0] - '0';
        for (const auto& old : kavro::manifest::former_names) {
            const std::string expected = major < old.refused_from ? "1" : "0";
            EXPECT_EQ(count_of(db, old.name), expected) << old.name << " on " << version;
            EXPECT_EQ(granted(db, old.name), expected) << old.name << " on " << version;
            EXPECT_EQ(count_of(db, old.now), "1") << old.now << " on " << version;
        }
        ASSERT_EQ(db.run_script(kavro::test::script("kavro_drop.sql")), 0) << version;
        EXPECT_EQ(db.one("SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE RDB$MODULE_NAME = 'kavro' OR "
                         "RDB$ENTRYPOINT STARTING WITH 'kavro_udr!'"),
                  "0")
            << version;
    }
}

// Every UDF script stops on Firebird 6 before it declares or changes anything, though isql runs
// without -bail, and says why.
TEST(EngineNames, UdfScriptsRefuseFirebird6) {
    const std::string sql = kavro::test::sql_dir();
    std::vector<std::string> scripts = {sql + "/kavro.sql", sql + "/extra/blob_load.sql",
                                        sql + "/udr/migrate_to_udf.sql"};
    for (const auto& e : std::filesystem::directory_iterator(sql + "/families"))
        scripts.push_back(e.path().string());
    const std::string kavro_functions =
        "SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE RDB$MODULE_NAME = 'kavro' OR "
        "RDB$ENTRYPOINT STARTING WITH 'kavro_udr!'";
    for (const auto& s : scripts) {
        Database db("UTF8", false);
        // The way back starts from UDRs: they stay as they are.
        const bool back = s.find("migrate_to_udf") != std::string::npos;
        if (back) {
            ASSERT_EQ(db.run_script(sql + "/udr/kavro.sql"), 0);
        }
        const std::string before = *db.one(kavro_functions);
        std::string said;
        EXPECT_NE(db.run_script(as_engine(s, "6.0.0", db), "", &said, false), 0) << s;
        EXPECT_NE(said.find("cannot run the UDFs of kavro.so"), std::string::npos)
            << s << ": " << said;
        EXPECT_EQ(said.find("DECLARE"), std::string::npos) << s << ": " << said;
        EXPECT_EQ(*db.one(kavro_functions), before) << s;
        EXPECT_EQ(db.one("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "
                         "'KAVRO$MIGRATION'"),
                  "0")
            << s;
    }
}

} // namespace

namespace {

// A database declared before the rename has ltrim but no KV_LTRIM. The migration to the UDRs
// turns ltrim in place, so its callers go on, and declares KV_LTRIM beside it with ltrim's
// grants, so that they can move to the new name before the engine changes; the way back turns
// both into UDFs again.
TEST(EngineNames, MigrationBringsTheNewNameBesideAFormerOne) {
    if (front_end() != FrontEnd::udf)
        GTEST_SKIP() << "starts from the UDF declarations, which only the UDF pass's engine runs";
    Database db("UTF8", false);
    ASSERT_EQ(db.run_script(kavro::test::sql_dir() + "/families/padding.sql"), 0);
    if (engine_major(db) >= 6)
        GTEST_SKIP() << "no engine from 6.0 on parses ltrim";
    for (const char* ddl : {
             "DROP EXTERNAL FUNCTION KV_LTRIM",
             "CREATE PROCEDURE p (x VARCHAR(20)) RETURNS (y VARCHAR(20)) AS BEGIN y = ltrim(x); "
             "SUSPEND; END",
             "COMMIT",
             "GRANT EXECUTE ON FUNCTION ltrim TO USER clerk WITH GRANT OPTION",
             "GRANT EXECUTE ON FUNCTION ltrim TO PUBLIC",
             "COMMIT",
         })
        db.exec(ddl);
    const std::string grants_of =
        "SELECT LIST(TRIM(RDB$USER) || ':' || RDB$USER_TYPE || ':' || RDB$GRANT_OPTION, ' ') FROM "
        "(SELECT RDB$USER, RDB$USER_TYPE, RDB$GRANT_OPTION FROM RDB$USER_PRIVILEGES WHERE "
        "RDB$PRIVILEGE = 'X' AND RDB$RELATION_NAME = '";
    const std::string order = "' AND RDB$USER <> 'SYSDBA' ORDER BY 1)";
    const auto before = db.one(grants_of + "LTRIM" + order);
    EXPECT_EQ(before, "CLERK:8:1 PUBLIC:8:0");
    const std::string engine_of =
        "SELECT TRIM(COALESCE(RDB$ENGINE_NAME, RDB$MODULE_NAME)) FROM RDB$FUNCTIONS WHERE "
        "RDB$PACKAGE_NAME IS NULL AND RDB$FUNCTION_NAME = '";

    ASSERT_EQ(db.run_script(kavro::test::sql_dir() + "/udr/migrate_to_udr.sql"), 0);
    EXPECT_EQ(db.one(engine_of + "LTRIM'"), "UDR");
    EXPECT_EQ(db.one(engine_of + "KV_LTRIM'"), "UDR");
    EXPECT_EQ(db.one(grants_of + "KV_LTRIM" + order), before);
    EXPECT_EQ(db.one("SELECT y FROM p('  x')"), "x");
    EXPECT_EQ(db.eval("KV_LTRIM('  x')"), "x");
    EXPECT_EQ(db.error_as("CLERK", "EXECUTE BLOCK AS DECLARE v VARCHAR(20); BEGIN "
                                   "v = KV_LTRIM('  q'); END"),
              "");

    ASSERT_EQ(db.run_script(kavro::test::sql_dir() + "/udr/migrate_to_udf.sql"), 0);
    EXPECT_EQ(db.one(engine_of + "LTRIM'"), "kavro");
    EXPECT_EQ(db.one(engine_of + "KV_LTRIM'"), "kavro");
    EXPECT_EQ(db.one(grants_of + "LTRIM" + order), before);
    EXPECT_EQ(db.one(grants_of + "KV_LTRIM" + order), before);
    EXPECT_EQ(db.one("SELECT y FROM p('  x')"), "x");
}

} // namespace
