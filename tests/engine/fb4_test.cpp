// What Firebird 4.0 brings to the library's calls: values with a time zone, the new numeric types
// DECFLOAT, INT128 and NUMERIC(38), names of its own, and UDFs off by default. The declarations
// are the same as on 3.0; these tests show what a 4.0 user gets from them. Skipped on 3.0, which
// has none of it.
#include "engine.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

using kavro::test::Database;

namespace {

using kavro::test::check_all;

bool engine_is_3_0() {
    static const bool old =
        Database::utf8()
            .one("SELECT RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM RDB$DATABASE")
            .value_or("")
            .rfind("3.", 0) == 0;
    return old;
}

class Fb4 : public ::testing::Test {
  protected:
    void SetUp() override {
        if (engine_is_3_0())
            GTEST_SKIP() << "Firebird 3.0 has no time zones, DECFLOAT or INT128";
    }

    // A database of its own, since these tests change the session's time zone.
    static Database& zoned() {
        static Database db;
        return db;
    }
};

// A value WITH TIME ZONE reaches a TIMESTAMP or TIME argument as the local time of the
// session's time zone, summer time included; the library computes on that local time.
TEST_F(Fb4, ZonedValuesArriveAsTheSessionsLocalTime) {
    auto& db = zoned();
    db.exec("SET TIME ZONE 'Europe/Berlin'");
    check_all(
        db,
        {
            // maxdate with an early bound hands back what it received.
            {"maxdate(TIMESTAMP '2021-03-28 00:30:00 UTC', TIMESTAMP '1900-01-01 00:00:00')",
             "2021-03-28 01:30:00.0000"},
            {"maxdate(TIMESTAMP '2021-03-28 01:30:00 UTC', TIMESTAMP '1900-01-01 00:00:00')",
             "2021-03-28 03:30:00.0000"},
            {"maxdate(TIMESTAMP '2020-07-01 12:00:00.1234 America/Sao_Paulo', "
             "TIMESTAMP '1900-01-01 00:00:00')",
             "2020-07-01 17:00:00.1234"},
            // Late on 31 December in New York is already the new year in Berlin.
            {"kv_year(TIMESTAMP '2020-12-31 23:30:00 -05:00')", "2021"},
            {"dayofyear(TIMESTAMP '2020-12-31 23:30:00 -05:00')", "1"},
            {"kv_hour(TIMESTAMP '2020-12-31 23:30:00 -05:00')", "5"},
            {"addday(TIMESTAMP '2021-03-27 12:00:00 UTC', 1)", "2021-03-28 13:00:00.0000"},
            {"ageinyears(TIMESTAMP '2000-01-01 00:30:00 +03:00', TIMESTAMP '2020-01-01 00:00:00')",
             "21"},
            {"ageinyears(TIMESTAMP '2000-01-01 00:30:00 -03:00', TIMESTAMP '2020-01-01 00:00:00')",
             "20"},
            {"addday(CAST(NULL AS TIMESTAMP WITH TIME ZONE), 1)", nullptr},
        });

    // A fixed offset for times of day: a named zone's offset for a bare time depends on a
    // reference date of the engine's choosing.
    db.exec("SET TIME ZONE '+00:00'");
    const std::string day = "TIMESTAMP '2020-01-06 06:00:00', TIMESTAMP '2020-01-06 20:00:00'";
    check_all(
        db,
        {
            // Industrial minutes from a daily start bound to 17:00: 08:00 +02:00 is 06:00 here.
            {"indminutesbetweenthr(" + day + ", TIME '08:00:00', 1, TIME '17:00:00', 1)", "900"},
            {"indminutesbetweenthr(" + day + ", TIME '08:00:00 +00:00', 1, TIME '17:00:00', 1)",
             "900"},
            {"indminutesbetweenthr(" + day + ", TIME '08:00:00 +02:00', 1, TIME '17:00:00', 1)",
             "1100"},
            {"kv_hour(TIME '10:00:00 +03:00')", "7"},
        });
}

// CURRENT_TIMESTAMP has a time zone in 4.0: a date function gets the session's local time,
// to the fraction of a second, in whatever zone the session is.
TEST_F(Fb4, CurrentTimestampIsTheSessionsLocalTime) {
    auto& db = zoned();
    for (const char* zone : {"Pacific/Kiritimati", "Etc/GMT+12", "UTC", "-03:30"}) {
        db.exec(std::string("SET TIME ZONE '") + zone + "'");
        const auto r =
            db.rows("SELECT maxdate(CURRENT_TIMESTAMP, TIMESTAMP '1900-01-01 00:00:00'), "
                    "LOCALTIMESTAMP, addday(CURRENT_TIMESTAMP, 1), "
                    "addday(LOCALTIMESTAMP, 1), kv_hour(CURRENT_TIME), "
                    "EXTRACT(HOUR FROM LOCALTIME) FROM RDB$DATABASE");
        ASSERT_EQ(r.size(), 1u);
        ASSERT_EQ(r[0].size(), 6u);
        EXPECT_NE(r[0][0], std::nullopt) << zone;
        EXPECT_EQ(r[0][0], r[0][1]) << zone;
        EXPECT_NE(r[0][2], std::nullopt) << zone;
        EXPECT_EQ(r[0][2], r[0][3]) << zone;
        EXPECT_EQ(r[0][4], r[0][5]) << zone;
    }
    db.exec("SET TIME ZONE LOCAL");
}

// The new numeric types are converted to the declared INTEGER or DOUBLE PRECISION before the
// call, rounding as the engine rounds any exact number.
TEST_F(Fb4, NewNumericTypesArriveAsTheDeclaredTypes) {
    check_all({
        {"r_isleapyear(CAST(2024 AS INT128))", "1"},
        {"crosssum(CAST(987654321 AS INT128))", "45"},
        {"integerabs(CAST(-2147483647 AS INT128))", "2147483647"},
        {"r_isleapyear(CAST(2024 AS DECFLOAT(16)))", "1"},
        {"r_isleapyear(CAST(2023.5 AS NUMERIC(38, 2)))", "1"},
        {"r_isleapyear(CAST(2024.5 AS DECFLOAT(34)))", "0"},
        {"f_sqrt(CAST(2 AS DECFLOAT(34)))", "1.4142135623730951"},
        {"maxnum(CAST(0.1 AS DECFLOAT(34)), 0)", "0.10000000000000001"},
        {"f_frac(CAST(2.75 AS NUMERIC(38, 2)))", "0.75"},
        {"doubleabs(CAST(-12345678901234567890123456789.5 AS NUMERIC(38, 1)))",
         "1.2345678901234568e+28"},
        // A literal beyond BIGINT is an INT128 in 4.0.
        {"doubleabs(-170141183460469231731687303715884105727)", "1.7014118346046923e+38"},
        {"doubleabs(CAST('1E-400' AS DECFLOAT(34)))", "0"},
        {"f_sqrt(CAST(NULL AS DECFLOAT(34)))", nullptr},
        {"integerabs(CAST(NULL AS INT128))", nullptr},
    });
}

// What the declared type cannot hold fails the statement in the engine's conversion: no
// function sees a wrapped integer or an infinite double.
TEST_F(Fb4, NumbersTheDeclaredTypeCannotHoldFailTheStatement) {
    auto& db = Database::utf8();
    const std::pair<const char*, const char*> cases[] = {
        {"integerabs(CAST(2147483648 AS INT128))", "Integer overflow"},
        {"integerabs(-170141183460469231731687303715884105727)", "Integer overflow"},
        {"crosssum(CAST(1E10 AS DECFLOAT(34)))", "Decimal float invalid operation"},
        {"f_sqrt(CAST('Infinity' AS DECFLOAT(34)))", "Floating-point overflow"},
        {"f_sqrt(CAST('1E+400' AS DECFLOAT(34)))", "Floating-point overflow"},
        {"f_sqrt(CAST('NaN' AS DECFLOAT(34)))", "Decimal float invalid operation"},
    };
    for (const auto& [expr, message] : cases) {
        const std::string err = db.error_of(std::string("SELECT ") + expr + " FROM RDB$DATABASE");
        EXPECT_NE(err.find(message), std::string::npos) << expr << ": " << err;
    }
}

// The probe behind EngineFrame.DeclaredNamesShadowNoBuiltIn knows the names that 4.0 added,
// which 3.0 takes for unknown functions: on 4.0 it would catch a declaration under one of them.
TEST_F(Fb4, CollisionProbeKnowsTheNamesOf4_0) {
    Database bare("UTF8", false);
    for (const char* name : {"DECFLOAT", "INT128", "WINDOW", "UNBOUNDED", "FIRST_DAY", "LAST_DAY",
                             "CRYPT_HASH", "QUANTIZE", "COMPARE_DECFLOAT", "RSA_PRIVATE"})
        EXPECT_NE(kavro::test::name_collision(bare, name), "") << name;
    EXPECT_EQ(kavro::test::name_collision(bare, "kavro_no_such_function"), "");
}

// 4.0 loads no UDF module unless firebird.conf says UdfAccess: declaring still works, and the
// first call fails as if the module were missing.
TEST_F(Fb4, UdfsAreRefusedWithoutUdfAccess) {
    if (kavro::test::server_tmp_dir())
        GTEST_SKIP() << "a private embedded root's configuration; a server has its own";
    if (kavro::test::front_end() == kavro::test::FrontEnd::udr)
        GTEST_SKIP() << "UdfAccess governs the UDF declarations only";
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(kavro::test::test_dir()) / "no-udf-access";
    const fs::path root = dir / "root";
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(kavro::test::fb_root(), root,
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    std::stringstream conf;
    {
        std::ifstream in(root / "firebird.conf");
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("UdfAccess", 0) != 0)
                conf << line << "\n";
    }
    ASSERT_NE(conf.str().find("Providers"), std::string::npos);
    std::ofstream(root / "firebird.conf") << conf.str();
    const fs::path script = dir / "call.sql";
    std::ofstream(script) << "SELECT version() FROM RDB$DATABASE;\n";

    Database db; // declared in this process's engine, which allows the module
    std::string allowed, refused;
    EXPECT_EQ(db.run_script(script.string(), kavro::test::fb_root(), &allowed), 0);
    EXPECT_NE(allowed.find("kavro 20090128a"), std::string::npos) << allowed;
    EXPECT_NE(db.run_script(script.string(), root.string(), &refused), 0);
    EXPECT_NE(refused.find("function VERSION is not defined"), std::string::npos) << refused;
    EXPECT_NE(refused.find("module name or entrypoint could not be found"), std::string::npos)
        << refused;
    EXPECT_EQ(refused.find("kavro 20090128a"), std::string::npos) << refused;
}

} // namespace
