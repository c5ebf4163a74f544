// MD5 (RFC 1321) and the SQL function encryptmd5.
//
// The block function follows the RFC's four rounds step by step, with the words of a block read
// little-endian. Full blocks are hashed straight from the caller's bytes; only a partial block is
// copied into the context, so long messages cost one pass.
#include "ident/md5.hpp"

#include <bit>
#include <cstring>
#include <string_view>

#include <string.h> // explicit_bzero

namespace {

// One 0x80 byte followed by 63 zeros. MD5Final takes 1 to 64 bytes from the front: 1 when 55 bytes
// are pending, 64 when 56 are, so the array is exactly long enough.
constexpr unsigned char PADDING[64] = {0x80};

inline std::uint32_t rotl(std::uint32_t x, int s) {
    return std::rotl(x, s);
}

// The little-endian words of one 64-byte block.
inline void Decode(std::uint32_t* out, const unsigned char* in) {
    if constexpr (std::endian::native == std::endian::little) {
        // A copy rather than a cast to a word pointer, because MD5Update and md5::of pass
        // addresses inside the caller's message, which may have any alignment.
        std::memcpy(out, in, 64);
    } else {
        for (int i = 0; i < 16; ++i)
            out[i] = std::uint32_t{in[4 * i]} | std::uint32_t{in[4 * i + 1]} << 8 |
                     std::uint32_t{in[4 * i + 2]} << 16 | std::uint32_t{in[4 * i + 3]} << 24;
    }
}

// Writes 4 * words bytes, low byte first, by shifts, so the result doesn't depend on the host's
// byte order: 0x67452301 becomes 01 23 45 67. Serves both the bit count (2 words) and the digest
// (4 words).
inline void Encode(unsigned char* out, const std::uint32_t* in, int words) {
    for (int i = 0; i < words; ++i) {
        out[4 * i] = static_cast<unsigned char>(in[i]);
        out[4 * i + 1] = static_cast<unsigned char>(in[i] >> 8);
        out[4 * i + 2] = static_cast<unsigned char>(in[i] >> 16);
        out[4 * i + 3] = static_cast<unsigned char>(in[i] >> 24);
    }
}

// The four auxiliary functions; F and G in the forms that need one operation fewer.
inline std::uint32_t F(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    // Bit by bit, x chooses: y where x is 1, z where it is 0.
    return z ^ (x & (y ^ z));
}
inline std::uint32_t G(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    // The same choice with z as the selector: x where z is 1, y where it is 0.
    return y ^ (z & (x ^ y));
}
inline std::uint32_t H(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    return x ^ y ^ z;
}
inline std::uint32_t I(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    return y ^ (x | ~z);
}

// Only `a` is assigned, so it must be a plain variable. The calls below rotate the argument order
// (a b c d, then d a b c, and so on) instead of moving values between variables; every four steps
// update each variable once. The sums wrap modulo 2^32.
#define MD5_STEP(f, a, b, c, d, x, s, ac)                                                          \
    a = b + rotl(a + f(b, c, d) + (x) + static_cast<std::uint32_t>(ac), s)

// Folds one block into `state` in place. It reads exactly 64 bytes, so callers must hold back
// shorter remainders.
void MD5Transform(std::uint32_t state[4], const unsigned char block[64]) {
    std::uint32_t x[16];
    Decode(x, block);
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];

    MD5_STEP(F, a, b, c, d, x[0], 7, 0xd76aa478);
    MD5_STEP(F, d, a, b, c, x[1], 12, 0xe8c7b756);
    MD5_STEP(F, c, d, a, b, x[2], 17, 0x242070db);
    MD5_STEP(F, b, c, d, a, x[3], 22, 0xc1bdceee);
    MD5_STEP(F, a, b, c, d, x[4], 7, 0xf57c0faf);
    MD5_STEP(F, d, a, b, c, x[5], 12, 0x4787c62a);
    MD5_STEP(F, c, d, a, b, x[6], 17, 0xa8304613);
    MD5_STEP(F, b, c, d, a, x[7], 22, 0xfd469501);
    MD5_STEP(F, a, b, c, d, x[8], 7, 0x698098d8);
    MD5_STEP(F, d, a, b, c, x[9], 12, 0x8b44f7af);
    MD5_STEP(F, c, d, a, b, x[10], 17, 0xffff5bb1);
    MD5_STEP(F, b, c, d, a, x[11], 22, 0x895cd7be);
    MD5_STEP(F, a, b, c, d, x[12], 7, 0x6b901122);
    MD5_STEP(F, d, a, b, c, x[13], 12, 0xfd987193);
    MD5_STEP(F, c, d, a, b, x[14], 17, 0xa679438e);
    MD5_STEP(F, b, c, d, a, x[15], 22, 0x49b40821);

