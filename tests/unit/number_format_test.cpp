/*
 * Checks the texts that floattostr and inttostr print for a value and a printf-like format. Both
 * go through the fmt overloads, which turn the returned buffer into an optional string, so that a
 * missing result and an empty text stay distinguishable. Tables of cases pin conversions,
 * rounding, clamping and cutting, and one list of refused formats serves the floating-point and
 * the integer tests alike. A small automaton then decides independently which random formats are
 * acceptable, and the library must agree with it.
 */
#include "support.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using namespace kavro::test;

namespace {

// The result text, or nullopt for SQL NULL; the buffers are released here.
std::optional<std::string> fmt(double v, const char* format) {
    auto owned = own(floattostr(&v, format));
    if (!owned)
        return std::nullopt;
    // The text is copied while owned still holds the buffer; a view or pointer returned instead
    // would dangle.
    return std::string(owned.get());
}

// The type of the first argument picks the function under test: 7.0 reaches floattostr,
// ISC_LONG{2} reaches inttostr.
std::optional<std::string> fmt(ISC_LONG v, const char* format) {
    auto owned = own(inttostr(&v, format));
    if (!owned)
        return std::nullopt;
    return std::string(owned.get());
}

// expected is compared with an optional string, so a NULL result fails its case instead of being
// dereferenced.
struct FloatCase {
    double value;
    const char* format;
    const char* expected;
};

// Width counts the sign and the point: -0.5 with "%+08.2f" needs "-0.50", 5 characters, and three
// zeros go between sign and digits to reach 8. The "|" after some conversions makes trailing
// padding visible.
TEST(FloatToStr, FormatsThroughTheDoubleConversions) {
    const FloatCase cases[] = {
        {3.14159, "%.2f", "3.14"},
        {1234.5, "Total: %10.1f EUR", "Total:     1234.5 EUR"},
        {7, "100%% of %f", "100% of 7.000000"},
        {7, "%f%%", "7.000000%"},
        {7, "%%%f%%%%", "%7.000000%%"},
        {-0.5, "%+08.2f|", "-0000.50|"},
        {12345.678, "%+.3e", "+1.235e+04"},
        {1.5, "%E", "1.500000E+00"},
        {0.0001, "%g", "0.0001"},
        {1e-10, "%G", "1E-10"},
        {0.1, "%.17g", "0.10000000000000001"},
        {1.0, "%a", "0x1p+0"},
        {0.5, "%A", "0X1P-1"},
        {2.0, "%#.0f", "2."},
        {2.5, "%.f", "2"}, // an empty precision is 0, as in C
        {5, "% f", " 5.000000"},
        {5, "%-8.1f|", "5.0     |"},
        {std::numeric_limits<double>::infinity(), "%f", "inf"},
        {-std::numeric_limits<double>::infinity(), "%F", "-INF"},
        {1e308, "%.0e", "1e+308"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fmt(c.value, c.format), c.expected) << c.value << " with " << c.format;
}

// The value is rounded first and then clamped to the signed 32-bit range: 2147483647.6 rounds to
// 2147483648 and comes back as 2147483647. Infinities are not clamped but give 0, as NaN does.
// Unsigned conversions show the bits of the signed result, which is why -1 prints as 4294967295.
TEST(FloatToStr, IntegerConversionsRoundHalvesToEvenAndClamp) {
    const FloatCase cases[] = {
        {2.5, "%d", "2"},
        {3.5, "%d", "4"},
        {-2.5, "%d", "-2"},
        {-3.5, "%i", "-4"},
        {2.4999999, "%d", "2"},
        {0.5, "%d", "0"},
        {255.0, "%04X", "00FF"},
        {255.4, "%#x", "0xff"},
        {8, "%#o", "010"},
        {-1, "%u", "4294967295"},
        {-1, "%x", "ffffffff"},
        {1e12, "%d", "2147483647"},
        {-1e12, "%d", "-2147483648"},
        {2147483647.4, "%d", "2147483647"},
        {2147483647.6, "%d", "2147483647"},
        {-2147483648.5, "%d", "-2147483648"}, // rounds to even, which is the bound itself
        {std::nan(""), "%d", "0"},
        {std::numeric_limits<double>::infinity(), "%d", "0"},
        {-std::numeric_limits<double>::infinity(), "%d", "0"},
        {42, "%#d", "42"}, // "#" means nothing for d and is left out
        {42, "[%5d]", "[   42]"},
        {42, "[%-5d]", "[42   ]"},
        {42, "[%+.4d]", "[+0042]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fmt(c.value, c.format), c.expected) << c.value << " with " << c.format;
}

TEST(FloatToStr, LiteralFormatsAndCutting) {
    EXPECT_EQ(fmt(7.0, "no number"), "no number");
    EXPECT_EQ(fmt(7.0, ""), "");
    EXPECT_EQ(fmt(7.0, "%%"), "%");
    // Cut at 63 characters: the exact expansion of 0.1 and zeros after it.
    EXPECT_EQ(fmt(0.1, "%.70f"), "0.1000000000000000055511151231257827021181583404541015625000000");
    // Literal text falls under the same limit as converted text, so 100 letters leave 63.
    EXPECT_EQ(fmt(1.0, std::string(100, 'a').c_str()), std::string(63, 'a'));
    // The limit applies to the whole output, not to the conversion alone: 60 letters and
    // "1.000000" make 68 characters, and only "1.0" still fits.
    EXPECT_EQ(fmt(1.0, (std::string(60, 'a') + "%f").c_str()), std::string(60, 'a') + "1.0");
    // The longest double conversion is cut, not overflowing anything.
    EXPECT_EQ(fmt(-1.7976931348623157e308, "%f")->size(), 63u);

    double v = 1;
    // A null value or a null format gives a null result, unlike the empty format above, which
    // gives an empty text.
    EXPECT_EQ(own(floattostr(nullptr, "%f")), nullptr);
    EXPECT_EQ(own(floattostr(&v, nullptr)), nullptr);
}

TEST(FloatToStr, HugeWidthsAndPrecisionsKeepTheirLeadingCharacters) {
    // The output is as if the width or precision were honoured in full and then cut.
    EXPECT_EQ(fmt(0.1, "%.99999999999999999999f"),
              "0.1000000000000000055511151231257827021181583404541015625000000");
    // This width is one more than a 32-bit int can hold. The number is right-aligned, so the first
    // 63 characters are all padding.
    EXPECT_EQ(fmt(1.0, "%2147483648f"), std::string(63, ' '));
    // Left-aligned, the number comes first and the blanks after it fill the remaining 60 places.
    EXPECT_EQ(fmt(1.0, "%-2147483648.1f"), "1.0" + std::string(60, ' '));
    EXPECT_EQ(fmt(1.0, "x%0999999999.1f"), "x" + std::string(62, '0'));
    // The precision of an integer conversion is a minimum number of digits. The 3 is the last of
    // 999999 digits, far behind the cut, so only leading zeros are left.
    EXPECT_EQ(fmt(3.0, "%.999999d"), std::string(63, '0'));
    // The sign stands before the zeros and takes one of the 63 places.
    EXPECT_EQ(fmt(-3.0, "%.999999d"), "-" + std::string(62, '0'));
}

// Formats the C library must never see: each gives the empty text.
const char* const hostile[] = {
    "%n",   "%s",  "%c",    "%p",  "%m",    "%*d",     "%.*f",  "%-*d", "%1$d",
    "%2$f", "%ld", "%lld",  "%hd", "%hhd",  "%jd",     "%zd",   "%td",  "%Lf",
    "%lf",  "%qd", "%I64d", "%'d", "%d %d", "%f%f",    "%d%n",  "%",    "abc%",
    "%%%",  "%-",  "%5",    "%.",  "%.5",   "%5.3.2f", "%5-d",  "% ",   "%#",
    "%C",   "%S",  "%b",    "%D",  "%0",    "%+",      "%.-1f", "%1.1", "%\n",
};

// A refused format must give an empty text and not NULL; a nullopt from fmt would fail this
// comparison.
TEST(FloatToStr, HostileFormatsGiveTheEmptyText) {
    for (const char* f : hostile)
        EXPECT_EQ(fmt(2.0, f), "") << f;
}

// The grammar as a finite automaton, written apart from the library's parser: literal text,
// "%%" anywhere, and at most one conversion of flags, width, precision and conversion character.
bool in_grammar(std::string_view f) {
    auto is = [](char c, std::string_view set) { return set.find(c) != std::string_view::npos; };
    const std::string_view digits = "0123456789", conversions = "diouxXeEfFgGaA";
    // The states name what was read last. The two text states differ in whether a conversion has
    // already been seen, which is how a second one is caught.
    enum { text, percent, flags, width, precision, text_after, percent_after } state = text;
    for (const char c : f) {
        switch (state) {
        case text:
            state = c == '%' ? percent : text;
            break;
        case percent:
            if (c == '%')
                state = text;
            else if (is(c, "+- #0"))
                state = flags;
            else if (is(c, digits))
                state = width;
            else if (c == '.')
                state = precision;
            else if (is(c, conversions))
                state = text_after;
            else
                return false;
            break;
        // Flags may follow flags, but not a width: "%5-d" fails at the "-". As flags are tested
        // before digits, the 0 in "%05d" counts as a flag and the 5 opens the width.
        case flags:
        case width:
            if (state == flags && is(c, "+- #0"))
                state = flags;
            else if (is(c, digits))
                state = width;
            else if (c == '.')
                state = precision;
            else if (is(c, conversions))
                state = text_after;
            else
                return false;
            break;
        // Digits are optional here, so "%.f" passes, while a second point, as in "%5.3.2f", is
        // refused.
        case precision:
            if (is(c, conversions))
                state = text_after;
            else if (!is(c, digits))
                return false;
            break;
        case text_after:
            state = c == '%' ? percent_after : text_after;
            break;
        case percent_after:
            if (c != '%')
                return false; // a second conversion
            state = text_after;
            break;
        }
    }
    // Any other final state means an unfinished conversion or a lone percent sign, as in "abc%" or
    // "%5".
    return state == text || state == text_after;
}

// Random formats over the characters that matter: whatever the grammar refuses must come back
// as the empty text.
TEST(FloatToStr, AcceptsExactlyTheGrammar) {
    // The percent sign fills 4 of the 22 places, so that conversions and "%%" pairs turn up often
    // in such short strings.
    const std::string alphabet = "%%%%dfxsnl*.09-+ #$hLa";
    // The fixed seed repeats the same formats on each run, so a failure can be reproduced.
    std::mt19937 gen(20090128);
    std::uniform_int_distribution<std::size_t> len(0, 8), pick(0, alphabet.size() - 1);
    int accepted = 0, refused = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string f(len(gen), ' ');
        for (char& c : f)
            c = alphabet[pick(gen)];
        // An accepted format prints something unless it is empty itself.
        const auto got = fmt(12.5, f.c_str());
        // got is dereferenced below, so a NULL result has to end the test here.
        ASSERT_TRUE(got) << f;
        ASSERT_LE(got->size(), 63u) << f;
        if (in_grammar(f)) {
            ++accepted;
            // This relies on the value 12.5, which rounds to 12 for integer conversions. With a
            // value of zero, "%.0d" would be accepted and still print nothing.
            EXPECT_TRUE(f.empty() || !got->empty()) << f;
        } else {
            ++refused;
            EXPECT_EQ(*got, "") << f;
        }
    }
    // Both sides of the grammar were exercised.
    EXPECT_GT(accepted, 100);
    // If the alphabet or the lengths change so that one kind of format hardly occurs, these two
    // counts fail instead of letting the comparison pass on one-sided input.
    EXPECT_GT(refused, 100);
}

// Floating-point conversions, which the other function accepts, are refused for integers and give
// the empty text. The last two cases are cut earlier than the 63 characters of the floating-point
// results.
TEST(IntToStr, FormatsIntegers) {
    // The table keeps only a pointer into this string, so it must be declared before the cases and
    // outlive them.
    const std::string dashes(40, '-');
    const struct {
        ISC_LONG value;
        const char* format;
        const char* expected;
    } cases[] = {
        {42, "%05d", "00042"},
        {255, "%x", "ff"},
        {255, "%#X", "0XFF"},
        {-1, "%u", "4294967295"},
        {-1, "%o", "37777777777"},
        {INT32_MIN, "%d", "-2147483648"},
        {INT32_MAX, "%+i", "+2147483647"},
        {7, "%d%%", "7%"},
        {7, "no number", "no number"},
        {7, "", ""},
        {42, "%f", ""},
        {42, "%e", ""},
        {42, "%g", ""},
        {42, "%a", ""},
        {12, dashes.c_str(), "-------------------------------"},
        {12, "%99999999999d", "                               "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fmt(c.value, c.format), c.expected) << c.value << " with " << c.format;
    // The value is spelled as ISC_LONG to be sure that the integer overload is the one tested.
    for (const char* f : hostile)
        EXPECT_EQ(fmt(ISC_LONG{2}, f), "") << f;

    ISC_LONG v = 1;
    EXPECT_EQ(own(inttostr(nullptr, "%d")), nullptr);
    EXPECT_EQ(own(inttostr(&v, nullptr)), nullptr);
}

} // namespace
