// The blob functions read their text form a piece at a time. Their answers must be those of the
// whole text form, whatever the segments; and their memory must not follow the blob's length.
#include "blob_fake.hpp"
#include "no_memory.hpp"
#include "strings/replace.hpp"
#include "strings/search.hpp"
#include "strings/words.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace kavro::test;

namespace {

FakeBlob blob(const std::string& text, std::size_t seg) {
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < text.size(); i += seg)
        parts.push_back(text.substr(i, seg));
    return FakeBlob(parts);
}

bool white(char c) {
    return std::string_view(" \t\n\v\f\r").find(c) != std::string_view::npos;
}

// The text form by its definition: the bytes up to the first NUL; without a NUL, the bytes less
// their trailing white space.
std::string text_form(const std::string& content) {
    const std::size_t nul = content.find('\0');
    if (nul != std::string::npos)
        return content.substr(0, nul);
    std::size_t end = content.size();
    while (end > 0 && white(content[end - 1]))
        --end;
    return content.substr(0, end);
}

std::string trimmed(std::string s) {
    while (!s.empty() && white(s.back()))
        s.pop_back();
    return s;
}

const std::string contents[] = {
    "",
    "   \r\n\t ",
    "hello world \n",
    "Hello World, hello WORLD\r\n\r\n",
    "a-b-c \r\n",
    "aaaaaaab aaab",
    std::string("ab \0cd  ", 8),
    std::string("x\0", 2),
    std::string("\0abc", 4),
    std::string("line\r\n\0rest", 11),
    "one two\tthree\nfour\r\n\r\nfive \r six  \t",
    "gr\xFCne \xE4pfel \xC4PFEL  ",
    "say \"hi\"\r\nnow  \"\"",
    "end with pattern ab",
    "ab ab ab   ",
    " \t lead and inner  white \t x",
};
const std::size_t segment_sizes[] = {1, 2, 3, 7, 65535};

// Counts, searches and the spreadsheet form: each streamed function against its rule applied to
// the whole text form, for every segmentation, and with blobs that deliver short.
TEST(BlobStream, ReadersAgreeWithTheWholeTextForm) {
    const char* patterns[] = {"",  "a",    "ab",  "world",    "WORLD", "world ", "b ",
                              " ", "\r\n", "aab", "\xC4pfel", "x",     "ab ab"};
    for (const auto& content : contents)
        for (const std::size_t seg : segment_sizes)
            for (const int extra : {0, 5}) {
                const std::string form = text_form(content);
                const std::string where = "'" + content + "' in " + std::to_string(seg) + " (+" +
                                          std::to_string(extra) + ")";
                auto fresh = [&] {
                    auto b = blob(content, seg);
                    if (extra)
                        b.claim_total(static_cast<ISC_LONG>(content.size()) + extra);
                    return b;
                };
                std::size_t feeds = 0, words = 0;
                bool in_word = false;
                for (const char c : form) {
                    feeds += c == '\n';
                    const bool sep = c == ' ' || c == '\n' || c == '\t';
                    words += !sep && !in_word;
                    in_word = !sep;
                }
                const int lines = static_cast<int>(feeds) + (!form.empty() && form.back() != '\n');
                auto b1 = fresh(), b2 = fresh(), b3 = fresh();
                ASSERT_EQ(value(bloblinecount(b1.rec())), lines) << where;
                ASSERT_EQ(value(blobwordcount(b2.rec())), static_cast<int>(words)) << where;
                ASSERT_EQ(text(excelblob(b3.rec())), kavro::str::excel_quoted(form)) << where;
                for (const char* p : patterns) {
                    const auto exact = kavro::str::Searcher(p, false).find(form);
                    const auto folded = kavro::str::Searcher(p, true).find(form);
                    const auto npos = kavro::str::Searcher::npos;
                    auto s1 = fresh(), s2 = fresh(), s3 = fresh();
                    ASSERT_EQ(value(blobsubstr(s1.rec(), p)),
                              exact == npos ? -1 : static_cast<int>(exact))
                        << where << " " << p;
                    ASSERT_EQ(value(b_strpos(p, s2.rec())),
                              exact == npos ? 0 : static_cast<int>(exact) + 1)
                        << where << " " << p;
                    ASSERT_EQ(value(b_textpos(p, s3.rec())),
                              folded == npos ? 0 : static_cast<int>(folded) + 1)
                        << where << " " << p;
                }
            }
}

