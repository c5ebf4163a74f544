#include "support.hpp"

#include <gtest/gtest.h>

#include <locale.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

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
