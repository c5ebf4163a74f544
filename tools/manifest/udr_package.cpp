// sql/udr/kavro_package.sql: the library as one package of UDRs.
#include "udr_sql.hpp"

namespace manifest::udr {

std::string package_script(const std::vector<Family>& fams, const Profile& p) {
    std::string s =
        R"(-- kavro: declares every function of the library as one package, KAVRO, of UDRs: called as
-- KAVRO.ADDDAY(...), granted once (GRANT EXECUTE ON PACKAGE KAVRO), and beside any function of
-- the same name outside it. Generated from manifest/ (cmake --build <build> --target manifest).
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
        const Lengths l = lengths_of(f, p);
        const std::string lead = "  FUNCTION " + f.name + " ";
        s += lead + header(f, l, "  ", lead.size()) + (f.deterministic ? " DETERMINISTIC" : "") +
             ";\n";
    });
    s += "END^\n\nCREATE PACKAGE BODY KAVRO\nAS\nBEGIN\n";
    each(fams, false, [&](const Family&, const Function& f) {
        const Lengths l = lengths_of(f, p);
        const std::string lead = "  FUNCTION " + f.name + " ";
        s += lead + header(f, l, "  ", lead.size()) + (f.deterministic ? " DETERMINISTIC" : "") +
             "\n      " + external_name(f) + ";\n";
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
