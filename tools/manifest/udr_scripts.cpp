// The UDR declaration scripts under sql/udr/: the whole library, its drop script and the opt-in
// functions; with the package and the migrations, every script of the UDR front end.
#include "migrations.hpp"
#include "text.hpp"
#include "udr_sql.hpp"

#include <algorithm>

namespace manifest::udr {
namespace {

using text::lines;
using text::sql_quote;

// Called with false, the opt-in functions are left out, so a script that doesn't declare them
// grants nothing on them either.
std::string rights(const std::vector<Family>& fams, bool opt_in) {
    std::string s;
    each(fams, opt_in, [&](const Family&, const Function& f) {
        s += "GRANT EXECUTE ON FUNCTION " + f.name + " TO PUBLIC;\n";
    });
    return s;
}

// Walks the families itself instead of going through each(), because every family gets a heading.
// Its own opt_in test must therefore agree with the one behind rights(fams, false): a GRANT on a
// function this script skipped would fail when the script runs.
std::string declare_script(const std::vector<Family>& fams) {
    std::string s =
        R"(-- kavro: declares every function of the library in the current database, as UDRs: the
-- functions of the UDR module libkavro_udr.so in the engine's plugins/udr folder, which needs
-- no UdfAccess. Generated from manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/kavro.sql <database>
--
)" + std::string(rules) +
        R"(-- * Rights: every function is granted to PUBLIC at the end, as in ../kavro.sql.
--
-- The file reader blob_load is not declared here: see extra/blob_load.sql.

SET AUTODDL OFF;
)";
    // The heading is written before the functions are filtered, so a family whose functions are
    // all opt-in still leaves its heading, with nothing below it.
    for (const auto& fam : fams) {
        s += "\n-- ==== " + fam.name + "\n\n";
        for (const auto& f : fam.functions)
            if (!f.opt_in)
                s += create(f, "CREATE") + "COMMENT ON FUNCTION " + f.name + " IS " +
                     sql_quote(f.does) + ";\n";
    }
    // The script sets AUTODDL OFF, so isql commits nothing by itself: the first COMMIT makes the
    // declarations permanent before the grants name them, the second one keeps the grants.
    s += "\nCOMMIT;\n\n-- ==== rights\n\n" + rights(fams, false) + "\nCOMMIT;\n";
    return s;
}

std::string drop_script(const std::vector<Family>& fams) {
    std::string s = "-- kavro: drops every function that udr/kavro.sql declares.\n\n"
                    "SET AUTODDL OFF;\n\n";
    each(fams, false,
         [&](const Family&, const Function& f) { s += "DROP FUNCTION " + f.name + ";\n"; });
    return s + "\nCOMMIT;\n";
}

// One family's script: its functions as in kavro.sql, then granted.
std::string family_script(const Family& fam) {
    std::string s =
        "-- kavro: declares the family " + fam.name +
        " as UDRs of libkavro_udr.so in the current database,\n"
        "-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, "
        "whose rules\n"
        "-- hold for them; the family's own notes are in families/" +
        fam.name +
        ".sql. Generated from\n"
        "-- manifest/ (cmake --build <build> --target manifest).\n"
        "--\n"
        "--   isql-fb -i udr/families/" +
        fam.name + ".sql <database>\n\nSET AUTODDL OFF;\n\n";
    for (const auto& f : fam.functions)
        if (!f.opt_in)
            s += create(f, "CREATE") + "COMMENT ON FUNCTION " + f.name + " IS " +
                 sql_quote(f.does) + ";\n";
    return s + family_rights(fam);
}

// Adds no GRANT of its own, unlike the scripts for the whole library and for a family: who may
// call an opt-in function is decided by whoever declares it.
std::string opt_in_script(const Function& f) {
    return lines(f.lead) +
           "--\n-- Through the UDR module: the same function, with the same rights to choose.\n\n" +
           create(f, "CREATE") + "COMMENT ON FUNCTION " + f.name + " IS " + sql_quote(f.does) +
           ";\n\nCOMMIT;\n";
}

} // namespace

std::map<std::string, std::string>
scripts(const std::vector<Family>& fams,
        const std::function<std::string(const Function&)>& udf_declaration,
        const std::filesystem::path& templates) {
    std::map<std::string, std::string> out;
    out["sql/udr/kavro.sql"] = declare_script(fams);
    out["sql/udr/kavro_drop.sql"] = drop_script(fams);
    out["sql/udr/kavro_package.sql"] = package_script(fams);
    out["sql/udr/kavro_package_drop.sql"] = package_drop_script();
    out["sql/udr/migrate_to_udr.sql"] = to_udr_script(fams, templates);
    out["sql/udr/migrate_to_udf.sql"] = to_udf_script(fams, udf_declaration, templates);
    // A family with no functions, or with opt-in ones only, gets no file, as its script would
    // declare nothing.
    for (const auto& fam : fams)
        if (std::any_of(fam.functions.begin(), fam.functions.end(),
                        [](const Function& f) { return !f.opt_in; }))
            out["sql/udr/families/" + fam.name + ".sql"] = family_script(fam);
    // Opt-in functions get one file each, keyed by function name, so that each is declared by a
    // deliberate run of its own script. Two of the same name would share a key, and the later
    // would replace the earlier.
    each(fams, true, [&](const Family&, const Function& f) {
        out["sql/udr/extra/" + f.name + ".sql"] = opt_in_script(f);
    });
    return out;
}

} // namespace manifest::udr
