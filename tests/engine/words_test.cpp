#include "engine.hpp"

#include <gtest/gtest.h>

using kavro::test::Database;

namespace {

struct Case {
    const char* expr;
    const char* expected; // nullptr: SQL NULL
};

void check_all(std::initializer_list<Case> cases) {
    auto& db = Database::utf8();
    for (const auto& c : cases) {
        const auto got = db.eval(c.expr);
        if (c.expected)
            EXPECT_EQ(got, c.expected) << c.expr;
        else
            EXPECT_EQ(got, std::nullopt) << c.expr;
    }
}

TEST(EngineWords, ExcelString) {
    check_all({
        {"excelstring('say \"hi\"' || ASCII_CHAR(13) || ASCII_CHAR(10))", "\"say \"\"hi\"\"\n\""},
        {"excelstring('')", "\"\""},
        {"excelstring('Grüße')", "\"Grüße\""},
        {"excelstring(NULL)", nullptr},
        // A UTF8 text holds at most 8191 characters; long texts come in a single-byte set.
        {"CHAR_LENGTH(excelstring(LPAD(_WIN1252 '', 32000, _WIN1252 'x')))", "31999"},
        // Doubled quotes fill 31996 places; the next pair would not fit and is left out whole.
        {"CHAR_LENGTH(excelstring(LPAD(_WIN1252 '', 32767, _WIN1252 '\"')))", "31998"},
    });
}

} // namespace
