// Writes everything that lists kavro's functions from the manifest:
//
//   kavro_manifest write  <manifest dir> <source dir> <template dir>
//       the SQL scripts and the reference, into the source tree
//   kavro_manifest check  <manifest dir> <source dir> <template dir>
//       fails when any of them is out of date
//   kavro_manifest header <manifest dir> <file>   the C++ header the build checks against
//   kavro_manifest udr    <manifest dir> <file>   the UDR module's table of functions
//
// The template dir (tools/manifest/templates/) holds the scripts kept as SQL, whose lists of
// functions the generator fills in.
#include "engines.hpp"
#include "manifest.hpp"
#include "text.hpp"
#include "udr.hpp"
#include "utf8.hpp"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace manifest;
namespace fs = std::filesystem;

namespace {

using text::lines;
using text::sql_quote;

std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string c_quote(const std::string& s) {
    std::string q = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\' || c == '?') // '?' too: no trigraph may form
            q += '\\';
        q += c;
    }
    return q + "\"";
}

// ---- the declaration scripts ------------------------------------------------------------

std::string declaration(const Function& f) {
    std::string s = "DECLARE EXTERNAL FUNCTION " + f.name + "\n";
    // Arguments wrapped at 100 columns, as the scripts were always written.
    std::string line;
    for (std::size_t i = 0; i < f.args.size(); ++i) {
        const std::string piece = f.args[i].sql + (i + 1 < f.args.size() ? "," : "");
        if (!line.empty() && 4 + line.size() + 1 + piece.size() > 100) {
            s += "    " + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + piece;
    }
    if (!line.empty())
        s += "    " + line + "\n";
    s += "    RETURNS " + f.result.sql + "\n";
    s += "    ENTRY_POINT " + sql_quote(f.entry) + " MODULE_NAME 'kavro';\n";
    s += "COMMENT ON EXTERNAL FUNCTION " + f.name + " IS " + sql_quote(f.does) + ";\n";
    return s;
}

// A former name's declaration, made only where the engine still parses the name.
std::string former_declarations(const Function& f) {
    std::string s;
    for (const auto& old : f.formerly)
        s += engines::former_comment(f, old) +
             engines::standalone(engines::execute_if(
                 engines::parses(old), engines::statements(declaration(renamed(f, old.name)))));
    return s;
}

std::string family_script(const Family& fam) {
    std::string s;
    for (const auto& f : fam.functions)
        if (!f.opt_in)
            s += lines(f.lead) + declaration(f) + former_declarations(f);
    s += lines(fam.trailer);
    return s;
}

// A family's own script: the guard, then its declarations.
std::string family_file(const Family& fam) {
    return engines::udf_guard() + "\n" + family_script(fam);
}

const char* const all_head =
    R"(-- kavro: declares every function of the library in the current database.
-- Generated from manifest/ (cmake --build <build> --target manifest): edit the manifest.
--
--   isql-fb -i kavro.sql <database>
--
-- Rules that hold for every declaration:
-- * Names: a function is declared under its entry-point name. Where that name is a reserved
--   word, a keyword or the name of a built-in function of any engine from Firebird 3.0 to 6.0
--   (LEFT, UPPER, REPLACE, PI, QUARTER, LTRIM, ...), it is declared as KV_<name> instead
--   (KV_LEFT, KV_UPPER), so that no built-in is ever shadowed. The names that newer engines
--   took (quarter, ltrim, rtrim) are declared as well on the engines that still parse them.
-- * Engines: Firebird 3.0 to 5.0. Firebird 6.0 cannot run legacy UDFs, and this script refuses
--   to run there: udr/kavro.sql declares the same functions as UDRs.
-- * NULL: every argument that the library tests is declared with the keyword NULL, so an SQL
--   NULL reaches the function as NULL; the functions answer NULL for it unless their family
--   says otherwise. Results come from the engine's allocator and are FREE_IT.
-- * Character sets: the library works on single-byte Windows-1252 text, so text arguments and
--   results are declared CHARACTER SET WIN1252 (the Cyrillic functions WIN1251). The engine
--   converts between that and the database's and client's character sets: in a UTF8 database
--   'ä' reaches a function as one byte and its result returns to the client as UTF-8. Functions
--   that treat text as raw bytes say so in their family's script. No argument that a function
--   reads is declared NONE or OCTETS, which would hand it a literal in the client's bytes: no
--   answer depends on the connection's character set.
-- * Lengths: a declared CSTRING length covers the longest result the function can give.
-- * Descriptions: each function carries a COMMENT saying what it does, for tools that show it.
-- * Rights: the engine lets only the owner and administrators call a function until EXECUTE is
--   granted; every function here is granted to PUBLIC at the end (remove those lines, or
--   REVOKE, to choose who may call what).
--
-- The file reader blob_load is not declared here: see extra/blob_load.sql for what
-- declaring it grants.

)";

