#include "engine.hpp"

#include <gtest/gtest.h>

using kavro::test::Database;

namespace {

using kavro::test::Case;
using kavro::test::check_all;

TEST(EnginePhonetic, Soundex) {
    check_all({
        {"soundex('Robert')", "R1630"},
        {"soundex('Tymczak')", "T5200"},
        {"soundex('Pfister')", "P1236"},
        {"soundex('müller')", "M4600"},
        {"soundex('ülrich')", "ü4620"},
        {"soundex('')", " 0000"},
        {"soundex(NULL)", nullptr},
    });
}

// Umlauts arrive as single Windows-1252 bytes from a UTF8 database, and Ö comes back as UTF-8.
TEST(EnginePhonetic, Gsoundex) {
    check_all({
        {"gsoundex('Meier')", "MAYR"},
        {"gsoundex('Müller')", "MYLR"},
        {"gsoundex('Mueller')", "MYLR"},
        {"gsoundex('Schmidt')", "CMYD"},
        {"gsoundex('Jürgen')", "YRCN"},
        {"gsoundex('Goethe')", "CÖD"},
        {"gsoundex('Strauß')", "SDRAU"},
        {"gsoundex('12-34')", ""},
        {"gsoundex(NULL)", nullptr},
    });
    // Names that sound alike find each other.
    auto& db = Database::utf8();
    EXPECT_EQ(db.eval("CASE WHEN gsoundex('Meyer') = gsoundex('Maier') THEN 1 ELSE 0 END"), "1");
}

} // namespace
