#include "strings/case_tables.hpp"
#include "strings/replace.hpp"
#include "strings/search.hpp"
#include "text_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <vector>

using namespace kavro::test;

namespace {

using Search = ISC_LONG* (*)(const char*, const char*);

std::optional<std::string> replacestr(const std::string& text, const std::string& search,
                                      const std::string& replacement, ISC_LONG all,
                                      ISC_LONG ignorecase) {
    return str(replacestring(text.c_str(), search.c_str(), replacement.c_str(), &all, &ignorecase));
}

// The replacement walk written out plainly, one position at a time with a folded comparison at
// each: the reference the linear engine must agree with.
std::string reference_replace(const std::string& text, const std::string& search,
                              const std::string& replacement, bool all, bool ignorecase) {
    if (search.empty())
        return "";
    auto same = [&](char a, char b) {
        return ignorecase ? kavro::str::fold(a) == kavro::str::fold(b) : a == b;
    };
    std::string out;
    bool replaced = false;
    for (std::size_t i = 0; i < text.size();) {
        bool hit = (all || !replaced) && i + search.size() <= text.size();
        for (std::size_t k = 0; hit && k < search.size(); ++k)
            hit = same(text[i + k], search[k]);
        if (hit) {
            out += replacement;
            i += search.size();
            replaced = true;
        } else {
            out += text[i++];
        }
    }
    return out;
}

constexpr std::size_t npos = std::string_view::npos;

// Whether the pattern occurs at position i, compared byte by byte: the definition the searcher
// must agree with.
bool occurs_at(std::string_view text, std::string_view pattern, bool ignorecase, std::size_t i) {
    auto same = [&](char a, char b) {
        return ignorecase ? kavro::str::fold(a) == kavro::str::fold(b) : a == b;
    };
    if (i > text.size() || text.size() - i < pattern.size())
        return false;
    for (std::size_t k = 0; k < pattern.size(); ++k)
        if (!same(text[i + k], pattern[k]))
            return false;
    return true;
}

// The searcher from start positions up to one beyond the end, and its count, against the plain
// search: for each start, the next position at which the pattern occurs.
void expect_same_as_plain(const std::string& text, const std::string& pattern, bool ignorecase) {
    std::vector<std::size_t> next(text.size() + 3, npos);
    for (std::size_t i = text.size() + 2; i-- > 0;)
        next[i] = occurs_at(text, pattern, ignorecase, i) ? i : next[i + 1];
    const kavro::str::Searcher s(pattern, ignorecase);
    // Every start near either end; in between of a long text, a sample.
    for (std::size_t from = 0; from <= text.size() + 1;
         from += (from < 64 || text.size() - from < 64 || text.size() < 400) ? 1 : 31) {
        ASSERT_EQ(s.find(text, from), next[from])
            << "text of " << text.size() << " '" << text.substr(0, 60) << "', pattern of "
            << pattern.size() << " '" << pattern.substr(0, 60) << "', from " << from
            << (ignorecase ? ", folded" : ", exact");
    }
    if (!pattern.empty()) {
        std::size_t n = 0;
        for (std::size_t p = next[0]; p != npos; p = next[p + pattern.size()])
            ++n;
        ASSERT_EQ(kavro::str::count(text, s), n)
            << "count of '" << pattern.substr(0, 60) << "' in '" << text.substr(0, 60) << "'";
    }
}

std::string times(std::string_view s, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i)
        out += s;
    return out;
}

