// The UTF-8 set's scripts and reference (see utf8.hpp).
#include "utf8.hpp"

#include "text.hpp"
#include "udr.hpp"
#include "udr_sql.hpp"

#include <set>
#include <stdexcept>

namespace manifest::utf8 {

using text::sql_quote;

// Collects all names of the Windows-1252 set before looking at the UTF-8 one, so the order of the
// families doesn't matter. It throws at the first function that breaks a rule, with its place in
// the manifest.
void check(const std::vector<Family>& w1252, const std::vector<Family>& utf8) {
    std::set<std::string> names;
    for (const auto& fam : w1252)
        for (const auto& f : fam.functions)
            names.insert(f.name);
    for (const auto& fam : utf8)
        for (const auto& f : fam.functions) {
            // package() writes the twin as the member's name without testing it, so an empty or
            // misspelt twin has to be stopped here.
            if (f.twin.empty() || !names.count(f.twin))
                throw std::runtime_error(f.where + ": " + f.name +
                                         ": twin names no function of the Windows-1252 set");
            // Both sets can be declared side by side in one database, where a second function of
            // the same name could not be created.
            if (names.count(f.name))
                throw std::runtime_error(f.where + ": " + f.name +
                                         ": a name of the Windows-1252 set");
        }
}

namespace {

// A script of a set, as the scripts name each other: udr/kavro_utf8.sql, udr/short/...
std::string script(const udr::Profile& p, const std::string& name) {
    return udr::folder(p) + "/" + name;
}

// Shared by the UDF script and by the UDR and package scripts of every set, so a rule added here
// must hold for all of them. The 8,191 comes from the longest VARCHAR: 8,191 x 4 = 32,764 bytes
// fits into 32,765, and one character more would need 32,768.
const char* const head_rules =
    R"(-- * The UTF-8 set: the character functions for databases whose texts are UTF8, beside the
--   Windows-1252 set of ../kavro.sql, which stays as it is. Texts are CHARACTER SET UTF8 both
--   ways; lengths and positions count characters (code points), and no result ever ends inside
--   a character. docs/utf8.md gives the rules.
-- * Names: each function is its Windows-1252 twin's, with the prefix U8_ instead of KV_
--   (U8_LEFT, U8_PADLEFT); no name shadows a built-in of the engine. The package KAVRO_UTF8
--   (udr/kavro_utf8_package.sql) holds the set under the twins' own names.
-- * Lengths: a UTF8 character costs four bytes in every message, so the longest text is 8,191
--   characters (32,764 bytes).
-- * Rights: every function is granted to PUBLIC at the end.
)";

// Has no opt-in test, unlike rights() for the Windows-1252 set. The scripts here declare every
// function of the set without one too, so declarations and grants cover the same list.
std::string grants(const std::vector<Family>& utf8) {
    std::string s;
    for (const auto& fam : utf8)
        for (const auto& f : fam.functions)
            s += "GRANT EXECUTE ON FUNCTION " + f.name + " TO PUBLIC;\n";
    return s;
}

// The verb is the whole statement up to the name, since a UDF is dropped with DROP EXTERNAL
// FUNCTION and a UDR with DROP FUNCTION. `what` only fills the comment at the top.
std::string drops(const std::vector<Family>& utf8, const std::string& what, const char* verb) {
    std::string s =
        "-- kavro: drops every function that " + what + " declares.\n\nSET AUTODDL OFF;\n\n";
    for (const auto& fam : utf8)
        for (const auto& f : fam.functions)
            s += std::string(verb) + " " + f.name + ";\n";
    return s + "\nCOMMIT;\n";
}

std::string package(const std::vector<Family>& utf8, const udr::Profile& p) {
    std::string s =
        R"(-- kavro: declares the UTF-8 set as one package, KAVRO_UTF8, of UDRs: its functions under
-- the names they have in the package KAVRO (KAVRO_UTF8.KV_LEFT, KAVRO_UTF8.PADLEFT), so that
-- a query written for KAVRO reads UTF8 texts by its package's name alone. Granted once
-- (GRANT EXECUTE ON PACKAGE KAVRO_UTF8). Generated from manifest/utf8/.
--
--   isql-fb -i )" +
        script(p, "kavro_utf8_package.sql") + R"( <database>
--
)" + std::string(head_rules) +
        R"(
