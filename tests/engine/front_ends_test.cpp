// What the two front ends add to the functions themselves: the UDR module's check of its
// declarations, blob arguments as stored, the package, the engine without UdfAccess, and the
// migrations from the UDF declarations to the UDRs and back.
#include "engine.hpp"

#include "kavro/frame.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using kavro::test::Database;
using kavro::test::front_end;
using kavro::test::FrontEnd;

namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// What isql says to a script: its output, empty when the script went through.
std::string isql_says(Database& db, const std::string& sql) {
    const std::string path = db.path() + ".script.sql";
    std::ofstream(path) << sql << "\n";
    if (db.run_script(path) == 0)
        return "";
    std::ifstream log(db.path() + ".log");
    return std::string((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
}

// A declaration that differs from what the module expects fails when it is made, naming the
// function and what differs; the matching declaration goes through.
TEST(EngineFrontEnds, UdrDeclarationsAreCheckedAgainstTheModule) {
    Database db("UTF8", false);
    struct Case {
        const char* declaration;
        const char* names; // in the message besides the function's name
    };
    const Case wrong[] = {
        {"(a TIMESTAMP) RETURNS TIMESTAMP EXTERNAL NAME 'kavro_udr!addday'",
         "1 arguments are declared, the module takes 2"},
        {"(a TIMESTAMP, b DOUBLE PRECISION) RETURNS TIMESTAMP EXTERNAL NAME 'kavro_udr!addday'",
         "argument 2 is declared DOUBLE PRECISION, the module takes INTEGER"},
        {"(a TIMESTAMP, b NUMERIC(9, 2)) RETURNS TIMESTAMP EXTERNAL NAME 'kavro_udr!addday'",
         "argument 2 is declared another type"},
        {"(a TIMESTAMP, b INTEGER) RETURNS DATE EXTERNAL NAME 'kavro_udr!addday'",
         "the result is declared DATE, the module returns TIMESTAMP"},
        {"(a VARCHAR(32733) CHARACTER SET WIN1252) RETURNS SMALLINT EXTERNAL NAME "
         "'kavro_udr!ord'",
         "argument 1 is declared VARCHAR(32733) CHARACTER SET WIN1252, the module takes at most "
         "VARCHAR(32732) CHARACTER SET WIN1252"},
        {"(a VARCHAR(100) CHARACTER SET WIN1251) RETURNS SMALLINT EXTERNAL NAME 'kavro_udr!ord'",
         "argument 1 is declared VARCHAR(100) CHARACTER SET WIN1251"},
        {"(a VARCHAR(255) CHARACTER SET WIN1252) RETURNS VARCHAR(22) CHARACTER SET WIN1252 "
         "EXTERNAL NAME 'kavro_udr!compressuuid'",
         "the module takes at most VARCHAR(255) CHARACTER SET UTF8"},
        {"(a VARCHAR(255) CHARACTER SET WIN1252) RETURNS VARCHAR(100) CHARACTER SET WIN1252 "
         "EXTERNAL NAME 'kavro_udr!soundex'",
         "the result is declared VARCHAR(100) CHARACTER SET WIN1252, the module returns "
         "at most VARCHAR(5)"},
    };
    for (const auto& c : wrong) {
        const std::string err =
            isql_says(db, std::string("CREATE FUNCTION wrong ") + c.declaration + " ENGINE UDR;");
        EXPECT_TRUE(contains(err, "WRONG does not match the module") && contains(err, c.names))
            << c.declaration << ": " << err;
    }
    EXPECT_TRUE(contains(isql_says(db, "CREATE FUNCTION nowhere (a INTEGER) RETURNS INTEGER "
                                       "EXTERNAL NAME 'kavro_udr!no_such_entry' ENGINE UDR;"),
                         "Entry point not found"));
    EXPECT_EQ(isql_says(db, "CREATE FUNCTION fine (a TIMESTAMP, b INTEGER) RETURNS TIMESTAMP "
                            "EXTERNAL NAME 'kavro_udr!addday' ENGINE UDR;"),
              "");
    EXPECT_EQ(db.eval("fine(TIMESTAMP '2004-02-28 10:30:00', 1)"), "2004-02-29 10:30:00.0000");
    // Shorter than the module's is the database's choice: it answers, and a text over it fails.
    EXPECT_EQ(isql_says(db, "CREATE FUNCTION short_upper (a VARCHAR(10) CHARACTER SET WIN1252) "
                            "RETURNS VARCHAR(10) CHARACTER SET WIN1252 "
                            "EXTERNAL NAME 'kavro_udr!upper' ENGINE UDR;"),
              "");
    EXPECT_EQ(db.eval("short_upper('abcdefghij')"), "ABCDEFGHIJ");
    EXPECT_TRUE(contains(db.error_of("SELECT short_upper('abcdefghijk') FROM RDB$DATABASE"),
                         "string right truncation"));
}

// A blob reaches the bodies as the bytes it holds, whatever its character set and the
// connection's, as it does through the UDFs: 'äbc' is 3 bytes in a WIN1252 column.
TEST(EngineFrontEnds, BlobArgumentsArriveAsStored) {
    Database db("UTF8");
    db.exec("CREATE TABLE nb (w BLOB SUB_TYPE TEXT CHARACTER SET WIN1252, u BLOB SUB_TYPE TEXT, "
            "n BLOB SUB_TYPE TEXT CHARACTER SET NONE, o BLOB SUB_TYPE BINARY)");
    db.exec("COMMIT");
    db.exec("INSERT INTO nb VALUES ('äbc', 'äbc', 'äbc', 'äbc')");
    db.exec("COMMIT");
    // Each blob's size is the engine's own count of its bytes: 3 for the WIN1252 column and 4
    // for the UTF8 one, whatever the connection; the NONE and binary columns hold the
    // connection's bytes.
    for (const char* column : {"w", "u", "n", "o"})
        EXPECT_EQ(db.one(std::string("SELECT blobsize(") + column + ") - OCTET_LENGTH(" + column +
                         ") FROM nb"),
                  "0")
            << column;
    kavro::test::check_all(db, {
                                   {"(SELECT blobsize(w) FROM nb)", "3"},
                                   {"(SELECT blobsize(u) FROM nb)", "4"},
                                   {"(SELECT octet_length(blobaspchar(w)) FROM nb)", "3"},
                                   {"(SELECT blobaspchar(u) FROM nb)", "äbc"},
                                   {"(SELECT blobcompare(u, w) FROM nb)", "0"},
                                   {"(SELECT b_strpos('bc', w) FROM nb)", "2"},
                                   {"(SELECT b_strpos('bc', u) FROM nb)", "3"},
                               });
}

// The UDR set runs in an engine as it ships, which loads no UDF module: the root of the UDR
// pass has UdfAccess = None, so a UDF declared there cannot be called at all.
TEST(EngineFrontEnds, UdrsNeedNoUdfAccess) {
    if (front_end() != FrontEnd::udr)
        GTEST_SKIP() << "the UDF pass's engine allows kavro.so";
    Database db("UTF8");
    db.exec("DECLARE EXTERNAL FUNCTION udf_version RETURNS CSTRING(255) CHARACTER SET WIN1252 "
            "FREE_IT ENTRY_POINT 'version' MODULE_NAME 'kavro'");
    db.exec("COMMIT");
    std::ifstream conf(std::string(std::getenv("FIREBIRD")) + "/firebird.conf");
    const std::string text((std::istreambuf_iterator<char>(conf)),
                           std::istreambuf_iterator<char>());
    EXPECT_TRUE(contains(text, "UdfAccess = None")) << text;
    const std::string err = db.error_of("SELECT udf_version() FROM RDB$DATABASE");
    EXPECT_TRUE(contains(err, "module name or entrypoint could not be found")) << err;
    EXPECT_EQ(db.eval("version()"), "kavro 20090128a");
    int declared = 0;
    for (const auto& f : kavro::manifest::functions)
        declared += f.opt_in ? 0 : 1;
    const int major = std::stoi(*db.eval("RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION')"));
    for (const auto& old : kavro::manifest::former_names)
        declared += major < old.refused_from ? 1 : 0;
    EXPECT_EQ(db.one("SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE RDB$ENGINE_NAME = 'UDR' AND "
                     "RDB$ENTRYPOINT STARTING WITH 'kavro_udr!'"),
              std::to_string(declared));
}

// An example with every function of the manifest called as a member of the package KAVRO.
std::string in_package(const std::string& expr, const std::set<std::string>& names) {
    std::string out;
    std::size_t i = 0;
    bool quoted = false;
    while (i < expr.size()) {
        const char c = expr[i];
        if (c == '\'') {
            quoted = !quoted;
            out += c;
            ++i;
            continue;
        }
        const bool starts = !quoted && (std::isalpha(static_cast<unsigned char>(c)) || c == '_') &&
                            (i == 0 || (!std::isalnum(static_cast<unsigned char>(expr[i - 1])) &&
                                        expr[i - 1] != '_' && expr[i - 1] != '.'));
        if (!starts) {
            out += c;
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < expr.size() &&
               (std::isalnum(static_cast<unsigned char>(expr[j])) || expr[j] == '_'))
            ++j;
        std::string word = expr.substr(i, j - i);
        std::string key = word;
        for (char& k : key)
            k = static_cast<char>(std::toupper(static_cast<unsigned char>(k)));
        std::size_t k = j;
        while (k < expr.size() && expr[k] == ' ')
            ++k;
        if (names.count(key) && k < expr.size() && expr[k] == '(')
            out += "KAVRO.";
        out += word;
        i = j;
    }
    return out;
}

// The package declares the whole set once: every example answers through it as it does through
// the functions, and one grant lets every user call it.
TEST(EngineFrontEnds, PackageAnswersEveryExample) {
    Database db("UTF8", false);
    // The package of the set under test (KAVRO_PROFILE), the full one in the UDF pass.
    const std::string set = kavro::test::sql_dir() + "/udr/" +
                            (kavro::test::profile().empty() ? "" : kavro::test::profile() + "/");
    ASSERT_EQ(db.run_script(set + "kavro_package.sql"), 0);
    std::set<std::string> names;
    for (const auto& f : kavro::manifest::functions) {
        std::string key = f.name;
        for (char& k : key)
            k = static_cast<char>(std::toupper(static_cast<unsigned char>(k)));
        if (!f.opt_in)
            names.insert(key);
    }
    int checked = 0;
    for (const auto& f : kavro::manifest::functions) {
        if (f.opt_in || !f.deterministic)
            continue;
        for (int i = 0; i < f.example_count; ++i) {
            const std::string plain = f.examples[i].expr;
            if (!kavro::test::connection_holds(plain))
                continue; // Cyrillic cannot be written over a WIN1252 connection
            const std::string packaged = in_package(plain, names);
            ASSERT_NE(packaged, plain) << f.name;
            // The same value, or an error alike (a text that the connection cannot hold).
            const auto outcome = [](Database& d, const std::string& e) -> std::string {
                try {
                    const auto v = d.eval(e);
                    return v ? "'" + *v + "'" : "NULL";
                } catch (const std::exception&) {
                    return "an error";
                }
            };
            const std::string want = outcome(kavro::test::Database::utf8(), plain);
            const std::string got = outcome(db, packaged);
            EXPECT_EQ(got, want) << packaged;
            ++checked;
        }
    }
    EXPECT_GT(checked, 400);
    EXPECT_EQ(db.error_as("CLERK", "EXECUTE BLOCK AS DECLARE v VARCHAR(40); BEGIN "
                                   "v = KAVRO.version(); END"),
              "");
    ASSERT_EQ(db.run_script(set + "kavro_package_drop.sql"), 0);
    EXPECT_EQ(db.one("SELECT COUNT(*) FROM RDB$PACKAGES WHERE RDB$PACKAGE_NAME = 'KAVRO'"), "0");
}

// ---- migrations -----------------------------------------------------------------------------

const char* const udr_count = "SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE RDB$ENGINE_NAME = 'UDR' "
                              "AND RDB$ENTRYPOINT STARTING WITH 'kavro_udr!'";
const char* const udf_count = "SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE RDB$MODULE_NAME = 'kavro'";

// What a database's own objects answer, and who may call which kavro function.
std::vector<kavro::test::Row> state_of(Database& db) {
    std::vector<kavro::test::Row> all;
    for (const char* q : {
             "SELECT d1, s1 FROM v",
             "SELECT COUNT(*) FROM v2",
             "SELECT y FROM p('  q')",
             "SELECT y FROM p('  q', 1)",
             "SELECT s1 FROM pv",
             "SELECT pf(TIMESTAMP '2004-02-28 10:00:00'), pk.f(TIMESTAMP '2004-02-28 10:00:00') "
             "FROM RDB$DATABASE",
             "SELECT TRIM(RDB$USER) || ':' || RDB$USER_TYPE || ':' || RDB$GRANT_OPTION || ':' || "
             "TRIM(RDB$RELATION_NAME) FROM RDB$USER_PRIVILEGES WHERE RDB$RELATION_NAME IN "
             "('LTRIM', 'ADDDAY', 'KV_LEFT', 'V', 'P') ORDER BY 1",
             "SELECT RDB$DESCRIPTION FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = 'ADDDAY'",
         })
        for (auto& r : db.rows(q))
            all.push_back(std::move(r));
    db.exec("INSERT INTO t VALUES (NULL, '   tr')"); // through the trigger
    for (auto& r : db.rows("SELECT s FROM t WHERE d IS NULL"))
        all.push_back(std::move(r));
    db.exec("DELETE FROM t WHERE d IS NULL");
    db.exec("COMMIT");
    return all;
}

// Views (in their columns and in a condition), a procedure with a default and a NOT NULL
// parameter, a procedure over the view, a trigger, a PSQL function and a package body, all
// calling kavro functions; grants to a user with the grant option, a role and PUBLIC. The
// migration to the UDRs keeps all of it in place, and so does the way back.
TEST(EngineFrontEnds, MigrationToUdrsAndBackKeepsCallersAndGrants) {
    if (front_end() != FrontEnd::udf)
        GTEST_SKIP() << "starts from the UDF declarations, which only the UDF pass's engine runs";
    Database db("UTF8");
    for (const char* ddl : {
             "CREATE TABLE t (d TIMESTAMP, s VARCHAR(20))",
             "CREATE VIEW v AS SELECT addday(d, 1) AS d1, ltrim(s) AS s1 FROM t",
             "CREATE VIEW v2 AS SELECT d FROM t WHERE KV_LEFT(s, 1) = 'x'",
             "CREATE PROCEDURE p (x VARCHAR(20) NOT NULL, n INTEGER = 3) RETURNS (y VARCHAR(20)) "
             "AS DECLARE k INTEGER; BEGIN y = ltrim(x) || KV_LEFT('abc', n); SUSPEND; END",
             "CREATE PROCEDURE pv RETURNS (s1 VARCHAR(20)) AS BEGIN FOR SELECT s1 FROM v INTO s1 "
             "DO SUSPEND; END",
             "CREATE TRIGGER tr FOR t BEFORE INSERT AS BEGIN NEW.s = ltrim(NEW.s); END",
             "CREATE FUNCTION pf (x TIMESTAMP) RETURNS TIMESTAMP DETERMINISTIC AS BEGIN RETURN "
             "addday(x, 2); END",
             "CREATE PACKAGE pk AS BEGIN FUNCTION f(x TIMESTAMP) RETURNS TIMESTAMP; END",
             "CREATE PACKAGE BODY pk AS BEGIN FUNCTION f(x TIMESTAMP) RETURNS TIMESTAMP AS BEGIN "
             "RETURN addday(x, 3); END END",
             "CREATE ROLE r1",
             "COMMIT",
             "GRANT EXECUTE ON FUNCTION ltrim TO USER clerk WITH GRANT OPTION",
             "GRANT EXECUTE ON FUNCTION addday TO ROLE r1",
             "GRANT SELECT ON v TO USER clerk",
             "GRANT EXECUTE ON PROCEDURE p TO USER clerk",
             "COMMIT",
             "INSERT INTO t VALUES (TIMESTAMP '2004-02-28 10:00:00', '  xbc')",
             "COMMIT",
         })
        db.exec(ddl);
    const auto before = state_of(db);
    for (const char* grant : {"CLERK:8:1:LTRIM", "R1:13:0:ADDDAY", "PUBLIC:8:0:KV_LEFT"})
        EXPECT_NE(std::find(before.begin(), before.end(), kavro::test::Row{std::string(grant)}),
                  before.end())
            << grant;
    const auto functions = db.one(udf_count);

    ASSERT_EQ(db.run_script(kavro::test::sql_dir() + "/udr/migrate_to_udr.sql"), 0);
    EXPECT_EQ(db.one(udf_count), "0");
    EXPECT_EQ(db.one(udr_count), functions);
    EXPECT_EQ(state_of(db), before);
    EXPECT_EQ(db.error_as("CLERK", "EXECUTE BLOCK AS DECLARE v VARCHAR(20); BEGIN "
                                   "SELECT y FROM p('  q') INTO v; END"),
              "");

    ASSERT_EQ(db.run_script(kavro::test::sql_dir() + "/udr/migrate_to_udf.sql"), 0);
    EXPECT_EQ(db.one(udr_count), "0");
    EXPECT_EQ(db.one(udf_count), functions);
    EXPECT_EQ(state_of(db), before);
    EXPECT_EQ(db.one("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME STARTING WITH "
                     "'KAVRO$'"),
              "0");
}

// Only what the database declares is turned: a database with one family gets no other function.
TEST(EngineFrontEnds, MigrationTurnsOnlyWhatIsDeclared) {
    if (front_end() != FrontEnd::udf)
        GTEST_SKIP() << "starts from the UDF declarations, which only the UDF pass's engine runs";
    Database db("UTF8", false);
    ASSERT_EQ(db.run_script(kavro::test::sql_dir() + "/families/date_arithmetic.sql"), 0);
    const auto family = db.one(udf_count);
    ASSERT_NE(family, "0");
    ASSERT_EQ(db.run_script(kavro::test::sql_dir() + "/udr/migrate_to_udr.sql"), 0);
    EXPECT_EQ(db.one(udr_count), family);
    EXPECT_EQ(db.eval("addday(TIMESTAMP '2004-02-28 10:30:00', 1)"), "2004-02-29 10:30:00.0000");
    ASSERT_EQ(db.run_script(kavro::test::sql_dir() + "/udr/migrate_to_udf.sql"), 0);
    EXPECT_EQ(db.one(udf_count), family);
    EXPECT_EQ(db.eval("addday(TIMESTAMP '2004-02-28 10:30:00', 1)"), "2004-02-29 10:30:00.0000");
}

// The way there probes the UDR module before it changes anything: in an engine whose UDR folder
// has no libkavro_udr.so it refuses, names the module, and every function stays a callable UDF.
TEST(EngineFrontEnds, MigrationToUdrsRefusesWhereTheUdrModuleIsMissing) {
    if (kavro::test::server_tmp_dir())
        GTEST_SKIP() << "runs the script in another private root of the embedded engine";
    if (front_end() != FrontEnd::udf)
        GTEST_SKIP() << "starts from the UDF declarations, which only the UDF pass's engine runs";
    const char* no_udr_module = std::getenv("KAVRO_UDR_ROOT");
    ASSERT_NE(no_udr_module, nullptr) << "engine tests need KAVRO_UDR_ROOT";
    Database db("UTF8");
    const auto functions = db.one(udf_count);
    std::string said;
    EXPECT_NE(
        db.run_script(kavro::test::sql_dir() + "/udr/migrate_to_udr.sql", no_udr_module, &said), 0);
    EXPECT_TRUE(contains(said, "the module kavro_udr (libkavro_udr.so") &&
                contains(said, "does not answer a call") && contains(said, "Nothing was changed"))
        << said;
    EXPECT_EQ(db.one(udf_count), functions);
    EXPECT_EQ(db.one(udr_count), "0");
    EXPECT_EQ(db.eval("addday(TIMESTAMP '2004-02-28 10:30:00', 1)"), "2004-02-29 10:30:00.0000");
}

// Only SYSDBA, the owner and RDB$ADMIN see every attachment: anyone else would pass the check for
// other attachments without seeing them, and is refused before the script makes anything.
TEST(EngineFrontEnds, MigrationsRefuseUsersWhoCannotSeeEveryAttachment) {
    Database db("UTF8", false);
    ASSERT_EQ(db.run_script(kavro::test::script("kavro.sql")), 0);
    const auto udfs = db.one(udf_count);
    const auto udrs = db.one(udr_count);
    const std::string user = std::getenv("ISC_USER") ? std::getenv("ISC_USER") : "";
    for (const char* name : {"migrate_to_udr.sql", "migrate_to_udf.sql"}) {
        std::string said;
        setenv("ISC_USER", "CLERK", 1);
        const int rc = db.run_script(kavro::test::sql_dir() + "/udr/" + name, "", &said);
        setenv("ISC_USER", user.c_str(), 1);
        EXPECT_NE(rc, 0) << name;
        EXPECT_TRUE(contains(said, "kavro: refused, nothing changed: run it as SYSDBA, the owner "
                                   "or RDB$ADMIN"))
            << name << ": " << said;
        EXPECT_EQ(db.one(udf_count), udfs) << name;
        EXPECT_EQ(db.one(udr_count), udrs) << name;
    }
}

// What cannot be set aside for the way back: a table's computed column, a check constraint, an
// expression index, a domain, and a view that calls a function outside its columns while another
// view uses it. The script refuses before it changes anything and names each one with the column
// or table and the function it calls; in an engine that cannot load kavro.so it refuses first
// for that, and names the module.
TEST(EngineFrontEnds, MigrationBackRefusesWhatItCannotKeep) {
    Database db("UTF8", false);
    ASSERT_EQ(db.run_script(kavro::test::sql_dir() + "/udr/kavro.sql"), 0);
    for (const char* ddl : {
             "CREATE TABLE c (s VARCHAR(20), k COMPUTED BY (KV_LEFT(s, 2)))",
             "CREATE TABLE cc (s VARCHAR(20), CONSTRAINT short CHECK (stringlength(s) < 10))",
             "CREATE TABLE ix (s VARCHAR(20))",
             "CREATE INDEX ix_soundex ON ix COMPUTED BY (soundex(s))",
             "CREATE DOMAIN d_words AS VARCHAR(20) CHECK (wordcount(VALUE) < 3)",
             "CREATE VIEW w AS SELECT s FROM ix WHERE rot13(s) = 'nop'",
             "CREATE VIEW w2 AS SELECT s FROM w",
             "COMMIT",
         })
        db.exec(ddl);
    const auto functions = db.one(udr_count);
    std::string said;
    EXPECT_NE(db.run_script(kavro::test::sql_dir() + "/udr/migrate_to_udf.sql", "", &said), 0);
    EXPECT_EQ(db.one(udr_count), functions);
    EXPECT_EQ(db.one(udf_count), "0");
    EXPECT_EQ(db.one("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'W'"), "1");
    EXPECT_TRUE(contains(said, "Nothing was changed")) << said;
    if (front_end() == FrontEnd::udr) {
        EXPECT_TRUE(contains(said, "the module kavro (kavro.so") &&
                    contains(said, "does not answer a call"))
            << said;
        return;
    }
    for (const char* named : {
             "the column K of the table C (computed by KV_LEFT)",
             "the check constraint SHORT of the table CC (calls STRINGLENGTH)",
             "the index IX_SOUNDEX of the table IX (its expression calls SOUNDEX)",
             "the domain D_WORDS (its check calls WORDCOUNT)",
             "the view W (calls ROT13 outside its column list",
         })
        EXPECT_TRUE(contains(said, named)) << named << " in:\n" << said;
}

} // namespace