TEST(BlobStream, ComparisonsAgreeWithTheWholeTextForms) {
    for (const auto& a : contents)
        for (const auto& b : contents)
            for (const std::size_t seg : {1, 3, 65535}) {
                const int c = text_form(b).compare(text_form(a));
                const int expected = c < 0 ? -1 : (c > 0 ? 1 : 0);
                auto a1 = blob(a, seg), b1 = blob(b, seg + 1), a2 = blob(a, seg),
                     b2 = blob(b, seg + 1);
                ASSERT_EQ(value(b_strcmp(a1.rec(), b1.rec())), expected) << a << " / " << b;
                ASSERT_EQ(value(blobcompare(a2.rec(), b2.rec())), expected == 0 ? 1 : 0)
                    << a << " / " << b;
            }
    // Equal up to white space of different kinds: equal only when it trails in both.
    auto x = blob("abc \t\r\n", 2), y = blob("abc\n\n  ", 3);
    EXPECT_EQ(value(blobcompare(x.rec(), y.rec())), 1);
    auto p = blob("abc \tz", 2), q = blob("abc\n z", 3);
    EXPECT_LT(*value(b_strcmp(p.rec(), q.rec())), 0); // '\n' sorts before ' ': q's text first
}

TEST(BlobStream, ReplacingAgreesWithTheWholeTextForm) {
    struct How {
        const char *search, *replacement;
        ISC_LONG all, ignore;
    } hows[] = {
        {"a", "x", 1, 0},           {"a", "x", 0, 0},     {"A", "x", 1, 1},     {"ab", "", 1, 0},
        {"b", " ", 1, 0},           {"b", " \t ", 1, 0},  {" ", "", 1, 0},      {" ", "_", 1, 0},
        {"c", "c   ", 1, 0},        {"\r\n", "\n", 1, 0}, {"ab ab", "Z", 1, 0}, {"aab", "a", 1, 0},
        {"world", "there  ", 1, 1}, {"x", "", 1, 0},      {"", "q", 1, 0},      {"e", "\r\n", 0, 1},
    };
    for (const auto& content : contents)
        for (const std::size_t seg : segment_sizes)
            for (const auto& h : hows) {
                const std::string form = text_form(content);
                const std::string expected =
                    *h.search == '\0' ? ""
                                      : trimmed(kavro::str::replaced(form, h.search, h.replacement,
                                                                     {h.all != 0, h.ignore != 0}));
                auto in = blob(content, seg);
                FakeBlob out;
                blobreplacestring(in.rec(), h.search, h.replacement, &h.all, &h.ignore, out.rec());
                ASSERT_EQ(out.content(), expected) << "'" << content << "' in " << seg << ": "
                                                   << h.search << " -> " << h.replacement;
            }
}

// White space whose place in the result is open waits as runs of a repeated unit: long stretches
// of blank lines, cut anywhere by the segments, take next to nothing; a stretch of white space
// with no short unit fails rather than grow.
TEST(BlobStream, ReplacingHoldsLongWhiteSpaceAsRuns) {
    const ISC_LONG one = 1, zero = 0;
    std::string blank_lines, left;
    for (int i = 0; i < 500000; ++i) {
        blank_lines += i % 2 ? "  \r\n" : "\t\r\n";
        left += i % 2 ? "  \r\n" : "\r\n";
    }
    const std::string trailing = "text" + blank_lines, inner = "a" + blank_lines + "b";
    struct Case {
        const std::string& content;
        const char *search, *replacement;
        std::vector<CheckingBlob::Run> expected;
    } cases[] = {
        // The blob's own trailing white space: dropped.
        {trailing, "t", "T", {{"TexT"}}},
        // Inner white space: written once the text after it comes.
        {inner, "b", "c", {{"a"}, {blank_lines}, {"c"}}},
        // The result's: tabs taken out leave line breaks, then text.
        {inner, "\t", "", {{"a"}, {left}, {"b"}}},
    };
    for (const auto& c : cases) {
        auto in = blob(c.content, 65535);
        CheckingBlob out(c.expected);
        {
            MemoryLimit limit(1 << 20);
            blobreplacestring(in.rec(), c.search, c.replacement, &one, &zero, out.rec());
        }
        EXPECT_TRUE(out.matches()) << c.search << ": " << out.size();
    }
    // White space without a unit of a few hundred bytes, 1 MB of it: the statement fails (with no
    // engine behind the record, the result is SQL NULL), and never is a wrong blob written.
    std::string varied = "x";
    std::uint32_t r = 1;
    for (int i = 0; i < (1 << 20); ++i) {
        r = r * 1103515245u + 12345u;
        varied += " \t\n\v\f\r"[(r >> 16) % 6];
    }
    varied += "y";
    auto in = blob(varied, 65535);
    FakeBlob out;
    blobreplacestring(in.rec(), "y", "z", &one, &zero, out.rec());
    EXPECT_EQ(out.rec()->blob_handle, nullptr);
}

