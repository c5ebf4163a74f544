// The text families: searching, counting and replacing next to std::string_view::find on the
// same bytes, the fills next to a fill by doubling memcpy, and the other text functions on
// typical inputs. The series run from 16 bytes to the engine's longest text.
#include "bench.hpp"
#include "strings/search.hpp"

#include <cstring>
#include <string_view>

namespace {

using kavro::bench::consume;
using kavro::bench::count_bytes;
using kavro::bench::prose;
using kavro::bench::text_sizes;

// Patterns that are not in the prose, so that a search reads the whole text: one whose first
// letter never occurs in it (the prose has no 'k'), one whose first letter is among the most
// common. std::string_view::find is fastest on the first and slowest on the second.
constexpr const char* rare = "kayak";
// Shares "th" with "the", "that", "they" and "this", so a search meets many candidates that fail
// at the third letter.
constexpr const char* common = "those";

// The argument that Apply registered, here the text's length in bytes.
std::size_t size_of(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

// Changes only the ASCII letters, by the fixed distance of 32: 'a' is 97 and 'A' is 65. Bytes
// above 127 stay as they are. It works on its own copy, so the caller's string is untouched.
std::string upper_case(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return s;
}

// ---- searching: the reference, then the library ------------------------------------------------

void Search_Reference_StringViewFind(benchmark::State& state, const char* pattern) {
    const std::string text = prose(size_of(state));
    // The views are made once before the loop and point into text and pattern, which must both
    // outlive it.
    const std::string_view t = text, p = pattern;
    for (auto _ : state) {
        // Makes the compiler assume that the text may have changed, so the search is not moved out
        // of the loop.
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(t.find(p));
    }
    count_bytes(state, text.size());
}
BENCHMARK_CAPTURE(Search_Reference_StringViewFind, rare, rare)->Apply(text_sizes);
BENCHMARK_CAPTURE(Search_Reference_StringViewFind, common, common)->Apply(text_sizes);

void Search_Searcher_Exact(benchmark::State& state, const char* pattern) {
    const std::string text = prose(size_of(state));
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.data());
        // The Searcher is built anew in each pass, so its preparation is timed with the search and
        // weighs most on the 16-byte text.
        benchmark::DoNotOptimize(kavro::str::Searcher(pattern, false).find(text));
    }
    count_bytes(state, text.size());
}
BENCHMARK_CAPTURE(Search_Searcher_Exact, rare, rare)->Apply(text_sizes);
BENCHMARK_CAPTURE(Search_Searcher_Exact, common, common)->Apply(text_sizes);

// The pattern in capitals, found in the prose's small letters.
void Search_Searcher_Folded(benchmark::State& state, const char* pattern) {
    const std::string text = prose(size_of(state));
    // The capitals are made before the loop; only the folded search is timed. The prose has no
    // capitals, so without folding "THOSE" would meet no candidate.
    const std::string folded = upper_case(pattern);
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(kavro::str::Searcher(folded, true).find(text));
    }
    count_bytes(state, text.size());
}
BENCHMARK_CAPTURE(Search_Searcher_Folded, rare, rare)->Apply(text_sizes);
BENCHMARK_CAPTURE(Search_Searcher_Folded, common, common)->Apply(text_sizes);

// The exported function, with the lengths of both CSTRINGs taken first.
void Search_strpos(benchmark::State& state, const char* pattern) {
    // strpos takes the pattern first, whereas stringcount and replace take the text first; all are
    // plain char pointers, so a swap would still compile.
    const std::string text = prose(size_of(state));
    for (auto _ : state)
        consume(strpos(pattern, text.c_str()));
    count_bytes(state, text.size());
}
BENCHMARK_CAPTURE(Search_strpos, rare, rare)->Apply(text_sizes);
BENCHMARK_CAPTURE(Search_strpos, common, common)->Apply(text_sizes);

