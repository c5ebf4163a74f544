#include "support.hpp"

#include <gtest/gtest.h>

#include <locale.h>
#include <unistd.h>

#include "numbers/fixed_decimals.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace kavro::test;

namespace {

std::optional<std::string> words(double x, ISC_LONG decimals, const char* code) {
    auto owned = own(numinwords(&x, &decimals, code));
    return owned ? std::optional<std::string>(owned.get()) : std::nullopt;
}

struct Case {
    double x;
    ISC_LONG decimals;
    const char* code;
    const char* expected; // Windows-1252 bytes; nullptr: SQL NULL
};

TEST(NumberWords, SpellsDigitByDigit) {
    const Case cases[] = {
        {12.5, 1, "de", "***eins-zwei-Komma-f\xfcnf***"},
        {3.14159, 2, "uk", "***three-dot-one-four***"},
        {7, 0, "fr", "***sept***"},
        {1.5, -3, "uk", "***one***"}, // negative decimals count as 0
        {0.5, 3, "it", "***zero-virgola-cinque-zero-zero***"},
        {2.999, 2, "uk", "***two-dot-nine-nine***"}, // cut, not rounded
        {1, 20, "uk",
         "***one-dot-zero-zero-zero-zero-zero-zero-zero-zero-zero-zero***"}, // at most 10
        {2.5, 1, "nl", "***twee-,-vijf***"},
        {0.1234567890512, 10, "uk",
         "***zero-dot-one-two-three-four-five-six-seven-eight-nine-one***"}, // %.10f rounds
        {2.99999999999, 2, "uk", "***three-dot-zero-zero***"},               // ... before the cut
        {909, 0, "fi", "***yhdeks\xe4n-nolla-yhdeks\xe4n***"},
        {4.2, 1, "ie", "***a ceathair-,-a d\xf3***"},
        {6, 0, "DE", "***sechs***"}, // codes are folded to lower case
        {6, 0, "us", "***six***"},
        {-0.0, 0, "uk", "***zero***"},
        {99999999999999983616.0, 0, "uk", // the largest double below 1e20: 31 characters
         "***nine-nine-nine-nine-nine-nine-nine-nine-nine-nine-nine-nine-nine-nine-nine-"
         "eight-three-six-one-six***"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(words(c.x, c.decimals, c.code), c.expected)
            << c.x << ", " << c.decimals << ", " << c.code;
}

TEST(NumberWords, WhatTheWordsCannotSay) {
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {5, 1, "xx", "???"},
        {-5, 1, "xx", "???"}, // the language is resolved first
        {5, 1, "", "???"},
        {-1.5, 1, "uk", nullptr},   // no word for the sign
        {-1e-20, 2, "uk", nullptr}, // negative, even where the digits are all zero
        {1e20, 0, "uk", nullptr},   // 32 characters with ten decimals
        {1.7976931348623157e308, 0, "uk", nullptr},
        {inf, 0, "uk", nullptr},
        {-inf, 0, "uk", nullptr},
        {std::numeric_limits<double>::quiet_NaN(), 0, "uk", nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(words(c.x, c.decimals, c.code),
                  c.expected ? std::optional<std::string>(c.expected) : std::nullopt)
            << c.x << ", " << c.decimals << ", " << c.code;
}

// A locale whose decimal point is the two bytes of U+066B, made for the test when the system has
// the locale sources but not the locale; null when it cannot be had.
locale_t multibyte_point_locale() {
    const char* name = "ps_AF.UTF-8";
    if (locale_t l = newlocale(LC_ALL_MASK, name, locale_t{}))
        return l;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("kavro-locale-" + std::to_string(static_cast<long>(getpid())));
    std::filesystem::create_directories(dir);
    const std::string make =
        "localedef -i ps_AF -f UTF-8 '" + (dir / name).string() + "' >/dev/null 2>&1";
    locale_t l = locale_t{};
    if (std::system(make.c_str()) == 0) {
        setenv("LOCPATH", dir.c_str(), 1);
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable(); // the C library keeps the search path of LOCPATH for good
#endif
        l = newlocale(LC_ALL_MASK, name, locale_t{});
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
        unsetenv("LOCPATH");
    }
    std::filesystem::remove_all(dir);
    return l;
}

TEST(NumberWords, TheProcessLocaleHasNoSay) {
    const locale_t l = multibyte_point_locale();
    if (!l)
        GTEST_SKIP() << "no locale with a multi-byte decimal point";
    const locale_t previous = uselocale(l);
    const auto one = words(1.5, 0, "uk"), one_five = words(1.5, 1, "uk"),
               big = words(1e19, 2, "uk");
    uselocale(previous);
    freelocale(l);
    EXPECT_EQ(one, "***one***");
    EXPECT_EQ(one_five, "***one-dot-five***");
    EXPECT_EQ(big, "***one-zero-zero-zero-zero-zero-zero-zero-zero-zero-zero-zero-zero-zero-zero-"
                   "zero-zero-zero-zero-zero-dot-zero-zero***");
}

TEST(NumberWords, NullGivesNull) {
    const double x = 1;
    const ISC_LONG n = 1;
    EXPECT_EQ(numinwords(nullptr, &n, "uk"), nullptr);
    EXPECT_EQ(numinwords(&x, nullptr, "uk"), nullptr);
    EXPECT_EQ(numinwords(&x, &n, nullptr), nullptr);
}

} // namespace

// The ten-decimal writer against the C++ library's exact conversion: every text must be the same
// byte for byte, over random doubles of every magnitude the words take, exact halves at the
// tenth decimal (odd multiples of 2^-11, where the rounding goes to the even neighbour either
// way), and the edges of the integer widths inside.
TEST(NumberWords, TenDecimalsAsTheLibraryWritesThem) {
    std::mt19937_64 random(20270102);
    std::vector<double> xs = {0.0,
                              -0.0,
                              5e-324,
                              1e-11,
                              0.5e-10,
                              1.5e-10,
                              0.00000000005,
                              0.99999999995,
                              9999999999.99999999,
                              1e10,
                              18446744073.709551615,
                              18446744073709551615.0,
                              99999999999999983616.0,
                              std::nextafter(1e20, 0.0)};
    for (int i = 0; i < 100000; ++i) {
        // Any mantissa at any scale from 2^-45 to 2^66.
        const std::uint64_t m = random() >> 11;
        xs.push_back(std::ldexp(static_cast<double>(m), static_cast<int>(random() % 112) - 98));
        // Halves at the tenth decimal, and exact fractions of fewer bits.
        const auto odd = static_cast<double>((random() >> 20) | 1);
        xs.push_back(std::ldexp(odd, -11));
        xs.push_back(std::ldexp(odd, -static_cast<int>(random() % 60)));
        // Any bit pattern that is a number the words take.
        double any;
        const std::uint64_t bits = random() & ~(std::uint64_t{1} << 63);
        std::memcpy(&any, &bits, sizeof any);
        xs.push_back(any);
    }
    std::size_t compared = 0;
    for (const double x : xs) {
        char expected[400];
        const auto [end, error] = std::to_chars(expected, expected + sizeof expected,
                                                x == 0 ? 0.0 : x, std::chars_format::fixed, 10);
        ASSERT_EQ(error, std::errc{});
        const auto n = static_cast<std::size_t>(end - expected);
        char got[kavro::num::ten_decimals_room];
        const std::size_t len = kavro::num::write_ten_decimals(x, got);
        if (!std::isfinite(x) || x >= 1e20) {
            EXPECT_EQ(len, 0u) << x;
            continue;
        }
        ASSERT_EQ(std::string_view(got, len), std::string_view(expected, n)) << std::hexfloat << x;
        ++compared;
    }
    EXPECT_GT(compared, 300000u); // most of the cases are numbers the writer takes
}

TEST(NumberWords, TenDecimalsRefuseWhatHasNoText) {
    char out[kavro::num::ten_decimals_room];
    for (const double x : {-1.0, -1e-300, 1e20, 1e300, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(kavro::num::write_ten_decimals(x, out), 0u) << x;
}
