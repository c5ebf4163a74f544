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

// The largest input message the engine serves without a slow copy. On Firebird 3.0 a message
// whose length lands in a narrow window just below 32 KB costs about 11 us more per call (with
// one text argument from 32,762 bytes, with a text, a short text and an integer already from
// 32,754; above about 32,850 it is fast again); 32,736 keeps clear of it for every shape
// measured (bench/engine.sh --front udr=sql/udr/kavro.sql shows the shipped declarations).
constexpr int fast_message = 32736;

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

namespace {

// A text as an SQL string literal inside another one (EXECUTE STATEMENT '...').
std::string nested(const std::string& sql) {
    return sql_quote(sql);
}

std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

const char* const to_udr_head =
    R"(-- kavro: turns kavro's UDF declarations in a database into the UDRs of udr/kavro.sql, in
-- place. Generated from manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/migrate_to_udr.sql <database>
--
-- Each function that the database declares from kavro.so under its kavro name becomes, by
-- CREATE OR ALTER FUNCTION, the UDR of the same name. Nothing else changes: its grants stay
-- (nobody loses or gains EXECUTE), and so do the views, procedures, functions, triggers and
-- package bodies that call it, which call the UDR from then on. A function the database does
-- not declare is not added, and functions declared from kavro.so under names of their own
-- stay UDFs. The library's rules for UDR lengths apply from then on (udr/kavro.sql).
-- udr/migrate_to_udf.sql is the way back.

SET TERM ^ ;
)";

const char* const to_udf_head =
    R"(-- kavro: turns the UDRs of udr/kavro.sql in a database back into the UDF declarations of
-- kavro.sql. Generated from manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/migrate_to_udf.sql <database>
--
-- The engine cannot turn a UDR into a UDF in place (ALTER EXTERNAL FUNCTION refuses a "new
-- style" function), so each function is dropped and declared again, and what depends on it is
-- kept working around that:
-- * views, procedures, PSQL functions, triggers and package bodies that call a kavro UDR are
--   first altered to stand-ins that call nothing (the same columns and parameters, so nothing
--   that uses them breaks), and after the UDFs are declared they get their own source back;
-- * every EXECUTE grant on a function is noted and granted again (by the user who runs this);
-- * a table column, check constraint or index whose expression calls a kavro UDR cannot be
--   kept that way: the script stops before it changes anything and names it.
-- The work list is the table KAVRO$MIGRATION, dropped at the end; if a step fails, it holds
-- what is still to be restored. udr/migrate_to_udr.sql is the way there.

CREATE TABLE KAVRO$MIGRATION (
    NAME VARCHAR(63) CHARACTER SET UTF8,
    PHASE SMALLINT,
    SEQ INTEGER,
    DDL BLOB SUB_TYPE TEXT CHARACTER SET UTF8);
COMMIT;

SET TERM ^ ;
)";

// Phase 0: the manifest's functions; 2: those to declare again; 1: stand-ins to make now; 3:
// sources to restore afterwards; 4: grants to give again.
const char* const to_udf_prepare = R"sql(
-- Helpers that write a type or a routine's header out, dropped at the end.
CREATE FUNCTION KAVRO$Q (s VARCHAR(63) CHARACTER SET UTF8) RETURNS VARCHAR(130) CHARACTER SET UTF8 AS
BEGIN
    RETURN '"' || REPLACE(TRIM(s), '"', '""') || '"';
END^

-- The type of a field (a domain of RDB$FIELDS) written out.
CREATE FUNCTION KAVRO$FIELD_TYPE (f VARCHAR(63) CHARACTER SET UTF8) RETURNS VARCHAR(200) CHARACTER SET UTF8 AS
    DECLARE t SMALLINT;
    DECLARE st SMALLINT;
    DECLARE cl SMALLINT;
    DECLARE sc SMALLINT;
    DECLARE pr SMALLINT;
    DECLARE cs SMALLINT;
    DECLARE r VARCHAR(200) CHARACTER SET UTF8;
    DECLARE csn VARCHAR(63) CHARACTER SET UTF8;
