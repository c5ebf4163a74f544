// sql/udr/kavro_package.sql: the library as one package of UDRs.
#include "engines.hpp"
#include "udr_sql.hpp"

namespace manifest::udr {
namespace {

// A function's members of the package: itself, and under each former name, quoted. Inside the
// package a name shadows no built-in, and quoted it parses on every engine, so the package is
// the same everywhere and KAVRO.QUARTER(...) keeps answering wherever the engine parses it.
std::vector<Function> members(const Function& f) {
    std::vector<Function> out{f};
    for (const auto& old : f.formerly)
        out.push_back(renamed(f, engines::quoted(old.name)));
    return out;
}

} // namespace

std::string package_script(const std::vector<Family>& fams, const Profile& p) {
    std::string s =
        R"(-- kavro: declares every function of the library as one package, KAVRO, of UDRs: called as
-- KAVRO.ADDDAY(...), granted once (GRANT EXECUTE ON PACKAGE KAVRO), and beside any function of
-- the same name outside it. The former names of renamed functions (QUARTER, LTRIM, RTRIM) are
-- members too, declared quoted so that the package is the same on every engine; call them by
-- their new names (KAVRO.KV_QUARTER) on engines that took the old ones for keywords. Generated from manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i )" +
        folder(p) +
        R"(/kavro_package.sql <database>
--
)" + rules(p) +
        R"(-- * blob_load is not in the package: see extra/blob_load.sql.

SET AUTODDL OFF;
SET TERM ^ ;

CREATE PACKAGE KAVRO
AS
BEGIN
)";
    each(fams, false, [&](const Family&, const Function& f) {
        for (const auto& g : members(f)) {
            const Lengths l = lengths_of(g, p);
            const std::string lead = "  FUNCTION " + g.name + " ";
            s += lead + header(g, l, "  ", lead.size()) +
                 (g.deterministic ? " DETERMINISTIC" : "") + ";\n";
        }
    });
    s += "END^\n\nCREATE PACKAGE BODY KAVRO\nAS\nBEGIN\n";
    each(fams, false, [&](const Family&, const Function& f) {
        for (const auto& g : members(f)) {
            const Lengths l = lengths_of(g, p);
            const std::string lead = "  FUNCTION " + g.name + " ";
            s += lead + header(g, l, "  ", lead.size()) +
                 (g.deterministic ? " DETERMINISTIC" : "") + "\n      " + external_name(g) + ";\n";
        }
    });
    s +=
        "END^\n\nSET TERM ; ^\n\nCOMMIT;\n\nGRANT EXECUTE ON PACKAGE KAVRO TO PUBLIC;\n\nCOMMIT;\n";
    return s;
}

std::string package_drop_script(const Profile& p) {
    return "-- kavro: drops the package that " + folder(p) +
           "/kavro_package.sql declares.\n\n"
           "DROP PACKAGE BODY KAVRO;\nDROP PACKAGE KAVRO;\n\nCOMMIT;\n";
}

} // namespace manifest::udr
