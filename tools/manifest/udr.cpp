#include "udr.hpp"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace manifest::udr {
namespace {

[[noreturn]] void fail(const Function& f, const std::string& what) {
    throw std::runtime_error(f.where + ": " + f.name + ": " + what);
}

std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return "";
    const auto b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            out.push_back(trim(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(trim(cur));
    return out;
}

bool is_number(const std::string& s) {
    return !s.empty() && s.size() < 6 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string sql_quote(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("''") : std::string(1, c);
    return q + "'";
}

// The bytes a character of a declared text takes at most: a text of the database's character
// set is counted as UTF8, the widest a database may have here.
int bytes_per_char(const std::string& charset) {
    return charset.empty() || charset == "UTF8" ? 4 : 1;
}

// The largest input message the engine serves without a slow copy: on Firebird 3.0 a message of
// 32,762 bytes or more costs about 11 us more per call than one of 32,760, for one text argument,
// a text and integers, or two texts alike (measured, bench/front_ends.sh).
constexpr int fast_message = 32760;

int align(int offset, int to) {
    return (offset + to - 1) / to * to;
}

// A field's alignment and size in a message.
std::pair<int, int> field_shape(const Arg& a, int length) {
    switch (a.type) {
    case Type::smallint:
        return {2, 2};
    case Type::integer:
    case Type::date:
    case Type::time:
        return {4, 4};
    case Type::timestamp:
    case Type::blob:
        return {4, 8};
    case Type::double_precision:
        return {8, 8};
    case Type::cstring:
        return {2, 2 + length * bytes_per_char(a.charset)};
    }
    return {1, 0};
}

std::string sql_type(Type t, int length, const std::string& charset) {
    switch (t) {
    case Type::integer:
        return "INTEGER";
    case Type::smallint:
        return "SMALLINT";
    case Type::double_precision:
        return "DOUBLE PRECISION";
    case Type::timestamp:
        return "TIMESTAMP";
    case Type::date:
        return "DATE";
    case Type::time:
        return "TIME";
    case Type::blob:
        return "BLOB";
    case Type::cstring:
        break;
    }
    std::string s = "VARCHAR(";
    s += std::to_string(length) + ")";
    if (!charset.empty())
        s += " CHARACTER SET " + charset;
    return s;
}

std::string result_type(const Function& f, const Lengths& l) {
    if (f.result.kind == ResultKind::blob_parameter)
        return "BLOB";
    return sql_type(f.result.type, l.result, f.result.charset);
}

// "(a1 TIMESTAMP, a2 INTEGER) RETURNS TIMESTAMP", wrapped at 100 columns as the scripts are; the
// first line already holds `lead` characters.
std::string header(const Function& f, const Lengths& l, const std::string& indent,
                   std::size_t lead) {
    const auto args = sql_args(f);
    std::string s = "(";
    std::string line;
    std::size_t used = lead + 1;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string piece = "a";
        piece += std::to_string(i + 1);
        piece += ' ';
        piece += sql_type(args[i].type, l.args[i], args[i].charset);
        piece += i + 1 < args.size() ? "," : ")";
        if (!line.empty() && used + line.size() + 1 + piece.size() > 100) {
            s += line;
            s += '\n';
            s += indent;
            s += "    ";
            line.clear();
            used = indent.size() + 4;
        }
        if (!line.empty())
            line += ' ';
        line += piece;
    }
    if (args.empty())
        line = ")";
    s += line + "\n" + indent + "    RETURNS " + result_type(f, l);
    return s;
}

std::string external_name(const Function& f) {
    return "EXTERNAL NAME 'kavro_udr!" + f.entry + "' ENGINE UDR";
}

std::string create(const Function& f, const std::string& verb) {
    const Lengths l = lengths_of(f);
    const std::string lead = verb + " FUNCTION " + f.name + " ";
    return lead + header(f, l, "", lead.size()) + (f.deterministic ? " DETERMINISTIC" : "") +
           "\n    " + external_name(f) + ";\n";
}

std::string lines(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& l : v)
        s += l + "\n";
    return s;
}

template <class F>
void each(const std::vector<Family>& fams, bool opt_in, F&& fn) {
    for (const auto& fam : fams)
        for (const auto& f : fam.functions)
            if (f.opt_in == opt_in)
                fn(fam, f);
}

const char* const rules =
    R"(-- * The same names, NULL behaviour and answers as the UDF declarations (../kavro.sql), and
--   the same character sets. The engine checks every call's message against the module: a
--   declaration that differs from what the module expects fails when it is made, naming the
--   function.
-- * Texts are VARCHARs, whose lengths follow the library's length policy (docs/udr.md): a text
--   keeps its UDF length, at most 32,765 (the longest VARCHAR); codes, names, formats and the
--   like take 255 characters; and the texts of one function stay together below the size the
--   engine handles fast, so the longest texts take 32,7xx characters or, shared between two or
--   more texts, less. A text longer than its declaration fails the statement with "string
--   right truncation" (trailing blanks are cut to fit without a word, as for the UDFs); the
--   reference (docs/functions.md) gives every function's UDR lengths.
-- * Deterministic functions are declared DETERMINISTIC.
)";

