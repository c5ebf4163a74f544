#include "migrations.hpp"
#include "engines.hpp"
#include "sql_template.hpp"
#include "text.hpp"
#include "udr_sql.hpp"

#include <stdexcept>

namespace manifest::udr {
namespace {

using text::sql_quote;
using text::upper;

// The declaration without the statement's end: its semicolon and the newlines around it.
std::string without_end(std::string ddl) {
    while (!ddl.empty() && (ddl.back() == ';' || ddl.back() == '\n'))
        ddl.pop_back();
    return ddl;
}

const Function& version_of(const std::vector<Family>& fams) {
    for (const auto& fam : fams)
        for (const auto& f : fam.functions)
            if (f.name == "version")
                return f;
    throw std::runtime_error("the manifest has no function version, which the migrations probe");
}

// The declaration of `version` under the probe's name, KAVRO$PROBE.
std::string probe_declaration(std::string ddl) {
    const std::string from = "FUNCTION version";
    const auto at = ddl.find(from);
    if (at == std::string::npos)
        throw std::runtime_error("the declaration of version does not name it: " + ddl);
    return without_end(ddl.replace(at, from.size(), "FUNCTION KAVRO$PROBE"));
}

// The checks that both scripts begin with (templates/migration_guard.sql), for the module the
// functions will be loaded from, and the end they share.
std::string checks(const std::filesystem::path& templates, const std::string& probe_ddl,
                   const std::string& module) {
    return fill_template(templates, "migration_guard.sql",
                         {{"probe", "    probe_ddl = " + sql_quote(probe_ddl) + ";\n" +
                                        "    module = " + sql_quote(module) + ";\n"}});
}

std::string end(const std::filesystem::path& templates) {
    return fill_template(templates, "migration_end.sql", {});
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
           "    EXECUTE PROCEDURE KAVRO$CHECKED;\n"
           "    IF (EXISTS (SELECT 1 FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = " +
           was +
           "\n        AND RDB$PACKAGE_NAME IS NULL AND RDB$MODULE_NAME = 'kavro')) THEN\n"
           "    BEGIN\n"
           "        EXECUTE STATEMENT " +
           sql_quote(without_end(create(renamed(f, engines::quoted(old.name)), "CREATE OR ALTER",
                                        profiles().front()))) +
           ";\n"
           "        IF (NOT EXISTS (SELECT 1 FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = " +
           sql_quote(upper(f.name)) +
           "\n            AND RDB$PACKAGE_NAME IS NULL)) THEN\n"
           "        BEGIN\n"
           "            EXECUTE STATEMENT " +
           sql_quote(without_end(create(f, "CREATE", profiles().front()))) +
           ";\n"
           "            EXECUTE STATEMENT " +
           sql_quote("COMMENT ON FUNCTION " + f.name + " IS " + sql_quote(f.does)) +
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
            functions += "EXECUTE PROCEDURE KAVRO$TURN(" + sql_quote(upper(f.name)) + ", " +
                         sql_quote(without_end(create(f, "CREATE OR ALTER", profiles().front()))) +
                         ")^\n";
            for (const auto& old : f.formerly)
                functions += former_to_udr(f, old);
        }
    }
    const std::string probe =
        probe_declaration(create(version_of(fams), "CREATE", profiles().front()));
    return fill_template(
        templates, "migrate_to_udr.sql",
        {{"checks", checks(templates, probe,
                           "kavro_udr (libkavro_udr.so, which the UDR engine loads from its "
                           "plugins/udr folder)")},
         {"functions", functions},
         {"end", end(templates)}});
}

std::string to_udf_script(const std::vector<Family>& fams,
                          const std::function<std::string(const Function&)>& udf_declaration,
                          const std::filesystem::path& templates) {
    // The declaration alone; the function's comment is the one the database has.
    const auto declaration = [&](const Function& f) {
        const std::string decl = udf_declaration(f);
        return without_end(decl.substr(0, decl.find("\nCOMMENT ON")));
    };
    // Every name the library declares, former names included, as the catalogue knows them.
    std::vector<std::string> named;
    for (const auto& fam : fams)
        for (const auto& f : fam.functions) {
            named.push_back(upper(f.name));
            for (const auto& old : f.formerly)
                named.push_back(upper(old.name));
        }
    // The manifest's names as one list, ",A,B,...,", written over lines of about 100 columns.
    std::string names = "    names = ',";
    std::size_t line = names.size();
    for (const auto& name : named) {
        const std::string item = name + ",";
        if (line + item.size() > 96) {
            names += "' ||\n        '";
            line = 9;
        }
        names += item;
        line += item.size();
    }
    names += "';\n";
    std::string functions;
    for (const auto& fam : fams) {
        functions += "\n-- ==== " + fam.name + "\n\n";
        for (const auto& f : fam.functions) {
            functions += "EXECUTE PROCEDURE KAVRO$TURN_BACK(" + sql_quote(upper(f.name)) + ", " +
                         sql_quote(declaration(f)) + ")^\n";
            // A former name is declared quoted: it must parse on engines that took it for a
            // keyword.
            for (const auto& old : f.formerly)
                functions += "EXECUTE PROCEDURE KAVRO$TURN_BACK(" + sql_quote(upper(old.name)) +
                             ", " + sql_quote(declaration(renamed(f, engines::quoted(old.name)))) +
                             ")^\n";
        }
    }
    const std::string probe = probe_declaration(declaration(version_of(fams)));
    return fill_template(
        templates, "migrate_to_udf.sql",
        {{"guard", engines::udf_guard()},
         {"checks", checks(templates, probe,
                           "kavro (kavro.so, which the engine loads only from a folder that "
                           "UdfAccess in firebird.conf allows)")},
         {"names", names},
         {"functions", functions},
         {"end", end(templates)}});
}

} // namespace manifest::udr
