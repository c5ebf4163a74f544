// Elementary maths, bit operations and random numbers: thin wrappers around integer arithmetic,
// the C maths library and the shared pseudo-random generator.
//
// What the wrappers add: the inverse trigonometric and area-hyperbolic functions answer NULL
// outside their domain, and every result that is infinite or NaN is SQL NULL as well (the frame's
// rule: the engine would fail the statement for it); the integer functions answer 0 for a
// division by zero and never trap or overflow (−2147483648 by −1 included); shifts take the low
// five bits of the count. Intermediate results are long
// double and each rounding to double is written out (to_double), so an x87 build that keeps
// registers in extended precision gives the same bits as this one. For the same reason a result
// of the maths library is rounded to double before it takes part in further arithmetic: on x87
// it can come back with extended bits.
#include "numbers/maths.hpp"

#include "frame/random.hpp"
#include "kavro/frame.hpp"

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <ctime>
#include <optional>

namespace kavro::num {
namespace {

constexpr long double pi = 3.141592653589793; // the double value of π, as in the constants
constexpr long double two_to_minus_31 = 1.0L / 2147483648.0L;

// Degrees to radians: divided by 180 first, then multiplied by π, rounded to double before the
// maths library sees it.
double radians(double degrees) {
    return to_double(static_cast<long double>(degrees) / 180 * pi);
}
long double degrees(long double radians) {
    return radians / pi * 180;
}

// The remainder and quotient truncated toward zero; −2147483648 by −1, which traps on the
// processor, gives the remainder 0 and the quotient wrapped to −2147483648.
ISC_LONG remainder_of(ISC_LONG a, ISC_LONG b) {
    return b == -1 ? 0 : a % b;
}
ISC_LONG quotient_of(ISC_LONG a, ISC_LONG b) {
    return wrap32(static_cast<long long>(a) / b);
}

// ½ ln q with the quotient q formed in extended precision and rounded to double for the
// logarithm; the halving is exact.
double half_log(long double q) {
    return 0.5 * to_double(std::log(to_double(q)));
}

// Near their zero the logarithms of the area functions take sums and quotients next to 1, which
// hold only a few of the argument's digits once rounded to double (arsinh of 1e-12 kept five, of
// 1e-17 none: the result was 0). There they are written as ln(1 + t) with t formed directly from
// the argument, which keeps all its digits; elsewhere the plain formulas are accurate and stay.
// Below this for arsinh and artanh, this far above 1 for arcosh, above its inverse for arcoth.
constexpr long double small_argument = 0.5L;
double log_one_plus(long double t) {
    return to_double(std::log1p(to_double(t)));
}

// The correctly rounded square root, whatever the compiler makes of std::sqrt: an x87 build
// may take the 64-bit root of the processor and round it again, which is one unit too low or
// high when that root lies exactly halfway between two doubles. That case is decided here by
// the sign of root² − x, computed exactly from the root split into two halves of 27 bits.
double square_root(double x) {
    const long double root = std::sqrt(static_cast<long double>(x)); // correctly rounded to 64 bits
    const double r = to_double(root);
    if (!std::isfinite(root) || root == 0 || static_cast<long double>(r) == root)
        return r;
    const double other = to_double(std::nextafter(r, root > r ? INFINITY : 0.0));
    if (static_cast<long double>(r) + other != 2 * root)
        return r; // not a tie: rounding twice went right
    int e = 0;
    const long double m = std::frexp(root, &e);
    const long double a = std::ldexp(std::trunc(std::ldexp(m, 27)), e - 27);
    const long double b = root - a;
    // a², 2ab and b² are exact; a² − x and its sum with 2ab too; the last sum keeps its sign.
    const long double excess = (a * a - x + 2 * a * b) + b * b;
    const double below = std::fmin(r, other), above = std::fmax(r, other);
    return excess > 0 ? below : above;
}

// ln of x + √(x² ± 1): the sum is formed in extended precision and rounded to double for the
// logarithm. From half the largest double upward the sum has no double, though its logarithm
// is still near 710, so there the logarithm is taken of the extended sum itself.
double log_of_sum(long double sum) {
    const double d = to_double(sum);
    return std::isinf(d) && !std::isinf(sum) ? to_double(std::log(sum)) : std::log(d);
}

ISC_LONG from_bits(unsigned u) {
    return static_cast<ISC_LONG>(u);
}
unsigned bits(ISC_LONG a) {
    return static_cast<unsigned>(a);
}

// Each random function seeds the shared generator on its own first call, from the clock and the
// process id; the flag holds the seconds it seeded with.
void seed_on_first_call(std::atomic<long>& flag) {
    if (flag.load(std::memory_order_relaxed) != 0)
        return;
    const std::time_t now = std::time(nullptr);
    rng::seed_once(flag, static_cast<long>(now),
                   static_cast<unsigned>(now) + static_cast<unsigned>(getpid()));
}

std::atomic<long> intrandom_seeded{0};
std::atomic<long> getrandom_seeded{0};
std::atomic<long> doublerandom_seeded{0};
std::atomic<long> f_rand_seeded{0};

int draw(std::atomic<long>& flag) {
    seed_on_first_call(flag);
    return rng::draw();
}

// r × range × 2^−31 in extended precision, range the width of the interval. The width is
// taken in 64 bits: in 32 bits a width of 2^31 or more would wrap and put the result outside
// the interval. r × width has at most 63 bits, so the product is exact.
long double scaled(int r, long long range) {
    return static_cast<long double>(r) * static_cast<long double>(range) * two_to_minus_31;
}
long long width(ISC_LONG lo, ISC_LONG hi) {
    return static_cast<long long>(hi) - lo + 1;
}

} // namespace

ISC_LONG random_between(int r, ISC_LONG lo, ISC_LONG hi) {
    return wrap32(lo + static_cast<long long>(std::trunc(scaled(r, width(lo, hi)))));
}

ISC_LONG random_upto(int r, ISC_LONG n) {
    return wrap32(static_cast<long long>(std::trunc(scaled(r, width(0, n)))));
}

double random_double_between(int r, ISC_LONG lo, ISC_LONG hi) {
    return to_double(scaled(r, width(lo, hi)) + lo);
}

double random_unit(int r) {
    return to_double(static_cast<long double>(r) / 2147483647.0);
}

} // namespace kavro::num