std::string all_script(const std::vector<Family>& fams) {
    std::string s = all_head + engines::udf_guard() + "\nSET AUTODDL OFF;\n";
    for (const auto& fam : fams) {
        s += "\n-- ==== " + fam.name + ".sql\n\n";
        s += family_script(fam);
    }
    s += "\nCOMMIT;\n\n-- ==== rights\n\n";
    for (const auto& fam : fams)
        for (const auto& f : fam.functions)
            if (!f.opt_in)
                s += "GRANT EXECUTE ON FUNCTION " + f.name + " TO PUBLIC;\n";
    for (const auto& fam : fams)
        for (const auto& f : fam.functions)
            if (!f.opt_in)
                s += engines::former_rights(f);
    s += "\nCOMMIT;\n";
    return s;
}

std::string drop_script(const std::vector<Family>& fams) {
    std::string s =
        "-- kavro: drops every function that kavro.sql declares.\n\nSET AUTODDL OFF;\n\n";
    for (const auto& fam : fams)
        for (const auto& f : fam.functions)
            if (!f.opt_in)
                s += "DROP EXTERNAL FUNCTION " + f.name + ";\n";
    // A former name goes where it is declared, on any engine (quoted, since newer engines no
    // longer parse it: a database may have been restored there with it).
    for (const auto& fam : fams)
        for (const auto& f : fam.functions)
            for (const auto& old : f.formerly)
                s += engines::standalone(engines::execute_if(
                    "EXISTS (SELECT 1 FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = " +
                        sql_quote(text::upper(old.name)) +
                        " AND RDB$PACKAGE_NAME IS NULL AND RDB$MODULE_NAME = 'kavro')",
                    {"DROP EXTERNAL FUNCTION " + engines::quoted(old.name)}));
    s += "\nCOMMIT;\n";
    return s;
}

std::string opt_in_script(const Function& f) {
    return engines::udf_guard() + "\n" + lines(f.lead) + declaration(f) + former_declarations(f) +
           "\nCOMMIT;\n";
}

// ---- the reference ----------------------------------------------------------------------

std::string signature(const Function& f) {
    std::string s = f.name + "(";
    bool first = true;
    for (const auto& a : f.args) {
        if (f.result.kind == ResultKind::blob_parameter && &a == &f.args.back())
            break; // the engine supplies the output blob
        s += (first ? "" : ", ") + plain_type(a.sql);
        first = false;
    }
    s += ") RETURNS ";
    s += f.result.kind == ResultKind::blob_parameter ? "BLOB" : plain_type(f.result.sql);
    return s;
}

std::string null_rule(const Function& f) {
    if (!f.null_rule.empty())
        return f.null_rule;
    if (f.args.empty())
        return "Takes no argument.";
    bool blob = false;
    for (const auto& a : f.args)
        blob = blob || a.type == Type::blob;
    return blob ? "SQL NULL in any argument, a NULL blob included, gives SQL NULL."
                : "SQL NULL in any argument gives SQL NULL.";
}

// A family's introduction: the first paragraph of comment lines before its first function,
// without their dashes (a blank line ends it; what follows names a section of the script). A
// run of lines indented by two spaces more, after an empty comment line, is SQL to copy: a code
// block.
std::string prose(const std::vector<std::string>& lead) {
    std::string s;
    bool started = false, code = false, paragraph_start = true;
    for (const auto& l : lead) {
        if (l.compare(0, 2, "--") != 0) {
            if (started)
                break;
            continue;
        }
        started = true;
        const std::string t = l.size() > 3 ? l.substr(3) : "";
        const bool indented = t.compare(0, 2, "  ") == 0;
        if (code && !indented) {
            s += "```\n";
            code = false;
        }
        if (!code && indented && paragraph_start) {
            s += "```sql\n";
            code = true;
        }
        s += (code ? t.substr(2) : t) + "\n";
        paragraph_start = t.empty();
    }
    if (code)
        s += "```\n";
    return s;
}