// Every blob function on a blob of 1 GB, with this thread's memory limited to a few segments:
// each answers as the rule says, and none holds more than the limit at any time.
TEST(BlobStream, MemoryStaysBoundedOnABlobOf1GB) {
    constexpr std::uint64_t gb = std::uint64_t{1} << 30;
    constexpr std::size_t bound = 1 << 20;
    const std::string line = "a line of words\r\n"; // 17 bytes
    const std::string tail = "last Needle \t\r\n";
    const std::uint64_t body = gb - tail.size();
    const std::uint64_t lines = body / line.size() + (body % line.size() ? 1 : 0);
    PatternBlob big(line, gb, tail), other(line, gb, tail);
    const ISC_LONG start = 1 << 29, count = 5, n = 3, one = 1, zero = 0;
    std::size_t most = 0;
    auto limited = [&](const char* what, auto call) {
        big.rewind();
        other.rewind();
        MemoryLimit limit(bound);
        call();
        most = std::max(most, limit.peak());
        EXPECT_LE(limit.peak(), bound) << what;
    };
    // The whole body ends in a cut line: the pattern runs up to the tail.
    const std::string last_part = line.substr(0, static_cast<std::size_t>(body % line.size()));
    const std::string form_end = last_part + "last Needle";

    limited("blobaspchar", [&] {
        auto r = text(blobaspchar(big.rec()));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->size(), 32768u);
    });
    limited("blobmid", [&] {
        const std::size_t at = static_cast<std::size_t>(start % line.size());
        EXPECT_EQ(text(blobmid(big.rec(), &start, &count)), (line + line).substr(at, 5));
    });
    limited("r_blobmid", [&] { EXPECT_EQ(text(r_blobmid(big.rec(), &one, &count)), "a lin"); });
    limited("blobleft", [&] { EXPECT_EQ(text(blobleft(big.rec(), &n)), "a l"); });
    // The last three bytes are white space behind white space: the piece is that white space.
    limited("blobright", [&] { EXPECT_EQ(text(blobright(big.rec(), &n)), "\t\r\n"); });
    limited("blobsize", [&] { EXPECT_EQ(value(blobsize(big.rec())), static_cast<int>(gb)); });
    limited("blobline", [&] {
        const ISC_LONG last = static_cast<ISC_LONG>(lines);
        EXPECT_EQ(text(blobline(big.rec(), &last)), form_end);
    });
    limited("bloblinecount",
            [&] { EXPECT_EQ(value(bloblinecount(big.rec())), static_cast<int>(lines)); });
    limited("blobwordcount", [&] {
        // Four words a line; the cut last line runs into the tail.
        const auto last = value(blobwordcount(blob(form_end, 65535).rec()));
        ASSERT_TRUE(last);
        EXPECT_EQ(value(blobwordcount(big.rec())), static_cast<int>((lines - 1) * 4) + *last);
    });
    limited("blobcompare", [&] { EXPECT_EQ(value(blobcompare(big.rec(), other.rec())), 1); });
    limited("b_strcmp", [&] { EXPECT_EQ(value(b_strcmp(big.rec(), other.rec())), 0); });
    limited("blobsubstr",
            [&] { EXPECT_EQ(value(blobsubstr(big.rec(), "Needle")), static_cast<int>(body + 5)); });
    limited("b_strpos", [&] { EXPECT_EQ(value(b_strpos("Needle \t", big.rec())), 0); });
    limited("b_textpos",
            [&] { EXPECT_EQ(value(b_textpos("NEEDLE", big.rec())), static_cast<int>(body + 6)); });
    limited("excelblob", [&] {
        auto r = text(excelblob(big.rec()));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->size(), 31999u);
    });
    limited("blobcat", [&] {
        CheckingBlob out({{line, body / line.size()},
                          {last_part},
                          {tail},
                          {"\r\n"},
                          {line, body / line.size()},
                          {last_part},
                          {tail}});
        blobcat(big.rec(), other.rec(), out.rec());
        EXPECT_TRUE(out.matches()) << out.size();
    });
    limited("blobcatstr", [&] {
        CheckingBlob out({{line, body / line.size()}, {last_part}, {tail}, {"\r\n"}, {"x"}});
        blobcatstr(big.rec(), "x  ", out.rec());
        EXPECT_TRUE(out.matches()) << out.size();
    });
    const std::string replaced_line = "a line of wordz\r\n";
    limited("blobreplacestring", [&] {
        CheckingBlob out(
            {{replaced_line, body / line.size()}, {"a line of wordz"}, {"last Needle"}});
        blobreplacestring(big.rec(), "ds", "dz", &one, &zero, out.rec());
        EXPECT_TRUE(out.matches()) << out.size();
    });
    limited("blobreplacestring, the text taken out", [&] {
        // What is left is line breaks, held as one run until the tail's text comes.
        CheckingBlob out({{"\r\n", body / line.size()}, {"last Needle"}});
        blobreplacestring(big.rec(), "a line of words", "", &one, &zero, out.rec());
        EXPECT_TRUE(out.matches()) << out.size();
    });
    EXPECT_GT(most, 0u);
}

} // namespace
