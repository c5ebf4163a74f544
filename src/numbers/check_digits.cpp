// Check digits of article, book, serial, shipping and parcel numbers: the GS1 numbers (GTIN-8,
// UPC-A, GTIN-13, GTIN-14, SSCC, ISBN-13, 2-of-5), ISBN-10 and ISSN, UPS tracking numbers and
// Code 39.
//
// Every text is accepted: characters that do not belong to the kind are skipped, and digits
// beyond the data part (a check digit already present) are ignored. Each kind has a ...check
// function with the bare check value and a completing function with the data and the check
// part, grouped where the kind has groups. The modulo-11 value 10 is written 'X', as the ISBN
// and ISSN standards write it.
#include "kavro/frame.hpp"

#include <string>
#include <string_view>

namespace kavro::num {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_capital(char c) {
    return c >= 'A' && c <= 'Z';
}

// The data characters of a number and its check value.
struct Checked {
    std::string data;
    int check = 0;
};

// At most `limit` decimal digits from the left (0: all of them).
std::string digits_of(std::string_view s, std::size_t limit) {
    std::string d;
    for (const char c : s) {
        if (limit != 0 && d.size() == limit)
            break;
        if (is_digit(c))
            d += c;
    }
    return d;
}

// GS1 modulo 10: weights 3, 1, 3, … from the rightmost digit, so fewer digits give the check
// digit of the number padded with leading zeros.
Checked gs1(std::string_view s, std::size_t limit) {
    Checked r{digits_of(s, limit)};
    int sum = 0, weight = 3;
    for (auto it = r.data.rbegin(); it != r.data.rend(); ++it, weight = 4 - weight)
        sum += (*it - '0') * weight;
    r.check = (10 - sum % 10) % 10;
    return r;
}

// Modulo 11 of ISBN-10 and ISSN: weights 2, 3, 4, … from the rightmost digit; 0 to 10.
Checked mod11(std::string_view s, std::size_t limit) {
    Checked r{digits_of(s, limit)};
    int sum = 0, weight = 2;
    for (auto it = r.data.rbegin(); it != r.data.rend(); ++it, ++weight)
        sum += (*it - '0') * weight;
    r.check = (11 - sum % 11) % 11;
    return r;
}

char mod11_char(int check) {
    return check == 10 ? 'X' : static_cast<char>('0' + check);
}

// UPS: after an optional leading "1Z", up to 15 digits and capitals; a capital counts as the
// digit of the same position in "23456789012345678901234567". Even positions (from 0) add the
// digit, odd ones twice the digit.
constexpr std::string_view ups_digit_to = "23456789012345678901234567";
constexpr std::size_t ups_length = 15;

Checked ups(std::string_view s) {
    if (s.substr(0, 2) == "1Z")
        s.remove_prefix(2);
    Checked r;
    int sum = 0;
    for (const char c : s) {
        if (r.data.size() == ups_length)
            break;
        if (!is_digit(c) && !is_capital(c))
            continue;
        const int digit =
            is_digit(c) ? c - '0' : ups_digit_to[static_cast<std::size_t>(c - 'A')] - '0';
        sum += r.data.size() % 2 == 0 ? digit : 2 * digit;
        r.data += c;
    }
    r.check = (10 - sum % 10) % 10;
    return r;
}

// Code 39: a digit is worth itself, a character of this alphabet its position plus 10; the check
// value is the sum modulo 43, written as the character of that value.
constexpr std::string_view code39_alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

struct Code39 {
    std::string data;
    char check = '0';
};

Code39 code39_of(std::string_view s) {
    Code39 r;
    int sum = 0;
    for (const char c : s) {
        if (is_digit(c)) {
            sum += c - '0';
        } else if (const auto p = code39_alphabet.find(c); p != std::string_view::npos) {
            sum += static_cast<int>(p) + 10;
        } else {
            continue;
        }
        r.data += c;
    }
    const int v = sum % 43;
    r.check =
        v < 10 ? static_cast<char>('0' + v) : code39_alphabet[static_cast<std::size_t>(v - 10)];
    return r;
}

// The data characters laid into a template whose 'd's take one character each; the text ends at
// the first 'd' left without one (separators before it stay).
std::string grouped(std::string_view data, std::string_view layout) {
    std::string out;
    std::size_t next = 0;
    for (const char c : layout) {
        if (c != 'd') {
            out += c;
        } else if (next < data.size()) {
            out += data[next++];
        } else {
            break;
        }
    }
    return out;
}

std::string digit(int d) {
    return std::string(1, static_cast<char>('0' + d));
}

// The GS1 kinds of fixed length L: L − 1 data digits and the check digit.
template <std::size_t L>
ISC_LONG* gs1_check(const char* s) {
    return udf(s, [](std::string_view s) { return gs1(s, L - 1).check; });
}
template <std::size_t L>
FixedOut<L + 1> gs1_complete(const char* s) {
    return udf(s, [](std::string_view s) {
        const Checked c = gs1(s, L - 1);
        return Text<L + 1>(c.data + digit(c.check));
    });
}

// 2-of-5 takes every digit; the 256-byte result holds 254 of them and the check digit, so a
// longer number answers NULL rather than a cut one.
constexpr std::size_t two_of_five_room = 254;

} // namespace
} // namespace kavro::num