// The worst input of a candidate-by-candidate search: every position starts like the pattern.
void Search_strpos_NearMisses(benchmark::State& state) {
    const std::string text(size_of(state), 'a');
    // At each position 60 letters match before the 'b' fails. The pattern has 62 bytes, so it fits
    // nowhere in the 16-byte text, at 3 positions in 64 bytes and at 32706 in the longest text,
    // where a plain search makes about two million comparisons.
    const std::string pattern = std::string(60, 'a') + "ba";
    for (auto _ : state)
        consume(strpos(pattern.c_str(), text.c_str()));
    count_bytes(state, text.size());
}
BENCHMARK(Search_strpos_NearMisses)->Apply(text_sizes);

void Search_Reference_StringViewFind_NearMisses(benchmark::State& state) {
    // The same text and pattern as in Search_strpos_NearMisses; change them together or the two no
    // longer compare.
    const std::string text(size_of(state), 'a');
    const std::string pattern = std::string(60, 'a') + "ba";
    const std::string_view t = text;
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(t.find(pattern));
    }
    count_bytes(state, text.size());
}
BENCHMARK(Search_Reference_StringViewFind_NearMisses)->Apply(text_sizes);

// "the " occurs every few words: counting is a search that stops and restarts often.
void Search_stringcount(benchmark::State& state) {
    // Only the word "the" followed directly by a blank counts; "the, " does not match.
    const std::string text = prose(size_of(state));
    for (auto _ : state)
        consume(stringcount(text.c_str(), "the "));
    count_bytes(state, text.size());
}
BENCHMARK(Search_stringcount)->Apply(text_sizes);

void Search_Reference_StringViewFind_Count(benchmark::State& state) {
    const std::string text = prose(size_of(state));
    const std::string_view t = text, p = "the ";
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.data());
        std::size_t n = 0;
        // Goes on behind each match, so matches do not overlap. In "a the the " they are found at
        // 2 and 6; the next search starts at 10, the end of the text, and gives npos.
        for (std::size_t i = t.find(p); i != std::string_view::npos; i = t.find(p, i + p.size()))
            ++n;
        benchmark::DoNotOptimize(n);
    }
    count_bytes(state, text.size());
}
BENCHMARK(Search_Reference_StringViewFind_Count)->Apply(text_sizes);

// ---- replacing -------------------------------------------------------------------------------

void Replace_replace_Absent(benchmark::State& state) {
    // The pattern does not occur, so the cost is one full search and a result equal to the input.
    const std::string text = prose(size_of(state));
    for (auto _ : state)
        consume(replace(text.c_str(), common, "x"));
    count_bytes(state, text.size());
}
BENCHMARK(Replace_replace_Absent)->Apply(text_sizes);

void Replace_replace_Frequent(benchmark::State& state) {
    // Each match shortens the text by two bytes, so the result has to be put together from many
    // small pieces.
    const std::string text = prose(size_of(state));
    for (auto _ : state)
        consume(replace(text.c_str(), "the ", "a "));
    count_bytes(state, text.size());
}
BENCHMARK(Replace_replace_Frequent)->Apply(text_sizes);

void Replace_replacestring_Folded(benchmark::State& state) {
    const std::string text = prose(size_of(state));
    // Both flags are passed by address, as the exported functions take their numbers.
    const ISC_LONG all = 1, fold = 1;
    for (auto _ : state)
        consume(replacestring(text.c_str(), "THE ", "a ", &all, &fold));
    count_bytes(state, text.size());
}
BENCHMARK(Replace_replacestring_Folded)->Apply(text_sizes);

// Replacing with std::string_view::find and appends: what a replacement costs at least.
void Replace_Reference_StringViewFind(benchmark::State& state) {
    const std::string text = prose(size_of(state));
    const std::string_view t = text, p = "the ";
    for (auto _ : state) {
        // Made anew in each pass and without a reserve, so its growth is part of the cost.
        std::string out;
        // The end of the last match, and so the start of the text not yet copied. In "in the road"
        // the match is at 3: "in " and "a " are appended, from becomes 7, and the tail "road"
        // follows after the loop.
        std::size_t from = 0;
        for (std::size_t i = t.find(p); i != std::string_view::npos; i = t.find(p, from)) {
            out.append(t.substr(from, i - from)).append("a ");
            from = i + p.size();
        }
        // After a match at the very end, from equals the length, for which substr gives an empty
        // view.
        out.append(t.substr(from));
        benchmark::DoNotOptimize(out.data());
    }
    count_bytes(state, text.size());
}
BENCHMARK(Replace_Reference_StringViewFind)->Apply(text_sizes);