using namespace kavro;
using num::bits;
using num::from_bits;
using num::to_double;
using std::optional;

// ---- integer arithmetic and comparisons ---------------------------------------------------

KAVRO_EXPORT ISC_LONG* integerabs(const ISC_LONG* n) {
    // −2147483648 has no positive twin and stays itself.
    return udf(n, [](ISC_LONG n) { return n < 0 ? num::wrap32(-static_cast<long long>(n)) : n; });
}

KAVRO_EXPORT double* maxnum(const double* a, const double* b) {
    return udf(a, b, [](double a, double b) { return a >= b ? a : b; });
}

KAVRO_EXPORT double* minnum(const double* a, const double* b) {
    // Written as a ≤ b so that NaN on either side gives b, as in maxnum (a NaN b is SQL NULL).
    return udf(a, b, [](double a, double b) { return a <= b ? a : b; });
}

KAVRO_EXPORT ISC_LONG* modulo(const ISC_LONG* a, const ISC_LONG* b) {
    return udf(a, b, [](ISC_LONG a, ISC_LONG b) { return b == 0 ? 0 : num::remainder_of(a, b); });
}

KAVRO_EXPORT ISC_LONG* isdivisibleby(const ISC_LONG* a, const ISC_LONG* b) {
    return udf(a, b, [](ISC_LONG a, ISC_LONG b) {
        return b != 0 && num::remainder_of(a, b) == 0 ? 1 : 0;
    });
}

KAVRO_EXPORT ISC_LONG* r_div(const ISC_LONG* a, const ISC_LONG* b) {
    return udf(a, b, [](ISC_LONG a, ISC_LONG b) { return b == 0 ? 0 : num::quotient_of(a, b); });
}

KAVRO_EXPORT ISC_LONG* evenodd(const ISC_LONG* n) {
    return udf(n, [](ISC_LONG n) { return (static_cast<unsigned>(n) & 1u) == 0 ? 1 : 0; });
}