BEGIN
    SELECT RDB$FIELD_TYPE, RDB$FIELD_SUB_TYPE, RDB$CHARACTER_LENGTH, RDB$FIELD_SCALE,
           RDB$FIELD_PRECISION, RDB$CHARACTER_SET_ID
        FROM RDB$FIELDS WHERE RDB$FIELD_NAME = :f INTO t, st, cl, sc, pr, cs;
    r = CASE
        WHEN t IN (7, 8, 16) AND st = 1 THEN 'NUMERIC(' || pr || ', ' || (-sc) || ')'
        WHEN t IN (7, 8, 16) AND st = 2 THEN 'DECIMAL(' || pr || ', ' || (-sc) || ')'
        WHEN t IN (7, 8, 16) AND sc < 0 THEN
            'NUMERIC(' || DECODE(t, 7, 4, 8, 9, 18) || ', ' || (-sc) || ')'
        WHEN t = 7 THEN 'SMALLINT'
        WHEN t = 8 THEN 'INTEGER'
        WHEN t = 16 THEN 'BIGINT'
        WHEN t = 10 THEN 'FLOAT'
        WHEN t = 27 THEN 'DOUBLE PRECISION'
        WHEN t = 12 THEN 'DATE'
        WHEN t = 13 THEN 'TIME'
        WHEN t = 35 THEN 'TIMESTAMP'
        WHEN t = 23 THEN 'BOOLEAN'
        WHEN t = 14 THEN 'CHAR(' || cl || ')'
        WHEN t = 37 THEN 'VARCHAR(' || cl || ')'
        WHEN t = 261 THEN 'BLOB SUB_TYPE ' || st
    END;
    IF (r IS NULL) THEN
        EXCEPTION KAVRO$MIGRATION_FAILS 'kavro: a field of type ' || t || ' (' || TRIM(f) || ') cannot be written out';
    IF (t IN (14, 37) OR (t = 261 AND st = 1)) THEN
    BEGIN
        SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$CHARACTER_SETS
            WHERE RDB$CHARACTER_SET_ID = :cs INTO csn;
        r = r || ' CHARACTER SET ' || csn;
    END
    RETURN r;
END^

-- A parameter's type as it was declared: a domain, TYPE OF, or the type itself, with its
-- collation, NOT NULL and default.
CREATE FUNCTION KAVRO$PARAM_TYPE (f VARCHAR(63) CHARACTER SET UTF8, mech SMALLINT,
                             rel VARCHAR(63) CHARACTER SET UTF8, fld VARCHAR(63) CHARACTER SET UTF8,
                             coll SMALLINT, nn SMALLINT, dflt BLOB SUB_TYPE TEXT CHARACTER SET UTF8)
    RETURNS BLOB SUB_TYPE TEXT CHARACTER SET UTF8 AS
    DECLARE r BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
    DECLARE cn VARCHAR(63) CHARACTER SET UTF8;
BEGIN
    IF (mech = 1 AND rel IS NOT NULL) THEN
        r = 'TYPE OF COLUMN ' || KAVRO$Q(rel) || '.' || KAVRO$Q(fld);
    ELSE IF (mech = 1) THEN
        r = 'TYPE OF ' || KAVRO$Q(f);
    ELSE IF (f NOT STARTING WITH 'RDB$') THEN
        r = KAVRO$Q(f);
    ELSE
        r = KAVRO$FIELD_TYPE(f);
    IF (coll IS NOT NULL AND coll <> 0 AND f STARTING WITH 'RDB$') THEN
    BEGIN
        SELECT TRIM(c.RDB$COLLATION_NAME) FROM RDB$COLLATIONS c JOIN RDB$FIELDS x
            ON x.RDB$CHARACTER_SET_ID = c.RDB$CHARACTER_SET_ID
            WHERE x.RDB$FIELD_NAME = :f AND c.RDB$COLLATION_ID = :coll INTO cn;
        IF (cn IS NOT NULL) THEN
            r = r || ' COLLATE ' || cn;
    END
    IF (nn = 1) THEN
        r = r || ' NOT NULL';
    IF (dflt IS NOT NULL) THEN
        r = r || ' ' || dflt;
    RETURN r;
END^

-- "(in params) RETURNS (out params)" of a procedure.
CREATE FUNCTION KAVRO$PROC_HEAD (p VARCHAR(63) CHARACTER SET UTF8) RETURNS BLOB SUB_TYPE TEXT CHARACTER SET UTF8 AS
    DECLARE r BLOB SUB_TYPE TEXT CHARACTER SET UTF8 = '';
    DECLARE outs BLOB SUB_TYPE TEXT CHARACTER SET UTF8 = '';
    DECLARE n VARCHAR(63) CHARACTER SET UTF8;
    DECLARE f VARCHAR(63) CHARACTER SET UTF8;
    DECLARE m SMALLINT;
    DECLARE rl VARCHAR(63) CHARACTER SET UTF8;
    DECLARE fl VARCHAR(63) CHARACTER SET UTF8;
    DECLARE c SMALLINT;
    DECLARE z SMALLINT;
    DECLARE d BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
    DECLARE io SMALLINT;