    MD5_STEP(G, a, b, c, d, x[1], 5, 0xf61e2562);
    MD5_STEP(G, d, a, b, c, x[6], 9, 0xc040b340);
    MD5_STEP(G, c, d, a, b, x[11], 14, 0x265e5a51);
    MD5_STEP(G, b, c, d, a, x[0], 20, 0xe9b6c7aa);
    MD5_STEP(G, a, b, c, d, x[5], 5, 0xd62f105d);
    MD5_STEP(G, d, a, b, c, x[10], 9, 0x02441453);
    MD5_STEP(G, c, d, a, b, x[15], 14, 0xd8a1e681);
    MD5_STEP(G, b, c, d, a, x[4], 20, 0xe7d3fbc8);
    MD5_STEP(G, a, b, c, d, x[9], 5, 0x21e1cde6);
    MD5_STEP(G, d, a, b, c, x[14], 9, 0xc33707d6);
    MD5_STEP(G, c, d, a, b, x[3], 14, 0xf4d50d87);
    MD5_STEP(G, b, c, d, a, x[8], 20, 0x455a14ed);
    MD5_STEP(G, a, b, c, d, x[13], 5, 0xa9e3e905);
    MD5_STEP(G, d, a, b, c, x[2], 9, 0xfcefa3f8);
    MD5_STEP(G, c, d, a, b, x[7], 14, 0x676f02d9);
    MD5_STEP(G, b, c, d, a, x[12], 20, 0x8d2a4c8a);

    MD5_STEP(H, a, b, c, d, x[5], 4, 0xfffa3942);
    MD5_STEP(H, d, a, b, c, x[8], 11, 0x8771f681);
    MD5_STEP(H, c, d, a, b, x[11], 16, 0x6d9d6122);
    MD5_STEP(H, b, c, d, a, x[14], 23, 0xfde5380c);
    MD5_STEP(H, a, b, c, d, x[1], 4, 0xa4beea44);
    MD5_STEP(H, d, a, b, c, x[4], 11, 0x4bdecfa9);
    MD5_STEP(H, c, d, a, b, x[7], 16, 0xf6bb4b60);
    MD5_STEP(H, b, c, d, a, x[10], 23, 0xbebfbc70);
    MD5_STEP(H, a, b, c, d, x[13], 4, 0x289b7ec6);
    MD5_STEP(H, d, a, b, c, x[0], 11, 0xeaa127fa);
    MD5_STEP(H, c, d, a, b, x[3], 16, 0xd4ef3085);
    MD5_STEP(H, b, c, d, a, x[6], 23, 0x04881d05);
    MD5_STEP(H, a, b, c, d, x[9], 4, 0xd9d4d039);
    MD5_STEP(H, d, a, b, c, x[12], 11, 0xe6db99e5);
    MD5_STEP(H, c, d, a, b, x[15], 16, 0x1fa27cf8);
    MD5_STEP(H, b, c, d, a, x[2], 23, 0xc4ac5665);

    MD5_STEP(I, a, b, c, d, x[0], 6, 0xf4292244);
    MD5_STEP(I, d, a, b, c, x[7], 10, 0x432aff97);
    MD5_STEP(I, c, d, a, b, x[14], 15, 0xab9423a7);
    MD5_STEP(I, b, c, d, a, x[5], 21, 0xfc93a039);
    MD5_STEP(I, a, b, c, d, x[12], 6, 0x655b59c3);
    MD5_STEP(I, d, a, b, c, x[3], 10, 0x8f0ccc92);
    MD5_STEP(I, c, d, a, b, x[10], 15, 0xffeff47d);
    MD5_STEP(I, b, c, d, a, x[1], 21, 0x85845dd1);
    MD5_STEP(I, a, b, c, d, x[8], 6, 0x6fa87e4f);
    MD5_STEP(I, d, a, b, c, x[15], 10, 0xfe2ce6e0);
    MD5_STEP(I, c, d, a, b, x[6], 15, 0xa3014314);
    MD5_STEP(I, b, c, d, a, x[13], 21, 0x4e0811a1);
    MD5_STEP(I, a, b, c, d, x[4], 6, 0xf7537e82);
    MD5_STEP(I, d, a, b, c, x[11], 10, 0xbd3af235);
    MD5_STEP(I, c, d, a, b, x[2], 15, 0x2ad7d2bb);
    MD5_STEP(I, b, c, d, a, x[9], 21, 0xeb86d391);

    // Adding the incoming state chains the blocks together. It is also why the steps worked on
    // copies: without this sum they could be run backwards from the result.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

#undef MD5_STEP

} // namespace

// Needed before the first MD5Update, and again before a context is reused after MD5Final, which
// zeroes the state. The buffer can stay as it is, since a zero count marks none of its bytes as
// pending.
KAVRO_EXPORT void MD5Init(MD5_CTX* context) {
    context->count[0] = context->count[1] = 0;
    context->state[0] = 0x67452301;
    context->state[1] = 0xefcdab89;
    context->state[2] = 0x98badcfe;
    context->state[3] = 0x10325476;
}

