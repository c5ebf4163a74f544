/*
 * Parses the manifest's text files into Family values, checks them, and gives the script writers a
 * few helpers that work on the result. read_all takes a folder's files in sorted order and
 * read_family goes through each line by line, keeping a block's arguments and result as raw text
 * until the block ends. Only then are they parsed, arguments first, because a blob result is
 * checked against their number. The first problem throws with its file and mostly its line, so a
 * caller gets either a complete set of families or none.
 */
#include "manifest.hpp"
#include "engines.hpp"
#include "text.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace manifest {
namespace {

// A carriage return is stripped at the end only. A string of blanks returns early, before its
// missing first position could be used in the length.
std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return "";
    const auto b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// An empty string passes too, so the callers test for emptiness themselves.
bool all_digits(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An SQL name as declared unquoted: a letter or underscore, then letters, digits, underscores.
bool is_name(const std::string& s) {
    auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    return !s.empty() && !std::isdigit(static_cast<unsigned char>(s[0])) &&
           std::all_of(s.begin(), s.end(), word);
}

std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

// Splits the argument list at commas outside parentheses.
std::vector<std::string> split_args(const std::string& s) {
    std::vector<std::string> out;
    // Depth keeps a comma inside a type's parentheses from ending the argument.
    int depth = 0;
    std::string cur;
    for (char c : s) {
        if (c == '(')
            ++depth;
        if (c == ')')
            --depth;
        if (c == ',' && depth == 0) {
            out.push_back(trim(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    // A blank tail adds nothing, so an empty list gives no arguments. An empty piece between two
    // commas is kept, and is left for parse_arg to judge.
    if (!trim(cur).empty())
        out.push_back(trim(cur));
    return out;
}

// Reads "<TYPE> [CHARACTER SET x]" at the start of s; returns what follows.
std::string read_type(const std::string& s, Type& type, int& length, std::string& charset,
                      const std::string& where) {
    const std::string text = std::string(traits(Type::cstring).udf_sql) + "(";
    if (s.compare(0, text.size(), text) == 0) {
        // A missing parenthesis leaves digits empty, which the next test refuses together with
        // CSTRING().
        const auto close = s.find(')');
        const std::string digits =
            close == std::string::npos ? "" : s.substr(text.size(), close - text.size());
        // Five digits at most, so std::stoi cannot overflow: 99999 still converts and is then
        // refused by the range.
        if (digits.empty() || digits.size() > 5 || !all_digits(digits))
            fail(where, "CSTRING(n) needs a length: " + s);
        type = Type::cstring;
        length = std::stoi(digits);
        if (length < 1 || length > 32767)
            fail(where, "CSTRING length outside 1..32767: " + s);
        // For "CSTRING(80) CHARACTER SET WIN1252 NULL" the length is 80, the charset WIN1252, and
        // "NULL" is returned for the caller to interpret.
        std::string rest = trim(s.substr(close + 1));
        const std::string cs = "CHARACTER SET ";
        charset = ""; // none declared: the database's default character set
        if (rest.compare(0, cs.size(), cs) == 0) {
            rest = rest.substr(cs.size());
            const auto sp = rest.find(' ');
            charset = rest.substr(0, sp);
            rest = sp == std::string::npos ? "" : trim(rest.substr(sp));
            if (!kavro::model::charset_named(charset))
                fail(where, "unknown character set: " + s);
        }
        return rest;
    }
    // The type must end the text or be followed by a space, so a longer word that merely begins
    // with a type's name does not match. Length and charset are left as the caller had them.
    for (const auto& t : kavro::model::types) {
        const std::string w(t.udf_sql);
        if (t.type != Type::cstring && s.compare(0, w.size(), w) == 0 &&
            (s.size() == w.size() || s[w.size()] == ' ')) {
            type = t.type;
            return trim(s.substr(w.size()));
        }
    }
    fail(where, "unknown SQL type: " + s);
}

Arg parse_arg(const std::string& sql, const std::string& where) {
    Arg a;
    a.sql = sql;
    // What follows the type may only be NULL or nothing; a result's words, such as BY VALUE, are
    // refused here.
    const std::string rest = read_type(sql, a.type, a.length, a.charset, where);
    if (rest == "NULL")
        a.null = true;
    else if (!rest.empty())
        fail(where, "unexpected '" + rest + "' in argument " + sql);
    if (a.type == Type::blob && a.null)
        fail(where, "a BLOB argument is never declared NULL (a NULL blob has a null handle)");
    return a;
}

// nargs is the number of arguments already parsed. With three of them, PARAMETER 3 is the one blob
// result accepted; with none, no number fits.
Result parse_result(const std::string& sql, std::size_t nargs, const std::string& where) {
    Result r;
    r.sql = sql;
    const std::string parameter = std::string(traits(ResultKind::blob_parameter).udf_sql) + " ";
    if (sql.compare(0, parameter.size(), parameter) == 0) {
        const std::string digits = sql.substr(parameter.size());
        if (digits.empty() || digits.size() > 3 || !all_digits(digits))
            fail(where, "PARAMETER n needs a number: " + sql);
        r.kind = ResultKind::blob_parameter;
        r.type = Type::blob;
        r.parameter = std::stoi(digits);
        if (r.parameter < 1 || static_cast<std::size_t>(r.parameter) != nargs)
            fail(where, "a blob result is the last argument: PARAMETER " + std::to_string(nargs));
        return r;
    }
    const std::string rest = read_type(sql, r.type, r.length, r.charset, where);
    if (r.type == Type::blob)
        fail(where, "a blob result is declared RETURNS PARAMETER n");
    // The words left after the type choose how the result is returned. The handed-back form is
    // accepted for texts only.
    if (rest == traits(ResultKind::boxed).udf_sql)
        r.kind = ResultKind::boxed;
    else if (rest == traits(ResultKind::by_value).udf_sql)
        r.kind = ResultKind::by_value;
    else if (rest == traits(ResultKind::handed_back).udf_sql && r.type == Type::cstring)
        r.kind = ResultKind::handed_back;
    else
        fail(where, "a result is FREE_IT, BY VALUE, PARAMETER n, or a text handed back: " + sql);
    if (r.kind == ResultKind::by_value && r.type != Type::integer &&
        r.type != Type::double_precision)
        fail(where, "only INTEGER and DOUBLE PRECISION results are returned BY VALUE");
    return r;
}

Example parse_example(const std::string& s, const std::string& where) {
    // The last arrow splits the line, so the expression may contain " => " itself but the answer
    // cannot. The value arrives trimmed, so an example with nothing on one side of its arrow has
    // no match and fails.
    const auto k = s.rfind(" => ");
    if (k == std::string::npos)
        fail(where, "an example is '<expression> => <answer>'");
    return {trim(s.substr(0, k)), trim(s.substr(k + 4))};
}

// "quarter before 5.0": the old name, and the engine from which it no longer parses.
FormerName parse_former(const std::string& s, const std::string& where) {
    std::istringstream words(s);
    std::string name, before, version, rest;
    // Missing words stay empty and a fifth word lands in rest; both are refused below. The test
    // for the dot comes before the substr calls, which would throw on a version without one.
    // "quarter before 5.0" gives {quarter, 5}.
    words >> name >> before >> version >> rest;
    const auto dot = version.find('.');
    if (!is_name(name) || before != "before" || dot == std::string::npos || !rest.empty() ||
        version.substr(dot) != ".0" || !text::is_number(version.substr(0, dot)))
        fail(where, "formerly is '<old name> before <major>.0'");
    return {name, std::stoi(version.substr(0, dot))};
}

// Tabs and other control characters fail as well as bytes above 126.
bool ascii_only(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 32 && u < 127;
    });
}

Family read_family(const std::filesystem::path& file) {
    Family fam;
    fam.name = file.stem().string();
    std::ifstream in(file);
    if (!in)
        fail(file.string(), "cannot be read");
    // Comment and blank lines wait here for the next function, whose lead they become; those left
    // at the end of the file are the family's trailer.
    std::vector<std::string> pending;
    // Points into fam.functions, which may move its elements when it grows. finish() clears it
    // before a function is added, and it is then set again.
    Function* cur = nullptr;
    std::string args;
    int lineno = 0;
    // Closes the open block, if there is one; calling it again does nothing. Errors found here
    // carry the line of the function's name, not that of the faulty field.
    auto finish = [&]() {
        if (!cur)
            return;
        const auto parts = split_args(args);
        for (const auto& p : parts)
            cur->args.push_back(parse_arg(p, cur->where));
        if (cur->result.sql.empty())
            fail(cur->where, cur->name + " has no 'returns'");
        // Until now result.sql held only the raw text of 'returns'; the parsed result replaces the
        // whole member.
        cur->result = parse_result(cur->result.sql, cur->args.size(), cur->where);
        if (cur->does.empty())
            fail(cur->where, cur->name + " has no 'does'");
        if (cur->examples.empty())
            fail(cur->where, cur->name + " has no example");
        cur = nullptr;
        args.clear();
    };
    std::string line;
    while (std::getline(in, line)) {
        ++lineno;
        const std::string where = file.string() + ":" + std::to_string(lineno);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A blank or comment line ends a block, so neither can stand between a function's fields.
        if (line.empty() || line.compare(0, 2, "--") == 0) {
            finish();
            pending.push_back(line);
            continue;
        }
        // The first column decides: a space marks a field, anything else must be a function's
        // name. A line indented with a tab is therefore refused as a bad name.
        if (line[0] != ' ') {
            finish();
            if (!is_name(line))
                fail(where, "a block starts with an SQL name: " + line);
            fam.functions.emplace_back();
            cur = &fam.functions.back();
            cur->family = fam.name;
            cur->name = line;
            // The default entry point, which an 'entry' field replaces.
            cur->entry = lower(line);
            cur->where = where;
            cur->lead = std::move(pending);
            // A moved-from vector has no guaranteed content, so it is emptied before it collects
            // the next lead.
            pending.clear();
            continue;
        }
        if (!cur)
            fail(where, "a field outside a block");
        // A line of spaces alone is not a blank line here: its key is empty and it fails as an
        // unknown field.
        const std::string t = trim(line);
        const auto sp = t.find(' ');
        const std::string key = t.substr(0, sp);
        const std::string value = sp == std::string::npos ? "" : trim(t.substr(sp));
        // Examples are exempt, so their texts may hold accented or Cyrillic letters.
        if (!ascii_only(value) && key != "example")
            fail(where, key + " must be plain ASCII (the scripts run in any connection)");
        // Repeated args lines are joined with commas, and example and formerly add to their lists;
        // for the other fields that take a value, the last line wins. volatile and opt-in take no
        // value: with one they fall through to the unknown field error.
        if (key == "entry")
            cur->entry = value;
        else if (key == "args")
            args += (args.empty() ? "" : ", ") + value;
        else if (key == "returns")
            cur->result.sql = value;
        else if (key == "does")
            cur->does = value;
        else if (key == "null")
            cur->null_rule = value;
        else if (key == "example")
            cur->examples.push_back(parse_example(value, where));
        else if (key == "volatile" && value.empty())
            cur->deterministic = false;
        else if (key == "opt-in" && value.empty())
            cur->opt_in = true;
        else if (key == "udr")
            cur->udr = value;
        else if (key == "formerly")
            cur->formerly.push_back(parse_former(value, where));
        else if (key == "twin")
            cur->twin = value;
        else
            fail(where, "unknown field '" + key + "'");
    }
    // The last block may run to the end of the file with no line after it to close it.
    finish();
    fam.trailer = std::move(pending);
    return fam;
}

} // namespace

// Subfolders are not entered, which lets main read the utf8 folder as a set of its own. Names are
// checked for duplicates within one call only.
std::vector<Family> read_all(const std::string& dir) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".txt")
            files.push_back(e.path());
    // Directory order is unspecified; sorting keeps the generated files the same from one machine
    // to the next.
    std::sort(files.begin(), files.end());
    std::vector<Family> out;
    for (const auto& f : files)
        out.push_back(read_family(f));
    // A name is one function's, and so is an entry point.
    std::map<std::string, std::string> names, entries;
    for (const auto& fam : out)
        for (const auto& f : fam.functions) {
            // Names are compared in lower case because unquoted SQL names ignore case. Former
            // names share the map, so none can equal a current name. A failed emplace keeps the
            // first entry, which supplies the other place named in the message.
            if (!names.emplace(lower(f.name), f.where).second)
                fail(f.where, f.name + " is declared twice (also " + names[lower(f.name)] + ")");
            for (const auto& old : f.formerly)
                if (!names.emplace(lower(old.name), f.where).second)
                    fail(f.where,
                         old.name + " is declared twice (also " + names[lower(old.name)] + ")");
            if (!entries.emplace(f.entry, f.where).second)
                fail(f.where, "entry point " + f.entry + " serves two functions (also " +
                                  entries[f.entry] + ")");
        }
    return out;
}

Function renamed(const Function& f, const std::string& name) {
    // The entry point, arguments and description stay, so a declaration made from the copy reaches
    // the same code under the other name.
    Function g = f;
    g.name = name;
    g.formerly.clear();
    return g;
}

std::string family_rights(const Family& fam) {
    // The declarations are committed before the rights on them are granted. Opt-in functions get
    // no grant here.
    std::string s =
        "\nCOMMIT;\n\n-- ==== rights: the functions above are granted to PUBLIC (remove "
        "these lines, or REVOKE,\n-- to choose who may call what).\n\n";
    for (const auto& f : fam.functions)
        if (!f.opt_in)
            s += "GRANT EXECUTE ON FUNCTION " + f.name + " TO PUBLIC;\n";
    // Former names come after the plain grants, each in a block that runs only where the engine
    // still parses the name.
    for (const auto& f : fam.functions)
        if (!f.opt_in)
            s += engines::former_rights(f);
    return s + "\nCOMMIT;\n";
}

std::string plain_type(const std::string& sql) {
    std::string s = sql;
    // Each word is removed once, from the end only and with its leading space: "INTEGER NULL"
    // gives "INTEGER". A character set stays in the text.
    for (const std::string_view word : {std::string_view("NULL"), traits(ResultKind::boxed).udf_sql,
                                        traits(ResultKind::by_value).udf_sql}) {
        std::string x(1, ' ');
        x += word;
        if (s.size() > x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0)
            s.erase(s.size() - x.size());
    }
    return s;
}

} // namespace manifest