BEGIN
    FOR SELECT RDB$PARAMETER_NAME, RDB$FIELD_SOURCE, RDB$PARAMETER_MECHANISM, RDB$RELATION_NAME,
               RDB$FIELD_NAME, RDB$COLLATION_ID, RDB$NULL_FLAG, RDB$DEFAULT_SOURCE, RDB$PARAMETER_TYPE
        FROM RDB$PROCEDURE_PARAMETERS WHERE RDB$PROCEDURE_NAME = :p AND RDB$PACKAGE_NAME IS NULL
        ORDER BY RDB$PARAMETER_TYPE, RDB$PARAMETER_NUMBER INTO n, f, m, rl, fl, c, z, d, io DO
    BEGIN
        IF (io = 0) THEN
            r = r || IIF(r = '', '', ', ') || KAVRO$Q(n) || ' ' || KAVRO$PARAM_TYPE(f, m, rl, fl, c, z, d);
        ELSE
            outs = outs || IIF(outs = '', '', ', ') || KAVRO$Q(n) || ' ' || KAVRO$PARAM_TYPE(f, m, rl, fl, c, z, NULL);
    END
    RETURN IIF(r = '', '', '(' || r || ')') || IIF(outs = '', '', ' RETURNS (' || outs || ')');
END^

-- "(params) RETURNS type [DETERMINISTIC]" of a PSQL function.
CREATE FUNCTION KAVRO$FUNC_HEAD (p VARCHAR(63) CHARACTER SET UTF8) RETURNS BLOB SUB_TYPE TEXT CHARACTER SET UTF8 AS
    DECLARE r BLOB SUB_TYPE TEXT CHARACTER SET UTF8 = '';
    DECLARE ret BLOB SUB_TYPE TEXT CHARACTER SET UTF8 = '';
    DECLARE n VARCHAR(63) CHARACTER SET UTF8;
    DECLARE f VARCHAR(63) CHARACTER SET UTF8;
    DECLARE m SMALLINT;
    DECLARE rl VARCHAR(63) CHARACTER SET UTF8;
    DECLARE fl VARCHAR(63) CHARACTER SET UTF8;
    DECLARE c SMALLINT;
    DECLARE z SMALLINT;
    DECLARE d BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
    DECLARE pos SMALLINT;
    DECLARE det SMALLINT;
BEGIN
    FOR SELECT RDB$ARGUMENT_NAME, RDB$FIELD_SOURCE, RDB$ARGUMENT_MECHANISM, RDB$RELATION_NAME,
               RDB$FIELD_NAME, RDB$COLLATION_ID, RDB$NULL_FLAG, RDB$DEFAULT_SOURCE, RDB$ARGUMENT_POSITION
        FROM RDB$FUNCTION_ARGUMENTS WHERE RDB$FUNCTION_NAME = :p AND RDB$PACKAGE_NAME IS NULL
        ORDER BY RDB$ARGUMENT_POSITION INTO n, f, m, rl, fl, c, z, d, pos DO
    BEGIN
        IF (pos = 0) THEN
            ret = KAVRO$PARAM_TYPE(f, m, rl, fl, c, z, NULL);
        ELSE
            r = r || IIF(r = '', '', ', ') || KAVRO$Q(n) || ' ' || KAVRO$PARAM_TYPE(f, m, rl, fl, c, z, d);
    END
    SELECT RDB$DETERMINISTIC_FLAG FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = :p AND RDB$PACKAGE_NAME IS NULL INTO det;
    RETURN '(' || r || ') RETURNS ' || ret || IIF(det = 1, ' DETERMINISTIC', '');
END^

COMMIT^

EXECUTE BLOCK AS
    DECLARE seq INTEGER = 0;
    DECLARE dep VARCHAR(63) CHARACTER SET UTF8;
    DECLARE typ SMALLINT;
    DECLARE owner_of VARCHAR(63) CHARACTER SET UTF8;
    DECLARE refused VARCHAR(8000) CHARACTER SET UTF8 = '';
    DECLARE head BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
    DECLARE body BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
    DECLARE stub BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
    DECLARE cols VARCHAR(8000) CHARACTER SET UTF8;
    DECLARE nulls VARCHAR(8000) CHARACTER SET UTF8;
    DECLARE pname VARCHAR(63) CHARACTER SET UTF8;
    DECLARE src VARCHAR(63) CHARACTER SET UTF8;
    DECLARE uname VARCHAR(63) CHARACTER SET UTF8;
    DECLARE utype SMALLINT;
    DECLARE gopt SMALLINT;
