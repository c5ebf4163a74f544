// The UTF-8 set's blob text functions over the in-memory blob: a character cut between two
// segments is read whole, every answer is the same however the blob is cut into segments, and
// bytes that are not UTF-8 are refused.
#include "blob_fake.hpp"
#include "no_memory.hpp"
#include "strings/utf8.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using kavro::test::CheckingBlob;
using kavro::test::FakeBlob;
using kavro::test::MemoryLimit;
using kavro::test::own;
using kavro::test::PatternBlob;
namespace u8 = kavro::u8;

std::string answer(char* r) {
    if (r == kavro::refused_result(""))
        return "REFUSED";
    auto p = own(r);
    return p ? std::string(p.get()) : "NULL";
}
std::string answer(ISC_LONG* r) {
    if (static_cast<void*>(r) == kavro::refused_result(""))
        return "REFUSED";
    auto p = own(r);
    return p ? std::to_string(*p) : "NULL";
}

const ISC_LONG zero = 0, one = 1, two = 2, three = 3, five = 5, big = 2147483647;

// Every function with fixed further arguments, on one blob.
const std::vector<std::pair<const char*, std::function<std::string(blobcallback*)>>> functions = {
    {"blobaspchar", [](blobcallback* b) { return answer(u8_blobaspchar(b)); }},
    {"blobmid", [](blobcallback* b) { return answer(u8_blobmid(b, &two, &three)); }},
    {"r_blobmid", [](blobcallback* b) { return answer(u8_r_blobmid(b, &zero, &five)); }},
    {"blobleft", [](blobcallback* b) { return answer(u8_blobleft(b, &three)); }},
    {"blobright", [](blobcallback* b) { return answer(u8_blobright(b, &three)); }},
    {"blobright big", [](blobcallback* b) { return answer(u8_blobright(b, &big)); }},
    {"blobline", [](blobcallback* b) { return answer(u8_blobline(b, &two)); }},
    {"bloblinecount", [](blobcallback* b) { return answer(u8_bloblinecount(b)); }},
    {"blobwordcount", [](blobcallback* b) { return answer(u8_blobwordcount(b)); }},
    {"blobsubstr", [](blobcallback* b) { return answer(u8_blobsubstr(b, "ő")); }},
    {"b_strpos", [](blobcallback* b) { return answer(u8_b_strpos("€x", b)); }},
    {"b_textpos", [](blobcallback* b) { return answer(u8_b_textpos("ŐÜ", b)); }},
    {"excelblob", [](blobcallback* b) { return answer(u8_excelblob(b)); }},
};

std::string run(const char* name, const std::vector<std::string>& segments) {
    for (const auto& [n, f] : functions)
        if (std::string(n) == name) {
            FakeBlob b(segments);
            return f(b.rec());
        }
    return "?";
}

TEST(Utf8Blobs, CountCharacters) {
    const std::vector<std::string> text = {"Grüße ő€x\r\nŁódź ü \n"};
    EXPECT_EQ(run("blobaspchar", text), "Grüße ő€x\r\nŁódź ü");
    EXPECT_EQ(run("blobmid", text), "üße");
    EXPECT_EQ(run("r_blobmid", text), "Grüße");
    EXPECT_EQ(run("blobleft", text), "Grü");
    EXPECT_EQ(run("blobright", text), "ü"); // the trailing blank and line feed count in n
    EXPECT_EQ(run("blobline", text), "Łódź ü");
    EXPECT_EQ(run("bloblinecount", text), "2");
    EXPECT_EQ(run("blobwordcount", text), "4"); // CR belongs to a word, as in the twin
    EXPECT_EQ(run("blobsubstr", text), "6");
    EXPECT_EQ(run("b_strpos", text), "8");
    EXPECT_EQ(run("b_textpos", {"xx őü"}), "4");
    EXPECT_EQ(run("excelblob", {"\"Zü\"\r"}), "\"\"\"Zü\"\"\"");
    // A line ending in a bare line feed loses its last character, a whole one.
    EXPECT_EQ(run("blobline", {"a\nżółw\nb"}), "żół");
}

