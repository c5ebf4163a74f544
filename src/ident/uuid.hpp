// The UUID generator: version-1 (time-based) UUIDs with the hardware address of "eth0" or a
// random node, and version-4 (random) UUIDs.
#pragma once

#include "ident/uuid_state.hpp"
#include "ident/uuid_text.hpp"

#include <cstdint>
#include <string>

KAVRO_EXPORT int uuid_create_v1(kavro::Uuid* u, int random_node);
KAVRO_EXPORT int uuid_create_v4(kavro::Uuid* u);
// The raw clock: 100-ns intervals since 15 October 1582, in steps of one microsecond.
KAVRO_EXPORT void get_system_time(std::uint64_t* t);
KAVRO_EXPORT void get_ieee_node_identifier(unsigned char node[6], int random_node);
KAVRO_EXPORT int get_mac_address(unsigned char node[6]);
KAVRO_EXPORT void get_random_info(unsigned char digest[16]);

namespace kavro::uuid {

// How far a timestamp may run ahead of its clock reading (the counter of one reading).
inline constexpr std::uint64_t max_lead = 1024;

} // namespace kavro::uuid