// ---- fills -----------------------------------------------------------------------------------

// n bytes of a two-byte fill by doubling memcpy: the speed a fill can have.
void Fill_Reference_MemcpyDoubling(benchmark::State& state) {
    const std::size_t n = size_of(state);
    for (auto _ : state) {
        char* p = static_cast<char*>(std::malloc(n + 1));
        // The first copy is cut to n, so a fill of one byte would not write past its length.
        std::size_t have = std::min<std::size_t>(2, n);
        std::memcpy(p, "*-", have);
        while (have < n) {
            // At most the bytes already filled are copied, so source and target do not overlap.
            // The start is even each time, which keeps '*' and '-' in turn. For 16 bytes the
            // filled part grows 2, 4, 8, 16; for 32767 the last copy is cut to 16383.
            const std::size_t k = std::min(have, n - have);
            std::memcpy(p + have, p, k);
            have += k;
        }
        p[n] = '\0';
        consume(p);
    }
    count_bytes(state, n);
}
BENCHMARK(Fill_Reference_MemcpyDoubling)->Apply(text_sizes);

template <char* (*Pad)(const char*, const char*, const ISC_LONG*)>
void Fill_Pad(benchmark::State& state) {
    // The width is that of the finished text: at 16 the six letters of "centre" leave 10 bytes to
    // fill.
    const auto width = static_cast<ISC_LONG>(state.range(0));
    for (auto _ : state)
        consume(Pad("centre", "*-", &width));
    count_bytes(state, size_of(state));
}
BENCHMARK(Fill_Pad<padcenter>)->Name("Fill_padcenter")->Apply(text_sizes);
BENCHMARK(Fill_Pad<padleft>)->Name("Fill_padleft")->Apply(text_sizes);
BENCHMARK(Fill_Pad<padright>)->Name("Fill_padright")->Apply(text_sizes);

void Fill_strrepeat(benchmark::State& state) {
    // Rounded down to whole repeats: 16 gives 5 and 32767 gives 10922.
    const auto n = static_cast<ISC_LONG>(state.range(0) / 3);
    for (auto _ : state)
        consume(strrepeat("abc", &n));
    // Counts the bytes asked for, 15 and not 16 at the smallest size.
    count_bytes(state, 3 * static_cast<std::size_t>(n));
}
BENCHMARK(Fill_strrepeat)->Apply(text_sizes);

void Fill_strofchar(benchmark::State& state) {
    // A fill of one character, next to the two of Fill_Pad and the three of Fill_strrepeat.
    const auto n = static_cast<ISC_LONG>(state.range(0));
    for (auto _ : state)
        consume(strofchar("x", &n));
    count_bytes(state, size_of(state));
}
BENCHMARK(Fill_strofchar)->Apply(text_sizes);

// ---- other text functions, over prose of each size --------------------------------------------

void Text_Reference_Memcpy(benchmark::State& state) {
    const std::string text = prose(size_of(state));
    for (auto _ : state) {
        char* p = static_cast<char*>(std::malloc(text.size() + 1));
        // The extra byte is the terminator, which c_str guarantees. This is the least that a
        // function returning a text of the same length has to do.
        std::memcpy(p, text.c_str(), text.size() + 1);
        consume(p);
    }
    count_bytes(state, text.size());
}
BENCHMARK(Text_Reference_Memcpy)->Apply(text_sizes);

template <char* (*F)(const char*)>
void Text_Unary(benchmark::State& state) {
    // The prose holds no zero byte, so a function that gets only the pointer sees the full length.
    const std::string text = prose(size_of(state));
    for (auto _ : state)
        consume(F(text.c_str()));
    count_bytes(state, text.size());
}
BENCHMARK(Text_Unary<upper>)->Name("Text_upper")->Apply(text_sizes);
BENCHMARK(Text_Unary<lower>)->Name("Text_lower")->Apply(text_sizes);
BENCHMARK(Text_Unary<propercase>)->Name("Text_propercase")->Apply(text_sizes);
// The prose starts with a letter and ends in at most one blank, so there is next to nothing to
// trim.
BENCHMARK(Text_Unary<lrtrim>)->Name("Text_lrtrim")->Apply(text_sizes);
BENCHMARK(Text_Unary<reverse>)->Name("Text_reverse")->Apply(text_sizes);
BENCHMARK(Text_Unary<excelstring>)->Name("Text_excelstring")->Apply(text_sizes);

