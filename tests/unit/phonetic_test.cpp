// Stored phonetic codes must match codes computed later, so each rule is pinned by cases that
// only it explains. The expected codes were worked out by hand and checked against a separate
// model of the rules.
#include "text_support.hpp"

#include <gtest/gtest.h>

using namespace kavro::test;

namespace {

struct Case {
    const char* name; // UTF-8 here, passed as Windows-1252
    const char* code;
};

void check_soundex(std::initializer_list<Case> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(str(soundex(w1252(c.name).c_str())), w1252(c.code)) << c.name;
}

void check_gsoundex(std::initializer_list<Case> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(str(gsoundex(w1252(c.name).c_str())), w1252(c.code)) << c.name;
}

TEST(Soundex, ExamplesAndEdges) {
    check_soundex({
        {"Robert", "R1630"},
        {"Rupert", "R1630"},
        {"Tymczak", "T5200"}, // z merges with c, and k with z across the a
        {"Pfister", "P1236"}, // the first letter P does not absorb the f
        {"Lee", "L0000"},
        {"", " 0000"},
        {"A", "A0000"},
        {"Bob", "B1000"},
        {"Ashcraft", "A2613"}, // h does not separate s and c
        {"müller", "M4600"},   // the first letter raised, the rest only coded
        {"ülrich", "ü4620"},   // only a to z are raised
        {"Washington", "W2523"},
        {"bfpv", "B1000"},
        {"Acgjkqsxz", "A2000"},
        {"Adt", "A3000"},
        {"Albdl", "A4134"},
        {"Amnr", "A5600"},
        {"Abfpvcdlmr", "A1234"}, // stops after four digits
        {"A b-c", "A1200"},      // blanks and punctuation are skipped
        {"Äpfel", "Ä1400"},      // accented letters carry no digit
        {"Zeißig", "Z2000"},
        // A first character that is itself a digit is compared like a written digit.
        {"1bob", "10000"},
        {"2bob", "21000"},
    });
    EXPECT_EQ(str(soundex(nullptr)), std::nullopt);
}

TEST(Gsoundex, ExamplesOfTheRules) {
    check_gsoundex({
        {"Meier", "MAYR"},
        {"Mayer", "MAYR"},
        {"Meyer", "MAYR"},
        {"Müller", "MYLR"},
        {"Mueller", "MYLR"},
        {"Schmidt", "CMYD"},
        {"Schmitt", "CMYD"},
        {"Philipp", "VYLYB"},
        {"Hoffmann", "OVMAN"},
        {"Quelle", "CVL"},
        {"Fischer", "VYCR"},
        {"Fuchs", "VUCS"},
        {"Eisen", "AYSN"},
        {"Jürgen", "YRCN"},
        {"Auer", "AUR"},
        {"Sommer", "SOMR"},
        {"Xaver", "XAVR"},
        {"12-34", ""},
        {"", ""},
    });
    EXPECT_EQ(str(gsoundex(nullptr)), std::nullopt);
}

// Step 1: upper case through the library's table, accented letters included.
TEST(Gsoundex, Step1UpperCase) {
    check_gsoundex({
        {"müller", "MYLR"},
        {"MÜLLER", "MYLR"},
        {"übel", "YBL"}, // ü raised to Ü, which becomes Y in step 4
        {"ÜBEL", "YBL"},
        {"äbc", "BC"}, // ä raised to Ä, which becomes E in step 4 and goes in step 5
        {"öl", "ÖL"},
    });
}

// Step 2 runs before the pairs: what it removes cannot separate a pair, and the letters outside
// A to Z, Ä, Ö, Ü go here, so their single-letter replacements of step 4 are never reached.
TEST(Gsoundex, Step2AdmitsOnlyLettersAndUmlauts) {
    check_gsoundex({
        {"S-chulz", "CULC"},
        {"Schulz", "CULC"},
        {"s c h u l z", "CULC"},
        {"Strauß", "SDRAU"}, // ß is gone before it could become S
        {"José", "YOS"},     // so is É
        {"ábc", "BC"},
        {"Ñandú", "AND"},
        {"O'Neill", "ONAYL"},
    });
}

// Step 3: the pairs, scanned one position at a time over the text as it changes.
TEST(Gsoundex, Step3Pairs) {
    check_gsoundex({
        {"SC", "C"},
        {"SZ", "C"},
        {"CZ", "C"},
        {"TZ", "C"},
        {"TS", "C"},
        {"DS", "C"},
        {"KS", "X"},
        {"QU", "CV"},
        {"PF", "V"},
        {"PH", "V"},
        {"UE", "Y"},
        {"AE", ""},
        {"OE", "Ö"},
        {"EI", "AY"},
        {"EY", "AY"},
        {"EU", "OY"},
        {"AU", "AU"},
        {"OU", "U"},
        {"Goethe", "CÖD"},
        {"Tschechow", "COV"}, // TS is taken first; its blank stops the following SC
        {"SCS", "CS"},        // the S after a replaced pair starts no pair with the blank
        {"SSC", "SC"},        // the pair is found one position later
        {"EIE", "AY"},        // Y begins no pair, so IE is not looked at
        {"AUE", "AU"},        // @ begins no pair either, and becomes U in step 4
        {"QUE", "CV"},        // nor does V
        {"Kurzweil", "CURCVAYL"},
        {"Pfeiffer", "VAYVR"},
        {"Bouillon", "BUYLON"},
    });
}

// Step 4: single letters, after the pairs (a K made from QU still becomes C).
TEST(Gsoundex, Step4SingleLetters) {
    check_gsoundex({
        {"ZA", "CA"},
        {"KA", "CA"},
        {"GA", "CA"},
        {"QA", "CA"},
        {"ÄA", "A"},
        {"ÜA", "YA"},
        {"IA", "YA"},
        {"JA", "YA"},
        {"FA", "VA"},
        {"WA", "VA"},
        {"PA", "BA"},
        {"TA", "DA"},
        {"Quast", "CVASD"},
    });
}

// Step 5: only A B C D L M N O R S U V W X Y Ö stay; E, H and the blanks of step 3 go.
TEST(Gsoundex, Step5KeepsTheCodeLetters) {
    check_gsoundex({
        {"EHE", ""},
        {"ABCDLMNORSUVXYÖ", "ABCDLMNORSUVXYÖ"},
        {"Eieruhr", "AYRUR"},
    });
}

// Step 6: runs of one character collapse, also runs that steps 4 and 5 have made.
TEST(Gsoundex, Step6CollapsesRuns) {
    check_gsoundex({
        {"Otto", "ODO"},  // TT to DD to D
        {"ADEDA", "ADA"}, // D E D: the E goes, the Ds meet
        {"KG", "C"},      // both become C
        {"AAAA", "A"},
        {"Ackstein", "ACXDAYN"},
    });
}

} // namespace