std::string rights(const std::vector<Family>& fams, bool opt_in) {
    std::string s;
    each(fams, opt_in, [&](const Family&, const Function& f) {
        s += "GRANT EXECUTE ON FUNCTION " + f.name + " TO PUBLIC;\n";
    });
    return s;
}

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
    for (const auto& fam : fams) {
        s += "\n-- ==== " + fam.name + "\n\n";
        for (const auto& f : fam.functions)
            if (!f.opt_in)
                s += create(f, "CREATE") + "COMMENT ON FUNCTION " + f.name + " IS " +
                     sql_quote(f.does) + ";\n";
    }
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

std::string opt_in_script(const Function& f) {
    return lines(f.lead) +
           "--\n-- Through the UDR module: the same function, with the same rights to choose.\n\n" +
           create(f, "CREATE") + "COMMENT ON FUNCTION " + f.name + " IS " + sql_quote(f.does) +
           ";\n\nCOMMIT;\n";
}

std::string package_script(const std::vector<Family>& fams) {
    std::string s =
        R"(-- kavro: declares every function of the library as one package, KAVRO, of UDRs: called as
-- KAVRO.ADDDAY(...), granted once (GRANT EXECUTE ON PACKAGE KAVRO), and beside any function of
-- the same name outside it. Generated from manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/kavro_package.sql <database>
--
)" + std::string(rules) +
        R"(-- * blob_load is not in the package: see extra/blob_load.sql.

SET AUTODDL OFF;
SET TERM ^ ;

CREATE PACKAGE KAVRO
AS
BEGIN
)";
    each(fams, false, [&](const Family&, const Function& f) {
        const Lengths l = lengths_of(f);
        const std::string lead = "  FUNCTION " + f.name + " ";
        s += lead + header(f, l, "  ", lead.size()) + (f.deterministic ? " DETERMINISTIC" : "") +
             ";\n";
    });
    s += "END^\n\nCREATE PACKAGE BODY KAVRO\nAS\nBEGIN\n";
    each(fams, false, [&](const Family&, const Function& f) {
        const Lengths l = lengths_of(f);
        const std::string lead = "  FUNCTION " + f.name + " ";
        s += lead + header(f, l, "  ", lead.size()) + (f.deterministic ? " DETERMINISTIC" : "") +
             "\n      " + external_name(f) + ";\n";
    });
    s +=
        "END^\n\nSET TERM ; ^\n\nCOMMIT;\n\nGRANT EXECUTE ON PACKAGE KAVRO TO PUBLIC;\n\nCOMMIT;\n";
    return s;
}

std::string package_drop_script() {
    return "-- kavro: drops the package that udr/kavro_package.sql declares.\n\n"
           "DROP PACKAGE BODY KAVRO;\nDROP PACKAGE KAVRO;\n\nCOMMIT;\n";
}

} // namespace