BEGIN
    -- The functions to turn back: the manifest's, where the database has them as kavro UDRs.
    UPDATE KAVRO$MIGRATION m SET PHASE = 2 WHERE PHASE = 0 AND EXISTS (
        SELECT 1 FROM RDB$FUNCTIONS f WHERE f.RDB$FUNCTION_NAME = m.NAME AND f.RDB$PACKAGE_NAME IS NULL
        AND f.RDB$ENGINE_NAME = 'UDR' AND f.RDB$ENTRYPOINT STARTING WITH 'kavro_udr!');
    DELETE FROM KAVRO$MIGRATION WHERE PHASE = 0;

    -- What calls them. A view's columns depend through their fields (type 3).
    FOR SELECT DISTINCT
            COALESCE(IIF(d.RDB$DEPENDENT_TYPE = 3, rf.RDB$RELATION_NAME, NULL), d.RDB$DEPENDENT_NAME),
            IIF(d.RDB$DEPENDENT_TYPE = 3, IIF(r.RDB$VIEW_BLR IS NULL, 3, 1), d.RDB$DEPENDENT_TYPE)
        FROM RDB$DEPENDENCIES d
        JOIN KAVRO$MIGRATION m ON m.PHASE = 2 AND m.NAME = d.RDB$DEPENDED_ON_NAME
        LEFT JOIN RDB$RELATION_FIELDS rf ON d.RDB$DEPENDENT_TYPE = 3 AND rf.RDB$FIELD_SOURCE = d.RDB$DEPENDENT_NAME
        LEFT JOIN RDB$RELATIONS r ON r.RDB$RELATION_NAME = rf.RDB$RELATION_NAME
        WHERE d.RDB$DEPENDED_ON_TYPE = 15 AND d.RDB$PACKAGE_NAME IS NULL
        INTO dep, typ DO
    BEGIN
        seq = seq + 1;
        IF (typ = 1) THEN
        BEGIN
            cols = '';
            nulls = '';
            FOR SELECT RDB$FIELD_NAME, RDB$FIELD_SOURCE FROM RDB$RELATION_FIELDS
                WHERE RDB$RELATION_NAME = :dep ORDER BY RDB$FIELD_POSITION INTO pname, src DO
            BEGIN
                cols = cols || IIF(cols = '', '', ', ') || KAVRO$Q(pname);
                nulls = nulls || IIF(nulls = '', '', ', ') || 'CAST(NULL AS ' || KAVRO$FIELD_TYPE(src) || ')';
            END
            SELECT RDB$VIEW_SOURCE FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :dep INTO body;
            stub = 'CREATE OR ALTER VIEW ' || KAVRO$Q(dep) || ' (' || cols || ') AS SELECT ' || nulls || ' FROM RDB$DATABASE';
            body = 'CREATE OR ALTER VIEW ' || KAVRO$Q(dep) || ' (' || cols || ') AS ' || body;
        END
        ELSE IF (typ = 2) THEN
        BEGIN
            SELECT RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = :dep INTO body;
            stub = 'ALTER TRIGGER ' || KAVRO$Q(dep) || ' AS BEGIN END';
            body = 'ALTER TRIGGER ' || KAVRO$Q(dep) || ' ' || body;
        END
        ELSE IF (typ = 5) THEN
        BEGIN
            head = KAVRO$PROC_HEAD(dep);
            SELECT RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = :dep
                AND RDB$PACKAGE_NAME IS NULL INTO body;
            stub = 'ALTER PROCEDURE ' || KAVRO$Q(dep) || ' ' || head || ' AS BEGIN EXIT; END';
            body = 'ALTER PROCEDURE ' || KAVRO$Q(dep) || ' ' || head || ' AS ' || body;
        END
        ELSE IF (typ = 15) THEN
        BEGIN
            head = KAVRO$FUNC_HEAD(dep);
            SELECT RDB$FUNCTION_SOURCE FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = :dep
                AND RDB$PACKAGE_NAME IS NULL INTO body;
            stub = 'ALTER FUNCTION ' || KAVRO$Q(dep) || ' ' || head || ' AS BEGIN RETURN NULL; END';
            body = 'ALTER FUNCTION ' || KAVRO$Q(dep) || ' ' || head || ' AS ' || body;
        END
        ELSE IF (typ = 19) THEN
        BEGIN
            SELECT RDB$PACKAGE_BODY_SOURCE FROM RDB$PACKAGES WHERE RDB$PACKAGE_NAME = :dep INTO body;
            stub = 'DROP PACKAGE BODY ' || KAVRO$Q(dep);
            body = 'RECREATE PACKAGE BODY ' || KAVRO$Q(dep) || ' AS ' || body;
        END
        ELSE
            refused = refused || ' ' || TRIM(dep) || ' (type ' || typ || ')';
        IF (typ IN (1, 2, 5, 15, 19)) THEN
        BEGIN
            INSERT INTO KAVRO$MIGRATION (NAME, PHASE, SEQ, DDL) VALUES (:dep, 1, :seq, :stub);
            INSERT INTO KAVRO$MIGRATION (NAME, PHASE, SEQ, DDL) VALUES (:dep, 3, :seq, :body);
        END
    END
    IF (refused <> '') THEN
        EXCEPTION KAVRO$MIGRATION_FAILS 'kavro: these objects call kavro functions in a way this script cannot keep; change them first:' || refused;

    -- The grants, to give again; the owner's own right comes with the declaration.
    FOR SELECT p.RDB$RELATION_NAME, p.RDB$USER, p.RDB$USER_TYPE, p.RDB$GRANT_OPTION, f.RDB$OWNER_NAME
        FROM RDB$USER_PRIVILEGES p
        JOIN KAVRO$MIGRATION m ON m.PHASE = 2 AND m.NAME = p.RDB$RELATION_NAME
        JOIN RDB$FUNCTIONS f ON f.RDB$FUNCTION_NAME = p.RDB$RELATION_NAME AND f.RDB$PACKAGE_NAME IS NULL
        WHERE p.RDB$OBJECT_TYPE = 15 AND p.RDB$PRIVILEGE = 'X'
        INTO dep, uname, utype, gopt, owner_of DO
    BEGIN
        IF (NOT (utype = 8 AND uname = owner_of)) THEN
        BEGIN
            seq = seq + 1;
            INSERT INTO KAVRO$MIGRATION (NAME, PHASE, SEQ, DDL) VALUES (:dep, 4, :seq,
                'GRANT EXECUTE ON FUNCTION ' || KAVRO$Q(:dep) || ' TO ' ||
                CASE
                    WHEN :utype = 8 AND :uname = 'PUBLIC' THEN 'PUBLIC'
                    WHEN :utype = 8 THEN 'USER ' || KAVRO$Q(:uname)
                    WHEN :utype = 13 THEN 'ROLE ' || KAVRO$Q(:uname)
                    WHEN :utype = 5 THEN 'PROCEDURE ' || KAVRO$Q(:uname)
                    WHEN :utype = 2 THEN 'TRIGGER ' || KAVRO$Q(:uname)
                    WHEN :utype = 15 THEN 'FUNCTION ' || KAVRO$Q(:uname)
                    WHEN :utype = 18 THEN 'PACKAGE ' || KAVRO$Q(:uname)
                    ELSE 'VIEW ' || KAVRO$Q(:uname)
                END || IIF(:gopt = 1, ' WITH GRANT OPTION', ''));
        END
    END
