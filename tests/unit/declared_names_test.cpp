// No name that a script declares may be a reserved word, a keyword or a built-in function of any
// supported engine: a reserved word stops the script, a keyword makes every unquoted call fail,
// and a built-in's name either shadows the built-in or loses every call to it. The names of
// Firebird 3.0 to 6.0 are in tests/data/firebird-names.tsv; tests/data/name-exceptions.tsv lists
// the collisions kept on purpose, each with its reason.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::vector<std::vector<std::string>> tsv(const fs::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << file;
    std::vector<std::vector<std::string>> rows;
    std::string line;
    bool head = true;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        if (head) { // the column names
            head = false;
            continue;
        }
        std::vector<std::string> row;
        std::stringstream fields(line);
        std::string f;
        while (std::getline(fields, f, '\t'))
            row.push_back(f);
        rows.push_back(row);
    }
    return rows;
}

struct Token {
    std::string text;     // upper-cased, or as written between double quotes
    bool guarded = false; // quoted, or inside a string literal (EXECUTE STATEMENT '...')
};

// Words and quoted names of a script, with comments left out. String literals are read
// through, since the scripts declare some names by EXECUTE STATEMENT '...'.
std::vector<Token> tokens(const std::string& text) {
    std::vector<Token> out;
    bool in_string = false; // a doubled '' inside a literal leaves it and enters it again
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!in_string && c == '-' && i + 1 < text.size() && text[i + 1] == '-') {
            i = text.find('\n', i);
            if (i == std::string::npos)
                break;
        } else if (std::isalpha(c) || c == '_') {
            std::size_t j = i;
            while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) ||
                                       text[j] == '_' || text[j] == '$'))
                ++j;
            out.push_back({upper(text.substr(i, j - i)), in_string});
            i = j;
        } else if (c == '"') {
            const auto j = text.find('"', i + 1);
            if (j == std::string::npos)
                break;
            out.push_back({text.substr(i + 1, j - i - 1), true});
            i = j + 1;
        } else {
            if (c == '\'')
                in_string = !in_string;
            else if (!std::isspace(c))
                out.push_back({std::string(1, static_cast<char>(c)), in_string});
            ++i;
        }
    }
    return out;
}

// The names a script declares: functions (DECLARE EXTERNAL FUNCTION, CREATE [OR ALTER] FUNCTION,
// the members of a package: FUNCTION name (...)), and the other objects it creates. A name is
// plain where any of its declarations is neither quoted nor made by EXECUTE STATEMENT.
std::map<std::string, bool> declared_names(const std::string& text) {
    static const std::set<std::string> kinds = {"FUNCTION",  "PROCEDURE", "PACKAGE", "TABLE",
                                                "EXCEPTION", "VIEW",      "TRIGGER", "DOMAIN",
                                                "SEQUENCE",  "GENERATOR", "ROLE",    "INDEX"};
    const auto t = tokens(text);
    auto at = [&](std::size_t i) { return i < t.size() ? t[i].text : std::string(); };
    auto is_name = [](const std::string& s) {
        return !s.empty() && (std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_');
    };
    std::map<std::string, bool> names; // name -> plain
    for (std::size_t i = 0; i < t.size(); ++i) {
        std::size_t name = 0;
        if (at(i) == "DECLARE" && at(i + 1) == "EXTERNAL" && at(i + 2) == "FUNCTION") {
            name = i + 3;
        } else if (at(i) == "CREATE" || at(i) == "RECREATE") {
            std::size_t k = i + 1;
            if (at(k) == "OR" && at(k + 1) == "ALTER")
                k += 2;
            if (at(k) == "UNIQUE" || at(k) == "ASCENDING" || at(k) == "DESCENDING")
                ++k;
            if (!kinds.count(at(k)))
                continue;
            if (at(k) == "PACKAGE" && at(k + 1) == "BODY")
                ++k;
            name = k + 1;
        } else if (at(i) == "FUNCTION" && at(i + 2) == "(" && i > 0 &&
                   (at(i - 1) == "BEGIN" || at(i - 1) == ";")) {
            name = i + 1; // a member of a package
        } else {
            continue;
        }
        if (!is_name(at(name)))
            continue;
        names[at(name)] |= !t[name].guarded;
    }
    return names;
}

// Engine names: name -> every "engine kind" it has.
std::map<std::string, std::set<std::pair<std::string, std::string>>> engine_names() {
    std::map<std::string, std::set<std::pair<std::string, std::string>>> out;
    for (const auto& r : tsv(fs::path(KAVRO_SOURCE_DIR) / "tests/data/firebird-names.tsv")) {
        EXPECT_EQ(r.size(), 4u);
        if (r.size() == 4)
            out[r[2]].insert({r[0], r[3]});
    }
    return out;
}

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(DeclaredNames, TheScannerFindsANameInEveryFormOfDeclaration) {
    const std::string script = R"(-- DECLARE EXTERNAL FUNCTION in_a_comment
DECLARE EXTERNAL FUNCTION udf_name
    CSTRING(10) RETURNS CSTRING(10) FREE_IT ENTRY_POINT 'x' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION udf_name IS 'a function works (on text)';
CREATE FUNCTION udr_name (a1 INTEGER) RETURNS INTEGER EXTERNAL NAME 'kavro_udr!x' ENGINE UDR;
GRANT EXECUTE ON FUNCTION granted_only TO PUBLIC;
DROP FUNCTION dropped_only;
SET TERM ^ ;
EXECUTE BLOCK AS BEGIN
    EXECUTE STATEMENT 'CREATE OR ALTER FUNCTION "Nested" (a1 INTEGER) RETURNS INTEGER';
END^
CREATE PACKAGE Pkg AS BEGIN
  FUNCTION member (a1 INTEGER) RETURNS INTEGER;
  FUNCTION "QUOTED" (a1 INTEGER) RETURNS INTEGER;
END^
CREATE PACKAGE BODY Pkg AS BEGIN END^
CREATE TABLE work_list (NAME VARCHAR(63));
CREATE EXCEPTION refused 'x';
)";
    EXPECT_EQ(declared_names(script), (std::map<std::string, bool>{{"UDF_NAME", true},
                                                                   {"UDR_NAME", true},
                                                                   {"Nested", false},
                                                                   {"PKG", true},
                                                                   {"MEMBER", true},
                                                                   {"QUOTED", false},
                                                                   {"WORK_LIST", true},
                                                                   {"REFUSED", true}}));
}