std::vector<Arg> sql_args(const Function& f) {
    std::vector<Arg> args = f.args;
    if (f.result.kind == ResultKind::blob_parameter && !args.empty())
        args.pop_back();
    return args;
}

int message_length(const Function& f, const std::vector<int>& lengths) {
    const auto args = sql_args(f);
    int offset = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto [a, size] = field_shape(args[i], i < lengths.size() ? lengths[i] : 0);
        offset = align(offset, a) + size;
        offset = align(offset, 2) + 2; // the null flag
    }
    return offset;
}

Lengths lengths_of(const Function& f) {
    const auto args = sql_args(f);
    std::vector<std::string> wish(args.size(), "=");
    std::string result_wish = "=";
    if (!f.udr.empty()) {
        const auto arrow = f.udr.find("->");
        const std::string list = trim(f.udr.substr(0, arrow));
        if (arrow != std::string::npos)
            result_wish = trim(f.udr.substr(arrow + 2));
        if (!list.empty() || !args.empty())
            wish = split(list, ',');
        if (wish.size() != args.size())
            fail(f, std::string("udr names ") + std::to_string(wish.size()) +
                        " arguments, the function has " + std::to_string(args.size()));
    }
    Lengths l;
    std::vector<bool> shrinks(args.size(), false);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Arg& a = args[i];
        const std::string& w = wish[i];
        if (a.type != Type::cstring) {
            if (w != "-" && w != "=")
                fail(f, std::string("udr: argument ") + std::to_string(i + 1) +
                            " is no text: write -");
            l.args.push_back(0);
            continue;
        }
        int n = std::min(a.length, longest_varchar);
        if (w == "short") {
            n = std::min(n, short_text);
        } else if (is_number(w)) {
            n = std::stoi(w);
            if (n < 1 || n > std::min(a.length, longest_varchar))
                fail(f, std::string("udr: argument ") + std::to_string(i + 1) +
                            " cannot be VARCHAR(" + w + ")");
        } else if (w == "=") {
            shrinks[i] = n > short_text;
        } else {
            fail(f, std::string("udr: argument ") + std::to_string(i + 1) + ": " + w +
                        " is not =, short, - or a number");
        }
        l.args.push_back(n);
    }
    // The long texts shrink alike until the message is fast.
    const int fast = fast_message;
    if (message_length(f, l.args) > fast) {
        int most = 0;
        for (std::size_t i = 0; i < args.size(); ++i)
            if (shrinks[i])
                most = std::max(most, l.args[i]);
        auto with = [&](int cap) {
            std::vector<int> v = l.args;
            for (std::size_t i = 0; i < args.size(); ++i)
                if (shrinks[i])
                    v[i] = std::min(v[i], cap);
            return v;
        };
        int cap = most;
        while (cap > 0 && message_length(f, with(cap)) > fast)
            --cap;
        if (cap <= short_text)
            fail(f, "udr: the texts do not fit the engine's fast message; name some short");
        l.args = with(cap);
    }
    if (f.result.type == Type::cstring && f.result.kind != ResultKind::blob_parameter) {
        l.result = std::min(f.result.length, longest_varchar);
        if (is_number(result_wish)) {
            const int n = std::stoi(result_wish);
            if (n < 1 || n > l.result)
                fail(f, "udr: the result cannot be VARCHAR(" + result_wish + ")");
            l.result = n;
        } else if (result_wish != "=") {
            fail(f, "udr: the result is = or a number: " + result_wish);
        }
    } else if (result_wish != "=") {
        fail(f, "udr: the result is no text");
    }
    return l;
}

std::string signature(const Function& f) {
    const Lengths l = lengths_of(f);
    const auto args = sql_args(f);
    std::string s = f.name + "(";
    for (std::size_t i = 0; i < args.size(); ++i)
        s += (i ? ", " : "") + sql_type(args[i].type, l.args[i], args[i].charset);
    return s + ") RETURNS " + result_type(f, l);
}

// ---- the module's table ---------------------------------------------------------------------

