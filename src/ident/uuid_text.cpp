// UUID text forms: the standard and compressed writers and readers, their checks, and the SQL
// functions that convert UUIDs and read a version-1 UUID's time, hardware address and version.
//
// The checks only count a leading run of admissible characters, so a UUID stored with trailing
// blanks or a comment after it still passes; the readers then take each field from its fixed
// positions. Nothing reads past the end of a text, however short.
#include "ident/uuid_text.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kavro::uuid {
namespace {

constexpr char urlchars[] = "!*0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
static_assert(sizeof urlchars == 65);

bool is_hex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool is_url(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '!' ||
           c == '*';
}

template <class Admissible>
bool run_is(std::string_view s, std::size_t length, Admissible ok) {
    std::size_t n = 0;
    while (n < s.size() && n <= length && ok(s[n]))
        ++n;
    return n == length;
}

// One field of the standard form as strtol reads it in base 16; what lies past the text's end
// is absent.
long long field(std::string_view s, std::size_t pos, std::size_t len) {
    char buf[9] = {};
    for (std::size_t i = 0; i < len && pos + i < s.size(); ++i)
        buf[i] = s[pos + i];
    return std::strtoll(buf, nullptr, 16);
}

// The 16 bytes of the compressed number, most significant first.
void to_bytes(const Uuid& u, unsigned char b[16]) {
    std::memcpy(b, u.node, 6);
    b[6] = u.clock_seq_low;
    b[7] = u.clock_seq_hi_and_reserved;
    b[8] = static_cast<unsigned char>(u.time_hi_and_version >> 8);
    b[9] = static_cast<unsigned char>(u.time_hi_and_version);
    b[10] = static_cast<unsigned char>(u.time_mid >> 8);
    b[11] = static_cast<unsigned char>(u.time_mid);
    for (int i = 0; i < 4; ++i)
        b[12 + i] = static_cast<unsigned char>(u.time_low >> (24 - 8 * i));
}

Uuid from_bytes(const unsigned char b[16]) {
    Uuid u{};
    std::memcpy(u.node, b, 6);
    u.clock_seq_low = b[6];
    u.clock_seq_hi_and_reserved = b[7];
    u.time_hi_and_version = static_cast<std::uint16_t>(b[8] << 8 | b[9]);
    u.time_mid = static_cast<std::uint16_t>(b[10] << 8 | b[11]);
    u.time_low =
        std::uint32_t{b[12]} << 24 | std::uint32_t{b[13]} << 16 | std::uint32_t{b[14]} << 8 | b[15];
    return u;
}

} // namespace

bool is_standard(std::string_view s) {
    return run_is(s, standard_length, [](char c) { return is_hex(c) || c == '-'; });
}

bool is_compressed(std::string_view s) {
    return run_is(s, compressed_length, is_url);
}

Uuid read_standard(std::string_view s) {
    Uuid u{};
    u.time_low = static_cast<std::uint32_t>(field(s, 0, 8));
    u.time_mid = static_cast<std::uint16_t>(field(s, 9, 4));
    u.time_hi_and_version = static_cast<std::uint16_t>(field(s, 14, 4));
    u.clock_seq_hi_and_reserved = static_cast<std::uint8_t>(field(s, 19, 2));
    u.clock_seq_low = static_cast<std::uint8_t>(field(s, 21, 2));
    for (std::size_t i = 0; i < 6; ++i)
        u.node[i] = static_cast<std::uint8_t>(field(s, 24 + 2 * i, 2));
    return u;
}

// The fields in lower-case hexadecimal, most significant digit first, as printf's %x writes them.
void write_standard(const Uuid& u, char* out) {
    static constexpr char hex[] = "0123456789abcdef";
    const unsigned char b[16] = {static_cast<unsigned char>(u.time_low >> 24),
                                 static_cast<unsigned char>(u.time_low >> 16),
                                 static_cast<unsigned char>(u.time_low >> 8),
                                 static_cast<unsigned char>(u.time_low),
                                 static_cast<unsigned char>(u.time_mid >> 8),
                                 static_cast<unsigned char>(u.time_mid),
                                 static_cast<unsigned char>(u.time_hi_and_version >> 8),
                                 static_cast<unsigned char>(u.time_hi_and_version),
                                 u.clock_seq_hi_and_reserved,
                                 u.clock_seq_low,
                                 u.node[0],
                                 u.node[1],
                                 u.node[2],
                                 u.node[3],
                                 u.node[4],
                                 u.node[5]};
    std::size_t n = 0;
    for (std::size_t i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            out[n++] = '-';
        out[n++] = hex[b[i] >> 4];
        out[n++] = hex[b[i] & 15];
    }
    out[n] = '\0';
}

