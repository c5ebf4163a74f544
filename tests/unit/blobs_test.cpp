#include "blob_fake.hpp"
#include "blobs/blob_io.hpp"
#include "no_memory.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>

using namespace kavro::test;

namespace {

// A blob of the text in segments of at most `seg` bytes.
FakeBlob blob(const std::string& text, std::size_t seg = 3) {
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < text.size(); i += seg)
        parts.push_back(text.substr(i, seg));
    return FakeBlob(parts);
}

TEST(BlobText, TextFormDropsTrailingWhiteSpaceAndStopsAtNul) {
    auto hello = blob("Hello \n");
    EXPECT_EQ(text(blobaspchar(hello.rec())), "Hello");
    auto inner = blob(std::string("ab\0cd", 5));
    EXPECT_EQ(text(blobaspchar(inner.rec())), "ab");
    auto lead = blob(" \t x \r\n\t ");
    EXPECT_EQ(text(blobaspchar(lead.rec())), " \t x");
    auto blank = blob(" \r\n ");
    EXPECT_EQ(text(blobaspchar(blank.rec())), "");
    FakeBlob empty;
    EXPECT_EQ(text(blobaspchar(empty.rec())), "");
}

TEST(BlobText, FiguresOfTheBlob) {
    auto hello = blob("Hello \n", 4);
    EXPECT_EQ(value(blobsize(hello.rec())), 7);
    EXPECT_EQ(value(blobmaxsegmentlength(hello.rec())), 4);
    EXPECT_EQ(value(blobsegmentcount(hello.rec())), 2);
    EXPECT_EQ(value(bloblinecount(blob("Hello \n").rec())), 1);
    EXPECT_EQ(value(blobwordcount(blob("Hello \n").rec())), 1);
}

TEST(BlobText, PiecesByPosition) {
    struct Case {
        const char* fn;
        ISC_LONG a, b;
        const char* expected;
    } cases[] = {
        {"mid", 2, 3, "cde"},
        {"mid", -5, 2, "ab"},
        {"mid", 4, 10, "ef"},
        {"mid", 9, 1, ""},
        {"mid", 0, -1, ""},
        {"mid", INT_MAX, INT_MAX, ""},
        {"mid", INT_MIN, INT_MAX, "abcdef"},
        {"rmid", 1, 6, "abcdef"},
        {"rmid", 6, 1, "f"},
        {"rmid", 0, 2, "ab"},
        {"rmid", 7, 1, ""},
        {"rmid", INT_MIN, 1, "a"},
        {"left", 2, 0, "ab"},
        {"left", -2, 0, ""},
        {"right", 2, 0, "ef"},
        {"right", 10, 0, "abcdef"},
        {"right", INT_MIN, 0, ""},
    };
    for (const auto& c : cases) {
        auto b = blob("abcdef");
        const std::string fn = c.fn;
        char* r = fn == "mid"    ? blobmid(b.rec(), &c.a, &c.b)
                  : fn == "rmid" ? r_blobmid(b.rec(), &c.a, &c.b)
                  : fn == "left" ? blobleft(b.rec(), &c.a)
                                 : blobright(b.rec(), &c.a);
        EXPECT_EQ(text(r), c.expected) << c.fn << " " << c.a << " " << c.b;
    }
    // Counted from the blob's length: trailing white space counts in n.
    const ISC_LONG two = 2, one = 1;
    EXPECT_EQ(text(blobright(blob("abc ").rec(), &two)), "c");
    // A piece beginning inside the text and running past it ends with the text.
    const ISC_LONG from = 1, many = 5;
    EXPECT_EQ(text(blobmid(blob("ab   ").rec(), &from, &many)), "b");
    EXPECT_EQ(text(blobleft(blob("abc").rec(), &one)), "a");
}

