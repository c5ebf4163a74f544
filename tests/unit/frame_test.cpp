#include "kavro/calendar.hpp"
#include "kavro/copy.hpp"
#include "kavro/frame.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace kavro::test;

namespace {

TEST(Frame, VersionIsAFreshBufferEveryCall) {
    auto a = own(version());
    auto b = own(version());
    ASSERT_TRUE(a && b);
    EXPECT_STREQ(a.get(), "kavro 20090128a");
    EXPECT_STREQ(b.get(), "kavro 20090128a");
    EXPECT_NE(a.get(), b.get());
}

TEST(Frame, MsecInDay) {
    EXPECT_EQ(msec_in_day, 864000000.0);
}

TEST(Frame, NullInAnyArgumentSkipsTheBody) {
    const ISC_LONG one = 1;
    int calls = 0;
    auto body = [&](ISC_LONG a, ISC_LONG b) {
        ++calls;
        return a + b;
    };
    EXPECT_EQ(kavro::udf(&one, static_cast<const ISC_LONG*>(nullptr), body), nullptr);
    EXPECT_EQ(kavro::udf(static_cast<const ISC_LONG*>(nullptr), &one, body), nullptr);
    EXPECT_EQ(calls, 0);
    auto r = own<ISC_LONG>(kavro::udf(&one, &one, body));
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, 2);
}

TEST(Frame, OptionalResultIsNullOrBoxed) {
    const ISC_LONG n = 5;
    auto half = [](ISC_LONG v) { return v % 2 ? std::nullopt : std::optional<double>(v / 2.0); };
    EXPECT_EQ(kavro::udf(&n, half), nullptr);
    const ISC_LONG m = 6;
    auto r = own(kavro::udf(&m, half));
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, 3.0);
}

// A text longer than its declaration leaves with one byte more than declared, so the engine
// reports "string right truncation" instead of reading a length that wrapped at 65,536.
TEST(Frame, TextResultsLongerThanDeclaredFailLoudly) {
    const std::string big(70000, 'x');
    for (const std::size_t len : {std::size_t{0}, std::size_t{5}, std::size_t{6}, big.size()}) {
        const std::string in = big.substr(0, len);
        kavro::cstring<5>* r =
            kavro::udf(in.c_str(), [](std::string_view s) { return std::string(s); });
        auto owned = own(reinterpret_cast<char*>(r));
        ASSERT_TRUE(owned);
        EXPECT_EQ(std::strlen(owned.get()), std::min<std::size_t>(len, 6)) << len;
    }
    kavro::cstring<32767>* wide =
        kavro::udf(big.c_str(), [](std::string_view s) { return std::string(s); });
    auto owned = own(reinterpret_cast<char*>(wide));
    EXPECT_EQ(std::strlen(owned.get()), 32768u);
}

TEST(Frame, TextResultsNeverExceedTheirBuffer) {
    const char* in = "abcdefghij";
    auto fixed = own(kavro::udf(in, [](std::string_view s) { return kavro::Text<4>(s); }).p);
    EXPECT_STREQ(fixed.get(), "abc");
    auto exact = own(kavro::udf(in, [](std::string_view s) { return std::string(s) + "!"; }).p);
    EXPECT_STREQ(exact.get(), "abcdefghij!");
    EXPECT_EQ(kavro::udf(static_cast<const char*>(nullptr),
                         [](std::string_view s) { return std::string(s); }),
              nullptr);
    // A text the engine would count in 16 bits as 10 bytes comes back one byte longer than any
    // declaration: the engine refuses it as too long instead of cutting it silently.
    struct Case {
        std::size_t length, boxed;
    } cases[] = {{65546, 32768}, {117000, 32768}, {32768, 32768}, {32767, 32767}};
    for (const auto& c : cases) {
        auto r =
            own(kavro::udf(in, [&](std::string_view) { return std::string(c.length, 'x'); }).p);
        ASSERT_TRUE(r);
        EXPECT_EQ(std::strlen(r.get()), c.boxed) << c.length;
    }
}

// A text built in place gets a buffer of its size plus the terminator, which the frame writes.
TEST(Frame, TextsBuiltInPlaceAreTerminated) {
    const ISC_LONG n = 5000;
    auto r = own(kavro::udf(&n, [](ISC_LONG k) {
                     return kavro::built(static_cast<std::size_t>(k), [k](char* out) {
                         for (ISC_LONG i = 0; i < k; ++i)
                             out[i] = static_cast<char>('a' + i % 26);
                     });
                 }).p);
    ASSERT_TRUE(r);
    ASSERT_EQ(std::strlen(r.get()), 5000u);
    EXPECT_EQ(r.get()[4999], static_cast<char>('a' + 4999 % 26));
    const ISC_LONG zero = 0;
    auto empty = own(kavro::udf(&zero, [](ISC_LONG) { return kavro::built(0, [](char*) {}); }).p);
    ASSERT_TRUE(empty);
    EXPECT_STREQ(empty.get(), "");
}