// 128 bits in 22 digits of 6 bits: the number is preceded by 4 zero bits, so the first digit
// holds only the top two bits.
void write_compressed(const Uuid& u, char* out) {
    unsigned char b[16];
    to_bytes(u, b);
    std::uint32_t acc = 0;
    int bits = 4;
    std::size_t n = 0;
    for (unsigned char byte : b) {
        acc = (acc << 8 | byte) & 0xFFFu;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out[n++] = urlchars[(acc >> bits) & 63];
        }
    }
    out[n] = '\0';
}

// The inverse; the first digit counts modulo 4, and a character outside `urlchars` (or one
// missing past the text's end) counts as 0.
Uuid read_compressed(std::string_view s) {
    auto digit = [&](std::size_t i) -> std::uint32_t {
        const int v = i < s.size() ? sq_to_int(s[i]) : -1;
        return v < 0 ? 0 : static_cast<std::uint32_t>(v);
    };
    unsigned char b[16];
    std::uint32_t acc = digit(0) & 3;
    int bits = 2;
    std::size_t n = 0;
    for (std::size_t i = 1; i < compressed_length; ++i) {
        acc = (acc << 6 | digit(i)) & 0x3FFFu;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            b[n++] = static_cast<unsigned char>(acc >> bits);
        }
    }
    return from_bytes(b);
}

} // namespace kavro::uuid

using namespace kavro;

KAVRO_EXPORT int sq_to_int(char c) {
    const auto* at = std::strchr(uuid::urlchars, c);
    return c != '\0' && at ? static_cast<int>(at - uuid::urlchars) : -1;
}

KAVRO_EXPORT char* _uuid_to_guid(const Uuid* u, char* out) {
    if (u && out)
        uuid::write_standard(*u, out);
    return out;
}

KAVRO_EXPORT void guid_to__uuid(const char* text, Uuid* u) {
    if (text && u)
        *u = uuid::read_standard(text);
}

KAVRO_EXPORT char* _uuid_to_uuid(const Uuid* u, char* out) {
    if (u && out)
        uuid::write_compressed(*u, out);
    return out;
}

KAVRO_EXPORT Uuid* uuid_to__uuid(const char* text, Uuid* u) {
    if (text && u)
        *u = uuid::read_compressed(text);
    return u;
}

namespace {

// The instant of a version-1 timestamp in the server's local time, to the second it lies in: all
// 60 bits of it, before 1970 as well as after 2038. Null where the C library cannot break it
// down; a year the engine cannot hold is left to the caller.
std::optional<std::tm> uuid_time(const Uuid& u) {
    static_assert(sizeof(std::time_t) >= 8, "UUID times reach the year 5236");
    constexpr std::uint64_t gregorian_offset = 0x01B21DD213814000ull; // 1582-10-15 to 1970-01-01
    constexpr std::uint64_t per_second = 10'000'000;
    const std::uint64_t t =
        std::uint64_t{static_cast<std::uint16_t>(u.time_hi_and_version ^ 0x1000)} << 48 |
        std::uint64_t{u.time_mid} << 32 | u.time_low;
    // Rounded down on both sides of 1970; either difference is below 2^64 / 10^7 seconds.
    const std::int64_t seconds =
        t >= gregorian_offset
            ? static_cast<std::int64_t>((t - gregorian_offset) / per_second)
            : -static_cast<std::int64_t>((gregorian_offset - t + per_second - 1) / per_second);
    const std::time_t when = seconds;
    std::tm tm{};
    if (!localtime_r(&when, &tm))
        return std::nullopt;
    return tm;
}

std::optional<std::string> mac_text(const Uuid& u) {
    if (u.node[0] >= 0x80)
        return std::nullopt;
    char buf[18];
    std::snprintf(buf, sizeof buf, "%02x:%02x:%02x:%02x:%02x:%02x", u.node[0], u.node[1], u.node[2],
                  u.node[3], u.node[4], u.node[5]);
    return std::string(buf);
}

bool has_version_bit(const Uuid& u) {
    return (u.time_hi_and_version & 0x1000) != 0;
}

} // namespace