std::string reference(const std::vector<Family>& fams) {
    std::ostringstream o;
    std::size_t count = 0;
    for (const auto& fam : fams)
        count += fam.functions.size();
    o << "# kavro function reference\n\n"
      << "Generated from `manifest/` (`cmake --build <build> --target manifest`); every example "
         "below is run through the engine by the tests and must give exactly the answer shown. "
      << count << " functions in " << fams.size() << " families.\n\n"
      << "Conventions: positions count bytes; texts are Windows-1252 unless a family says "
         "otherwise; a function whose name would be a reserved word or built-in of the engine "
         "is declared as `KV_<name>`. Answers are shown as the tests read them: timestamps "
         "with four digits of fraction, doubles with 17 significant digits, texts in quotes. "
         "Each function shows its UDF declaration first and, as \"UDR:\", that of the UDR "
         "module's full set (`sql/udr/`), whose text lengths follow the length policy of the "
         "README; "
         "where the short set (`sql/udr/short/`, docs/lengths.md) declares shorter texts, its "
         "declaration follows as \"UDR, short set\": a longer text fails there with \"string "
         "right truncation\". All give the same answers.\n\n"
      << "## Families\n\n";
    for (const auto& fam : fams)
        o << "- [" << fam.name << "](#" << fam.name << ") (" << fam.functions.size() << ")\n";
    for (const auto& fam : fams) {
        o << "\n## " << fam.name << "\n\n";
        if (!fam.functions.empty())
            o << prose(fam.functions.front().lead);
        for (const auto& f : fam.functions) {
            o << "\n### " << f.name << "\n\n`" << signature(f) << "`\n\n" << f.does << "\n\n";
            // A list, so that each note stays a line of its own.
            o << "- NULL: " << null_rule(f) << "\n";
            o << "- UDR: `" << udr::signature(f, udr::profiles().front()) << "`.\n";
            for (const auto& p : udr::profiles())
                if (p.most_bytes &&
                    udr::signature(f, p) != udr::signature(f, udr::profiles().front()))
                    o << "- UDR, " << p.name << " set (`" << p.dir.substr(4) << "/`): `"
                      << udr::signature(f, p) << "`.\n";
            if (f.entry != lower(f.name))
                o << "- Entry point: `" << f.entry << "`.\n";
            for (const auto& old : f.formerly)
                o << "- Formerly `" << old.name << "`: declared under that name as well on "
                  << "engines before Firebird " << old.refused_from
                  << ".0, and a member of the package KAVRO as `\"" << text::upper(old.name)
                  << "\"` (docs/engines.md).\n";
            if (!f.deterministic)
                o << "- Not deterministic: each call may answer differently.\n";
            if (f.opt_in)
                o << "- Not in `kavro.sql`: declared by `sql/extra/" << f.name
                  << ".sql` only (read its notes first).\n";
            o << "\n```\n";
            for (const auto& e : f.examples)
                o << e.expr << "  =>  " << e.answer << "\n";
            o << "```\n";
        }
    }
    return o.str();
}

// ---- the C++ header ---------------------------------------------------------------------

std::string c_result(const Result& r) {
    if (r.kind == ResultKind::blob_parameter)
        return std::string(traits(Type::blob).c_value);
    // A UTF8 text of n characters takes up to 4n bytes; every other declared set one a character.
    const int bytes = r.charset == "UTF8" ? 4 * r.length : r.length;
    const std::string t = r.type == Type::cstring
                              ? "KAVRO_TEXT_RESULT(" + std::to_string(bytes) + ")"
                              : std::string(traits(r.type).c_value);
    return r.kind == ResultKind::by_value ? t : t + "*";
}

// An entry point's name made the name of its rows in a generated table.
std::string row(const std::string& table, const Function& f) {
    return table + "::" + f.entry;
}