// The copy in pieces gives what memcpy gives, at every length around the pieces and every
// alignment of either side.
TEST(Frame, CopyBytesCopiesEveryLengthAndAlignment) {
    std::string from(20000, '\0');
    for (std::size_t i = 0; i < from.size(); ++i)
        from[i] = static_cast<char>(i * 131 + i / 251);
    for (const std::size_t n : {0, 1, 7, 2047, 2048, 2049, 4095, 4096, 4097, 10000, 19990})
        for (std::size_t a = 0; a < 4; ++a)
            for (std::size_t b = 0; b < 4; ++b) {
                std::string to(from.size() + 8, '#');
                kavro::copy_bytes(to.data() + a, from.data() + b, n);
                ASSERT_EQ(to.compare(a, n, from, b, n), 0) << n << " " << a << " " << b;
                ASSERT_EQ(to.find_first_not_of('#', a + n), std::string::npos) << n;
                ASSERT_EQ(to.find_first_not_of('#'), n == 0 ? std::string::npos : a) << n;
            }
}

TEST(Frame, NullableArgumentsReachTheBody) {
    const double x = 2.5;
    auto pick = [](std::optional<double> a, std::optional<double> b) {
        return a ? *a : b.value_or(-1);
    };
    auto r1 = own(kavro::udf_nullable(static_cast<const double*>(nullptr), &x, pick));
    auto r2 = own(kavro::udf_nullable(static_cast<const double*>(nullptr),
                                      static_cast<const double*>(nullptr), pick));
    EXPECT_EQ(*r1, 2.5);
    EXPECT_EQ(*r2, -1.0);
    EXPECT_EQ(
        kavro::udf_or(-7, static_cast<const ISC_LONG*>(nullptr), [](ISC_LONG v) { return v; }), -7);
}

TEST(Frame, NullBlobIsADescriptorWithoutHandle) {
    blobcallback none{};
    auto body = [](blobcallback*) { return 1; };
    EXPECT_EQ(kavro::udf(&none, body), nullptr);
    int handle = 0;
    blobcallback some{};
    some.blob_handle = &handle;
    auto r = own<ISC_LONG>(kavro::udf(&some, body));
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, 1);
}

// The bridge goes through the engine's own encoder; the calendar core must agree with it day
// for day, so that the closed-form arithmetic and the engine never disagree about a date.
TEST(Frame, CalendarCoreAgreesWithTheEnginesEncoding) {
    const std::int64_t base = kavro::cal::days_from_civil(1858, 11, 17); // the engine's day 0
    for (ISC_DATE d = -678575; d <= 2973483; d += 97) {
        const std::tm tm = kavro::decode_date(d);
        const auto c = kavro::cal::civil_from_days(base + d);
        ASSERT_EQ(tm.tm_year + 1900, c.year) << d;
        ASSERT_EQ(tm.tm_mon + 1, c.month) << d;
        ASSERT_EQ(tm.tm_mday, c.day) << d;
        ASSERT_EQ(tm.tm_wday, kavro::cal::weekday_from_days(base + d)) << d;
        ASSERT_EQ(kavro::encode_date(tm), d);
    }
}

TEST(Frame, GenIbDateAnswersNullOutsideTheEnginesYears) {
    std::tm tm{};
    tm.tm_year = 9999 - 1900;
    tm.tm_mon = 11;
    tm.tm_mday = 31;
    EXPECT_EQ(text(gen_ib_date(&tm)), "9999-12-31 00:00:00");
    tm.tm_mday = 32;
    EXPECT_EQ(gen_ib_date(&tm), nullptr);
    tm.tm_year = 1 - 1900;
    tm.tm_mon = 0;
    tm.tm_mday = 0;
    EXPECT_EQ(gen_ib_date(&tm), nullptr);
    // A day past the month's end counts on into the next month.
    tm.tm_year = 2004 - 1900;
    tm.tm_mon = 3;
    tm.tm_mday = 31;
    EXPECT_EQ(text(gen_ib_date(&tm)), "2004-05-01 00:00:00");
    EXPECT_EQ(gen_ib_date(nullptr), nullptr);
}

} // namespace

namespace {

// Every double step is rounded to double, on 32-bit x86 as on x86-64: the rounding functions
// give the same bits on both only if the build keeps doubles out of the 80-bit x87 registers.
TEST(Frame, DoubleStepsRoundToDouble) {
    volatile double big = 1e16;
    const double sum = big + 1.0 + 1.0; // 1e16 + 1 rounds back to 1e16 in double
    EXPECT_EQ(sum, 1e16);
    volatile long double wide = 1e16L;
    EXPECT_EQ(wide + 1.0L + 1.0L, 1e16L + 2.0L); // long double keeps the 64-bit mantissa
}

} // namespace

namespace {

TEST(Frame, EightByteIntegersKeepAllTheirBits) {
    const ISC_LONG three = 3;
    auto wide = own<ISC_INT64>(
        kavro::udf(&three, [](ISC_LONG v) { return static_cast<long long>(v) * 4000000000LL; }));
    ASSERT_TRUE(wide);
    EXPECT_EQ(*wide, 12000000000LL);
}

} // namespace
