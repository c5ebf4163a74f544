// Small text helpers the generator's outputs share.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace manifest::text {

// Strips blanks and tabs only; a newline or carriage return stays.
inline std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return "";
    const auto b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// Empty items are kept: "a,,b" gives three, and "" gives one empty item, never an empty list.
inline std::vector<std::string> split(const std::string& s, char sep) {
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

// Digits only, no sign, and at most five of them, so std::stoi on an accepted text cannot overflow
// a 32-bit int.
inline bool is_number(const std::string& s) {
    return !s.empty() && s.size() < 6 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Can be applied again for a literal inside a literal: it's becomes 'it''s', then '''it''''s'''.
inline std::string sql_quote(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("''") : std::string(1, c);
    return q + "'";
}

// Changes ASCII letters only, whatever the locale; bytes of multi-byte characters pass through.
inline std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Each line, with its newline.
inline std::string lines(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& l : v)
        s += l + "\n";
    return s;
}

} // namespace manifest::text