TEST(Searching, SearcherEdgeCases) {
    struct Case {
        std::string text, pattern;
        bool ignorecase;
        std::size_t first, count; // count npos: not asked (an empty pattern)
    };
    const std::string a1000(1000, 'a');
    const Case cases[] = {
        {"", "", false, 0, npos},
        {"abc", "", false, 0, npos},
        {"abc", "", true, 0, npos},
        {"", "a", false, npos, 0},
        {"ab", "abc", false, npos, 0},
        {"ab", "ABC", true, npos, 0},
        {"abc", "abc", false, 0, 1},
        {"aaaa", "aa", false, 0, 2},
        {"aaaaa", "aa", false, 0, 2},
        {"aaaa", "aaa", false, 0, 1},
        {"abaabab", "abab", false, 3, 1},
        {"ababababa", "aba", false, 0, 2},
        {"\xFF\xFE\xFF", "\xFE", false, 1, 1}, // bytes above 127 are no negative numbers
        // Near misses: every position starts like the pattern, none ends like it.
        {a1000, std::string(50, 'a') + "b", false, npos, 0},
        {a1000, std::string(50, 'A') + "B", true, npos, 0},
        {a1000 + "b", std::string(50, 'a') + "b", false, 950, 1},
        {a1000 + "b", std::string(50, 'A') + "B", true, 950, 1},
        {a1000 + a1000, std::string(40, 'a') + "ba", false, npos, 0},
        {a1000 + "ba", std::string(40, 'a') + "ba", false, 960, 1},
        {a1000, std::string(300, 'a'), false, 0, 3},
        {times("ab", 500), times("ab", 20), false, 0, 25},
        {times("ab", 500), times("ba", 20), false, 1, 24},
        {times("ab", 500), times("ab", 20) + "b", false, npos, 0},
        {times("aab", 400), times("aab", 30) + "aaab", false, npos, 0},
        // Case folded through the library's table, accented letters included.
        {w1252("ÄRGER über"), w1252("ärger ÜBER"), true, 0, 1},
        {w1252("ÄRGER über"), w1252("ärger ÜBER"), false, npos, 0},
        {w1252("straße"), "SS", true, npos, 0},  // ß has no capital
        {w1252("ÿ"), w1252("Ÿ"), true, npos, 0}, // nor has ÿ in this table
        {w1252("š"), w1252("Š"), true, npos, 0}, // nor š
        {w1252("×"), w1252("÷"), true, npos, 0}, // signs are no letters
        {w1252("ð"), w1252("Ð"), true, npos, 0}, // ð stays
        {w1252("øØ"), w1252("Ø"), true, 0, 2},   // ø folds to Ø
        {"`{", "@[", true, npos, 0},             // the neighbours of the letters
        {w1252("xàÀàÀ"), w1252("ÀÀ"), true, 1, 2},
    };
    for (const auto& c : cases) {
        const kavro::str::Searcher s(c.pattern, c.ignorecase);
        EXPECT_EQ(s.find(c.text), c.first) << c.text.substr(0, 40) << " / " << c.pattern;
        if (c.count != npos) {
            EXPECT_EQ(kavro::str::count(c.text, s), c.count)
                << c.text.substr(0, 40) << " / " << c.pattern;
        }
        expect_same_as_plain(c.text, c.pattern, c.ignorecase);
    }
}

// Random texts over letters that fold into each other and bytes that do not, with patterns
// taken from the text itself (so that long patterns are found too) or made up.
TEST(Searching, SearcherAgreesWithThePlainSearch) {
    std::mt19937 rng(19731123);
    const std::string alphabet = w1252("aAäÄbÿŸ");
    auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n)(rng);
    };
    auto random_text = [&](std::size_t n, std::size_t letters) {
        std::string s(n, ' ');
        for (char& c : s)
            c = alphabet[pick(letters - 1)];
        return s;
    };
    for (int round = 0; round < 2000; ++round) {
        const std::size_t letters = 2 + pick(alphabet.size() - 2);
        const std::string text = random_text(pick(round % 10 == 0 ? 3000 : 200), letters);
        std::string pattern;
        if (round % 3 == 0 && !text.empty()) {
            const std::size_t at = pick(text.size() - 1);
            pattern = text.substr(at, pick(std::min<std::size_t>(80, text.size() - at)));
        } else {
            pattern = random_text(pick(round % 2 ? 6 : 40), letters);
        }
        const bool ignorecase = round % 2 != 0;
        expect_same_as_plain(text, pattern, ignorecase);
        if (HasFatalFailure())
            return;
    }
}

// Periodic texts with patterns that agree with them for a long stretch and then differ: the
// inputs on which a search that tries one candidate after another does the most work.
TEST(Searching, SearcherAgreesOnPeriodicTexts) {
    for (const std::size_t run : {1, 2, 7, 40}) {
        const std::string unit = std::string(run, 'a') + "b";
        const std::string text = times(unit, 3000 / unit.size());
        for (const std::size_t lead : {1, 3, 39, 41, 200}) {
            for (const std::string& tail : {std::string("b"), std::string("ab"), std::string("ba"),
                                            std::string("c"), std::string("bb")}) {
                const std::string pattern = std::string(lead, 'a') + tail;
                expect_same_as_plain(text, pattern, false);
                std::string folded = pattern;
                for (char& c : folded)
                    c = static_cast<char>(kavro::str::fold(c));
                expect_same_as_plain(text, folded, true);
                if (HasFatalFailure())
                    return;
            }
        }
    }
}