END^

COMMIT^

-- Stand-ins first, so that nothing depends on the functions any more.
EXECUTE BLOCK AS
    DECLARE ddl BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
BEGIN
    FOR SELECT DDL FROM KAVRO$MIGRATION WHERE PHASE = 1 ORDER BY SEQ INTO ddl DO
        EXECUTE STATEMENT ddl;
END^

COMMIT^

EXECUTE BLOCK AS
    DECLARE n VARCHAR(63) CHARACTER SET UTF8;
BEGIN
    FOR SELECT NAME FROM KAVRO$MIGRATION WHERE PHASE = 2 INTO n DO
        EXECUTE STATEMENT 'DROP FUNCTION "' || REPLACE(TRIM(n), '"', '""') || '"';
END^

COMMIT^
)sql";

const char* const to_udf_finish = R"sql(
COMMIT^

-- The callers' own sources again, then the grants.
EXECUTE BLOCK AS
    DECLARE ddl BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
BEGIN
    FOR SELECT DDL FROM KAVRO$MIGRATION WHERE PHASE IN (3, 4) ORDER BY PHASE, SEQ INTO ddl DO
        EXECUTE STATEMENT ddl;
END^

COMMIT^

SET TERM ; ^

DROP FUNCTION KAVRO$FUNC_HEAD;
DROP FUNCTION KAVRO$PROC_HEAD;
DROP FUNCTION KAVRO$PARAM_TYPE;
DROP FUNCTION KAVRO$FIELD_TYPE;
DROP FUNCTION KAVRO$Q;
DROP TABLE KAVRO$MIGRATION;
DROP EXCEPTION KAVRO$MIGRATION_FAILS;
COMMIT;
)sql";

