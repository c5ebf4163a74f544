// The UTF-8 set next to its Windows-1252 twins: the same characters (the benchmarks' prose, with
// its ä, é and ß) as Windows-1252 bytes through the twin and as UTF-8 through the variant, on 100
// characters and on the longest UTF8 text (8,191 characters), and for the twins also on their
// own longest text (32,767). Each pair is named Utf8_<function>/<twin or u8>/<characters>.
#include "bench.hpp"

#include <string>

namespace {

using kavro::bench::consume;
using kavro::bench::prose;

// Widens each byte from 0x80 up to a two-byte sequence, which works because a Latin-1 byte equals
// its code point. Windows-1252 departs from Latin-1 at 0x80 to 0x9F, so a letter from that range
// would come out as a control character.
std::string as_utf8(const std::string& w1252) {
    std::string out;
    for (const char c : w1252) {
        // Where char is signed, 0xE4 would be negative and pass the ASCII test below without this
        // cast.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
        } else { // the prose's national letters are all Latin-1
            // For ä, 0xE4: the top two bits give 0xC3, the low six give 0xA4.
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

struct Texts {
    std::string w1252, utf8;
};

// The first call builds all three texts, whichever size it asks for; the references stay valid
// until the program ends. Any count other than 100 or 8191 gets the longest text, so a new size in
// the series needs its own text here.
const Texts& texts(std::size_t chars) {
    static Texts t100{prose(100), as_utf8(prose(100))};
    static Texts t8191{prose(8191), as_utf8(prose(8191))};
    static Texts t32767{prose(32767), as_utf8(prose(32767))};
    return chars == 100 ? t100 : chars == 8191 ? t8191 : t32767;
}

// 8,191 characters of at most four bytes take up to 32,764 bytes, which still fits a 32,767-byte
// text; one character more might not.
void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(100)->Arg(8191);
}
void twin_sizes(benchmark::internal::Benchmark* b) {
    b->Arg(100)->Arg(8191)->Arg(32767);
}

// Named objects because the functions take their numbers by pointer, where null would mean SQL
// NULL.
const ISC_LONG three = 3, forty = 40, one = 1, wide = 8191;

// Both call expressions are pasted into the loop and must use the local `s`, fetched beforehand so
// that building the texts is not timed. Each iteration evaluates the call afresh, and consume
// frees its result.
#define KAVRO_UTF8_PAIR(name, twin_call, u8_call)                                                  \
    void Utf8_##name##_twin(benchmark::State& state) {                                             \
        const char* s = texts(static_cast<std::size_t>(state.range(0))).w1252.c_str();             \
        for (auto _ : state)                                                                       \
            consume(twin_call);                                                                    \
    }                                                                                              \
    BENCHMARK(Utf8_##name##_twin)->Apply(twin_sizes);                                              \
    void Utf8_##name##_u8(benchmark::State& state) {                                               \
        const char* s = texts(static_cast<std::size_t>(state.range(0))).utf8.c_str();              \
        for (auto _ : state)                                                                       \
            consume(u8_call);                                                                      \
    }                                                                                              \
    BENCHMARK(Utf8_##name##_u8)->Apply(sizes);

// The first argument only labels the pair, so it must be unique but need not be a function's name.
KAVRO_UTF8_PAIR(stringlength, stringlength(s), u8_stringlength(s))
KAVRO_UTF8_PAIR(left, left(s, &forty), u8_left(s, &forty))
KAVRO_UTF8_PAIR(right, right(s, &forty), u8_right(s, &forty))
KAVRO_UTF8_PAIR(mid, mid(s, &three, &forty), u8_mid(s, &three, &forty))
KAVRO_UTF8_PAIR(reverse, reverse(s), u8_reverse(s))
KAVRO_UTF8_PAIR(lrtrim, lrtrim(s), u8_lrtrim(s))
KAVRO_UTF8_PAIR(padleft, padleft(s, "*-", &wide), u8_padleft(s, "*-", &wide))
KAVRO_UTF8_PAIR(strpos, strpos("kayak", s), u8_strpos("kayak", s))
KAVRO_UTF8_PAIR(stringcount, stringcount(s, "e"), u8_stringcount(s, "e"))
KAVRO_UTF8_PAIR(replace, replace(s, "the", "THE"), u8_replace(s, "the", "THE"))
KAVRO_UTF8_PAIR(replacestring_folded, replacestring(s, "THE", "a", &one, &one),
                u8_replacestring(s, "THE", "a", &one, &one))
KAVRO_UTF8_PAIR(wordcount, wordcount(s), u8_wordcount(s))
KAVRO_UTF8_PAIR(upper, upper(s), u8_upper(s))
KAVRO_UTF8_PAIR(lower, lower(s), u8_lower(s))
KAVRO_UTF8_PAIR(propercase, propercase(s), u8_propercase(s))
KAVRO_UTF8_PAIR(collatebr, collatebr(s), u8_collatebr(s))
KAVRO_UTF8_PAIR(keyup, keyup(s, &wide), u8_keyup(s, &wide))
KAVRO_UTF8_PAIR(excelstring, excelstring(s), u8_excelstring(s))
KAVRO_UTF8_PAIR(soundex, soundex(s), u8_soundex(s))
KAVRO_UTF8_PAIR(gsoundex, gsoundex(s), u8_gsoundex(s))

} // namespace