namespace {

const char* sql_enum(Type t) {
    switch (t) {
    case Type::integer:
        return "Sql::integer";
    case Type::smallint:
        return "Sql::smallint";
    case Type::double_precision:
        return "Sql::double_precision";
    case Type::timestamp:
        return "Sql::timestamp";
    case Type::date:
        return "Sql::date";
    case Type::time:
        return "Sql::time";
    case Type::cstring:
        return "Sql::text";
    case Type::blob:
        return "Sql::blob";
    }
    return "";
}

std::string charset_id(const std::string& cs) {
    if (cs.empty())
        return "cs_database";
    static const std::map<std::string, std::string> ids = {
        {"NONE", "cs_none"},       {"OCTETS", "cs_octets"},   {"UTF8", "cs_utf8"},
        {"WIN1251", "cs_win1251"}, {"WIN1252", "cs_win1252"},
    };
    const auto it = ids.find(cs);
    if (it == ids.end())
        throw std::runtime_error("the UDR module knows no character set " + cs);
    return it->second;
}

const char* kind_enum(ResultKind k) {
    switch (k) {
    case ResultKind::boxed:
        return "Kind::boxed";
    case ResultKind::by_value:
        return "Kind::by_value";
    case ResultKind::handed_back:
        return "Kind::handed_back";
    case ResultKind::blob_parameter:
        return "Kind::blob_parameter";
    }
    return "";
}

} // namespace

std::string module_source(const std::vector<Family>& fams) {
    std::ostringstream o;
    o << "// Generated from manifest/ by kavro_manifest: do not edit.\n"
         "//\n"
         "// Every function of the UDR module: its entry point (declared by kavro/manifest.hpp),\n"
         "// its UDR declaration and the thunk that serves it.\n"
         "#include \"udr/thunk.hpp\"\n\n"
         "namespace kavro::udr {\nnamespace {\n\n";
    int n = 0;
    for (const auto& fam : fams)
        for (const auto& f : fam.functions) {
            const Lengths l = lengths_of(f);
            const auto args = sql_args(f);
            o << "constexpr In args_" << n << "[] = {";
            for (std::size_t i = 0; i < args.size(); ++i)
                o << "{" << sql_enum(args[i].type) << ", " << (args[i].null ? "true" : "false")
                  << ", " << l.args[i] << ", "
                  << (args[i].type == Type::cstring ? charset_id(args[i].charset) : "cs_none")
                  << "}, ";
            o << "{}};\n";
            o << "constexpr Out result_" << n << "{" << kind_enum(f.result.kind) << ", "
              << sql_enum(f.result.type) << ", " << l.result << ", "
              << (l.result ? charset_id(f.result.charset) : "cs_none") << "};\n";
            ++n;
        }
    o << "\n} // namespace\n\nconst Function functions[] = {\n";
    n = 0;
    for (const auto& fam : fams)
        for (const auto& f : fam.functions) {
            const auto args = sql_args(f);
            o << "    {\"" << f.entry << "\", args_" << n << ", " << args.size() << ", result_" << n
              << ", &Thunk<&::" << f.entry << ", result_" << n;
            for (std::size_t i = 0; i < args.size(); ++i)
                o << ", args_" << n << "[" << i << "]";
            o << ">::run},\n";
            ++n;
        }
    o << "};\n\nconst std::size_t function_count = " << n << ";\n\n} // namespace kavro::udr\n";
    return o.str();
}

std::map<std::string, std::string> scripts(const std::vector<Family>& fams) {
    std::map<std::string, std::string> out;
    out["sql/udr/kavro.sql"] = declare_script(fams);
    out["sql/udr/kavro_drop.sql"] = drop_script(fams);
    out["sql/udr/kavro_package.sql"] = package_script(fams);
    out["sql/udr/kavro_package_drop.sql"] = package_drop_script();
    each(fams, true, [&](const Family&, const Function& f) {
        out["sql/udr/extra/" + f.name + ".sql"] = opt_in_script(f);
    });
    return out;
}

} // namespace manifest::udr
