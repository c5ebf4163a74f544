// Rounding to decimal places, to a step and to integers, and numbers as money and fixed-point text.
//
// The three decimal rounders differ in their tie rule and in the precision of each step, and
// both show in results (2.675 to 2 places is 2.68 from zahlrunden; 0.285 to 2 places is
// 0.27999999999999997 from roundtoeven). So every step is spelt out: arithmetic is written on
// long double operands (the 80-bit format), and a value becomes a double only through
// to_double(). A double variable is storage, never an operand of double arithmetic, so a 32-bit
// x87 build gives the same bits as an SSE build.
#include "numbers/rounding.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavro::num {
namespace {

// From 2^52 on a double holds no fraction: a scaled value that large has nothing to round, and
// adding 0.5 to it in double would round an odd whole number up to the next even one. Stopping
// the scaling there also bounds it: any non-zero double reaches 2^52 within about 340 steps.
constexpr long double whole_from = 0x1p52L;

int places_of(int n) {
    return std::max(n, 0);
}

// m scaled by 10, n times, each product kept in extended precision; stops early at whole_from.
long double scale_extended(long double m, int n) {
    for (int i = 0; i < n && m < whole_from; ++i)
        m = m * 10.0L;
    return m;
}

// The same with every product rounded to double. v × 10 is exact in 64 bits, so this is the
// correctly rounded double product.
double scale_double(double v, int n) {
    for (int i = 0; i < n && v < whole_from; ++i)
        v = to_double(static_cast<long double>(v) * 10.0L);
    return v;
}

long double unscale_extended(long double r, int n) {
    for (int i = 0; i < n; ++i)
        r = r / 10.0L;
    return r;
}

// Each quotient rounded to double. A quotient by 10 is never within an extended ulp of a double
// midpoint (its binary digits repeat with period 4), so this too is the correctly rounded double.
double unscale_double(double r, int n) {
    for (int i = 0; i < n; ++i)
        r = to_double(static_cast<long double>(r) / 10.0L);
    return r;
}

// The whole part of m + 0.5 after the sum is rounded to double.
double half_up_through_double(long double m) {
    return std::trunc(to_double(m + 0.5L));
}

double round_to_even(double x, int n) {
    if (!std::isfinite(x) || x == 0)
        return x;
    const int places = places_of(n);
    const double v = scale_double(std::fabs(x), places);
    if (v >= whole_from)
        return x;
    const double s = to_double(static_cast<long double>(v) + 0.5L);
    double r = std::trunc(s);
    if (s == r) {
        // A tie: the even neighbour is the whole part of v itself when that is even. v is below
        // 2^52 here, so its whole part and its parity are exact in 64 bits.
        const double whole = std::trunc(v);
        if (static_cast<std::int64_t>(whole) % 2 == 0)
            r = whole;
    }
    r = unscale_double(r, places);
    return x < 0 ? -r : r;
}

double soft_round(double x, int n) {
    if (!std::isfinite(x) || x == 0)
        return x;
    const int places = places_of(n);
    const double p = std::pow(10.0, places);
    if (std::fabs(static_cast<long double>(x) * p) < 1.0L)
        return x;
    const double v = scale_double(std::fabs(x), places);
    if (v >= whole_from)
        return x;
    const long double r = unscale_extended(half_up_through_double(v), places);
    return to_double(x < 0 ? -r : r);
}

double round_to_step(double x, double step) {
    if (step == 0)
        return 0.0;
    const long double q = std::floor(static_cast<long double>(x) / step + 0.5L);
    return to_double(static_cast<long double>(to_double(q)) * step);
}

// The signed 32-bit value of a whole number; outside that range, and for NaN, INT_MIN.
ISC_LONG to_integer(long double whole) {
    if (!(whole >= INT32_MIN && whole <= INT32_MAX))
        return INT32_MIN;
    return static_cast<ISC_LONG>(whole);
}

// x as "%.*f" writes it in the C locale (the exact value rounded to `places` decimals, ties to
// even; "inf" and "nan" with their sign; a negative precision means six decimals), or nullopt
// when the text would be longer than `limit` characters. The point is always ".", whatever
// locale the engine's process has set.
std::optional<std::string> fixed_text(double x, int places, std::size_t limit) {
    if (places < 0)
        places = 6;
    // Decimals come after "0." at least; checked first so that no huge precision is attempted.
    if (places > 0 && static_cast<std::size_t>(places) + 2 > limit)
        return std::nullopt;
    std::string s(limit, '\0');
    const auto [end, ec] =
        std::to_chars(s.data(), s.data() + s.size(), x, std::chars_format::fixed, places);
    if (ec != std::errc{})
        return std::nullopt;
    s.resize(static_cast<std::size_t>(end - s.data()));
    return s;
}

constexpr std::size_t money_length = 34;
constexpr std::size_t fixed_length = 256;
constexpr std::size_t work_length = 127;

// The work text with its point replaced by `point` and `group` inserted before every group of
// three digits of the whole part (never before its first digit); nullopt beyond fixed_length.
std::optional<std::string> with_separators(std::string_view work, std::string_view point,
                                           std::string_view group) {
    const std::size_t first = !work.empty() && work[0] == '-' ? 1 : 0;
    std::size_t end = first;
    while (end < work.size() && work[end] >= '0' && work[end] <= '9')
        ++end;
    std::string out;
    for (std::size_t i = 0; i < work.size(); ++i) {
        if (!group.empty() && i > first && i < end && (end - i) % 3 == 0)
            out += group;
        if (work[i] == '.')
            out += point;
        else
            out += work[i];
        if (out.size() > fixed_length)
            return std::nullopt;
    }
    return out;
}

} // namespace
} // namespace kavro::num