KAVRO_EXPORT double* fact(const ISC_LONG* n) {
    return udf(n, [](ISC_LONG n) {
        // The product keeps 64 significant bits, so 100! rounds to the double nearest it.
        long double p = 0;
        if (n >= 1 && n <= 100) {
            p = 1;
            for (int i = 2; i <= n; ++i)
                p *= i;
        }
        return to_double(p);
    });
}

KAVRO_EXPORT ISC_LONG* equalfloat(const double* a, const double* b) {
    return udf(a, b, [](double a, double b) { return a == b ? 1 : 0; });
}

KAVRO_EXPORT ISC_LONG* equalinteger(const ISC_LONG* a, const ISC_LONG* b) {
    return udf(a, b, [](ISC_LONG a, ISC_LONG b) { return a == b ? 1 : 0; });
}

// By value, so there is no SQL NULL to answer: a missing argument gives 0.
KAVRO_EXPORT double r_z(const double* x) {
    return udf_or(0.0, x, [](double x) { return x; });
}

KAVRO_EXPORT double r_dividezero(const double* a, const double* b, const double* c) {
    return udf_or(0.0, a, b, c, [](double a, double b, double c) {
        return b == 0 ? c : to_double(static_cast<long double>(a) / b);
    });
}

// ---- floating point -------------------------------------------------------------------------

KAVRO_EXPORT ISC_LONG* f_sign(const double* x) {
    // NaN has no sign: NULL.
    return udf(x, [](double x) -> optional<int> {
        if (std::isnan(x))
            return std::nullopt;
        return x > 0 ? 1 : x < 0 ? -1 : 0;
    });
}

KAVRO_EXPORT double* f_sqrt(const double* x) {
    return udf(x, [](double x) { return num::square_root(x); });
}

KAVRO_EXPORT double* f_ln(const double* x) {
    return udf(x, [](double x) { return std::log(x); });
}

KAVRO_EXPORT double* f_log(const double* a, const double* b) {
    return udf(a, b, [](double a, double b) {
        const long double ln_a = to_double(std::log(a)); // the quotient in extended precision
        return to_double(ln_a / to_double(std::log(b)));
    });
}

KAVRO_EXPORT double* f_log10(const double* x) {
    return udf(x, [](double x) { return std::log10(x); });
}

KAVRO_EXPORT double* f_exp(const double* x) {
    return udf(x, [](double x) { return std::exp(x); });
}

KAVRO_EXPORT double* f_power(const double* x, const double* y) {
    return udf(x, y, [](double x, double y) { return std::pow(x, y); });
}

KAVRO_EXPORT double* f_floor(const double* x) {
    return udf(x, [](double x) { return std::floor(x); });
}

KAVRO_EXPORT double* f_ceiling(const double* x) {
    return udf(x, [](double x) { return std::ceil(x); });
}

KAVRO_EXPORT double* f_frac(const double* x) {
    // NaN stays NaN, which the frame answers as SQL NULL.
    return udf(x, [](double x) {
        if (std::isnan(x))
            return x;
        const long double v = x;
        return x > 0 ? to_double(v - std::floor(x)) : x < 0 ? to_double(v - std::ceil(x)) : 0.0;
    });
}

// ---- trigonometric, in radians and degrees --------------------------------------------------

KAVRO_EXPORT double* sin_rad(const double* x) {
    return udf(x, [](double x) { return std::sin(x); });
}

KAVRO_EXPORT double* cos_rad(const double* x) {
    return udf(x, [](double x) { return std::cos(x); });
}

KAVRO_EXPORT double* tan_rad(const double* x) {
    return udf(x, [](double x) { return std::tan(x); });
}

KAVRO_EXPORT double* cot_rad(const double* x) {
    return udf(x, [](double x) { return to_double(1.0L / to_double(std::tan(x))); });
}

KAVRO_EXPORT double* arcsin_rad(const double* x) {
    return udf(x, [](double x) -> optional<double> {
        if (x < -1 || x > 1)
            return std::nullopt;
        return std::asin(x);
    });
}

KAVRO_EXPORT double* arccos_rad(const double* x) {
    return udf(x, [](double x) -> optional<double> {
        if (x < -1 || x > 1)
            return std::nullopt;
        return std::acos(x);
    });
}

