#include "engine.hpp"

#include <gtest/gtest.h>

using kavro::test::Database;

namespace {

TEST(EngineNumberWords, SpellsInTheLanguageAsked) {
    auto& db = Database::utf8();
    const struct {
        const char* expr;
        const char* expected; // UTF-8 as the client sees it; nullptr: SQL NULL
    } cases[] = {
        {"numinwords(12.5, 1, 'de')", "***eins-zwei-Komma-fünf***"},
        {"numinwords(3.14159, 2, 'uk')", "***three-dot-one-four***"},
        {"numinwords(7, 0, 'fr')", "***sept***"},
        {"numinwords(0.5, 3, 'it')", "***zero-virgola-cinque-zero-zero***"},
        {"numinwords(2.999, 2, 'uk')", "***two-dot-nine-nine***"},
        {"numinwords(2.5, 1, 'nl')", "***twee-,-vijf***"},
        {"numinwords(3, 0, 'is')", "***þrír***"},
        {"numinwords(5, 1, 'xx')", "???"},
        {"numinwords(-1.5, 1, 'uk')", nullptr},
        {"numinwords(1e20, 0, 'uk')", nullptr},
        {"numinwords(NULL, 1, 'uk')", nullptr},
        {"numinwords(1, NULL, 'uk')", nullptr},
        {"numinwords(1, 1, NULL)", nullptr},
    };
    for (const auto& c : cases) {
        const auto got = db.eval(c.expr);
        if (c.expected)
            EXPECT_EQ(got, c.expected) << c.expr;
        else
            EXPECT_EQ(got, std::nullopt) << c.expr;
    }
}

TEST(EngineNumberWords, LongResultFitsItsDeclaration) {
    // 31 characters in Irish words: 259 characters, 272 bytes in UTF-8 (python3 with the
    // tabulated words).
    const auto got = Database::utf8().eval("numinwords(4.444444444444444e19, 10, 'ie')");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->rfind("***a ceathair-a ceathair-", 0), 0u) << *got;
    EXPECT_NE(got->find("-a dó-a sé-a dó-a ceathair-,-náid-"), std::string::npos) << *got;
    EXPECT_EQ(got->size(), 272u);
}

} // namespace