// A piece of 65536 bytes or more would wrap in the engine's 16-bit length and arrive cut with
// no error; it comes back one byte longer than the longest declaration, so the engine refuses it.
// A text form that fits, trailing white space behind it or not, comes back whole.
TEST(BlobText, LongPiecesComeBackOneByteTooLong) {
    const std::string big(65546, 'x');
    std::string fits(32767, 'y');
    fits += std::string(10000, ' ');
    struct Case {
        const char* fn;
        const std::string* blob;
        ISC_LONG a, b;
        std::size_t length;
    } cases[] = {
        {"aspchar", &big, 0, 0, 32768},  {"left", &big, 65546, 0, 32768},
        {"mid", &big, 0, 65546, 32768},  {"mid", &big, 10, 40000, 32768},
        {"rmid", &big, 1, 65546, 32768}, {"right", &big, 65546, 0, 32768},
        {"mid", &big, 0, 32767, 32767},  {"right", &big, 100, 0, 100},
        {"aspchar", &fits, 0, 0, 32767}, {"left", &fits, 42767, 0, 32767},
        {"mid", &fits, 1, 42767, 32766},
    };
    for (const auto& c : cases) {
        auto b = blob(*c.blob, 65535);
        const std::string fn = c.fn;
        char* r = fn == "aspchar" ? blobaspchar(b.rec())
                  : fn == "mid"   ? blobmid(b.rec(), &c.a, &c.b)
                  : fn == "rmid"  ? r_blobmid(b.rec(), &c.a, &c.b)
                  : fn == "left"  ? blobleft(b.rec(), &c.a)
                                  : blobright(b.rec(), &c.a);
        const auto got = text(r);
        ASSERT_TRUE(got) << c.fn;
        EXPECT_EQ(got->size(), c.length) << c.fn << " " << c.a << " " << c.b;
    }
}

// The text form built as it is defined, from all of the bytes that arrive: the blob's bytes in a
// zero-filled buffer of the claimed length plus one, a terminator behind the last byte that is not
// white space. A piece is the part of that buffer from start, count bytes long, up to its first
// terminator, and no longer than 32,768 bytes.
std::string plain_piece(const std::string& content, long long total, long long start,
                        long long count) {
    std::string buf(static_cast<std::size_t>(total) + 1, '\0');
    const std::size_t got = std::min<std::size_t>(content.size(), static_cast<std::size_t>(total));
    std::copy_n(content.begin(), got, buf.begin());
    std::size_t end = got;
    while (end > 0 && std::string_view(" \t\n\v\f\r").find(buf[end - 1]) != std::string::npos)
        --end;
    buf[end] = '\0';
    start = std::clamp(start, 0LL, total);
    // As an SQL result a piece stops one byte beyond the longest CSTRING.
    count = std::clamp(count, 0LL, std::min(total - start, 32768LL));
    return std::string(buf.c_str() + start,
                       strnlen(buf.c_str() + start, static_cast<std::size_t>(count)));
}

// Every start and count around a few texts, cut into segments of several sizes, some delivering
// fewer bytes than they claim: the pieces must be those of the whole text form.
TEST(BlobText, PiecesAgreeWithTheWholeTextForm) {
    const std::string contents[] = {
        "abcdef",
        "ab   ",
        " \t\r\n ",
        "",
        std::string("a\0b c  ", 8),
        "ab  cd \t x\r\n\r\n",
        std::string(3, '\0') + "z ",
    };
    for (const auto& content : contents)
        for (const std::size_t seg : {1, 2, 3, 7, 65535})
            for (const long long extra : {0, 4}) {
                const long long total = static_cast<long long>(content.size()) + extra;
                for (long long a = -2; a <= total + 2; ++a)
                    for (long long n = -1; n <= total + 2; ++n) {
                        const ISC_LONG sa = static_cast<ISC_LONG>(a), sn = static_cast<ISC_LONG>(n);
                        auto fresh = [&] {
                            auto b = blob(content, seg);
                            if (extra)
                                b.claim_total(static_cast<ISC_LONG>(total));
                            return b;
                        };
                        auto b1 = fresh(), b2 = fresh(), b3 = fresh(), b4 = fresh();
                        const std::string where = "'" + content + "' in " + std::to_string(seg) +
                                                  " (+" + std::to_string(extra) + "), " +
                                                  std::to_string(a) + ", " + std::to_string(n);
                        ASSERT_EQ(text(blobmid(b1.rec(), &sa, &sn)),
                                  plain_piece(content, total, a, n))
                            << "blobmid " << where;
                        ASSERT_EQ(text(r_blobmid(b2.rec(), &sa, &sn)),
                                  plain_piece(content, total, std::max(a, 1LL) - 1, n))
                            << "r_blobmid " << where;
                        ASSERT_EQ(text(blobleft(b3.rec(), &sa)), plain_piece(content, total, 0, a))
                            << "blobleft " << where;
                        ASSERT_EQ(text(blobright(b4.rec(), &sa)),
                                  plain_piece(content, total, total - a, a))
                            << "blobright " << where;
                    }
            }
    // A long blob, with white space inside it and at its end, at starts on both sides of each
    // segment boundary.
    std::string big;
    for (int i = 0; big.size() < 200000; ++i)
        big += (i % 7 == 0) ? std::string(70, ' ') : "word" + std::to_string(i) + "\r\n";
    big += std::string(100000, ' ') + "\n";
    const long long total = static_cast<long long>(big.size());
    for (long long a : {0LL, 1LL, 65534LL, 65535LL, 65536LL, 131069LL, 131070LL, 199990LL, 200000LL,
                        250000LL, total - 1, total, total + 1})
        for (long long n : {0LL, 1LL, 100LL, 32767LL, 65536LL, 300000LL}) {
            const ISC_LONG sa = static_cast<ISC_LONG>(a), sn = static_cast<ISC_LONG>(n);
            for (const std::size_t seg : {1000, 65535}) {
                auto b = blob(big, seg);
                ASSERT_EQ(text(blobmid(b.rec(), &sa, &sn)), plain_piece(big, total, a, n))
                    << a << ", " << n << " in segments of " << seg;
            }
        }
}