std::string header(const std::vector<Family>& fams, const std::vector<Family>& utf8) {
    std::vector<Family> both = fams;
    both.insert(both.end(), utf8.begin(), utf8.end());
    std::ostringstream o;
    o << "// Generated from manifest/ by kavro_manifest: do not edit.\n"
         "//\n"
         "// Every SQL entry point with the C signature its declaration implies. Each family's\n"
         "// source sees these declarations, so a definition that differs from its row (an\n"
         "// argument, the result, a text result's length) fails the compile there, naming the\n"
         "// function.\n"
         "//\n"
         "// A text result declared CSTRING(L) is KAVRO_TEXT_RESULT(L)* (kavro/frame.hpp).\n"
         "//\n"
         "// Declarations and data only: the types of its tables are kavro/model.hpp's.\n"
         "#pragma once\n\n"
         "#include \"kavro/model.hpp\"\n\n";
    for (const auto& fam : both)
        for (const auto& f : fam.functions) {
            o << "KAVRO_EXPORT " << c_result(f.result) << " " << f.entry << "(";
            for (std::size_t i = 0; i < f.args.size(); ++i)
                o << (i ? ", " : "") << traits(f.args[i].type).c_arg;
            o << ");\n";
        }
    o << "\n// X(entry) for every function that kavro.sql declares, and for the opt-in ones.\n";
    o << "#define KAVRO_ENTRY_POINTS(X)";
    for (const auto& fam : fams)
        for (const auto& f : fam.functions)
            if (!f.opt_in)
                o << " \\\n    X(" << f.entry << ")";
    o << "\n#define KAVRO_OPT_IN_ENTRY_POINTS(X)";
    for (const auto& fam : fams)
        for (const auto& f : fam.functions)
            if (f.opt_in)
                o << " \\\n    X(" << f.entry << ")";
    o << "\n\nnamespace kavro::manifest {\n\n"
         "using model::Arg;\nusing model::Example;\nusing model::Function;\nusing "
         "model::ResultKind;\n"
         "using model::Type;\n\n"
         "// Each former name of a function, declared beside the new one on the engines before\n"
         "// refused_from.\n"
         "inline constexpr model::FormerName former_names[] = {\n";
    for (const auto& fam : fams)
        for (const auto& f : fam.functions)
            for (const auto& old : f.formerly)
                o << "    {" << c_quote(old.name) << ", " << c_quote(f.name) << ", "
                  << old.refused_from << "},\n";
    o << "};\n\n"
         "// Each function's arguments and examples, named after its entry point.\n"
         "namespace args {\n";
    for (const auto& fam : both)
        for (const auto& f : fam.functions) {
            if (f.args.empty())
                continue;
            o << "inline constexpr Arg " << f.entry << "[] = {";
            for (const auto& a : f.args)
                o << "{Type::" << traits(a.type).name << ", " << a.length << ", "
                  << c_quote(a.charset) << ", " << (a.null ? "true" : "false") << ", "
                  << c_quote(a.sql) << "}, ";
            o << "};\n";
        }
    o << "} // namespace args\n\nnamespace examples {\n";
    for (const auto& fam : both)
        for (const auto& f : fam.functions) {
            o << "inline constexpr Example " << f.entry << "[] = {";
            for (const auto& e : f.examples)
                o << "{" << c_quote(e.expr) << ", " << c_quote(e.answer) << "}, ";
            o << "};\n";
        }
    o << "} // namespace examples\n";
    const auto table = [&](const char* name, const std::vector<Family>& set) {
        o << "\ninline constexpr Function " << name << "[] = {\n";
        for (const auto& fam : set)
            for (const auto& f : fam.functions) {
                o << "    {" << c_quote(f.name) << ", " << c_quote(f.entry) << ", "
                  << c_quote(f.family) << ", ";
                if (f.args.empty())
                    o << "nullptr, 0, ";
                else
                    o << row("args", f) << ", " << f.args.size() << ", ";
                o << "Type::" << traits(f.result.type).name << ", " << f.result.length << ", "
                  << c_quote(f.result.charset) << ", ResultKind::" << traits(f.result.kind).name
                  << ", " << c_quote(f.result.sql) << ", " << (f.deterministic ? "true" : "false")
                  << ", " << (f.opt_in ? "true" : "false") << ", " << row("examples", f) << ", "
                  << f.examples.size() << ", " << c_quote(f.does) << "},\n";
            }
        o << "};\n";
    };
    // The Windows-1252 set (kavro.sql) and the UTF-8 set (utf8/kavro_utf8.sql), apart: each is
    // declared, tested and documented as a whole of its own.
    table("functions", fams);
    table("utf8_functions", utf8);
    // The Windows-1252 name of each function of the UTF-8 set, in the same order: its name in the
    // package KAVRO_UTF8.
    o << "\ninline constexpr const char* utf8_twins[] = {\n";
    for (const auto& fam : utf8)
        for (const auto& f : fam.functions)
            o << "    " << c_quote(f.twin) << ",\n";
    o << "};\n";
    o << "\n} // namespace kavro::manifest\n";
    return o.str();
}

