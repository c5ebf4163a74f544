#include "../declarations.hpp"
#include "engine.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using kavro::test::Database;

namespace {

using kavro::test::Case;
using kavro::test::check_all;

TEST(EngineUnits, ConvertsInExtendedPrecision) {
    check_all({
        {"in2m(100)", "2.54"},
        {"m2in(2.54e0)", "100"},
        // In double alone the division by 2.54 would give 39.370078740157474.
        {"m2in(1)", "39.370078740157481"},
        {"c2f(100)", "212"},
        {"f2c(212)", "100"},
        {"c2f(-40)", "-40"},
        {"kw2ps(0.73549875e0)", "1"},
        {"ps2kw(1)", "0.73549874999999998"},
        {"ft2m(-10)", "-3.048"},
        {"mpusgal2lp100km(1)", "235.21459680000001"},
        {"in2m(CAST(NULL AS DOUBLE PRECISION))", nullptr},
        {"f2c(NULL)", nullptr},
    });
}

// Every declared conversion takes its argument as a double, answers a double, and passes NULL.
TEST(EngineUnits, EveryDeclarationAnswers) {
    auto& db = Database::utf8();
    const auto decls = kavro::test::parse_declarations(
        std::filesystem::path(kavro::test::sql_dir()) / "families" / "units.sql");
    ASSERT_EQ(decls.size(), 120u);
    for (const auto& d : decls) {
        EXPECT_EQ(db.eval(d.sql_name + "(NULL)"), std::nullopt) << d.sql_name;
        const auto v = db.eval(d.sql_name + "(2)");
        ASSERT_TRUE(v) << d.sql_name;
        const double x = std::stod(*v);
        EXPECT_TRUE(x != 0 && x == x) << d.sql_name << " gave " << *v;
    }
}

// The engine fails a statement on an infinite result; the conversions answer NULL instead.
TEST(EngineUnits, ResultsBeyondDoubleAreNullNotAnError) {
    check_all({
        {"mpusgal2lp100km(0)", nullptr},
        {"mpgbgal2lp100km(0)", nullptr},
        {"c2f(1e308)", nullptr},
        {"in2m(1e308)", "2.5400000000000002e+306"},
    });
}

} // namespace