KAVRO_EXPORT double* arctan_rad(const double* x) {
    return udf(x, [](double x) { return std::atan(x); });
}

KAVRO_EXPORT double* arctan2_rad(const double* y, const double* x) {
    return udf(y, x, [](double y, double x) { return std::atan2(y, x); });
}

// The reciprocal of the arc tangent, not atan(1 / x).
KAVRO_EXPORT double* arccot_rad(const double* x) {
    return udf(x, [](double x) { return to_double(1.0L / to_double(std::atan(x))); });
}

KAVRO_EXPORT double* sin_deg(const double* x) {
    return udf(x, [](double x) { return std::sin(num::radians(x)); });
}

KAVRO_EXPORT double* cos_deg(const double* x) {
    return udf(x, [](double x) { return std::cos(num::radians(x)); });
}

KAVRO_EXPORT double* tan_deg(const double* x) {
    return udf(x, [](double x) { return std::tan(num::radians(x)); });
}

KAVRO_EXPORT double* cot_deg(const double* x) {
    return udf(x, [](double x) { return to_double(1.0L / to_double(std::tan(num::radians(x)))); });
}

KAVRO_EXPORT double* arcsin_deg(const double* x) {
    return udf(x, [](double x) -> optional<double> {
        if (x < -1 || x > 1)
            return std::nullopt;
        return to_double(num::degrees(to_double(std::asin(x))));
    });
}

KAVRO_EXPORT double* arccos_deg(const double* x) {
    return udf(x, [](double x) -> optional<double> {
        if (x < -1 || x > 1)
            return std::nullopt;
        return to_double(num::degrees(to_double(std::acos(x))));
    });
}

KAVRO_EXPORT double* arctan_deg(const double* x) {
    return udf(x, [](double x) { return to_double(num::degrees(to_double(std::atan(x)))); });
}

KAVRO_EXPORT double* arccot_deg(const double* x) {
    return udf(x, [](double x) { return to_double(num::degrees(1.0L / to_double(std::atan(x)))); });
}

// ---- hyperbolic and area-hyperbolic ---------------------------------------------------------

KAVRO_EXPORT double* sinhyp(const double* x) {
    return udf(x, [](double x) { return std::sinh(x); });
}

KAVRO_EXPORT double* coshyp(const double* x) {
    return udf(x, [](double x) { return std::cosh(x); });
}

KAVRO_EXPORT double* tanhyp(const double* x) {
    return udf(x, [](double x) { return std::tanh(x); });
}

KAVRO_EXPORT double* cothyp(const double* x) {
    return udf(x, [](double x) -> optional<double> {
        if (x == 0)
            return std::nullopt;
        return to_double(1.0L / to_double(std::tanh(x)));
    });
}

KAVRO_EXPORT double* arsinh(const double* x) {
    // ln(x + √(x² + 1)). For x below 0 the sum cancels to nothing (−1e10 would give −infinity), so
    // the function's oddness is used instead: −arsinh(−x).
    return udf(x, [](double x) {
        const long double v = std::fabs(x);
        const double r = v < num::small_argument
                             ? num::log_one_plus(v + v * v / (1 + std::sqrt(v * v + 1)))
                             : num::log_of_sum(std::sqrt(v * v + 1) + v);
        return std::signbit(x) ? -r : r;
    });
}

KAVRO_EXPORT double* arcosh(const double* x) {
    return udf(x, [](double x) -> optional<double> {
        if (x < 1)
            return std::nullopt;
        const long double v = x;
        if (v < 1 + num::small_argument) { // ln(1 + (x − 1) + √((x − 1)(x + 1))); x − 1 is exact
            const long double d = v - 1;
            return num::log_one_plus(d + std::sqrt(d * (v + 1)));
        }
        return num::log_of_sum(std::sqrt(v * v - 1) + v);
    });
}

KAVRO_EXPORT double* artanh(const double* x) {
    return udf(x, [](double x) -> optional<double> {
        if (x <= -1 || x >= 1)
            return std::nullopt;
        const long double v = x;
        if (std::fabs(v) < num::small_argument) { // ½ ln(1 + 2|x| / (1 − |x|)), odd
            const long double a = std::fabs(v);
            const double r = 0.5 * num::log_one_plus(2 * a / (1 - a));
            return std::signbit(x) ? -r : r;
        }
        return num::half_log((1 + v) / (1 - v));
    });
}