// A piece is read from the blob's start to its end, and on only as far as the next byte that is
// not white space: that byte shows that the text form's end lies beyond the piece.
TEST(BlobText, PiecesReadOnlyAsFarAsTheyNeed) {
    const std::string text = std::string(1 << 20, 'x') + "\r\n";
    auto b = blob(text, 65535);
    const ISC_LONG hundred = 100, start = 200000, ten = 10;
    EXPECT_EQ(kavro::test::text(blobleft(b.rec(), &hundred)), std::string(100, 'x'));
    EXPECT_LE(b.delivered(), 100u + 8192u);
    b.rewind();
    EXPECT_EQ(kavro::test::text(blobmid(b.rec(), &start, &ten)), std::string(10, 'x'));
    EXPECT_LE(b.delivered(), 200010u + 8192u);
    // The end of a piece lies only near the end of the blob.
    b.rewind();
    EXPECT_EQ(kavro::test::text(blobright(b.rec(), &ten)), std::string(8, 'x'));
    EXPECT_EQ(b.delivered(), text.size());

    // White space after the piece: read on to the text behind it, or to the blob's end.
    const std::string spaced = std::string(100, 'x') + std::string(50000, ' ');
    auto followed = blob(spaced + "y", 65535);
    EXPECT_EQ(kavro::test::text(blobleft(followed.rec(), &hundred)), std::string(100, 'x'));
    EXPECT_GE(followed.delivered(), spaced.size() + 1);
    const ISC_LONG hundred_and_two = 102;
    followed.rewind();
    EXPECT_EQ(kavro::test::text(blobleft(followed.rec(), &hundred_and_two)),
              std::string(100, 'x') + "  ");
    auto trailing = blob(spaced, 65535);
    EXPECT_EQ(kavro::test::text(blobleft(trailing.rec(), &hundred_and_two)), std::string(100, 'x'));
}

// Line n of a text form, by the rule: after n - 1 line feeds, up to the byte in front of the next.
std::string plain_line(const std::string& text, long long n) {
    std::size_t begin = 0;
    for (long long i = 1; i < n; ++i) {
        const std::size_t lf = text.find('\n', begin);
        if (lf == std::string::npos)
            return "";
        begin = lf + 1;
    }
    const std::size_t lf = text.find('\n', begin);
    if (lf == std::string::npos)
        return text.substr(begin);
    return text.substr(begin, lf > begin ? lf - 1 - begin : 0);
}

// A line is read from the blob's start only as far as it needs; it must be the line of the whole
// text form, whatever the segments, white space, NULs and short deliveries.
TEST(BlobText, LinesAgreeWithTheWholeTextForm) {
    const std::string contents[] = {
        "one\r\ntwo\r\nthree",
        "one\ntwo\n",
        "a\r\n\r\n  \r\n \t\r\n",
        "\n\nx",
        std::string("ab\r\ncd\0ef\r\ngh", 14),
        "  \n  \n  ",
        "",
        std::string(9000, 'x') + "\r\n" + std::string(9000, ' ') + "\r\nlast line \r\n",
    };
    for (const auto& content : contents)
        for (const std::size_t seg : {1, 2, 3, 7, 65535})
            for (const long long extra : {0, 4}) {
                const long long total = static_cast<long long>(content.size()) + extra;
                const std::string form = plain_piece(content, total, 0, total);
                for (ISC_LONG n = -1; n <= 6; ++n) {
                    auto b = blob(content, seg);
                    if (extra)
                        b.claim_total(static_cast<ISC_LONG>(total));
                    ASSERT_EQ(text(blobline(b.rec(), &n)), plain_line(form, n))
                        << "line " << n << " of '" << content.substr(0, 30) << "' in " << seg
                        << " (+" << extra << ")";
                }
            }
}

