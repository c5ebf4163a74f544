// Reads the declaration scripts as the engine gets them. They are written from the manifest
// (manifest/*.txt), the one list of what the library offers; the tests read the scripts to
// check what a database is given against the built modules.
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kavro::test {

struct Declaration {
    std::string sql_name;    // as written in the script
    std::string entry_point; // ENTRY_POINT '...'
    std::string module;      // MODULE_NAME '...'
    std::string text;        // the whole statement, comments removed
    std::string file;
};

inline std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// The quoted text after `keyword` in a statement, or "".
inline std::string quoted_after(const std::string& stmt, const std::string& keyword) {
    const std::string up = upper(stmt);
    const auto k = up.find(keyword);
    if (k == std::string::npos)
        return "";
    const auto a = stmt.find('\'', k + keyword.size());
    const auto b = a == std::string::npos ? a : stmt.find('\'', a + 1);
    return b == std::string::npos ? "" : stmt.substr(a + 1, b - a - 1);
}

inline std::vector<Declaration> parse_declarations(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line, text;
    while (std::getline(in, line)) {
        const auto c = line.find("--");
        text += (c == std::string::npos ? line : line.substr(0, c)) + "\n";
    }
    std::vector<Declaration> out;
    std::stringstream statements(text);
    std::string stmt;
    while (std::getline(statements, stmt, ';')) {
        std::istringstream words(stmt);
        std::string w1, w2, w3, name;
        words >> w1 >> w2 >> w3 >> name;
        if (upper(w1) != "DECLARE" || upper(w2) != "EXTERNAL" || upper(w3) != "FUNCTION")
            continue;
        out.push_back({name, quoted_after(stmt, "ENTRY_POINT"), quoted_after(stmt, "MODULE_NAME"),
                       stmt, file.filename().string()});
    }
    return out;
}

// Every declaration under `dir`, from the family scripts and the scripts of their own; the
// script that declares everything repeats the families and is left out.
inline std::vector<Declaration> all_declarations(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (e.path().extension() == ".sql" && e.path().filename() != "kavro.sql" &&
            e.path().filename() != "kavro_drop.sql")
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<Declaration> out;
    for (const auto& f : files)
        for (auto& d : parse_declarations(f))
            out.push_back(std::move(d));
    return out;
}

} // namespace kavro::test
