#include "udr_sql.hpp"

namespace manifest::udr {

std::string sql_type(Type t, int length, const std::string& charset) {
    std::string s(traits(t).udr_sql);
    if (t != Type::cstring)
        return s;
    s += "(" + std::to_string(length) + ")";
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

const char* const rules =
    R"(-- * The same names, NULL behaviour and answers as the UDF declarations (../kavro.sql), and
--   the same character sets. The module checks each declaration against its entry point when
--   the declaration is made: one that differs in a type or a length fails, naming the function.
-- * Texts are VARCHARs, whose lengths follow the library's length policy (README, "Text lengths
--   of the UDR declarations"): a text keeps its UDF length, at most 32,765 (the longest
--   VARCHAR); codes, names, formats and the like take 255 characters; and the texts a function
--   works on share what stays below the size of an input message the engine handles fast: one
--   such text takes up to 32,732 characters, two 16,364 each. A text longer than its
--   declaration fails the statement with "string right truncation" (trailing blanks are cut to
--   fit without a word, as for the UDFs); docs/functions.md gives every function's UDR lengths.
-- * Deterministic functions are declared DETERMINISTIC.
)";

std::string signature(const Function& f) {
    const Lengths l = lengths_of(f);
    const auto args = sql_args(f);
    std::string s = f.name + "(";
    for (std::size_t i = 0; i < args.size(); ++i)
        s += (i ? ", " : "") + sql_type(args[i].type, l.args[i], args[i].charset);
    return s + ") RETURNS " + result_type(f, l);
}

} // namespace manifest::udr
