// The ten-decimal text of a double by integer arithmetic: x = m * 2^e is scaled to
// m * 5^10 * 2^(e + 10) = x * 10^10, which is whole once rounded, and that integer is written
// with the point before its last ten digits. Every step is exact, so the text is the one the C
// library's exact conversion gives, at a fraction of its cost. Where the compiler has no 128-bit
// integers, the C++ library's conversion writes it.
#include "numbers/fixed_decimals.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kavro::num {

#if defined(__SIZEOF_INT128__)
namespace {

// "00" to "99": two digits a division.
constexpr char pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the ten lowest digits of v, leading zeros included, ending at end.
void put_ten_digits(std::uint64_t v, char* end) {
    for (int i = 0; i < 5; ++i) {
        end -= 2;
        std::memcpy(end, pairs + 2 * (v % 100), 2);
        v /= 100;
    }
}

// Writes v (below 10^10) without leading zeros ("0" for 0) at out; returns the number of digits.
std::size_t put_number(std::uint64_t v, char* out) {
    char tmp[10];
    put_ten_digits(v, tmp + sizeof tmp);
    std::size_t skip = 0;
    while (skip < sizeof tmp - 1 && tmp[skip] == '0')
        ++skip;
    std::memcpy(out, tmp + skip, sizeof tmp - skip);
    return sizeof tmp - skip;
}

} // namespace
#endif

std::size_t write_ten_decimals(double x, char* out) {
    if (!std::isfinite(x) || x < 0 || x >= 1e20)
        return 0;
#if defined(__SIZEOF_INT128__)
    __extension__ typedef unsigned __int128 u128; // a GNU type: not in ISO C++
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const auto biased = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    int e = -1074; // a subnormal's
    if (biased != 0) {
        m |= std::uint64_t{1} << 52;
        e = biased - 1075;
    }
    // x * 10^10 = m * 5^10 * 2^(e + 10); m * 5^10 < 2^77, and below 1e20 the whole product
    // stays under 1e30 < 2^100.
    const u128 scaled = u128{m} * 9765625u;
    const int shift = e + 10;
    u128 n = 0;
    if (shift >= 0) {
        n = scaled << shift;
    } else if (shift > -128) {
        const int k = -shift;
        n = scaled >> k;
        const u128 rest = scaled & ((u128{1} << k) - 1);
        const u128 half = u128{1} << (k - 1);
        if (rest > half || (rest == half && (n & 1) != 0))
            ++n;
    } // else: below 2^-51 after scaling, which rounds to 0
    constexpr std::uint64_t ten_to_ten = 10000000000u;
    std::uint64_t decimals;
    u128 whole;         // below 1e20
    if (n >> 64 == 0) { // below 1.8e9: 64-bit divisions, which the compiler turns into products
        decimals = static_cast<std::uint64_t>(n) % ten_to_ten;
        whole = static_cast<std::uint64_t>(n) / ten_to_ten;
    } else {
        decimals = static_cast<std::uint64_t>(n % ten_to_ten);
        whole = n / ten_to_ten;
    }
    std::size_t len = 0;
    if (whole >> 64 != 0 || static_cast<std::uint64_t>(whole) >= ten_to_ten) {
        // Twenty digits at most: the high part, then the low ten with their zeros.
        len = put_number(static_cast<std::uint64_t>(whole / ten_to_ten), out);
        put_ten_digits(static_cast<std::uint64_t>(whole % ten_to_ten), out + len + 10);
        len += 10;
    } else {
        len = put_number(static_cast<std::uint64_t>(whole), out);
    }
    out[len] = '.';
    put_ten_digits(decimals, out + len + 11);
    return len + 11;
#else
    char buf[ten_decimals_room + 1];
    const auto [end, error] =
        std::to_chars(buf, buf + sizeof buf, x == 0 ? 0.0 : x, std::chars_format::fixed, 10);
    if (error != std::errc{} || static_cast<std::size_t>(end - buf) > ten_decimals_room)
        return 0;
    const auto len = static_cast<std::size_t>(end - buf);
    std::memcpy(out, buf, len);
    return len;
#endif
}

} // namespace kavro::num
