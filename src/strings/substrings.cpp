// Cutting texts by position and length, inserting and deleting, reversing and measuring, and
// single characters by their codes.
//
// Every position and count outside the text is absorbed, never followed: the arithmetic on them
// is done in 64 bits, so that INT_MIN or INT_MAX as a start or count cannot overflow.
#include "kavro/frame.hpp"

#include <algorithm>
#include <cstdint>

namespace kavro::str {
namespace {

using Len = std::int64_t;

Len length(std::string_view s) {
    return static_cast<Len>(s.size());
}

// The piece of s from start (0-based) of up to count characters; empty outside the text.
std::string mid(std::string_view s, Len start, Len count) {
    if (count <= 0 || start < 0 || start >= length(s))
        return {};
    return std::string(s.substr(static_cast<std::size_t>(start),
                                static_cast<std::size_t>(std::min(count, length(s) - start))));
}

std::string left(std::string_view s, ISC_LONG n) {
    return std::string(s.substr(0, static_cast<std::size_t>(std::clamp<Len>(n, 0, length(s)))));
}

std::string right(std::string_view s, ISC_LONG n) {
    const Len k = std::clamp<Len>(n, 0, length(s));
    return std::string(s.substr(s.size() - static_cast<std::size_t>(k)));
}

// A negative count deletes nothing, as a count of 0 does: it cannot name characters to delete,
// and reading it literally would repeat part of the text.
std::string strstuff(std::string_view s, ISC_LONG start, ISC_LONG count, std::string_view insert) {
    const Len k = std::clamp<Len>(Len{start} - 1, 0, length(s));
    const Len resume = std::min(k + std::max<Len>(count, 0), length(s));
    std::string out;
    out.reserve(s.size() + insert.size());
    out.append(s.substr(0, static_cast<std::size_t>(k)));
    out.append(insert);
    out.append(s.substr(static_cast<std::size_t>(resume)));
    return out;
}

// Removes the character at position; a position outside the text removes the last one.
std::optional<std::string> strrm(std::string_view s, ISC_LONG position) {
    if (s.empty())
        return std::nullopt;
    const Len p = (position >= 0 && position < length(s)) ? position : length(s) - 1;
    std::string out(s);
    out.erase(static_cast<std::size_t>(p), 1);
    return out;
}

// One character; the byte 0 ends the text before it begins, so it gives the empty text.
std::string one_char(std::int64_t code) {
    const auto b = static_cast<unsigned char>(code & 0xFF);
    return b == 0 ? std::string() : std::string(1, static_cast<char>(b));
}

unsigned char first_byte(std::string_view s) {
    return s.empty() ? 0 : static_cast<unsigned char>(s[0]);
}

} // namespace
} // namespace kavro::str

namespace str = kavro::str;

KAVRO_EXPORT kavro::cstring<32767>* left(const char* s, const ISC_LONG* n) {
    return kavro::udf(s, n, str::left);
}

KAVRO_EXPORT kavro::cstring<32767>* right(const char* s, const ISC_LONG* n) {
    return kavro::udf(s, n, str::right);
}

KAVRO_EXPORT kavro::cstring<32767>* mid(const char* s, const ISC_LONG* start,
                                        const ISC_LONG* count) {
    return kavro::udf(s, start, count,
                      [](std::string_view t, ISC_LONG b, ISC_LONG c) { return str::mid(t, b, c); });
}

KAVRO_EXPORT kavro::cstring<32767>* mid1(const char* s, const ISC_LONG* start,
                                         const ISC_LONG* count) {
    return kavro::udf(s, start, count, [](std::string_view t, ISC_LONG b, ISC_LONG c) {
        return str::mid(t, std::int64_t{b} - 1, c);
    });
}

KAVRO_EXPORT kavro::cstring<32767>* strcopy(const char* s, const ISC_LONG* start,
                                            const ISC_LONG* count) {
    return mid(s, start, count);
}

KAVRO_EXPORT kavro::cstring<32767>* strstuff(const char* s, const ISC_LONG* start,
                                             const ISC_LONG* count, const char* insert) {
    return kavro::udf(s, start, count, insert, str::strstuff);
}

KAVRO_EXPORT kavro::cstring<32767>* strrm(const char* s, const ISC_LONG* position) {
    return kavro::udf(s, position, str::strrm);
}

KAVRO_EXPORT kavro::cstring<32767>* reverse(const char* s) {
    return kavro::udf(s, [](std::string_view t) { return std::string(t.rbegin(), t.rend()); });
}

KAVRO_EXPORT ISC_LONG* stringlength(const char* s) {
    return kavro::udf(s, [](std::string_view t) { return static_cast<ISC_LONG>(t.size()); });
}

KAVRO_EXPORT kavro::cstring<1>* character(const ISC_LONG* code) {
    return kavro::udf(code, [](ISC_LONG c) { return str::one_char(c); });
}

// A SMALLINT result is a 2-byte buffer.
KAVRO_EXPORT ISC_SHORT* ord(const char* s) {
    return kavro::udf(s, [](std::string_view t) {
        return kavro::box(static_cast<ISC_SHORT>(str::first_byte(t)));
    });
}

// The names are the library's own: predecessor steps up through the code page, successor down.
KAVRO_EXPORT kavro::cstring<1>* predecessor(const char* s, const ISC_LONG* step) {
    return kavro::udf(s, step, [](std::string_view t, ISC_LONG n) {
        return str::one_char(std::int64_t{str::first_byte(t)} + n);
    });
}

KAVRO_EXPORT kavro::cstring<1>* successor(const char* s, const ISC_LONG* step) {
    return kavro::udf(s, step, [](std::string_view t, ISC_LONG n) {
        return str::one_char(std::int64_t{str::first_byte(t)} - n);
    });
}

KAVRO_EXPORT kavro::cstring<2>* crlf() {
    return kavro::TextOut(kavro::box_text("\r\n"));
}

KAVRO_EXPORT kavro::cstring<1>* lf() {
    return kavro::TextOut(kavro::box_text("\n"));
}

KAVRO_EXPORT kavro::cstring<1>* tab() {
    return kavro::TextOut(kavro::box_text("\t"));
}

KAVRO_EXPORT kavro::cstring<1>* nbsp() {
    return kavro::TextOut(kavro::box_text("\xA0"));
}

KAVRO_EXPORT kavro::cstring<1>* dqm() {
    return kavro::TextOut(kavro::box_text("\""));
}

KAVRO_EXPORT kavro::cstring<1>* sqm() {
    return kavro::TextOut(kavro::box_text("'"));
}

// Hands back the caller's own argument: no buffer of the library, so never FREE_IT.
KAVRO_EXPORT kavro::cstring<32767>* r_c(const char* s) {
    return kavro::TextOut(const_cast<char*>(s));
}
