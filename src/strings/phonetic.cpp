// Phonetic codes: names that sound alike fall together under one code.
//
// `soundex` is a letter and four digits; `gsoundex` is a letter code tuned to German spelling.
// Users store these codes and compare them with codes computed years later, so every table and
// every step below is fixed: a change of any of them is a change of every stored code.
#include "strings/phonetic.hpp"
#include "kavro/frame.hpp"
#include "strings/case_tables.hpp"
#include "strings/text.hpp"

#include <algorithm>
#include <array>

namespace kavro::phon {
namespace {

// Windows-1252 text written readably: each "\xNN" is one byte of that code page.
constexpr std::string_view GueltigeZeichen2 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC4\xD6\xDC"; // + ÄÖÜ
constexpr std::string_view GueltigeZeichen1 = "ABCDLMNORSUVWXY\xD6";                    // + Ö

// Pairs read two characters at a time; a blank stands for a removed letter. SC SZ CZ TZ TS DS
// become C, KS X, QU KV, PF and PH V, UE Y, AE E, OE Ö, EI and EY AY, EU OY, AU A@ and OU @.
constexpr std::string_view TabGruppenVon = "SCSZCZTZTSDSKSQUPFPHUEAEOEEIEYEUAUOU";
constexpr std::string_view TabGruppenNach = "C C C C C C X KVV V Y E \xD6 AYAYOYA@@ ";
static_assert(TabGruppenVon.size() == 36 && TabGruppenNach.size() == 36);

// Position by position: Z K G Q Ä Ü I J ß F W P T @ Á À È É Ú Ù Ò Ó Í Ì. The first filter removes
// ß and the accented capitals before this table applies, so their entries never act; the filter
// stays as it is, since admitting them now would change codes already stored.
constexpr std::string_view TabErsVon = "ZKGQ\xC4\xDCIJ\xDF"
                                       "FWPT@\xC1\xC0\xC8\xC9\xDA\xD9\xD2\xD3\xCD\xCC";
constexpr std::string_view TabErsNach = "CCCCEYYYSVVBDUAAEEUUOOYY";
static_assert(TabErsVon.size() == TabErsNach.size());

// The single-letter replacements as a table over all bytes; unnamed bytes map to themselves.
constexpr str::Table replacements() {
    str::Table t = str::tables::identity();
    for (std::size_t i = 0; i < TabErsVon.size(); ++i)
        t[static_cast<unsigned char>(TabErsVon[i])] = static_cast<unsigned char>(TabErsNach[i]);
    return t;
}
constexpr str::Table TabErs = replacements();

// The Soundex digit of a byte, or 0 when it has none.
constexpr std::array<char, 256> soundex_digits() {
    std::array<char, 256> t{};
    constexpr std::string_view classes[] = {"BFPV", "CGJKQSXZ", "DT", "L", "MN", "R"};
    for (std::size_t d = 0; d < std::size(classes); ++d)
        for (const char c : classes[d]) {
            t[static_cast<unsigned char>(c)] = static_cast<char>('1' + d);
            t[static_cast<unsigned char>(c + ('a' - 'A'))] = static_cast<char>('1' + d);
        }
    return t;
}
constexpr std::array<char, 256> SoundexDigit = soundex_digits();

// Keeps only the characters in `admitted`, in place.
void keep_only(std::string& s, const str::ByteSet& admitted) {
    std::erase_if(s, [&](char c) { return !admitted.contains(c); });
}

// Index of the pair (a, b) in TabGruppenVon, or -1.
int pair_index(char a, char b) {
    for (std::size_t i = 0; i < TabGruppenVon.size(); i += 2)
        if (TabGruppenVon[i] == a && TabGruppenVon[i + 1] == b)
            return static_cast<int>(i);
    return -1;
}

} // namespace

std::string soundex(std::string_view name) {
    std::string code = " 0000";
    if (name.empty())
        return code;
    // Only a to z are raised, as the C library does in its default locale.
    const char first = name[0];
    code[0] = first >= 'a' && first <= 'z' ? static_cast<char>(first - ('a' - 'A')) : first;
    std::size_t written = 0; // digits written after the first character
    for (std::size_t i = 1; i < name.size() && written < 4; ++i) {
        const char digit = SoundexDigit[static_cast<unsigned char>(name[i])];
        // Equal to the character written last is merged; letters without a digit are skipped
        // and do not separate two equal digits.
        if (digit != 0 && digit != code[written]) {
            code[written + 1] = digit;
            ++written;
        }
    }
    return code;
}

std::string gsoundex(std::string_view name) {
    static constexpr str::ByteSet first_admitted(GueltigeZeichen2);
    static constexpr str::ByteSet last_admitted(GueltigeZeichen1);

    std::string s = str::upper(name);                // 1. upper case through the library's table
    keep_only(s, first_admitted);                    // 2. letters A to Z, Ä, Ö, Ü
    for (std::size_t i = 0; i + 1 < s.size(); ++i) { // 3. pairs, over the text as it changes
        const int p = pair_index(s[i], s[i + 1]);
        if (p >= 0) {
            s[i] = TabGruppenNach[static_cast<std::size_t>(p)];
            s[i + 1] = TabGruppenNach[static_cast<std::size_t>(p) + 1];
        }
    }
    for (char& c : s) // 4. single letters
        c = static_cast<char>(TabErs[static_cast<unsigned char>(c)]);
    keep_only(s, last_admitted);                       // 5. what may stand in a code
    s.erase(std::unique(s.begin(), s.end()), s.end()); // 6. runs of one character to one
    return s;
}

} // namespace kavro::phon

using namespace kavro;

KAVRO_EXPORT kavro::cstring<5>* soundex(const char* name) {
    return udf(name, [](std::string_view n) { return Text<6>(phon::soundex(n)); });
}

KAVRO_EXPORT kavro::cstring<32767>* gsoundex(const char* name) {
    // The buffer is the name's length plus one, as the code is never longer than the name.
    return udf(name, [](std::string_view n) { return box_text(phon::gsoundex(n), n.size() + 1); });
}