TEST(DeclaredNames, NoScriptDeclaresANameOfAnyEngine) {
    const auto engine = engine_names();
    // Every engine of the table is there, and so are the names the rule is about.
    std::set<std::string> engines;
    for (const auto& [name, where] : engine)
        for (const auto& [version, kind] : where)
            engines.insert(version);
    EXPECT_EQ(engines, (std::set<std::string>{"3.0", "4.0", "5.0", "6.0"}));
    ASSERT_TRUE(engine.count("LEFT") && engine.count("PI"));

    std::map<std::string, std::set<std::string>> allowed; // name -> engines
    for (const auto& r : tsv(fs::path(KAVRO_SOURCE_DIR) / "tests/data/name-exceptions.tsv")) {
        ASSERT_EQ(r.size(), 3u);
        EXPECT_FALSE(r[2].empty()) << r[0] << " is an exception without a reason";
        std::stringstream versions(r[1]);
        std::string v;
        while (versions >> v)
            allowed[r[0]].insert(v);
    }

    std::set<std::pair<std::string, std::string>> used; // exceptions some declaration needs
    int scripts = 0;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(KAVRO_SOURCE_DIR) / "sql")) {
        if (e.path().extension() != ".sql")
            continue;
        ++scripts;
        for (const auto& [name, plain] : declared_names(read(e.path()))) {
            const auto hit = engine.find(upper(name));
            if (hit == engine.end())
                continue;
            for (const auto& [version, kind] : hit->second) {
                // An exception covers a name only where the script takes care of it: quoted, or
                // declared by EXECUTE STATEMENT under a condition. Plainly declared, it fails.
                if (!plain && allowed[upper(name)].count(version)) {
                    used.insert({upper(name), version});
                    continue;
                }
                ADD_FAILURE() << e.path().lexically_relative(KAVRO_SOURCE_DIR).string()
                              << " declares " << name << ", a " << kind << " of Firebird "
                              << version << (plain ? "" : " (not an exception)")
                              << " (the rule: KV_" << upper(name) << ")";
            }
        }
    }
    EXPECT_GT(scripts, 0);
    for (const auto& [name, versions] : allowed)
        for (const auto& v : versions)
            EXPECT_TRUE(used.count({name, v}))
                << "the exception " << name << " on " << v << " is needed by no script";
}

} // namespace