// ---- files ------------------------------------------------------------------------------

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the source tree holds that comes from the manifest, by path below the source dir.
std::map<std::string, std::string> outputs(const std::vector<Family>& fams,
                                           const std::vector<Family>& utf8,
                                           const fs::path& templates) {
    std::map<std::string, std::string> out;
    for (const auto& fam : fams) {
        out["sql/families/" + fam.name + ".sql"] = family_file(fam) + family_rights(fam);
        for (const auto& f : fam.functions)
            if (f.opt_in)
                out["sql/extra/" + f.name + ".sql"] = opt_in_script(f);
    }
    out["sql/kavro.sql"] = all_script(fams);
    out["sql/kavro_drop.sql"] = drop_script(fams);
    out["docs/functions.md"] = reference(fams) + utf8::reference(utf8);
    for (auto& [path, text] : utf8::scripts(utf8, declaration))
        out[path] = std::move(text);
    for (auto& [path, text] : udr::scripts(fams, declaration, templates))
        out[path] = std::move(text);
    return out;
}

// The files of the family folders that no family writes, by path below the source dir.
std::vector<std::string> strays(const fs::path& root,
                                const std::map<std::string, std::string>& files) {
    std::vector<std::string> out;
    for (const char* dir : {"sql/families", "sql/udr/families"}) {
        if (!fs::is_directory(root / dir))
            continue;
        for (const auto& e : fs::directory_iterator(root / dir)) {
            const std::string path = std::string(dir) + "/" + e.path().filename().string();
            if (!files.count(path))
                out.push_back(path);
        }
    }
    return out;
}

void write_if_changed(const fs::path& p, const std::string& text) {
    if (fs::exists(p) && read_file(p) == text)
        return;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool to_tree = mode == "write" || mode == "check";
    if (argc != (to_tree ? 5 : 4)) {
        std::fprintf(stderr, "usage: kavro_manifest write|check <manifest dir> <source dir> "
                             "<template dir>\n"
                             "       kavro_manifest header|udr <manifest dir> <file>\n");
        return 2;
    }
    try {
        const auto fams = read_all(argv[2]);
        // The UTF-8 set, in a folder of its own: outputs apart, one header and one module.
        const fs::path utf8_dir = fs::path(argv[2]) / "utf8";
        const auto utf8 =
            fs::is_directory(utf8_dir) ? read_all(utf8_dir.string()) : std::vector<Family>{};
        utf8::check(fams, utf8);
        std::vector<Family> both = fams;
        both.insert(both.end(), utf8.begin(), utf8.end());
        if (mode == "header") {
            write_if_changed(argv[3], header(fams, utf8));
            return 0;
        }
        if (mode == "udr") {
            write_if_changed(argv[3], udr::module_source(both));
            return 0;
        }
        const fs::path root = argv[3];
        const auto files = outputs(fams, utf8, argv[4]);
        if (mode == "write") {
            for (const auto& [path, text] : files)
                write_if_changed(root / path, text);
            // A family script whose family is gone goes too.
            for (const auto& e : strays(root, files))
                fs::remove(root / e);
            return 0;
        }
        if (mode == "check") {
            int stale = 0;
            for (const auto& [path, text] : files)
                if (!fs::exists(root / path) || read_file(root / path) != text) {
                    std::fprintf(stderr, "out of date: %s\n", path.c_str());
                    ++stale;
                }
            for (const auto& e : strays(root, files)) {
                std::fprintf(stderr, "not from the manifest: %s\n", e.c_str());
                ++stale;
            }
            if (stale)
                std::fprintf(stderr, "run: cmake --build <build> --target manifest\n");
            return stale ? 1 : 0;
        }
        std::fprintf(stderr, "kavro_manifest: unknown mode %s\n", mode.c_str());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kavro_manifest: %s\n", e.what());
        return 1;
    }
}
