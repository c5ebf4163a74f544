// Numbers formatted by a printf-style format text that the SQL caller supplies.
//
// A caller's text never reaches the C library's formatter. The format is parsed into literal
// text and at most one conversion of a closed grammar (flags "+- #0", width, precision, one
// conversion character; no "*", no argument positions, no length modifiers); the literal parts
// are copied here, and only a conversion rebuilt from the parsed pieces, with the argument type
// it calls for, is handed to snprintf. Anything outside the grammar gives the empty text.
#include "frame/c_locale.hpp"
#include "kavro/frame.hpp"

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <locale.h>

namespace kavro::numfmt {
namespace {

// Widths and precisions are capped, without changing the first characters of any output that
// fits a result: past 1100 digits every double is exact, so a longer precision only appends
// zeros, and past 2048 places a width only adds padding beyond the longest conversion (about
// 1420 characters) plus the 63 characters that are kept. The caps keep snprintf from building
// outputs of gigabytes for a format such as "%.999999999f".
constexpr int max_precision = 1100;
constexpr int max_width = 2048;

struct Format {
    std::string prefix, suffix; // literal text, each "%%" already reduced to "%"
    bool has_conversion = false;
    std::string flags;
    int width = -1;     // -1: none
    int precision = -1; // -1: none
    char conversion = 0;
};

bool is_integer_conversion(char c) {
    return std::string_view("diouxX").find(c) != std::string_view::npos;
}

bool is_double_conversion(char c) {
    return std::string_view("eEfFgGaA").find(c) != std::string_view::npos;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Decimal digits from position i on, saturating at `cap`.
int digits(std::string_view s, std::size_t& i, int cap) {
    int v = 0;
    for (; i < s.size() && is_digit(s[i]); ++i)
        v = std::min(cap, v * 10 + (s[i] - '0'));
    return v;
}

// The format split into literal text and its one conversion, or nothing when it is outside the
// grammar (an unknown conversion character, a second conversion, a length modifier, "*", a lone
// "%" at the end).
std::optional<Format> parse(std::string_view s) {
    Format f;
    for (std::size_t i = 0; i < s.size();) {
        std::string& literal = f.has_conversion ? f.suffix : f.prefix;
        if (s[i] != '%') {
            literal += s[i++];
            continue;
        }
        if (i + 1 < s.size() && s[i + 1] == '%') {
            literal += '%';
            i += 2;
            continue;
        }
        if (f.has_conversion)
            return std::nullopt;
        ++i;
        while (i < s.size() && std::string_view("+- #0").find(s[i]) != std::string_view::npos)
            f.flags += s[i++];
        if (i < s.size() && is_digit(s[i]))
            f.width = digits(s, i, max_width);
        if (i < s.size() && s[i] == '.') {
            ++i;
            f.precision = digits(s, i, max_precision); // "%.f" is precision 0, as in C
        }
        if (i >= s.size() || !(is_integer_conversion(s[i]) || is_double_conversion(s[i])))
            return std::nullopt;
        f.conversion = s[i++];
        f.has_conversion = true;
    }
    return f;
}

// The conversion alone, rebuilt from the parsed pieces: the only format snprintf ever sees.
std::string conversion_format(const Format& f) {
    std::string out = "%";
    for (const char c : f.flags)
        // "#" means nothing for d, i and u, and C leaves it undefined there.
        if (!(c == '#' && std::string_view("diu").find(f.conversion) != std::string_view::npos))
            out += c;
    if (f.width >= 0)
        out += std::to_string(f.width);
    if (f.precision >= 0) {
        out += '.';
        out += std::to_string(f.precision);
    }
    out += f.conversion;
    return out;
}

// snprintf in the C locale, so the decimal point is "." whatever locale the host process runs in.
template <class T>
std::optional<std::string> print(const std::string& format, T value) {
    const locale_t c = c_locale();
    if (!c)
        return std::nullopt;
    const locale_t previous = uselocale(c);
    std::array<char, 4096> buf{};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int n = std::snprintf(buf.data(), buf.size(), format.c_str(), value);
#pragma GCC diagnostic pop
    uselocale(previous);
    if (n < 0)
        return std::nullopt;
    return std::string(buf.data(), std::min(static_cast<std::size_t>(n), buf.size() - 1));
}

std::optional<std::string> print_integer(const Format& f, ISC_LONG v) {
    const std::string format = conversion_format(f);
    if (f.conversion == 'd' || f.conversion == 'i')
        return print(format, static_cast<int>(v));
    return print(format, static_cast<unsigned>(v)); // o, u, x, X take the bits as unsigned
}

// The double rounded as "%.0f" rounds it (halves to even) and read as a 32-bit integer: beyond
// the range the nearer bound, not a number or infinite 0.
ISC_LONG to_integer(double v) {
    if (!std::isfinite(v))
        return 0;
    const double r = std::nearbyint(v);
    if (r <= -2147483648.0)
        return INT32_MIN;
    if (r >= 2147483647.0)
        return INT32_MAX;
    return static_cast<ISC_LONG>(r);
}

template <std::size_t N, class Convert>
Text<N> format_with(std::string_view format, Convert convert) {
    const auto f = parse(format);
    if (!f)
        return "";
    if (!f->has_conversion)
        return f->prefix;
    const std::optional<std::string> body = convert(*f);
    if (!body)
        return "";
    return f->prefix + *body + f->suffix;
}

} // namespace

Text<64> float_to_text(double value, std::string_view format) {
    return format_with<64>(format, [value](const Format& f) -> std::optional<std::string> {
        if (is_integer_conversion(f.conversion))
            return print_integer(f, to_integer(value));
        return print(conversion_format(f), value);
    });
}

Text<32> int_to_text(ISC_LONG value, std::string_view format) {
    return format_with<32>(format, [value](const Format& f) -> std::optional<std::string> {
        if (!is_integer_conversion(f.conversion))
            return std::nullopt;
        return print_integer(f, value);
    });
}

} // namespace kavro::numfmt

using namespace kavro;

KAVRO_EXPORT kavro::cstring<63>* floattostr(const double* value, const char* format) {
    return udf(value, format, numfmt::float_to_text);
}

KAVRO_EXPORT kavro::cstring<31>* inttostr(const ISC_LONG* value, const char* format) {
    return udf(value, format, numfmt::int_to_text);
}
