// The UDR declaration scripts under sql/udr/: the whole library, its drop script and the opt-in
// functions; with the package and the migrations, every script of the UDR front end.
#include "engines.hpp"
#include "migrations.hpp"
#include "text.hpp"
#include "udr_sql.hpp"

#include <algorithm>

namespace manifest::udr {
namespace {

using text::lines;
using text::sql_quote;

std::string rights(const std::vector<Family>& fams, bool opt_in) {
    std::string s;
    each(fams, opt_in, [&](const Family&, const Function& f) {
        s += "GRANT EXECUTE ON FUNCTION " + f.name + " TO PUBLIC;\n";
    });
    each(fams, opt_in, [&](const Family&, const Function& f) { s += engines::former_rights(f); });
    return s;
}

// A function's UDR declaration with its description.
std::string declared(const Function& f, const Profile& p) {
    return create(f, "CREATE", p) + "COMMENT ON FUNCTION " + f.name + " IS " + sql_quote(f.does) +
           ";\n";
}

// Its former names, declared only where the engine still parses them.
std::string former_declarations(const Function& f, const Profile& p) {
    std::string s;
    for (const auto& old : f.formerly)
        s += engines::former_comment(f, old) +
             engines::standalone(engines::execute_if(
                 engines::parses(old), engines::statements(declared(renamed(f, old.name), p))));
    return s;
}

std::string declare_script(const std::vector<Family>& fams, const Profile& p) {
    const bool full = p.most_bytes == 0;
    std::string s =
        R"(-- kavro: declares every function of the library in the current database, as UDRs: the
-- functions of the UDR module libkavro_udr.so in the engine's plugins/udr folder, which needs
-- no UdfAccess. Generated from manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i )" +
        folder(p) +
        R"(/kavro.sql <database>
--
)" + rules(p) +
        R"(-- * Rights: every function is granted to PUBLIC at the end, as in )" +
        (full ? "../kavro.sql" : "../../kavro.sql") + R"(.
--
-- The file reader blob_load is not declared here: see extra/blob_load.sql.

SET AUTODDL OFF;
)";
    for (const auto& fam : fams) {
        s += "\n-- ==== " + fam.name + "\n\n";
        for (const auto& f : fam.functions)
            if (!f.opt_in)
                s += declared(f, p) + former_declarations(f, p);
    }
    s += "\nCOMMIT;\n\n-- ==== rights\n\n" + rights(fams, false) + "\nCOMMIT;\n";
    return s;
}

std::string drop_script(const std::vector<Family>& fams, const Profile& p) {
    std::string s = "-- kavro: drops every function that " + folder(p) +
                    "/kavro.sql declares.\n\n"
                    "SET AUTODDL OFF;\n\n";
    each(fams, false,
         [&](const Family&, const Function& f) { s += "DROP FUNCTION " + f.name + ";\n"; });
    // A former name goes where it is declared, on any engine (quoted, since newer engines no
    // longer parse it: a database may have been restored there with it).
    each(fams, false, [&](const Family&, const Function& f) {
        for (const auto& old : f.formerly)
            s += engines::standalone(engines::execute_if(
                "EXISTS (SELECT 1 FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = " +
                    sql_quote(text::upper(old.name)) +
                    " AND RDB$PACKAGE_NAME IS NULL AND RDB$ENGINE_NAME = 'UDR' AND "
                    "RDB$ENTRYPOINT STARTING WITH 'kavro_udr!')",
                {"DROP FUNCTION " + engines::quoted(old.name)}));
    });
    return s + "\nCOMMIT;\n";
}

// One family's script: its functions as in kavro.sql, then granted.
std::string family_script(const Family& fam, const Profile& p) {
    std::string s = "-- kavro: declares the family " + fam.name +
                    " as UDRs of libkavro_udr.so in the current database,\n"
                    "-- and grants its functions to PUBLIC. The declarations are those of " +
                    folder(p) +
                    "/kavro.sql, whose rules\n"
                    "-- hold for them; the family's own notes are in families/" +
                    fam.name +
                    ".sql. Generated from\n"
                    "-- manifest/ (cmake --build <build> --target manifest).\n"
                    "--\n"
                    "--   isql-fb -i " +
                    folder(p) + "/families/" + fam.name + ".sql <database>\n\nSET AUTODDL OFF;\n\n";
    for (const auto& f : fam.functions)
        if (!f.opt_in)
            s += declared(f, p) + former_declarations(f, p);
    return s + family_rights(fam);
}

std::string opt_in_script(const Function& f, const Profile& p) {
    return lines(f.lead) +
           "--\n-- Through the UDR module: the same function, with the same rights to choose.\n\n" +
           declared(f, p) + former_declarations(f, p) + "\nCOMMIT;\n";
}

} // namespace

std::map<std::string, std::string>
scripts(const std::vector<Family>& fams,
        const std::function<std::string(const Function&)>& udf_declaration,
        const std::filesystem::path& templates) {
    std::map<std::string, std::string> out;
    for (const Profile& p : profiles()) {
        out[p.dir + "/kavro.sql"] = declare_script(fams, p);
        out[p.dir + "/kavro_drop.sql"] = drop_script(fams, p);
        out[p.dir + "/kavro_package.sql"] = package_script(fams, p);
        out[p.dir + "/kavro_package_drop.sql"] = package_drop_script(p);
        each(fams, true, [&](const Family&, const Function& f) {
            out[p.dir + "/extra/" + f.name + ".sql"] = opt_in_script(f, p);
        });
        for (const auto& fam : fams)
            if (std::any_of(fam.functions.begin(), fam.functions.end(),
                            [](const Function& f) { return !f.opt_in; }))
                out[p.dir + "/families/" + fam.name + ".sql"] = family_script(fam, p);
    }
    // A database moves between the front ends with the full set, which keeps every limit its
    // callers have; the shorter sets are declared afresh.
    out["sql/udr/migrate_to_udr.sql"] = to_udr_script(fams, templates);
    out["sql/udr/migrate_to_udf.sql"] = to_udf_script(fams, udf_declaration, templates);
    return out;
}

} // namespace manifest::udr