// However the blob is cut into segments, even inside a character, the answers are the same.
TEST(Utf8Blobs, SegmentsMayCutCharacters) {
    const std::string text = "Ωő€😀x\r\nő\"ü ŐÜ€x 😀\n ";
    for (const auto& [name, f] : functions) {
        FakeBlob whole({text});
        const std::string expected = f(whole.rec());
        ASSERT_NE(expected, "REFUSED") << name;
        for (std::size_t cut = 1; cut < text.size(); ++cut)
            for (std::size_t cut2 = cut + 1; cut2 <= text.size(); cut2 += 3) {
                FakeBlob b({text.substr(0, cut), text.substr(cut, cut2 - cut), text.substr(cut2)});
                EXPECT_EQ(f(b.rec()), expected) << name << " cut at " << cut << ", " << cut2;
            }
    }
}

TEST(Utf8Blobs, BytesThatAreNotUtf8AreRefused) {
    for (const std::string bad : {"ab\xC3", "\xC3(", "x\xED\xA0\x80",
                                  "\xF8"
                                  "abc"})
        for (const auto& [name, f] : functions) {
            FakeBlob b({bad});
            EXPECT_EQ(f(b.rec()), "REFUSED") << name << " on " << bad;
        }
    // A cut sequence in the middle, across two segments, is refused as well.
    FakeBlob b({"ab\xC3", "(cd"});
    EXPECT_EQ(answer(u8_blobaspchar(b.rec())), "REFUSED");
}

// Random bytes and random UTF-8 in random segments: every answer is valid UTF-8 of at most one
// character beyond the longest text, or a refusal, and valid UTF-8 is never refused.
TEST(Utf8Blobs, FuzzedBlobsNeverGiveBrokenText) {
    std::mt19937 rng(20270102);
    for (int round = 0; round < 300; ++round) {
        std::string s;
        const int n = static_cast<int>(rng() % 60);
        if (round % 2) {
            for (int i = 0; i < n; ++i) {
                char32_t c;
                do
                    c = static_cast<char32_t>(rng() % 0x11000);
                while (c == 0 || (c >= 0xD800 && c <= 0xDFFF));
                u8::append(s, c);
                if (rng() % 5 == 0)
                    s += (rng() % 2) ? '\n' : ' ';
            }
        } else {
            for (int i = 0; i < n; ++i)
                s += static_cast<char>(1 + rng() % 255);
        }
        std::vector<std::string> segments;
        for (std::size_t at = 0; at < s.size();) {
            const std::size_t len = 1 + rng() % 7;
            segments.push_back(s.substr(at, len));
            at += len;
        }
        for (const auto& [name, f] : functions) {
            FakeBlob b(segments);
            const std::string r = f(b.rec());
            if (r == "REFUSED") {
                EXPECT_FALSE(u8::valid(s)) << name;
                continue;
            }
            EXPECT_TRUE(u8::valid(r)) << name;
            EXPECT_LE(u8::count(r), u8::text_chars + 1) << name;
        }
    }
}

// ---- u8_blobreplacestring ----

// The result blob of u8_blobreplacestring, "NULL" where the call failed (the fake output has no
// engine behind it, so a failed statement leaves the handle cleared).
std::string replaced_blob(const std::vector<std::string>& segments, const char* search,
                          const char* replacement, ISC_LONG all, ISC_LONG ignore) {
    FakeBlob in(segments);
    FakeBlob out;
    u8_blobreplacestring(in.rec(), search, replacement, &all, &ignore, out.rec());
    return out.rec()->blob_handle ? out.content() : "NULL";
}

