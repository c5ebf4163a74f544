// The UTF-8 set's blob text functions over the in-memory blob: a character cut between two
// segments is read whole, every answer is the same however the blob is cut into segments, and
// bytes that are not UTF-8 are refused.
#include "blob_fake.hpp"
#include "strings/utf8.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using kavro::test::FakeBlob;
using kavro::test::own;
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

} // namespace