void Text_wordcount(benchmark::State& state) {
    const std::string text = prose(size_of(state));
    for (auto _ : state)
        consume(wordcount(text.c_str()));
    count_bytes(state, text.size());
}
BENCHMARK(Text_wordcount)->Apply(text_sizes);

// Counting blanks with memchr: the speed a word count can approach.
void Text_Reference_MemchrCount(benchmark::State& state) {
    const std::string text = prose(size_of(state));
    for (auto _ : state) {
        // Each separator of the prose holds exactly one blank, so the blanks are as many as the
        // words, give or take the one cut at the end.
        std::size_t n = 0;
        const char* p = text.data();
        const char* end = p + text.size();
        while ((p = static_cast<const char*>(std::memchr(p, ' ', end - p))) != nullptr) {
            ++n;
            // Steps over the blank just found, or memchr would find it again without end. If it
            // was the last byte, the remaining length is 0 and memchr returns null, which ends the
            // loop.
            ++p;
        }
        benchmark::DoNotOptimize(n);
    }
    count_bytes(state, text.size());
}
BENCHMARK(Text_Reference_MemchrCount)->Apply(text_sizes);

void Text_mid(benchmark::State& state) {
    const std::string text = prose(size_of(state));
    // The piece lies in the middle and keeps its ten bytes at each size, except that only 8 are
    // left from position 8 of the 16-byte text.
    const ISC_LONG start = static_cast<ISC_LONG>(text.size() / 2), count = 10;
    for (auto _ : state)
        consume(mid(text.c_str(), &start, &count));
    // The rate refers to the whole text, not to the short piece returned.
    count_bytes(state, text.size());
}
BENCHMARK(Text_mid)->Apply(text_sizes);

// ---- typical single values ----------------------------------------------------------------------

void Text_linewrap(benchmark::State& state) {
    // From here on the inputs are fixed, so only the time per call is reported.
    const std::string text = prose(200);
    const ISC_LONG start = 0, width = 60;
    for (auto _ : state)
        consume(linewrap(text.c_str(), &start, &width));
}
BENCHMARK(Text_linewrap);

void Text_wordnum(benchmark::State& state) {
    const std::string text = prose(200);
    // The delimiters handed over with n are the three characters that prose puts between words.
    const ISC_LONG n = 5, mode = 0;
    for (auto _ : state)
        consume(wordnum(text.c_str(), &n, " ,.", &mode));
}
BENCHMARK(Text_wordnum);

void Phonetic_soundex(benchmark::State& state) {
    for (auto _ : state)
        consume(soundex("Ashcraft"));
}
BENCHMARK(Phonetic_soundex);

void Phonetic_gsoundex(benchmark::State& state) {
    // Split after the second \xFC because the 'd' that follows is a hex digit and would join the
    // escape; the first needs no split, as 'l' is none.
    for (auto _ : state)
        consume(gsoundex("M\xFCller-L\xFC"
                         "denscheidt"));
}
BENCHMARK(Phonetic_gsoundex);

void NumberText_floattostr(benchmark::State& state) {
    // By the rules of printf, "%.2f" turns this into 1234567.89.
    const double x = 1234567.891;
    for (auto _ : state)
        consume(floattostr(&x, "%.2f"));
}
BENCHMARK(NumberText_floattostr);

void NumberText_inttostr(benchmark::State& state) {
    // Seven digits for a width of eight, so "%08d" has one zero to put in front: 01234567.
    const ISC_LONG x = 1234567;
    for (auto _ : state)
        consume(inttostr(&x, "%08d"));
}
BENCHMARK(NumberText_inttostr);

} // namespace