TEST(Searching, PositionsOfTheFirstOccurrence) {
    struct Case {
        const char* name;
        Search fn;
        const char *a, *b;
        std::optional<long long> expected;
    };
    const Case cases[] = {
        {"substr", substr, "abcabc", "ca", 2},
        {"substr", substr, "abc", "x", -1},
        {"substr", substr, "abc", "", 0},
        {"substr", substr, "", "", 0},
        {"substr", substr, "", "a", -1},
        {"substr", substr, "ab", "abc", -1},
        {"substr", substr, "aaab", "aab", 1},
        {"substr", substr, "abaabab", "abab", 3},
        {"substr", substr, "Abc", "a", -1},
        {"substrnull", substrnull, "abc", "x", std::nullopt},
        {"substrnull", substrnull, "abcabc", "bc", 1},
        {"substrnull", substrnull, "abc", "", 0},
        {"strsub", strsub, "ca", "abcabc", 2},
        {"strsub", strsub, "x", "abc", -1},
        {"strsubnull", strsubnull, "x", "abc", std::nullopt},
        {"strsubnull", strsubnull, "c", "abc", 2},
        {"strpos", strpos, "ca", "abcabc", 3},
        {"strpos", strpos, "x", "abc", 0},
        {"strpos", strpos, "", "abc", 1},
        {"strpos", strpos, "a", "abc", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(num(c.fn(c.a, c.b)), c.expected)
            << c.name << "('" << c.a << "', '" << c.b << "')";
}

TEST(Searching, CountsOccurrencesWithoutOverlap) {
    struct Case {
        const char *text, *pattern;
        std::optional<long long> expected;
    };
    const Case cases[] = {
        {"aaaa", "aa", 2},       {"aaaaa", "aa", 2},      {"abc", "x", 0},
        {"", "a", std::nullopt}, {"a", "", std::nullopt}, {"abab", "ab", 2},
        {"ababa", "aba", 1},     {"abc", "abc", 1},       {"ab", "abc", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(num(stringcount(c.text, c.pattern)), c.expected) << c.text << ", " << c.pattern;
        EXPECT_EQ(num(r_stringcount(c.pattern, c.text)), c.expected) << c.pattern << ", " << c.text;
    }
}

TEST(Searching, ComparesBytesAsUnsignedValues) {
    const std::string e_acute = w1252("é");
    EXPECT_EQ(num(equalstring("A", "a")), 0);
    EXPECT_EQ(num(equalstring("abc", "abc")), 1);
    EXPECT_EQ(num(equalstring("", "")), 1);
    EXPECT_EQ(num(equalstring("ab", "abc")), 0);
    EXPECT_LT(num(r_strcmp("a", "b")).value_or(0), 0);
    EXPECT_GT(num(r_strcmp(e_acute.c_str(), "z")).value_or(0), 0);
    EXPECT_LT(num(r_strcmp("ab", "abc")).value_or(0), 0);
    EXPECT_GT(num(r_strcmp("b", "abc")).value_or(0), 0);
    EXPECT_EQ(num(r_strcmp("abc", "abc")), 0);
}

TEST(Searching, ReplaceTakesEveryOccurrenceExactly) {
    struct Case {
        const char *text, *search, *replacement, *expected;
    };
    const Case cases[] = {
        {"aaa", "aa", "b", "ba"},
        {"abc", "b", "", "ac"},
        {"abc", "b", "bb", "abbc"}, // replaced text is not searched again
        {"abcabc", "abc", "x", "xx"},
        {"Abc", "a", "x", "Abc"},
        {"abc", "", "x", "abc"}, // an empty search changes nothing
        {"", "a", "x", ""},
        {"abc", "abcd", "x", "abc"},
        {"banana", "a", "o", "bonono"}, // one byte for another: every one of them
        {"a.b.c.", ".", "/", "a/b/c/"},
        {"\xE4-\xE4", "\xE4", "\xC4", "\xC4-\xC4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(replace(c.text, c.search, c.replacement)), c.expected)
            << c.text << ", " << c.search << ", " << c.replacement;
}

TEST(Searching, ReplacestringHonoursItsFlags) {
    struct Case {
        std::string text, search, replacement;
        ISC_LONG all, ignorecase;
        std::string expected;
    };
    const Case cases[] = {
        {"Hello hello", "HELLO", "bye", 1, 1, "bye bye"},
        {"Hello hello", "HELLO", "bye", 0, 1, "bye hello"},
        {"Hello hello", "HELLO", "bye", 1, 0, "Hello hello"},
        {"Hello hello", "hello", "bye", 0, 0, "Hello bye"},
        {"Hello hello", "HELLO", "bye", -7, 2, "bye bye"}, // any value other than 0 is on
        {w1252("Ärger"), w1252("ä"), "ae", 1, 1, "aerger"},
        {w1252("ÄrgerÄ"), w1252("ä"), "ae", 1, 0, w1252("ÄrgerÄ")},
        {w1252("straße STRASSE"), w1252("ß"), "ss", 1, 1, "strasse STRASSE"},
        {"abc", "", "x", 1, 0, ""}, // an empty search gives the empty text
        {"", "", "x", 1, 1, ""},
        {"aaaa", "aa", "a", 1, 0, "aa"},
        {"xabcabc", "ABC", "", 0, 1, "xabc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(replacestr(c.text, c.search, c.replacement, c.all, c.ignorecase), c.expected)
            << c.text << ", " << c.search << ", " << c.replacement << ", " << c.all << ", "
            << c.ignorecase;
}

// Random texts over a few letters that fold into each other, against the plain walk.
TEST(Searching, ReplacementAgreesWithThePlainWalk) {
    std::mt19937 rng(20090128);
    const std::string alphabet = w1252("aAbäÄ");
    auto random_text = [&](std::size_t max) {
        std::string s(std::uniform_int_distribution<std::size_t>(0, max)(rng), ' ');
        for (char& c : s)
            c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(rng)];
        return s;
    };
    for (int round = 0; round < 3000; ++round) {
        const std::string text = random_text(40), search = random_text(4),
                          replacement = random_text(3);
        const ISC_LONG all = round % 2, ignorecase = round / 2 % 2;
        EXPECT_EQ(replacestr(text, search, replacement, all, ignorecase),
                  reference_replace(text, search, replacement, all, ignorecase))
            << text << ", " << search << ", " << replacement << ", " << all << ", " << ignorecase;
        if (!search.empty()) {
            EXPECT_EQ(str(replace(text.c_str(), search.c_str(), replacement.c_str())),
                      reference_replace(text, search, replacement, true, false));
        }
    }
}

TEST(Searching, LongTextsAreReplacedWhole) {
    std::string text;
    while (text.size() < 32760)
        text += "xab";
    const std::string removed(text.size() / 3, 'x');
    EXPECT_EQ(replacestr(text, "ab", "", 1, 0), removed);
    EXPECT_EQ(replacestr(text, "AB", "", 1, 1), removed);
    EXPECT_EQ(str(replace(text.c_str(), "ab", "")), removed);
    EXPECT_EQ(num(stringcount(text.c_str(), "ab")), static_cast<long long>(text.size() / 3));

    // Growing results are built whole up to one byte beyond the engine's longest text, which the
    // engine then refuses as a truncation; they are never silently cut to its length.
    const std::string longer = std::string(32767, 'a');
    const auto grown = replacestr(longer, "a", "bb", 1, 0);
    ASSERT_TRUE(grown);
    EXPECT_EQ(*grown, std::string(32768, 'b'));
    const auto grown_exact = str(replace(longer.c_str(), "a", longer.c_str()));
    ASSERT_TRUE(grown_exact);
    EXPECT_EQ(grown_exact->size(), 32768u);

    // The heap form serves the blob functions and is not bounded.
    const ISC_LONG all = 1, exact = 0;
    char* heap = intern_replacestring(longer.c_str(), "a", "bb", &all, &exact, 0);
    ASSERT_NE(heap, nullptr);
    EXPECT_EQ(std::string(heap), std::string(65534, 'b'));
    std::free(heap);
}

// Texts that make a position-by-position search compare almost the whole pattern at every
// position. The times are recorded, not asserted: a linear search takes milliseconds here.
TEST(Searching, NearMissesStayLinear) {
    const std::string text(32767, 'a');
    const std::string search = std::string(16000, 'A') + "b";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(replacestr(text, search, "x", 1, 1), text);
    EXPECT_EQ(str(replace(text.c_str(), (std::string(16000, 'a') + "b").c_str(), "x")), text);
    EXPECT_EQ(num(substr(text.c_str(), (std::string(16000, 'a') + "b").c_str())), -1);
    const auto ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("milliseconds", std::to_string(ms));
    std::printf("near misses over 32767 bytes: %.2f ms\n", ms);
}

TEST(Searching, NullInAnyArgumentGivesNull) {
    for (Search fn : {substr, substrnull, strsub, strsubnull, strpos, stringcount, r_stringcount,
                      equalstring, r_strcmp}) {
        EXPECT_EQ(fn(nullptr, "a"), nullptr);
        EXPECT_EQ(fn("a", nullptr), nullptr);
    }
    EXPECT_EQ(replace(nullptr, "a", "b"), nullptr);
    EXPECT_EQ(replace("a", nullptr, "b"), nullptr);
    EXPECT_EQ(replace("a", "a", nullptr), nullptr);
    const ISC_LONG one = 1;
    EXPECT_EQ(replacestring(nullptr, "a", "b", &one, &one), nullptr);
    EXPECT_EQ(replacestring("a", nullptr, "b", &one, &one), nullptr);
    EXPECT_EQ(replacestring("a", "a", nullptr, &one, &one), nullptr);
    EXPECT_EQ(replacestring("a", "a", "b", nullptr, &one), nullptr);
    EXPECT_EQ(replacestring("a", "a", "b", &one, nullptr), nullptr);
}

} // namespace
