// The text pieces that several families share: white space and the integer reader.
#include "strings/text.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>

namespace {

using kavro::str::is_space;
using kavro::str::read_integer;

// The C locale's isspace, byte for byte: 9 to 13 and 32, and not the no-break space 160.
TEST(Text, WhiteSpaceIsTheCLocales) {
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(is_space(static_cast<char>(b)), std::isspace(b) != 0) << "byte " << b;
}

// What strtoll takes from the same text: the value (saturated where it does not fit) and where
// it stops; no digits at all is nullopt, with the position left where it was.
TEST(Text, ReadIntegerTakesWhatStrtollTakes) {
    const char* const cases[] = {"0",
                                 "42",
                                 "  \t\n+17x",
                                 "-0",
                                 "-2147483649",
                                 "9223372036854775807",
                                 "9223372036854775808",
                                 "-9223372036854775808",
                                 "-9223372036854775809",
                                 "99999999999999999999999999 AM",
                                 "12:30",
                                 "007"};
    for (const char* c : cases) {
        const std::string text = std::string("ab") + c;
        char* end = nullptr;
        const long long expected = std::strtoll(text.c_str() + 2, &end, 10);
        std::size_t pos = 2;
        const auto got = read_integer(text, pos);
        ASSERT_TRUE(got.has_value()) << c;
        EXPECT_EQ(*got, expected) << c;
        EXPECT_EQ(pos, static_cast<std::size_t>(end - text.c_str())) << c;
    }
    // "\240" is the no-break space, which is no white space here.
    for (const char* c : {"", " ", "+", "-", " - 1", "x1", "\2401"}) {
        std::size_t pos = 0;
        EXPECT_FALSE(read_integer(c, pos).has_value()) << c;
        EXPECT_EQ(pos, 0u) << c;
    }
}

} // namespace