KAVRO_EXPORT double* arcoth(const double* x) {
    return udf(x, [](double x) -> optional<double> {
        if (x >= -1 && x <= 1)
            return std::nullopt;
        const long double v = x;
        if (std::fabs(v) > 1 / num::small_argument) { // ½ ln(1 + 2 / (|x| − 1)), odd
            const double r = 0.5 * num::log_one_plus(2 / (std::fabs(v) - 1));
            return std::signbit(x) ? -r : r;
        }
        return num::half_log((v + 1) / (v - 1));
    });
}

// ---- bit operations -------------------------------------------------------------------------

KAVRO_EXPORT ISC_LONG* f_bin_and(const ISC_LONG* a, const ISC_LONG* b) {
    return udf(a, b, [](ISC_LONG a, ISC_LONG b) { return a & b; });
}

KAVRO_EXPORT ISC_LONG* f_bin_or(const ISC_LONG* a, const ISC_LONG* b) {
    return udf(a, b, [](ISC_LONG a, ISC_LONG b) { return a | b; });
}

KAVRO_EXPORT ISC_LONG* f_bin_xor(const ISC_LONG* a, const ISC_LONG* b) {
    return udf(a, b, [](ISC_LONG a, ISC_LONG b) { return a ^ b; });
}

KAVRO_EXPORT ISC_LONG* f_bin_not(const ISC_LONG* a) {
    return udf(a, [](ISC_LONG a) { return ~a; });
}

// Shift counts are taken modulo 32, as the processor does; no count is undefined.
KAVRO_EXPORT ISC_LONG* f_bin_shl(const ISC_LONG* a, const ISC_LONG* n) {
    return udf(a, n, [](ISC_LONG a, ISC_LONG n) { return from_bits(bits(a) << (bits(n) & 31u)); });
}

KAVRO_EXPORT ISC_LONG* f_bin_shr(const ISC_LONG* a, const ISC_LONG* n) {
    // Arithmetic: the sign bit is copied in.
    return udf(a, n, [](ISC_LONG a, ISC_LONG n) { return a >> (bits(n) & 31u); });
}

KAVRO_EXPORT ISC_LONG* r_getbit(const ISC_LONG* a, const ISC_LONG* n) {
    return udf(a, n, [](ISC_LONG a, ISC_LONG n) {
        return bits(n) > 31 ? -1 : from_bits((bits(a) >> bits(n)) & 1u);
    });
}

KAVRO_EXPORT ISC_LONG* r_setbit(const ISC_LONG* a, const ISC_LONG* n, const ISC_LONG* v) {
    return udf(a, n, v, [](ISC_LONG a, ISC_LONG n, ISC_LONG v) {
        if (bits(n) > 31 || v < 0 || v > 1)
            return a;
        const unsigned mask = 1u << bits(n);
        return from_bits(v == 1 ? bits(a) | mask : bits(a) & ~mask);
    });
}

// ---- random numbers -------------------------------------------------------------------------

KAVRO_EXPORT ISC_LONG* intrandom(const ISC_LONG* lo, const ISC_LONG* hi) {
    return udf(lo, hi, [](ISC_LONG lo, ISC_LONG hi) {
        return num::random_between(num::draw(num::intrandom_seeded), lo, hi);
    });
}

KAVRO_EXPORT ISC_LONG* getrandom(const ISC_LONG* n) {
    return udf(n, [](ISC_LONG n) { return num::random_upto(num::draw(num::getrandom_seeded), n); });
}

KAVRO_EXPORT double* doublerandom(const ISC_LONG* lo, const ISC_LONG* hi) {
    return udf(lo, hi, [](ISC_LONG lo, ISC_LONG hi) {
        return num::random_double_between(num::draw(num::doublerandom_seeded), lo, hi);
    });
}

KAVRO_EXPORT double* f_rand() {
    return kavro::box(num::random_unit(num::draw(num::f_rand_seeded)));
}
