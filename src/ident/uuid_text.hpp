// The UUID record and its two text forms: the 36-character standard form of RFC 4122 and the
// library's 22-character compressed form (base 64 over `urlchars`, node first).
#pragma once

#include "kavro/frame.hpp"

#include <cstdint>
#include <ctime>
#include <string_view>

namespace kavro {

// The RFC 4122 fields, held as numbers.
struct Uuid {
    std::uint32_t time_low;
    std::uint16_t time_mid;
    std::uint16_t time_hi_and_version;
    std::uint8_t clock_seq_hi_and_reserved;
    std::uint8_t clock_seq_low;
    std::uint8_t node[6];
};

namespace uuid {

inline constexpr std::size_t standard_length = 36;
inline constexpr std::size_t compressed_length = 22;

// The form checks: the leading run of admissible characters is exactly the form's length.
bool is_standard(std::string_view s);
bool is_compressed(std::string_view s);

Uuid read_standard(std::string_view s);
Uuid read_compressed(std::string_view s);
// Writes the form and its NUL: 37 bytes and 23 bytes.
void write_standard(const Uuid& u, char* out);
void write_compressed(const Uuid& u, char* out);

} // namespace uuid
} // namespace kavro

KAVRO_EXPORT char* _uuid_to_guid(const kavro::Uuid* u, char* out);
KAVRO_EXPORT void guid_to__uuid(const char* text, kavro::Uuid* u);
KAVRO_EXPORT char* _uuid_to_uuid(const kavro::Uuid* u, char* out);
KAVRO_EXPORT kavro::Uuid* uuid_to__uuid(const char* text, kavro::Uuid* u);
KAVRO_EXPORT int sq_to_int(char c);
// The time of a version-1 UUID in the server's local time, broken down; the caller frees it with
// free(). Null where the time cannot be broken down.
KAVRO_EXPORT struct tm* get__uuid_timestamp(const kavro::Uuid* u);
