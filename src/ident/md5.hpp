// The MD5 message digest (RFC 1321) with the three-call interface of the RFC's reference code:
// MD5Init, any number of MD5Update calls, MD5Final. The UUID generator hashes with it as well.
#pragma once

#include "kavro/frame.hpp"

#include <cstdint>

struct MD5_CTX {
    std::uint32_t state[4]; // A, B, C, D
    std::uint32_t count[2]; // bits processed so far, mod 2^64, low word first
    unsigned char buffer[64];
};

KAVRO_EXPORT void MD5Init(MD5_CTX* context);
KAVRO_EXPORT void MD5Update(MD5_CTX* context, const unsigned char* input, unsigned int inputLen);
// Writes the 16 digest bytes and clears the whole context, so no message state is left behind.
KAVRO_EXPORT void MD5Final(unsigned char digest[16], MD5_CTX* context);

namespace kavro::md5 {

struct Digest {
    unsigned char bytes[16];
};

// The digest of one message in a single call.
Digest of(const void* data, std::size_t size);

} // namespace kavro::md5
