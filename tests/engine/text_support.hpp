// SQL expressions for the text families' engine tests.
#pragma once

#include <string>

namespace kavro::test {

// A Windows-1252 literal: in a UTF8 database a literal is UTF8, whose texts the engine limits to
// a quarter of the 32767 bytes a Windows-1252 text may hold.
inline std::string w1252_literal(const std::string& utf8) {
    return "CAST('" + utf8 + "' AS VARCHAR(" + std::to_string(utf8.size()) +
           ") CHARACTER SET WIN1252)";
}

// A Windows-1252 text of n characters: the fill repeated, ending in `last`.
inline std::string long_text(const std::string& fill, int n, const std::string& last = "") {
    return "LPAD(" + w1252_literal(last.empty() ? fill : last) + ", " + std::to_string(n) + ", " +
           w1252_literal(fill) + ")";
}

} // namespace kavro::test