SET AUTODDL OFF;
SET TERM ^ ;

CREATE PACKAGE KAVRO_UTF8
AS
BEGIN
)";
    // Runs once for the package header and once for its body. The engine wants each function in
    // the body to match its declaration in the header, and writing both from the same code keeps
    // arguments, lengths and DETERMINISTIC equal; the body only adds the entry point.
    const auto each = [&](bool body) {
        for (const auto& fam : utf8)
            for (const auto& f : fam.functions) {
                const udr::Lengths l = udr::lengths_of(f, p);
                // The member takes the twin's name, while external_name() below still uses this
                // function's own entry point. A call through KAVRO_UTF8 therefore looks like one
                // through KAVRO but runs the UTF-8 code.
                const std::string lead = "  FUNCTION " + f.twin + " ";
                s += lead + udr::header(f, l, "  ", lead.size()) +
                     (f.deterministic ? " DETERMINISTIC" : "");
                s += body ? "\n      " + udr::external_name(f) + ";\n" : ";\n";
            }
    };
    each(false);
    // Members end in semicolons, so the terminator is ^ from SET TERM until the body is closed;
    // otherwise isql would cut the package off at its first member.
    s += "END^\n\nCREATE PACKAGE BODY KAVRO_UTF8\nAS\nBEGIN\n";
    each(true);
    s += "END^\n\nSET TERM ; ^\n\nCOMMIT;\n\nGRANT EXECUTE ON PACKAGE KAVRO_UTF8 TO "
         "PUBLIC;\n\nCOMMIT;\n";
    return s;
}

} // namespace

// Writes the UDF scripts once, as the sets of declared lengths concern UDRs only, then four UDR
// scripts for each set: declare, drop, package and package drop. The keys are paths below the
// source dir.
std::map<std::string, std::string>
scripts(const std::vector<Family>& utf8,
        const std::function<std::string(const Function&)>& udf_declaration) {
    std::map<std::string, std::string> out;
    std::string udf =
        R"(-- kavro: declares the UTF-8 set of the character functions in the current database, as
-- UDFs of the module kavro. Generated from manifest/utf8/ (cmake --build <build> --target
-- manifest).
--
--   isql-fb -i utf8/kavro_utf8.sql <database>
--
)" + std::string(head_rules) +
        R"(-- * Text that is not valid UTF-8 reaching a function (from a cast) fails the call: through
--   the UDR module with an error naming the function, here with the engine's own refusal of
--   the function's result ("Bad written UDF detected" or "Malformed string"), since a UDF has
--   no way to raise an error of its own.

SET AUTODDL OFF;
)";
    // Stops in the middle of the isql line, because the path that follows differs by set; the loop
    // below copies this text and completes it. The variable doesn't get in the way of
    // udr::profiles(), since a name before :: is looked up among namespaces and types only.
    std::string udr =
        R"(-- kavro: declares the UTF-8 set of the character functions in the current database, as
-- UDRs of the module libkavro_udr.so. Generated from manifest/utf8/ (cmake --build <build>
-- --target manifest).
--
--   isql-fb -i )";
    for (const auto& fam : utf8) {
        udf += "\n-- ==== " + fam.name + "\n\n";
        for (const auto& f : fam.functions)
            udf += text::lines(f.lead) + udf_declaration(f);
    }
    // The declarations are committed before the grants that name them, because AUTODDL is off and
    // isql commits nothing unasked.
    udf += "\nCOMMIT;\n\n-- ==== rights\n\n" + grants(utf8) + "\nCOMMIT;\n";
    out["sql/utf8/kavro_utf8.sql"] = udf;
    out["sql/utf8/kavro_utf8_drop.sql"] =
        drops(utf8, "utf8/kavro_utf8.sql", "DROP EXTERNAL FUNCTION");
    // The UDR scripts of every set of declared lengths, beside that set's own scripts.
    for (const auto& p : udr::profiles()) {
        std::string s =
            udr + script(p, "kavro_utf8.sql") + R"( <database>
--
)" + std::string(head_rules) +
            R"(-- * Text that is not valid UTF-8 reaching a function (from a cast) fails the call with an
