// Sums over the decimal digits of a positive integer: plain, alternating, position-weighted and
// iterated (the digital root). Zero and negative numbers have no digits here and give 0.
#include "kavro/frame.hpp"

namespace kavro::num {
namespace {

// Calls f(digit, position) for each digit from the units digit (position 1) upward.
template <class F>
void each_digit(ISC_LONG n, F f) {
    for (int position = 1; n > 0; n /= 10, ++position)
        f(n % 10, position);
}

ISC_LONG digit_sum(ISC_LONG n) {
    ISC_LONG s = 0;
    each_digit(n, [&](int d, int) { s += d; });
    return s;
}

} // namespace
} // namespace kavro::num

using namespace kavro;

KAVRO_EXPORT ISC_LONG* crosssum(const ISC_LONG* n) {
    return udf(n, [](ISC_LONG n) { return num::digit_sum(n); });
}

KAVRO_EXPORT ISC_LONG* crossdiff(const ISC_LONG* n) {
    // units − tens + hundreds − …
    return udf(n, [](ISC_LONG n) {
        ISC_LONG s = 0;
        num::each_digit(n, [&](int d, int position) { s += position % 2 == 1 ? d : -d; });
        return s;
    });
}

KAVRO_EXPORT ISC_LONG* weightcrosssum(const ISC_LONG* n) {
    return udf(n, [](ISC_LONG n) {
        ISC_LONG s = 0;
        num::each_digit(n, [&](int d, int position) { s += d * position; });
        return s;
    });
}

KAVRO_EXPORT ISC_LONG* iteratecrosssum(const ISC_LONG* n) {
    return udf(n, [](ISC_LONG n) {
        ISC_LONG s = num::digit_sum(n);
        while (s > 9)
            s = num::digit_sum(s);
        return s;
    });
}