using kavro::udf;
using namespace kavro::num;

KAVRO_EXPORT double intern_zahlrunden(double x, int n) {
    if (!std::isfinite(x) || x == 0)
        return x;
    const int places = places_of(n);
    const long double m = scale_extended(std::fabs(static_cast<long double>(x)), places);
    if (m >= whole_from)
        return x;
    const long double r = unscale_extended(half_up_through_double(m), places);
    return to_double(x < 0 ? -r : r);
}

KAVRO_EXPORT double* zahlrunden(const double* x, const ISC_LONG* n) {
    return udf(x, n, [](double x, ISC_LONG n) { return intern_zahlrunden(x, n); });
}

KAVRO_EXPORT double* roundtoeven(const double* x, const ISC_LONG* n) {
    return udf(x, n, round_to_even);
}

KAVRO_EXPORT double* softround(const double* x, const ISC_LONG* n) {
    return udf(x, n, soft_round);
}

KAVRO_EXPORT double* roundfloat(const double* x, const double* step) {
    return udf(x, step, round_to_step);
}

KAVRO_EXPORT ISC_LONG* f_round(const double* x) {
    return udf(x, [](double x) {
        return to_integer(std::trunc(static_cast<long double>(x) + (x < 0 ? -0.5L : 0.5L)));
    });
}

KAVRO_EXPORT ISC_LONG* f_truncate(const double* x) {
    return udf(x, [](double x) { return to_integer(std::trunc(static_cast<long double>(x))); });
}

KAVRO_EXPORT double* doubleabs(const double* x) {
    return udf(x, [](double x) { return x < 0 ? -x : x; });
}

// The percentage by which a exceeds b.
KAVRO_EXPORT double* prozente(const double* a, const double* b) {
    return udf(a, b, [](double a, double b) {
        return to_double(100.0L / static_cast<long double>(b) * a - 100.0L);
    });
}

// Money texts hold 34 characters: a value whose text is longer (from about 10^30) is SQL NULL
// rather than a cut, wrong amount.
KAVRO_EXPORT kavro::cstring<34>* dollarval(const double* x) {
    return udf(x, [](double x) -> std::optional<kavro::Text<money_length + 1>> {
        if (auto t = fixed_text(x, 2, money_length - 1))
            return "$" + *t;
        return std::nullopt;
    });
}

KAVRO_EXPORT kavro::cstring<34>* euroval(const double* x) {
    return udf(x, [](double x) -> std::optional<kavro::Text<money_length + 1>> {
        if (auto t = fixed_text(x, 2, money_length - 4))
            return *t + " EUR";
        return std::nullopt;
    });
}

// A text longer than 256 characters (1e300, or more than 254 decimals) is SQL NULL.
KAVRO_EXPORT kavro::cstring<256>* fixedpoint(const double* x, const ISC_LONG* n) {
    return udf(x, n, [](double x, ISC_LONG n) -> std::optional<kavro::Text<fixed_length + 1>> {
        if (auto t = fixed_text(x, n, fixed_length))
            return std::move(*t);
        return std::nullopt;
    });
}

// Rounded half away from zero first, then written with the caller's separators. A work text
// beyond 127 characters or a result beyond 256 is SQL NULL.
KAVRO_EXPORT kavro::cstring<256>* fixedpointlang(const double* x, const ISC_LONG* n,
                                                 const char* point, const char* group) {
    return udf(x, n, point, group,
               [](double x, ISC_LONG n, std::string_view point,
                  std::string_view group) -> std::optional<kavro::Text<fixed_length + 1>> {
                   const int places = places_of(n);
                   const auto work = fixed_text(intern_zahlrunden(x, places), places, work_length);
                   if (!work)
                       return std::nullopt;
                   if (auto t = with_separators(*work, point, group))
                       return std::move(*t);
                   return std::nullopt;
               });
}