KAVRO_EXPORT struct tm* get__uuid_timestamp(const Uuid* u) {
    if (!u)
        return nullptr;
    const std::optional<std::tm> when = uuid_time(*u);
    if (!when)
        return nullptr;
    auto* tm = static_cast<struct tm*>(std::malloc(sizeof(struct tm)));
    if (tm)
        *tm = *when;
    return tm;
}

KAVRO_EXPORT kavro::cstring<22>* compressuuid(const char* text) {
    return udf(text, [](std::string_view s) -> Text<23> {
        if (!uuid::is_standard(s))
            return "Input no RFC4122 UUID";
        char out[23];
        uuid::write_compressed(uuid::read_standard(s), out);
        return std::string_view(out);
    });
}

KAVRO_EXPORT kavro::cstring<36>* expanduuidcompr(const char* text) {
    return udf(text, [](std::string_view s) -> Text<37> {
        if (!uuid::is_compressed(s))
            return "Input no compressed UUID";
        char out[37];
        uuid::write_standard(uuid::read_compressed(s), out);
        return std::string_view(out);
    });
}

KAVRO_EXPORT ISC_TIMESTAMP* uuid1timestamp(const char* text) {
    return udf(text, [](std::string_view s) -> std::optional<std::tm> {
        if (!uuid::is_standard(s) || s[14] != '1')
            return std::nullopt;
        const Uuid u = uuid::read_standard(s);
        if (!has_version_bit(u))
            return std::nullopt;
        return uuid_time(u);
    });
}

// Admits every odd version, as the compressed form shows no version digit to test.
KAVRO_EXPORT ISC_TIMESTAMP* uuid1comprtimestamp(const char* text) {
    return udf(text, [](std::string_view s) -> std::optional<std::tm> {
        if (!uuid::is_compressed(s))
            return std::nullopt;
        const Uuid u = uuid::read_compressed(s);
        if (!has_version_bit(u))
            return std::nullopt;
        return uuid_time(u);
    });
}

KAVRO_EXPORT kavro::cstring<17>* uuid1macmac(const char* text) {
    return udf(text, [](std::string_view s) -> std::optional<Text<18>> {
        if (!uuid::is_standard(s) || s[14] != '1')
            return std::nullopt;
        return mac_text(uuid::read_standard(s));
    });
}

KAVRO_EXPORT kavro::cstring<17>* uuid1maccomprmac(const char* text) {
    return udf(text, [](std::string_view s) -> std::optional<Text<18>> {
        if (!uuid::is_compressed(s))
            return std::nullopt;
        const Uuid u = uuid::read_compressed(s);
        if (!has_version_bit(u))
            return std::nullopt;
        return mac_text(u);
    });
}

// No form check: the version digit alone, and for version 1 the random-node bit. A text too
// short to hold what is read, or without two hex digits for the node byte, has no version.
KAVRO_EXPORT kavro::cstring<253>* uuidversion(const char* text) {
    return udf(text, [](std::string_view s) -> std::optional<Text<254>> {
        if (s.size() <= 14)
            return std::nullopt;
        const char v = s[14];
        if (v != '1')
            return std::string{'V', v};
        if (s.size() < 26 || !(uuid::is_hex(s[24]) && uuid::is_hex(s[25])))
            return std::nullopt;
        return uuid::read_standard(s).node[0] < 0x80 ? "V1a" : "V1b";
    });
}

KAVRO_EXPORT ISC_LONG check_uuid(const char* text) {
    return udf_or(0, text, [](std::string_view s) -> ISC_LONG { return uuid::is_standard(s); });
}

KAVRO_EXPORT ISC_LONG check_uuidcompr(const char* text) {
    return udf_or(0, text, [](std::string_view s) -> ISC_LONG { return uuid::is_compressed(s); });
}
