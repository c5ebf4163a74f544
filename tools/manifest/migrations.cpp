#include "migrations.hpp"
#include "engines.hpp"
#include "sql_template.hpp"
#include "text.hpp"
#include "udr_sql.hpp"

namespace manifest::udr {
namespace {

using text::sql_quote;
using text::upper;

// A text as an SQL string literal inside another one (EXECUTE STATEMENT '...').
std::string nested(const std::string& sql) {
    return sql_quote(sql);
}

// The DDL of a statement made by create(), without its terminator.
std::string bare(std::string ddl) {
    while (!ddl.empty() && (ddl.back() == ';' || ddl.back() == '\n'))
        ddl.pop_back();
    return ddl;
}

// A function under a former name: the UDF of that name becomes the UDR in place, and where the
// database lacks the new name, it is declared beside it with the same EXECUTE grants, so that
// callers can move to it before the engine is upgraded to one that no longer parses the old.
std::string former_to_udr(const Function& f, const FormerName& old) {
    const std::string was = sql_quote(upper(old.name));
    const std::string grantee =
        "IIF(t = 8 AND u = 'PUBLIC', 'PUBLIC', DECODE(t, 13, 'ROLE ', 5, 'PROCEDURE ', 2, "
        "'TRIGGER ', 15, 'FUNCTION ', 18, 'PACKAGE ', 1, 'VIEW ', 'USER ') || '\"' || "
        "REPLACE(TRIM(u), '\"', '\"\"') || '\"')";
    return "EXECUTE BLOCK AS\n"
           "    DECLARE u VARCHAR(63) CHARACTER SET UTF8;\n"
           "    DECLARE t SMALLINT;\n"
           "    DECLARE g SMALLINT;\n"
           "BEGIN\n"
           "    IF (EXISTS (SELECT 1 FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = " +
           was +
           "\n        AND RDB$PACKAGE_NAME IS NULL AND RDB$MODULE_NAME = 'kavro')) THEN\n"
           "    BEGIN\n"
           "        EXECUTE STATEMENT " +
           nested(bare(create(renamed(f, engines::quoted(old.name)), "CREATE OR ALTER", profiles().front()))) +
           ";\n"
           "        IF (NOT EXISTS (SELECT 1 FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = " +
           sql_quote(upper(f.name)) +
           "\n            AND RDB$PACKAGE_NAME IS NULL)) THEN\n"
           "        BEGIN\n"
           "            EXECUTE STATEMENT " +
           nested(bare(create(f, "CREATE", profiles().front()))) +
           ";\n"
           "            EXECUTE STATEMENT " +
           nested("COMMENT ON FUNCTION " + f.name + " IS " + sql_quote(f.does)) +
           ";\n"
           "            FOR SELECT RDB$USER, RDB$USER_TYPE, RDB$GRANT_OPTION FROM "
           "RDB$USER_PRIVILEGES\n"
           "                WHERE RDB$RELATION_NAME = " +
           was +
           " AND RDB$OBJECT_TYPE = 15 AND RDB$PRIVILEGE = 'X'\n"
           "                INTO u, t, g DO\n"
           "                EXECUTE STATEMENT 'GRANT EXECUTE ON FUNCTION " +
           f.name + " TO ' ||\n                    " + grantee +
           " ||\n                    IIF(g = 1, ' WITH GRANT OPTION', '');\n"
           "        END\n"
           "    END\n"
           "END^\n";
}

} // namespace

std::string to_udr_script(const std::vector<Family>& fams, const std::filesystem::path& templates) {
    std::string functions;
    for (const auto& fam : fams) {
        functions += "\n-- ==== " + fam.name + "\n\n";
        for (const auto& f : fam.functions) {
            std::string ddl = create(f, "CREATE OR ALTER", profiles().front());
            ddl.pop_back(); // the newline
            ddl.pop_back(); // the semicolon
            functions +=
                "EXECUTE BLOCK AS BEGIN\n"
                "    IF (EXISTS (SELECT 1 FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = " +
                sql_quote(upper(f.name)) +
                "\n        AND RDB$PACKAGE_NAME IS NULL AND RDB$MODULE_NAME = 'kavro')) THEN\n"
                "        EXECUTE STATEMENT " +
                nested(ddl) + ";\nEND^\n";
            for (const auto& old : f.formerly)
                functions += former_to_udr(f, old);
        }
    }
    return fill_template(templates, "migrate_to_udr.sql", {{"functions", functions}});
}

// The work list KAVRO$MIGRATION, by phase: 0 the manifest's functions; 2 those to declare again;
// 1 stand-ins to make now; 3 sources to restore afterwards; 4 grants to give again.
std::string to_udf_script(const std::vector<Family>& fams,
                          const std::function<std::string(const Function&)>& udf_declaration,
                          const std::filesystem::path& templates) {
    // Every name the library declares, former names included (quoted in the DDL, which must
    // parse on engines that took them for keywords), by the name the catalogue knows.
    std::vector<std::pair<std::string, Function>> named;
    for (const auto& fam : fams)
        for (const auto& f : fam.functions) {
            named.emplace_back(upper(f.name), f);
            for (const auto& old : f.formerly)
                named.emplace_back(upper(old.name), renamed(f, engines::quoted(old.name)));
        }
    std::string functions;
    for (const auto& [name, f] : named)
        functions +=
            "INSERT INTO KAVRO$MIGRATION (NAME, PHASE) VALUES (" + sql_quote(name) + ", 0);\n";
    std::string declarations;
    for (const auto& [name, f] : named) {
        const std::string decl = udf_declaration(f);
        const auto comment = decl.find("\nCOMMENT ON");
        std::string declare = decl.substr(0, comment);
        std::string describe = comment == std::string::npos ? "" : decl.substr(comment + 1);
        while (!declare.empty() && (declare.back() == ';' || declare.back() == '\n'))
            declare.pop_back();
        while (!describe.empty() && (describe.back() == ';' || describe.back() == '\n'))
            describe.pop_back();
        declarations +=
            "EXECUTE BLOCK AS BEGIN\n"
            "    IF (EXISTS (SELECT 1 FROM KAVRO$MIGRATION WHERE PHASE = 2 AND NAME = " +
            sql_quote(name) + ")) THEN\n    BEGIN\n        EXECUTE STATEMENT " + nested(declare) +
            ";\n";
        if (!describe.empty())
            declarations += "        EXECUTE STATEMENT " + nested(describe) + ";\n";
        declarations += "    END\nEND^\n";
    }
    return fill_template(templates, "migrate_to_udf.sql",
                         {{"guard", engines::udf_guard()},
                          {"functions", functions},
                          {"declarations", declarations}});
}

} // namespace manifest::udr