--   error naming the function.

SET AUTODDL OFF;
)";
        // Only the declarations differ from set to set, through the profile given to create();
        // names, comments and grants are the same, so a database takes the script of one set, not
        // of several.
        for (const auto& fam : utf8) {
            s += "\n-- ==== " + fam.name + "\n\n";
            for (const auto& f : fam.functions)
                s += udr::create(f, "CREATE", p) + "COMMENT ON FUNCTION " + f.name + " IS " +
                     sql_quote(f.does) + ";\n";
        }
        s += "\nCOMMIT;\n\n-- ==== rights\n\n" + grants(utf8) + "\nCOMMIT;\n";
        // The key uses p.dir, such as sql/udr/short, while the text inside names the file through
        // script() as udr/short/kavro_utf8.sql. File names repeat from set to set, so each profile
        // needs a folder of its own or its scripts would replace another's.
        out[p.dir + "/kavro_utf8.sql"] = s;
        out[p.dir + "/kavro_utf8_drop.sql"] =
            drops(utf8, script(p, "kavro_utf8.sql"), "DROP FUNCTION");
        out[p.dir + "/kavro_utf8_package.sql"] = package(utf8, p);
        out[p.dir + "/kavro_utf8_package_drop.sql"] = "-- kavro: drops the package that " +
                                                      script(p, "kavro_utf8_package.sql") +
                                                      " declares.\n\n"
                                                      "DROP PACKAGE BODY KAVRO_UTF8;\nDROP "
                                                      "PACKAGE KAVRO_UTF8;\n\nCOMMIT;\n";
    }
    return out;
}

// The functions are counted in a pass of their own, because the opening sentence states the total
// before any family is written.
std::string reference(const std::vector<Family>& utf8) {
    std::size_t count = 0;
    for (const auto& fam : utf8)
        count += fam.functions.size();
    std::string s = "\n## The UTF-8 set\n\n" + std::to_string(count) +
                    " functions for UTF8 texts (`sql/utf8/kavro_utf8.sql`, "
                    "`sql/udr/kavro_utf8.sql`, the package `KAVRO_UTF8` of "
                    "`sql/udr/kavro_utf8_package.sql`), each the character-counting reading of "
                    "its Windows-1252 twin above; the rules are in [utf8.md](utf8.md). Texts are "
                    "`CHARACTER SET UTF8` both ways; lengths and positions count characters.\n";
    for (const auto& fam : utf8) {
        s += "\n### " + fam.name +
             "\n\n| Function | Twin | UDR | What it does |\n|---|---|---|---|\n";
        for (const auto& f : fam.functions) {
            std::string ex;
            for (const auto& e : f.examples)
                ex += "<br>`" + e.expr + "` => `" + e.answer + "`";
            // The step of 2 passes the backslash and the bar it now precedes; a smaller one would
            // find the same bar again and never end. In a||b the first bar is at 1, the search
            // goes on at 3, where the second now stands, and the result is a\|\|b.
            for (std::size_t k = 0; (k = ex.find('|', k)) != std::string::npos; k += 2)
                ex.replace(k, 1, "\\|"); // a bar would end the table's cell
            // Relies on profiles() listing the full set first; the other sets are shown only as
            // departures from it.
            const std::string full = udr::signature(f, udr::profiles().front());
            std::string sig = "`" + full + "`";
            // The loop meets the full set again, but it equals itself and adds nothing. A function
            // without texts has one signature in every set, and so a single entry in its cell.
            for (const auto& p : udr::profiles())
                if (const std::string other = udr::signature(f, p); other != full)
                    sig += "<br>" + p.name + " set: `" + other + "`";
            s += "| `" + f.name + "` | `" + f.twin + "` | " + sig + " | " + f.does + ex + " |\n";
        }
    }
    return s;
}

} // namespace manifest::utf8
