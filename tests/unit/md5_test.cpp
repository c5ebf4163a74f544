// MD5: the RFC 1321 test suite, the three-call interface fed in pieces, and encryptmd5.
#include "ident/md5.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kavro::test::own;

std::string hex_of(const unsigned char* d) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string s;
    for (int i = 0; i < 16; ++i) {
        s += hex[d[i] >> 4];
        s += hex[d[i] & 15];
    }
    return s;
}

std::string md5_text(const char* text) {
    auto r = own(encryptmd5(text));
    return r ? std::string(r.get()) : "<NULL>";
}

struct Case {
    const char* text;
    const char* digest;
};

// The test suite of RFC 1321, appendix A.5.
constexpr Case rfc_suite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
     "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
     "0",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(Md5, RfcTestSuite) {
    for (const auto& c : rfc_suite)
        EXPECT_EQ(md5_text(c.text), c.digest) << '"' << c.text << '"';
}

TEST(Md5, TextIsHashedAsItsBytesWithoutNormalising) {
    // Digests from python3 hashlib; case, trailing blanks and 8-bit bytes all count.
    EXPECT_EQ(md5_text("Abc"), "35593b7ce5020eae3ca68fd5b6f3e031");
    EXPECT_EQ(md5_text("abc "), "28a53e303da9f5742476fd6b62434540");
    EXPECT_EQ(md5_text("\xe4"), "c15bcc5577f9fade4b4a3256190a59b0");
    EXPECT_EQ(encryptmd5(nullptr), nullptr);
}

// A message of 10000 bytes fed in slices of every length from 1 to 130 bytes crosses the
// 64-byte buffer in every possible way and must give the one-shot digest (python3 hashlib).
TEST(Md5, PiecewiseUpdatesGiveTheOneShotDigest) {
    std::vector<unsigned char> msg(10000);
    for (std::size_t i = 0; i < msg.size(); ++i)
        msg[i] = static_cast<unsigned char>(i * 7 % 251);
    const std::string expected = "018b2477dacde0f3980e695a1d86f43f";
    for (unsigned slice = 1; slice <= 130; ++slice) {
        MD5_CTX ctx;
        MD5Init(&ctx);
        for (std::size_t at = 0; at < msg.size(); at += slice)
            MD5Update(&ctx, msg.data() + at,
                      static_cast<unsigned>(std::min<std::size_t>(slice, msg.size() - at)));
        unsigned char d[16];
        MD5Final(d, &ctx);
        ASSERT_EQ(hex_of(d), expected) << "slices of " << slice;
    }
    EXPECT_EQ(hex_of(kavro::md5::of(msg.data(), msg.size()).bytes), expected);
}

// The one-shot digest pads its own last blocks: every length from empty to past two blocks,
// the 55/56 and 63/64 byte edges of the padding among them, against the three-call interface.
TEST(Md5, OneShotPadsEveryLengthAsTheContextDoes) {
    std::vector<unsigned char> msg(300);
    for (std::size_t i = 0; i < msg.size(); ++i)
        msg[i] = static_cast<unsigned char>(i * 131 + 7);
    for (std::size_t n = 0; n <= msg.size(); ++n) {
        MD5_CTX ctx;
        MD5Init(&ctx);
        MD5Update(&ctx, msg.data(), static_cast<unsigned>(n));
        unsigned char d[16];
        MD5Final(d, &ctx);
        ASSERT_EQ(hex_of(kavro::md5::of(msg.data(), n).bytes), hex_of(d)) << n << " bytes";
    }
}

TEST(Md5, FinalClearsTheWholeContext) {
    MD5_CTX ctx;
    MD5Init(&ctx);
    MD5Update(&ctx, reinterpret_cast<const unsigned char*>("secret"), 6);
    unsigned char d[16];
    MD5Final(d, &ctx);
    const auto* p = reinterpret_cast<const unsigned char*>(&ctx);
    for (std::size_t i = 0; i < sizeof ctx; ++i)
        ASSERT_EQ(p[i], 0) << "byte " << i;
}

// The bit count is 64 bits in two words: the low word's overflow must carry.
TEST(Md5, BitCountCarriesIntoTheHighWord) {
    MD5_CTX ctx;
    MD5Init(&ctx);
    ctx.count[0] = 0xFFFFFC00u; // 2^32 - 1024 bits, a whole number of blocks
    const std::vector<unsigned char> bytes(256, 'x');
    MD5Update(&ctx, bytes.data(), 256); // 2048 more bits
    EXPECT_EQ(ctx.count[0], 0x400u);
    EXPECT_EQ(ctx.count[1], 1u);
}

} // namespace
