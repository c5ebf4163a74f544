/*
 * Turns a manifest function and the lengths of one set into the SQL text of its UDR declaration.
 * create() asks lengths_of() for the lengths once and hands them to header(), which types each
 * argument and the result, then adds the entry point. The package writers call header() and
 * external_name() directly, because a package member has its own lead and indentation. signature()
 * gives the same types on one line for the reference, while rules() and folder() supply the
 * comment text and paths printed around the declarations. Everything is returned as a string and
 * nothing is kept between calls.
 */
#include "udr_sql.hpp"

namespace manifest::udr {

// The length counts for texts only: other types return before it is read, so callers can pass the
// 0 that Lengths holds for them. An empty charset leaves the clause out, and the text then takes
// the database's character set.
std::string sql_type(Type t, int length, const std::string& charset) {
    std::string s(traits(t).udr_sql);
    if (t != Type::cstring)
        return s;
    s += '(';
    s += std::to_string(length);
    s += ')';
    if (!charset.empty()) {
        s += " CHARACTER SET ";
        s += charset;
    }
    return s;
}

// For a blob result the UDF's last argument is the output blob. sql_args() drops it from the
// argument list, and it comes back here as the return type.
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
    // Columns taken before `line` starts: the lead and the opening bracket, and after a wrap only
    // the indentation.
    std::size_t used = lead + 1;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string piece = "a";
        piece += std::to_string(i + 1);
        piece += ' ';
        piece += sql_type(args[i].type, l.args[i], args[i].charset);
        // The comma or closing bracket belongs to the piece, so it is counted when the width is
        // tested.
        piece += i + 1 < args.size() ? "," : ")";
        // With a lead of 24, `used` is 25; a first piece of 40 characters and a second of 38 give
        // 25 + 40 + 1 + 38 = 104, so the second moves to a new line. The test for an empty `line`
        // keeps a piece that is too wide by itself from being preceded by a blank line.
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
    // No arguments: the list is closed at once (an assignment of ")" to `line` sets off GCC 12's
    // false -Wrestrict in Release builds).
    if (args.empty())
        s += ')';
    else
        s += line;
    s += '\n';
    s += indent;
    s += "    RETURNS ";
    s += result_type(f, l);
    return s;
}

// Names the entry point, not the SQL name, so a function can be declared under another name and
// still reach the same code, as the UTF-8 package does with its twins' names.
std::string external_name(const Function& f) {
    return "EXTERNAL NAME 'kavro_udr!" + f.entry + "' ENGINE UDR";
}

// The size of the lead goes to header() because the first line of arguments continues it and must
// wrap at the same column limit.
std::string create(const Function& f, const std::string& verb, const Profile& p) {
    const Lengths l = lengths_of(f, p);
    const std::string lead = verb + " FUNCTION " + f.name + " ";
    return lead + header(f, l, "", lead.size()) + (f.deterministic ? " DETERMINISTIC" : "") +
           "\n    " + external_name(f) + ";\n";
}

namespace {

// 1000 as 1,000, as the comments write numbers.
std::string grouped(int n) {
    const std::string digits = std::to_string(n);
    std::string s;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: 32765 gets
        // one at i = 2, where three remain, and 400 gets none. The check for a minus sign keeps
        // -100 from becoming -,100.
        if (i > 0 && (digits.size() - i) % 3 == 0 && digits[i - 1] != '-')
            s += ',';
        s += digits[i];
    }
    return s;
}

} // namespace

std::string rules(const Profile& p) {
    // A limit of 0 marks the full set, as in lengths_of(), so the fixed text here describes the
    // length policy itself; any other set has its limits written into the second text.
    if (p.most_bytes == 0)
        return R"(-- * The same names, NULL behaviour and answers as the UDF declarations (../kavro.sql), and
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
    const std::string bytes = grouped(p.most_bytes);
    const std::string wide_bytes = grouped(p.most_wide_bytes);
    // Four is the width lengths_of() counts for a UTF8 character, so 400 bytes read as 100
    // characters, the length the declarations carry.
    const std::string utf8 = grouped(p.most_wide_bytes / 4);
    return R"(-- * The same names, NULL behaviour and answers as the UDF declarations (../../kavro.sql) and
--   the full UDR set (../kavro.sql), and the same character sets. The module checks each
--   declaration against its entry point when the declaration is made: one that differs in a
--   type, or declares a text longer than the module takes, fails, naming the function.
-- * The )" +
           p.name +
           R"( set: texts are declared short, so that a call costs little more than a trivial
--   one (the engine copies and clears every text at its declared length on each call;
--   docs/lengths.md). No text or result is longer than )" +
           bytes + R"( bytes: )" + bytes + R"( characters of WIN1252 or
--   WIN1251; a UTF8 text, the database's character set counted as UTF8, takes )" +
           wide_bytes + R"( bytes,
--   )" + utf8 +
           R"( characters (its declared bytes cost the engine more); a text the full set
--   declares shorter keeps that length. A text longer than its declaration fails the
--   statement with "string right truncation" (trailing blanks are cut to fit without a word,
--   as for the UDFs), as does a longer result; docs/functions.md gives every function's
--   lengths in each set.
-- * Deterministic functions are declared DETERMINISTIC.
)";
}

std::string folder(const Profile& p) {
    // Drops the first folder of the path, as the scripts name each other from below sql/:
    // sql/udr/short becomes udr/short. Without a slash, npos + 1 wraps to 0 and the whole path is
    // returned.
    return p.dir.substr(p.dir.find('/') + 1);
}

// Carries no argument names and no line breaks, so two sets that give a function the same lengths
// yield equal strings; the UTF-8 reference compares them to decide whether a set needs a line of
// its own.
std::string signature(const Function& f, const Profile& p) {
    const Lengths l = lengths_of(f, p);
    const auto args = sql_args(f);
    std::string s = f.name + "(";
    for (std::size_t i = 0; i < args.size(); ++i)
        s += (i ? ", " : "") + sql_type(args[i].type, l.args[i], args[i].charset);
    return s + ") RETURNS " + result_type(f, l);
}

} // namespace manifest::udr