std::string to_udr_script(const std::vector<Family>& fams) {
    std::string s = to_udr_head;
    for (const auto& fam : fams) {
        s += "\n-- ==== " + fam.name + "\n\n";
        for (const auto& f : fam.functions) {
            std::string ddl = create(f, "CREATE OR ALTER");
            ddl.pop_back(); // the newline
            ddl.pop_back(); // the semicolon
            s += "EXECUTE BLOCK AS BEGIN\n"
                 "    IF (EXISTS (SELECT 1 FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = " +
                 sql_quote(upper(f.name)) +
                 "\n        AND RDB$PACKAGE_NAME IS NULL AND RDB$MODULE_NAME = 'kavro')) THEN\n"
                 "        EXECUTE STATEMENT " +
                 nested(ddl) + ";\nEND^\n";
        }
    }
    return s + "\nSET TERM ; ^\n\nCOMMIT;\n";
}

std::string to_udf_script(const std::vector<Family>& fams,
                          const std::function<std::string(const Function&)>& udf_declaration) {
    std::string s = to_udf_head;
    s.insert(s.find("COMMIT;\n"), "CREATE EXCEPTION KAVRO$MIGRATION_FAILS 'kavro';\n");
    s += "\n-- The manifest's functions.\nSET TERM ; ^\n";
    for (const auto& fam : fams)
        for (const auto& f : fam.functions)
            s += "INSERT INTO KAVRO$MIGRATION (NAME, PHASE) VALUES (" + sql_quote(upper(f.name)) +
                 ", 0);\n";
    s += "COMMIT;\nSET TERM ^ ;\n";
    s += to_udf_prepare;
    s += "\n-- Each function dropped above declared again from kavro.so.\n";
    for (const auto& fam : fams)
        for (const auto& f : fam.functions) {
            const std::string decl = udf_declaration(f);
            const auto comment = decl.find("\nCOMMENT ON");
            std::string declare = decl.substr(0, comment);
            std::string describe = comment == std::string::npos ? "" : decl.substr(comment + 1);
            while (!declare.empty() && (declare.back() == ';' || declare.back() == '\n'))
                declare.pop_back();
            while (!describe.empty() && (describe.back() == ';' || describe.back() == '\n'))
                describe.pop_back();
            s += "EXECUTE BLOCK AS BEGIN\n"
                 "    IF (EXISTS (SELECT 1 FROM KAVRO$MIGRATION WHERE PHASE = 2 AND NAME = " +
                 sql_quote(upper(f.name)) + ")) THEN\n    BEGIN\n        EXECUTE STATEMENT " +
                 nested(declare) + ";\n";
            if (!describe.empty())
                s += "        EXECUTE STATEMENT " + nested(describe) + ";\n";
            s += "    END\nEND^\n";
        }
    s += to_udf_finish;
    return s;
}

} // namespace

std::map<std::string, std::string>
scripts(const std::vector<Family>& fams,
        const std::function<std::string(const Function&)>& udf_declaration) {
    std::map<std::string, std::string> out;
    out["sql/udr/kavro.sql"] = declare_script(fams);
    out["sql/udr/kavro_drop.sql"] = drop_script(fams);
    out["sql/udr/kavro_package.sql"] = package_script(fams);
    out["sql/udr/kavro_package_drop.sql"] = package_drop_script();
    out["sql/udr/migrate_to_udr.sql"] = to_udr_script(fams);
    out["sql/udr/migrate_to_udf.sql"] = to_udf_script(fams, udf_declaration);
    each(fams, true, [&](const Family&, const Function& f) {
        out["sql/udr/extra/" + f.name + ".sql"] = opt_in_script(f);
    });
    return out;
}

} // namespace manifest::udr
