/*
 * Checks numinwords, which spells a number digit by digit in a chosen language, joined by hyphens
 * between two groups of asterisks. The first test covers arguments and refusals, the second the
 * word tables, the third the longest kind of result. Expected texts are UTF-8 literals compared
 * byte for byte, so this source must stay saved as UTF-8.
 */
#include "engine.hpp"

#include <gtest/gtest.h>

#include <string>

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
        // A null pointer cannot be compared as text, so the NULL cases need their own branch.
        if (c.expected)
            EXPECT_EQ(got, c.expected) << c.expr;
        else
            EXPECT_EQ(got, std::nullopt) << c.expr;
    }
}

// 9876543210.5 uses each digit once before the separator, and its half is exact in binary, so no
// rounding can change the decimal. The 5 appears on both sides and must give the same word twice.
TEST(EngineNumberWords, EveryLanguageWordForWord) {
    // Every digit and the separator in each of the 29 languages, as tabulated, arriving in UTF-8.
    const struct {
        const char* code;
        const char* expected;
    } cases[] = {
        {"uk", "***nine-eight-seven-six-five-four-three-two-one-zero-dot-five***"},
        {"de", "***neun-acht-sieben-sechs-fünf-vier-drei-zwei-eins-null-Komma-fünf***"},
        {"fr", "***neuf-huit-sept-six-cinq-quatre-trois-deux-un-zéro-virgule-cinq***"},
        {"it", "***nove-otto-sette-sei-cinque-quattro-tre-due-uno-zero-virgola-cinque***"},
        {"es", "***nueve-ocho-siete-seis-cinco-cuatro-tres-dos-uno-cero-coma-cinco***"},
        {"pt", "***nove-oito-sete-seis-cinco-quatro-três-duas-um-zero-,-cinco***"},
        {"nl", "***negen-acht-zeven-zes-vijf-vier-drie-twee-een-nul-,-vijf***"},
        {"no", "***ni-åtte-syv-seks-fem-fire-tre-to-en-null-,-fem***"},
        {"se", "***nio-åtta-sju-sex-fem-fyra-tre-två-en-noll-,-fem***"},
        {"dk", "***ni-otte-syv-seks-fem-fire-tre-to-en-nul-,-fem***"},
        {"fi",
         "***yhdeksän-kahdeksan-seitsemän-kuusi-viisi-neljä-kolme-kaksi-yksi-nolla-,-viisi***"},
        {"hu", "***kilenc-nyolc-hét-hat-öt-négy-három-ketto~-egy-nulla-,-öt***"},
        {"ie",
         "***a naoi-a hocht-a seacht-a sé-a cúig-a ceathair-a trí-a dó-a haon-náid-,-a cúig***"},
        {"ee", "***üheksa-kaheksa-seitse-kuus-viis-neli-kolm-kaks-üks-null-,-viis***"},
        {"is", "***níu-átta-sjö-sex-fimm-fjórir-þrír-tveir-einn-núll-,-fimm***"},
        {"al", "***nëntë-tetë-shtatë-gjashtë-pesë-katër-tre-dy-një-zero-,-pesë***"},
        {"va", "***NOVEM-OCTO-SEPTEM-SEX-QVINQVE-QVATTVOR-TRES-DVO-VNVS-NVLLVS-,-QVINQVE***"},
        {"v1", "***novem-octo-septem-sex-quinque-quattuor-tres-duo-unus-nullus-,-quinque***"},
        {"c1", "***nou-vuit-set-sis-cinc-quatre-tres-dos-un-zero-,-cinc***"},
        {"s1", "***nine-aicht-sieven-sax-five-fower-three-twa-ane-nocht-,-five***"},
        {"s2", "***naoi-ochd-seachd-sia-còig-ceithir-trì-dhà-aon-neoni-,-còig***"},
        {"w1", "***naw-wyth-saith-chwech-pump-pedwar-tri-dau-un-dim-,-pump***"},
        {"b1", "***nav-eizh-seizh-c’hwec’h-pemp-pevar-tri-daou-unan-mann-,-pemp***"},
        {"b2", "***bederatzi-zortzi-zazpi-sei-bost-lau-hiru-bi-bat-zero-,-bost***"},
        {"n1", "***ni-åtte-syv-seks-fem-fire-tri-to-ein-null-,-fem***"},
        {"za", "***nege-agt-sewe-ses-vyf-vier-drie-twee-een-nul-,-vyf***"},
        {"fo", "***níggju-átta-sjey-seks-fimm-fýra-tríggir-tveir-ein-null-,-fimm***"},
        {"lu", "***zéng-néng-aacht-siwen-sechs-fënnef-véier-dräi-zwee-eent-,-sechs***"},
        {"w2", "***noûv-ût-set-shîjh-cénk-cwate-troes-deus-onk-zérô-,-cénk***"},
    };
    auto& db = Database::utf8();
    // The language code labels a failure, since the expressions differ in nothing else.
    for (const auto& c : cases)
        EXPECT_EQ(db.eval(std::string("numinwords(9876543210.5, 1, '") + c.code + "')"), c.expected)
            << c.code;
}

// 4.444444444444444e19 has 20 digits before the separator; with 10 decimals that makes the 31
// characters. The nearest double is 44444444444444442624, and its exact digits are spelled.
TEST(EngineNumberWords, LongResultFitsItsDeclaration) {
    // 31 characters in Irish words: 259 characters, 272 bytes in UTF-8 (python3 with the
    // tabulated words).
    const auto got = Database::utf8().eval("numinwords(4.444444444444444e19, 10, 'ie')");
    // Must come first: the checks below dereference the result, which is not allowed when it is
    // NULL.
    ASSERT_TRUE(got);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(got->rfind("***a ceathair-a ceathair-", 0), 0u) << *got;
    // Covers the final 2624 of the whole part, the separator and the first zero decimal.
    EXPECT_NE(got->find("-a dó-a sé-a dó-a ceathair-,-náid-"), std::string::npos) << *got;
    // size() counts bytes, not characters, so accented letters count twice and a cut at the end
    // would show.
    EXPECT_EQ(got->size(), 272u);
}

} // namespace