// The rule, one case at a time: Unicode's simple folds in several scripts, the first occurrence
// or all, the result's trailing white space left out as by strblob.
TEST(Utf8Blobs, ReplacingFoldsCaseByUnicode) {
    struct Case {
        const char *text, *search, *replacement;
        ISC_LONG all, ignore;
        const char* expected;
    } cases[] = {
        {"a-b-c", "-", "+", 1, 0, "a+b+c"},
        {"a-b-c", "-", "+", 0, 0, "a+b-c"},
        {"a-b-c", "", "+", 1, 0, ""},
        // German: ß has no simple fold to ss, the capital ẞ folds to ß.
        {"Straße STRASSE straße", "STRAßE", "Weg", 1, 1, "Weg STRASSE Weg"},
        {"GROẞ groß gross", "groß", "klein", 1, 1, "klein klein gross"},
        {"straße Straße", "straße", "Weg", 1, 0, "Weg Straße"},
        // Greek: capital, small and final sigma fold alike.
        {"ΟΔΟΣ οδος οδοσ", "οδοσ", "δρόμος", 1, 1, "δρόμος δρόμος δρόμος"},
        {"ΟΔΟΣ οδος", "ΟΔΟΣ", "x", 1, 0, "x οδος"},
        // Turkish: dotted capital İ and dotless ı have no simple fold to i; I folds to i.
        {"İstanbul istanbul ISTANBUL ıstanbul", "istanbul", "x", 1, 1, "İstanbul x x ıstanbul"},
        {"İZMİR İzmİr izmir", "İzmİr", "y", 1, 1, "y y izmir"},
        {"ılık ILIK", "ılık", "z", 1, 1, "z ILIK"},
        // Cyrillic, Ukrainian letters included.
        {"Москва МОСКВА москва", "москва", "Київ", 1, 1, "Київ Київ Київ"},
        {"Москва МОСКВА москва", "москва", "Київ", 0, 1, "Київ МОСКВА москва"},
        {"ЇЖАК їжак", "їжак", "ёж", 1, 1, "ёж ёж"},
        // Folds that change the length in bytes: the Kelvin sign (3 bytes) folds to k (1 byte).
        {"\u212Aelvin kelvin", "KELVIN", "K", 1, 1, "K K"},
        {"x\u212Ay", "k", "[]", 1, 1, "x[]y"},
        {"Łódź łódź ŁÓDŹ", "łódź", "Lodz", 1, 0, "Łódź Lodz ŁÓDŹ"},
        {"Łódź łódź ŁÓDŹ", "ŁÓDŹ", "Lodz", 1, 1, "Lodz Lodz Lodz"},
        {"\u01A9é \u0283É", "\u01A9É", "x", 1, 1, "x x"},
        // The result's trailing white space goes, inner white space stays.
        {"ab", "b", "ő \t", 1, 0, "aő"},
        {"a b \r\n", "a", "😀", 1, 1, "😀 b"},
        {"東京都 東京", "東京", "大阪", 1, 0, "大阪都 大阪"},
        {"ǅemal ǆemal Ǆemal", "ǆ", "dž", 1, 1, "džemal džemal džemal"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(replaced_blob({c.text}, c.search, c.replacement, c.all, c.ignore), c.expected)
            << c.text << ": " << c.search << " -> " << c.replacement;
}

// Cut into segments anywhere, inside characters too, the blob gives the answer that
// u8_replacestring gives on its whole text form (its text form: trailing ASCII white space goes).
TEST(Utf8Blobs, ReplacingAgreesWithTheTextFunctionWhateverTheSegments) {
    const std::string texts[] = {
        "ΟΔΟΣ οδος ΣΣσς \r\n",
        "Grüße \u212A€😀 STRAẞE straße\n\n",
        "ıiİI ıiİI  \t",
        "ЁЖИК ёжик Ёжик",
        "    ",
        "aaaa ααα ΑΑΑ",
    };
    struct How {
        const char *search, *replacement;
        ISC_LONG all, ignore;
    } hows[] = {
        {"σ", "s", 1, 1},    {"σ", "s", 0, 1},      {"ς", "Σ", 1, 0},   {"ОЖ", "", 1, 1},
        {"k€", "K ", 1, 1},  {"straße", "_", 1, 1}, {"i", "ı", 1, 1},   {"İ", "\r\n", 1, 1},
        {"αα", "α", 1, 1},   {" ", "", 1, 0},       {"😀 s", "x", 1, 1}, {"ее", "?", 1, 1},
        {"ΑΑ", "\t ", 0, 1}, {"\n", "", 1, 0},
    };
    const ISC_LONG one = 1;
    for (const auto& text : texts) {
        std::string form = text;
        while (!form.empty() &&
               std::string_view(" \t\n\v\f\r").find(form.back()) != std::string::npos)
            form.pop_back();
        for (const auto& h : hows) {
            std::string expected =
                answer(u8_replacestring(form.c_str(), h.search, h.replacement, &h.all, &h.ignore));
            while (!expected.empty() &&
                   std::string_view(" \t\n\v\f\r").find(expected.back()) != std::string::npos)
                expected.pop_back();
            ASSERT_EQ(replaced_blob({text}, h.search, h.replacement, h.all, h.ignore), expected)
                << text << ": " << h.search;
            for (std::size_t cut = 1; cut < text.size(); ++cut)
                for (std::size_t cut2 = cut + 1; cut2 <= text.size(); cut2 += 2)
                    ASSERT_EQ(replaced_blob({text.substr(0, cut), text.substr(cut, cut2 - cut),
                                             text.substr(cut2)},
                                            h.search, h.replacement, h.all, h.ignore),
                              expected)
                        << text << ": " << h.search << " cut at " << cut << ", " << cut2;
        }
    }
    // A NULL blob is empty; a NULL search text, replacement or flag writes nothing.
    FakeBlob out;
    u8_blobreplacestring(nullptr, "a", "b", &one, &one, out.rec());
    EXPECT_EQ(out.written(), std::vector<std::string>{""});
    auto none = [&](const char* s, const char* r, const ISC_LONG* a, const ISC_LONG* i) {
        FakeBlob in({"abc"}), o;
        u8_blobreplacestring(in.rec(), s, r, a, i, o.rec());
        return o.written().size();
    };
    EXPECT_EQ(none(nullptr, "x", &one, &one), 0u);
    EXPECT_EQ(none("a", nullptr, &one, &one), 0u);
    EXPECT_EQ(none("a", "x", nullptr, &one), 0u);
    EXPECT_EQ(none("a", "x", &one, nullptr), 0u);
}

// Bytes that are not UTF-8, in the blob (also where a segment ends in the middle of a sequence
// that never ends) or in either text, fail the call, however far the search got.
TEST(Utf8Blobs, ReplacingRefusesBytesThatAreNotUtf8) {
    const std::vector<std::vector<std::string>> bad_blobs = {
        {"ab\xC3"},        {"\xC3(x"},          {"x\xED\xA0\x80 y"},      {"abc \xF8"},
        {"ab\xC3", "(cd"}, {"ab\xE2\x82", " "}, {"ok", "ok", "\xC0\xAF"},
    };
    for (const auto& b : bad_blobs)
        for (const ISC_LONG ignore : {0, 1}) {
            EXPECT_EQ(replaced_blob(b, "b", "x", 1, ignore), "NULL") << b[0];
            EXPECT_EQ(replaced_blob(b, "zz", "x", 0, ignore), "NULL") << b[0];
        }
    EXPECT_EQ(replaced_blob({"abc"}, "\xC3", "x", 1, 1), "NULL");
    EXPECT_EQ(replaced_blob({"abc"}, "b", "\xE2\x82", 1, 0), "NULL");
    // The same bytes cut between segments where they are whole are no fault.
    EXPECT_EQ(replaced_blob({"ab\xC3", "\xA9", "cd"}, "é", "e", 1, 0), "abecd");
}

// A blob of 1 GB of UTF-8 text, every segment cutting a character, with this thread's memory
// limited to a few segments: the result streams out as the rule says.
TEST(Utf8Blobs, ReplacingKeepsMemoryBoundedOnABlobOf1GB) {
    constexpr std::uint64_t gb = std::uint64_t{1} << 30;
    const std::string line = "Grüße, ΣΟΦΙΑ σοφια\r\n"; // 32 bytes
    const std::string tail = "last ΣΟΦΙΑ" + std::string(15, ' ') + "\r\n";
    ASSERT_EQ(line.size(), 32u);
    ASSERT_EQ(tail.size(), 32u);
    const std::uint64_t lines = (gb - tail.size()) / line.size();
    PatternBlob big(line, gb, tail);
    const ISC_LONG one = 1;
    struct Case {
        const char *search, *replacement;
        ISC_LONG all;
        std::vector<CheckingBlob::Run> expected;
    } cases[] = {
        {"σοφια", "Weisheit", 1, {{"Grüße, Weisheit Weisheit\r\n", lines}, {"last Weisheit"}}},
        {"ÜSSE", "x", 1, {{line, lines}, {"last ΣΟΦΙΑ"}}},
        {"ΣΟΦΙΑ\r\nlast ς", "", 0, {{line, lines - 1}, {"Grüße, ΣΟΦΙΑ ΟΦΙΑ"}}},
    };
    for (const auto& c : cases) {
        big.rewind();
        CheckingBlob out(c.expected);
        std::size_t peak = 0;
        {
            MemoryLimit limit(1 << 20);
            u8_blobreplacestring(big.rec(), c.search, c.replacement, &c.all, &one, out.rec());
            peak = limit.peak();
        }
        EXPECT_TRUE(out.matches()) << c.search << ": " << out.size();
        EXPECT_LE(peak, std::size_t{1} << 20) << c.search;
        EXPECT_GT(peak, 0u) << c.search;
    }
}

} // namespace