using namespace kavro;
using num::Checked;

KAVRO_EXPORT ISC_LONG* gtin8check(const char* s) {
    return num::gs1_check<8>(s);
}
KAVRO_EXPORT kavro::cstring<8>* gtin8(const char* s) {
    return num::gs1_complete<8>(s);
}
KAVRO_EXPORT ISC_LONG* upc12check(const char* s) {
    return num::gs1_check<12>(s);
}
KAVRO_EXPORT kavro::cstring<12>* upc12(const char* s) {
    return num::gs1_complete<12>(s);
}
KAVRO_EXPORT ISC_LONG* gtin13check(const char* s) {
    return num::gs1_check<13>(s);
}
KAVRO_EXPORT kavro::cstring<13>* gtin13(const char* s) {
    return num::gs1_complete<13>(s);
}
KAVRO_EXPORT ISC_LONG* gtin14check(const char* s) {
    return num::gs1_check<14>(s);
}
KAVRO_EXPORT kavro::cstring<14>* gtin14(const char* s) {
    return num::gs1_complete<14>(s);
}
KAVRO_EXPORT ISC_LONG* nve18check(const char* s) {
    return num::gs1_check<18>(s);
}
KAVRO_EXPORT kavro::cstring<18>* nve18(const char* s) {
    return num::gs1_complete<18>(s);
}
KAVRO_EXPORT ISC_LONG* isbn13check(const char* s) {
    return num::gs1_check<13>(s);
}

KAVRO_EXPORT kavro::cstring<17>* isbn13(const char* s) {
    return udf(s, [](std::string_view s) {
        const Checked c = num::gs1(s, 12);
        return Text<18>(num::grouped(c.data, "ddd-d-ddddd-ddd") + "-" + num::digit(c.check));
    });
}

KAVRO_EXPORT ISC_LONG* isbn10check(const char* s) {
    return udf(s, [](std::string_view s) { return num::mod11(s, 9).check; });
}

KAVRO_EXPORT kavro::cstring<13>* isbn10(const char* s) {
    return udf(s, [](std::string_view s) {
        const Checked c = num::mod11(s, 9);
        return Text<14>(num::grouped(c.data, "d-ddddd-ddd") + "-" + num::mod11_char(c.check));
    });
}

KAVRO_EXPORT ISC_LONG* issn8check(const char* s) {
    return udf(s, [](std::string_view s) { return num::mod11(s, 7).check; });
}

KAVRO_EXPORT kavro::cstring<9>* issn8(const char* s) {
    return udf(s, [](std::string_view s) {
        const Checked c = num::mod11(s, 7);
        return Text<10>(num::grouped(c.data, "dddd-ddd") + num::mod11_char(c.check));
    });
}

KAVRO_EXPORT ISC_LONG* upstncheck(const char* s) {
    return udf(s, [](std::string_view s) { return num::ups(s).check; });
}

KAVRO_EXPORT kavro::cstring<21>* upstn(const char* s) {
    return udf(s, [](std::string_view s) {
        const Checked c = num::ups(s);
        return Text<22>("1Z " + num::grouped(c.data, "dddddd dd ddddddd") + num::digit(c.check));
    });
}

KAVRO_EXPORT ISC_LONG* twooffivecheck(const char* s) {
    return udf(s, [](std::string_view s) { return num::gs1(s, 0).check; });
}

KAVRO_EXPORT kavro::cstring<255>* twooffive(const char* s) {
    return udf(s, [](std::string_view s) -> std::optional<Text<256>> {
        const Checked c = num::gs1(s, 0);
        if (c.data.size() > num::two_of_five_room)
            return std::nullopt;
        return Text<256>(c.data + num::digit(c.check));
    });
}

KAVRO_EXPORT kavro::cstring<1>* code39check(const char* s) {
    return udf(s,
               [](std::string_view s) { return Text<2>(std::string(1, num::code39_of(s).check)); });
}

KAVRO_EXPORT kavro::cstring<256>* code39(const char* s) {
    // The data characters are at most the argument's length: a buffer of that plus 2 holds them.
    return udf(s, [](std::string_view s) {
        const num::Code39 c = num::code39_of(s);
        return c.data + c.check;
    });
}