// A line near the start of a long blob reads little more than the lines in front of it.
TEST(BlobText, LinesReadOnlyAsFarAsTheyNeed) {
    std::string text;
    while (text.size() < (1 << 20))
        text += "a line of the blob\r\n";
    auto b = blob(text, 65535);
    const ISC_LONG third = 3;
    EXPECT_EQ(kavro::test::text(blobline(b.rec(), &third)), "a line of the blob");
    EXPECT_LE(b.delivered(), 8192u + 4096u);
}

TEST(BlobText, Lines) {
    const std::string crlf = "one\r\ntwo\r\nthree";
    struct Case {
        std::string text;
        ISC_LONG n;
        const char* expected;
    } cases[] = {
        {crlf, 1, "one"},     {crlf, 2, "two"},          {crlf, 3, "three"},
        {crlf, 4, ""},        {crlf, 0, "one"},          {crlf, -3, "one"},
        {crlf, INT_MAX, ""},  {"one\ntwo", 1, "on"}, // a bare line feed still drops one byte
        {"\nsecond", 1, ""},  {"\nsecond", 2, "second"}, {"a\r\n\nc", 2, ""},
        {"a\r\n\nc", 3, "c"}, // an empty line drops nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(blobline(blob(c.text).rec(), &c.n)), c.expected) << c.text << " " << c.n;

    const std::string longline(40000, 'x');
    const ISC_LONG first = 1;
    auto r = text(blobline(blob(longline, 65535).rec(), &first));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->size(), 32767u);
}