KAVRO_EXPORT void MD5Update(MD5_CTX* context, const unsigned char* input, unsigned int inputLen) {
    // Bytes waiting in the buffer, derived from the bit count: after 70 bytes the count is 560,
    // and 70 & 63 gives 6.
    std::uint32_t used = (context->count[0] >> 3) & 0x3F;
    const std::uint32_t bits_low = inputLen << 3;
    context->count[0] += bits_low;
    // A wrapped sum is smaller than what was added: 0xFFFFFFF8 plus 8 gives 0, which is below 8,
    // so one is carried.
    if (context->count[0] < bits_low)
        ++context->count[1];
    // The three top bits that the shift by 3 pushed out of bits_low.
    context->count[1] += inputLen >> 29;

    unsigned int i = 0;
    const unsigned int room = 64 - used;
    // With 10 bytes pending and 200 arriving, 54 complete the buffered block, two blocks are
    // hashed in place at offsets 54 and 118, and 18 bytes remain for the buffer.
    if (inputLen >= room) {
        std::memcpy(context->buffer + used, input, room);
        MD5Transform(context->state, context->buffer);
        // Written as a subtraction because i never exceeds inputLen here, whereas i + 64 could
        // overflow for lengths near the type's limit.
        for (i = room; inputLen - i >= 64; i += 64)
            MD5Transform(context->state, input + i);
        used = 0;
    }
    if (inputLen > i)
        std::memcpy(context->buffer + used, input + i, inputLen - i);
}

KAVRO_EXPORT void MD5Final(unsigned char digest[16], MD5_CTX* context) {
    unsigned char bits[8];
    // Saved before padding, because the MD5Update calls below count the padding as well.
    Encode(bits, context->count, 2);
    const std::uint32_t used = (context->count[0] >> 3) & 0x3f;
    // Pads to 56 modulo 64, always by at least one byte: 3 pending bytes need 53, and 60 need 60.
    // The 8 count bytes then complete the block, so MD5Update hashes it and nothing stays pending.
    const unsigned int padLen = used < 56 ? 56 - used : 120 - used;
    MD5Update(context, PADDING, padLen);
    MD5Update(context, bits, 8);
    Encode(digest, context->state, 4);
    // Cleared by a call the compiler may not drop as a dead store.
    explicit_bzero(context, sizeof *context);
}

namespace kavro::md5 {

// The whole blocks straight from the message, then its tail with the padding and the bit count
// in one or two blocks of its own: no copy through a context, and no call per piece.
Digest of(const void* data, std::size_t size) {
    std::uint32_t state[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    const auto* p = static_cast<const unsigned char*>(data);
    const std::size_t whole = size - size % 64;
    for (std::size_t at = 0; at < whole; at += 64)
        MD5Transform(state, p + at);
    const std::size_t rest = size - whole;
    // Zeroed up front, which supplies the zero padding between the 0x80 marker and the bit count.
    unsigned char tail[128]{};
    std::memcpy(tail, p + whole, rest);
    tail[rest] = 0x80;
    // The marker and the count take 9 bytes, so a rest of 55 just fits into one block and 56 needs
    // a second.
    const std::size_t blocks = rest < 56 ? 1 : 2;
    // The message length in bits as two words, low word first, modulo 2^64.
    const std::uint32_t bits[2] = {static_cast<std::uint32_t>(std::uint64_t{size} << 3),
                                   static_cast<std::uint32_t>(std::uint64_t{size} >> 29)};
    // The count fills the last 8 bytes of the final block: offset 56 with one block, 120 with two.
    Encode(tail + 64 * blocks - 8, bits, 2);
    for (std::size_t b = 0; b < blocks; ++b)
        MD5Transform(state, tail + 64 * b);
    Digest d;
    Encode(d.bytes, state, 4);
    // The tail holds up to 63 bytes of the message's end.
    explicit_bzero(tail, sizeof tail);
    return d;
}

} // namespace kavro::md5

using namespace kavro;

KAVRO_EXPORT kavro::cstring<32>* encryptmd5(const char* text) {
    return udf(text, [](std::string_view s) {
        const md5::Digest d = md5::of(s.data(), s.size());
        // The 32 digits written straight into the result buffer.
        return built(32, [d](char* out) {
            static constexpr char hex[] = "0123456789abcdef";
            for (int i = 0; i < 16; ++i) {
                const unsigned char byte = d.bytes[i];
                // High half first, in lower case: 0x5A is written as "5a".
                out[2 * i] = hex[byte >> 4];
                out[2 * i + 1] = hex[byte & 15];
            }
        });
    });
}
