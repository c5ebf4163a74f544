// The manifest's examples as the engine tests run them: each expression through SQL, its answer
// as the reference writes it.
#pragma once

#include "engine.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <string>

namespace kavro::test {

// An answer as the manifest writes it: NULL, a quoted text ('' for a quote), or a bare value.
inline Value expected(const std::string& answer) {
    if (answer == "NULL")
        return std::nullopt;
    if (answer.size() >= 2 && answer.front() == '\'' && answer.back() == '\'') {
        std::string s;
        for (std::size_t i = 1; i + 1 < answer.size(); ++i) {
            s += answer[i];
            if (answer[i] == '\'' && answer[i + 1] == '\'')
                ++i;
        }
        return s;
    }
    return answer;
}

inline bool ascii(const std::string& s) {
    for (const unsigned char c : s)
        if (c >= 0x80)
            return false;
    return true;
}

// The reference gives the answers of a UTF8 connection. Over another connection character set
// an example with national characters sends other bytes (a blob cast from a literal holds the
// connection's) or cannot be written at all (Cyrillic over WIN1252): those are left out there.
inline bool utf8_connection() {
    const char* c = std::getenv("KAVRO_TEST_CHARSET");
    return !c || !*c || std::string(c) == "UTF8";
}

// Every example of the rows that `take` accepts, answered by `db`.
template <class Rows, class Take>
void check_examples(Database& db, const Rows& rows, Take take) {
    for (const auto& f : rows) {
        if (!take(f))
            continue;
        ASSERT_GT(f.example_count, 0) << f.name;
        for (int i = 0; i < f.example_count; ++i) {
            const auto& e = f.examples[i];
            if (!utf8_connection() && !(ascii(e.expr) && ascii(e.answer)))
                continue;
            Value got;
            try {
                got = db.eval(e.expr);
            } catch (const std::exception& x) {
                ADD_FAILURE() << f.name << ": " << e.expr << " fails: " << x.what();
                continue;
            }
            EXPECT_EQ(got, expected(e.answer)) << f.name << ": " << e.expr;
        }
    }
}

} // namespace kavro::test