TEST(BlobText, LineAndWordCounts) {
    struct Case {
        std::string text;
        int lines, words;
    } cases[] = {
        {"", 0, 0},
        {" \r\n\t", 0, 0},
        {"a", 1, 1},
        {"a\nb", 2, 2},
        {"a\r\nb\r\n", 2, 2},
        {"a\r\n\r\nb", 3, 3}, // the lone CR between the feeds is a word
        {"one two\tthree\nfour", 2, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(value(bloblinecount(blob(c.text).rec())), c.lines) << c.text;
        EXPECT_EQ(value(blobwordcount(blob(c.text).rec())), c.words) << c.text;
    }
}

TEST(BlobText, Comparisons) {
    EXPECT_EQ(value(blobcompare(blob("x").rec(), blob("x   ").rec())), 1);
    EXPECT_EQ(value(blobcompare(blob("x").rec(), blob("y").rec())), 0);
    EXPECT_GT(*value(b_strcmp(blob("a").rec(), blob("b").rec())), 0);
    EXPECT_LT(*value(b_strcmp(blob("b").rec(), blob("a").rec())), 0);
    EXPECT_EQ(value(b_strcmp(blob("ab \n").rec(), blob("ab").rec())), 0);
    // Bytes compare as unsigned: 'ä' (E4) sorts after 'z'.
    EXPECT_GT(*value(b_strcmp(blob("z").rec(), blob("\xE4").rec())), 0);
}

TEST(BlobText, Searches) {
    const std::string hello = "hello world \n";
    EXPECT_EQ(value(b_textpos("WORLD", blob(hello).rec())), 7);
    EXPECT_EQ(value(b_strpos("WORLD", blob(hello).rec())), 0);
    EXPECT_EQ(value(b_strpos("world", blob(hello).rec())), 7);
    EXPECT_EQ(value(blobsubstr(blob(hello).rec(), "world")), 6);
    EXPECT_EQ(value(blobsubstr(blob(hello).rec(), "xyz")), -1);
    EXPECT_EQ(value(blobsubstr(blob(hello).rec(), "")), 0);
    EXPECT_EQ(value(b_strpos("", blob(hello).rec())), 1);
    // Trailing white space is not part of the text form.
    EXPECT_EQ(value(blobsubstr(blob(hello).rec(), "world ")), -1);
    // Accented letters fold through the library's table: 'Ä' matches 'ä'.
    EXPECT_EQ(value(b_textpos("\xC4PFEL", blob("gr\xFCne \xE4pfel").rec())), 7);
    auto none = FakeBlob::null_blob();
    EXPECT_EQ(blobsubstr(none.rec(), "a"), nullptr);
    EXPECT_EQ(b_textpos(nullptr, blob(hello).rec()), nullptr);
}

TEST(BlobText, SpreadsheetForm) {
    EXPECT_EQ(text(excelblob(blob("say \"hi\"\r\nnow  ").rec())), "\"say \"\"hi\"\"\nnow\"");
    const auto big = text(excelblob(blob(std::string(40000, '"'), 65535).rec()));
    ASSERT_TRUE(big);
    EXPECT_LE(big->size(), 31999u);
    auto none = FakeBlob::null_blob();
    EXPECT_EQ(excelblob(none.rec()), nullptr);
}

TEST(BlobText, NullBlobGivesNull) {
    const ISC_LONG one = 1;
    auto n = [] { return FakeBlob::null_blob(); };
    auto good = blob("x");
    EXPECT_EQ(blobaspchar(n().rec()), nullptr);
    EXPECT_EQ(blobmid(n().rec(), &one, &one), nullptr);
    EXPECT_EQ(blobmid(good.rec(), nullptr, &one), nullptr);
    EXPECT_EQ(r_blobmid(n().rec(), &one, &one), nullptr);
    EXPECT_EQ(blobleft(n().rec(), &one), nullptr);
    EXPECT_EQ(blobright(n().rec(), &one), nullptr);
    EXPECT_EQ(blobsize(n().rec()), nullptr);
    EXPECT_EQ(blobmaxsegmentlength(n().rec()), nullptr);
    EXPECT_EQ(blobsegmentcount(n().rec()), nullptr);
    EXPECT_EQ(blobline(n().rec(), &one), nullptr);
    EXPECT_EQ(blobcompare(n().rec(), good.rec()), nullptr);
    EXPECT_EQ(b_strcmp(good.rec(), n().rec()), nullptr);
    EXPECT_EQ(bloblinecount(n().rec()), nullptr);
    EXPECT_EQ(blobwordcount(n().rec()), nullptr);
}

TEST(BlobText, InternTextFormBuffer) {
    auto b = blob("ab  ");
    char* p = intern_blobaspchar(b.rec(), 0);
    ASSERT_NE(p, nullptr);
    // total + 1 bytes: the terminator after 'b', the second blank stays behind it.
    EXPECT_EQ(std::string(p, 5), std::string("ab\0 \0", 5));
    std::free(p);
    auto n = FakeBlob::null_blob();
    auto e = own(intern_blobaspchar(n.rec(), 1));
    ASSERT_TRUE(e);
    EXPECT_STREQ(e.get(), "");
}

TEST(BlobText, ShortReadGivesTheBytesThatArrived) {
    auto b = blob("abc def", 2);
    b.claim_total(1000);
    EXPECT_EQ(text(blobaspchar(b.rec())), "abc def");
    auto c = blob("abc", 2);
    c.claim_total(1000);
    const ISC_LONG start = 1, count = 500;
    EXPECT_EQ(text(blobmid(c.rec(), &start, &count)), "bc");
}

TEST(BlobText, ReadsLongBlobsInFewCalls) {
    std::string text(200000, 'a');
    text[199999] = 'z';
    auto b = blob(text, 65535);
    auto r = kavro::test::text(intern_blobaspchar(b.rec(), 0));
    ASSERT_TRUE(r);
    EXPECT_TRUE(*r == text);
    EXPECT_LE(b.calls(), 5); // one call per segment, not per byte
    // As an SQL result the text stops one byte past the longest declared text, so the engine
    // fails the statement instead of reading a length that wrapped at 65,536.
    auto sql = kavro::test::text(blobaspchar(blob(text, 65535).rec()));
    ASSERT_TRUE(sql);
    EXPECT_EQ(*sql, text.substr(0, 32768));
}

TEST(BlobWrite, TextsGoInSegmentsWithoutTrailingWhiteSpace) {
    FakeBlob out;
    EXPECT_EQ(strblob("abc  ", out.rec()), out.rec());
    EXPECT_EQ(out.written(), std::vector<std::string>{"abc"});

    FakeBlob null_text;
    strblob(nullptr, null_text.rec());
    EXPECT_EQ(null_text.written(), std::vector<std::string>{""});

    FakeBlob big;
    strblob(std::string(70000, 'q').c_str(), big.rec());
    ASSERT_EQ(big.written().size(), 2u);
    EXPECT_EQ(big.written()[0].size(), 65535u);
    EXPECT_EQ(big.written()[1].size(), 4465u);
}

TEST(BlobWrite, JoiningKeepsSegmentsAndRawBytes) {
    FakeBlob out;
    auto a = blob("a", 1), b = blob("b", 1);
    blobcat(a.rec(), b.rec(), out.rec());
    EXPECT_EQ(out.written(), (std::vector<std::string>{"a", "\r\n", "b"}));

    FakeBlob out2;
    auto none = FakeBlob::null_blob();
    auto b2 = blob("b");
    blobcat(none.rec(), b2.rec(), out2.rec());
    EXPECT_EQ(out2.content(), "\r\nb");

    FakeBlob out3;
    auto n1 = FakeBlob::null_blob(), n2 = FakeBlob::null_blob();
    blobcat(n1.rec(), n2.rec(), out3.rec());
    EXPECT_EQ(out3.content(), "\r\n");

    FakeBlob out4;
    auto raw = FakeBlob({std::string("x \0", 3), " \n"});
    blobcatstr(raw.rec(), "y   ", out4.rec());
    EXPECT_EQ(out4.written(),
              (std::vector<std::string>{std::string("x \0", 3), " \n", "\r\n", "y"}));

    FakeBlob out5;
    auto x = blob("x");
    blobcatstr(x.rec(), nullptr, out5.rec());
    EXPECT_EQ(out5.content(), "x\r\n");
}

TEST(BlobWrite, ReplaceInTheTextForm) {
    struct Case {
        const char *search, *repl;
        ISC_LONG all, ignore;
        const char* expected;
    } cases[] = {
        {"-", "+", 1, 0, "a+b+c"}, {"-", "+", 0, 0, "a+b-c"}, {"", "+", 1, 0, ""},
        {"B", "x", 1, 1, "a-x-c"}, {"B", "x", 1, 0, "a-b-c"}, {"c", "c   ", 1, 0, "a-b-c"},
    };
    for (const auto& c : cases) {
        FakeBlob out;
        auto in = blob("a-b-c \r\n");
        blobreplacestring(in.rec(), c.search, c.repl, &c.all, &c.ignore, out.rec());
        EXPECT_EQ(out.content(), c.expected) << c.search << " " << c.all << c.ignore;
    }
    const ISC_LONG one = 1;
    FakeBlob out;
    auto in = blob("abc");
    blobreplacestring(in.rec(), nullptr, "x", &one, &one, out.rec());
    EXPECT_TRUE(out.written().empty());
    FakeBlob from_null;
    auto none = FakeBlob::null_blob();
    blobreplacestring(none.rec(), "a", "b", &one, &one, from_null.rec());
    EXPECT_EQ(from_null.content(), "");
}

// Memory per call is bounded by the inputs, not by the output: with this thread limited to 1 MB,
// every writer still writes its whole result. Replacing each 'a' of a 4 KB blob by a text of
// 32767 bytes gives 128 MB, which built whole would need as much memory at once; trailing white
// space that spans all but the first byte of a piece is still left out.
TEST(BlobWrite, MemoryIsBoundedByTheInputsNotTheOutput) {
    const std::string long_text = "<" + std::string(32765, 'x') + ">";
    const std::string white_tail = "x" + std::string(32766, ' ');
    const std::string as(4096, 'a'), rest(4095, 'a'), mb(1 << 20, 'm'), q(32767, 'q');
    const std::string q_blanks = q + "  ";
    const ISC_LONG one = 1, zero = 0;
    auto check = [](const char* what, CheckingBlob& out, bool full, auto write) {
        {
            MemoryLimit limit(1 << 20);
            write();
        }
        EXPECT_TRUE(out.matches()) << what << ": " << out.size() << " bytes";
        if (full) {
            EXPECT_TRUE(out.full_segments()) << what << ": " << out.segments() << " segments";
        }
    };
    {
        auto in = blob(as, 4096);
        CheckingBlob out({{long_text, 4096}});
        check("each of 4096 bytes by 32 KB", out, true,
              [&] { blobreplacestring(in.rec(), "a", long_text.c_str(), &one, &zero, out.rec()); });
    }
    {
        auto in = blob(as, 4096);
        CheckingBlob out({{white_tail, 4095}, {"x"}});
        check("trailing white space of the last piece", out, true,
              [&] { blobreplacestring(in.rec(), "A", white_tail.c_str(), &one, &one, out.rec()); });
    }
    {
        auto in = blob(as, 4096);
        CheckingBlob out({{long_text}, {rest}});
        check("the first only", out, true, [&] {
            blobreplacestring(in.rec(), "a", long_text.c_str(), &zero, &zero, out.rec());
        });
    }
    {
        auto a = blob(mb, 65535), b = blob(mb, 65535);
        CheckingBlob out({{mb}, {"\r\n"}, {mb}});
        check("two blobs of 1 MB", out, false, [&] { blobcat(a.rec(), b.rec(), out.rec()); });
    }
    {
        auto a = blob(mb, 65535);
        CheckingBlob out({{mb}, {"\r\n"}, {q}});
        check("a blob of 1 MB and a text", out, false,
              [&] { blobcatstr(a.rec(), q_blanks.c_str(), out.rec()); });
    }
}

TEST(BlobWrite, NoOutputHandleWritesNothing) {
    FakeBlob out = FakeBlob::null_blob();
    EXPECT_EQ(strblob("abc", out.rec()), out.rec());
    EXPECT_TRUE(out.written().empty());
    EXPECT_EQ(strblob("abc", nullptr), nullptr);
}

// Whether f lets an exception out while no memory can be had.
template <class F>
bool throws_without_memory(F f) {
    NoMemory none;
    try {
        f();
        return false;
    } catch (...) {
        return true;
    }
}

// An exception that reached the engine would end it: without memory, a blob result stays as
// far as it was written and a text result is SQL NULL.
TEST(BlobWrite, NoMemoryThrowsNothing) {
    const ISC_LONG one = 1;
    // Texts longer than a string's inner buffer, so that working copies need the heap.
    const std::string text = std::string(100, 'x') + "-b-c";
    auto in = blob(text), a = blob("a"), b = blob("b");
    FakeBlob replaced, joined;
    BLOBCALLBACK r1 = nullptr, r2 = nullptr;
    EXPECT_FALSE(throws_without_memory(
        [&] { r1 = blobreplacestring(in.rec(), "-", "+", &one, &one, replaced.rec()); }));
    EXPECT_EQ(r1, replaced.rec());
    EXPECT_TRUE(replaced.written().empty());
    EXPECT_FALSE(throws_without_memory([&] { r2 = blobcat(a.rec(), b.rec(), joined.rec()); }));
    EXPECT_EQ(r2, joined.rec());
    EXPECT_TRUE(joined.written().empty());
}

// The text form is read straight into the buffer that becomes the result, and a piece is cut
// in place: no working copy of the blob is made, so this needs no memory beyond the result.
TEST(BlobText, TextFormIsTheOnlyCopy) {
    const std::string text = std::string(100000, 'x') + "-end \n";
    std::vector<FakeBlob> b(6, blob(text, 65535));
    const ISC_LONG start = 99998, count = 4, n = 3;
    char* got[6] = {};
    {
        NoMemory none; // working copies from the heap would fail
        got[0] = intern_blobaspchar(b[0].rec(), 0);
        got[1] = intern_blobaspchar(b[1].rec(), 1);
        got[2] = blobaspchar(b[2].rec());
        got[3] = blobmid(b[3].rec(), &start, &count);
        got[4] = blobleft(b[4].rec(), &n);
        got[5] = blobright(b[5].rec(), &n);
    }
    const std::string form = text.substr(0, text.size() - 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(kavro::test::text(got[i]) == form) << i;
    // The SQL result, one byte beyond the longest CSTRING.
    EXPECT_TRUE(kavro::test::text(got[2]) == form.substr(0, 32768));
    EXPECT_EQ(kavro::test::text(got[3]), "xx-e");
    EXPECT_EQ(kavro::test::text(got[4]), "xxx");
    EXPECT_EQ(kavro::test::text(got[5]), "d"); // the last three bytes are 'd', blank, line feed
}

} // namespace
