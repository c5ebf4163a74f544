// MD5 and UUIDs: the library's MD5 next to OpenSSL's (where installed) over messages of several
// sizes, the cost of one UUID of each kind, and the UUID text forms.
#include "bench.hpp"
#include "ident/md5.hpp"
#include "ident/uuid.hpp"

#include <cstdlib>
#include <vector>

#ifdef KAVRO_BENCH_OPENSSL
#include <openssl/evp.h>
#endif

namespace {

using kavro::bench::consume;

std::vector<unsigned char> message(std::size_t n) {
    std::vector<unsigned char> m(n);
    for (std::size_t i = 0; i < n; ++i)
        m[i] = static_cast<unsigned char>(i * 131 + 7);
    return m;
}

void Md5_Kavro(benchmark::State& state) {
    const auto m = message(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        MD5_CTX ctx;
        unsigned char d[16];
        MD5Init(&ctx);
        MD5Update(&ctx, m.data(), static_cast<unsigned>(m.size()));
        MD5Final(d, &ctx);
        benchmark::DoNotOptimize(d);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(Md5_Kavro)->Arg(16)->Arg(64)->Arg(1024)->Arg(64 << 10)->Arg(1 << 20);

#ifdef KAVRO_BENCH_OPENSSL
void Md5_Reference_OpenSSL(benchmark::State& state) {
    const auto m = message(static_cast<std::size_t>(state.range(0)));
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    const EVP_MD* md5 = EVP_md5();
    for (auto _ : state) {
        unsigned char d[16];
        unsigned int n = 0;
        EVP_DigestInit_ex(ctx, md5, nullptr);
        EVP_DigestUpdate(ctx, m.data(), m.size());
        EVP_DigestFinal_ex(ctx, d, &n);
        benchmark::DoNotOptimize(d);
    }
    EVP_MD_CTX_free(ctx);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(Md5_Reference_OpenSSL)->Arg(16)->Arg(64)->Arg(1024)->Arg(64 << 10)->Arg(1 << 20);
#endif

// UUIDs with the state file in the folder that TMP names (set it to a private one).
void Uuid_V1(benchmark::State& state) {
    kavro::Uuid u{};
    for (auto _ : state) {
        uuid_create_v1(&u, 0);
        benchmark::DoNotOptimize(u);
    }
}
BENCHMARK(Uuid_V1)->Threads(1)->Threads(4);

// Alternating nodes: every UUID reserves a new range, so this is the cost of one round on the
// locked state file.
void Uuid_V1_AlternatingNodes(benchmark::State& state) {
    kavro::Uuid u{};
    int i = 0;
    for (auto _ : state) {
        uuid_create_v1(&u, ++i & 1);
        benchmark::DoNotOptimize(u);
    }
}
BENCHMARK(Uuid_V1_AlternatingNodes);

void Uuid_V4(benchmark::State& state) {
    kavro::Uuid u{};
    for (auto _ : state) {
        uuid_create_v4(&u);
        benchmark::DoNotOptimize(u);
    }
}
BENCHMARK(Uuid_V4)->Threads(1)->Threads(4);

// The SQL functions: the UUID and its text in a result buffer.
template <char* (*F)()>
void Uuid_Sql(benchmark::State& state) {
    for (auto _ : state)
        consume(F());
}
BENCHMARK(Uuid_Sql<uuid4>)->Name("Uuid_uuid4");
BENCHMARK(Uuid_Sql<uuid4compr>)->Name("Uuid_uuid4compr");
BENCHMARK(Uuid_Sql<uuid1mac>)->Name("Uuid_uuid1mac");

constexpr const char* a_v1 = "6ba7b810-9dad-11d1-80b4-00c04fd430c8";

void UuidText_compressuuid(benchmark::State& state) {
    for (auto _ : state)
        consume(compressuuid(a_v1));
}
BENCHMARK(UuidText_compressuuid);

void UuidText_uuid1timestamp(benchmark::State& state) {
    for (auto _ : state)
        consume(uuid1timestamp(a_v1));
}
BENCHMARK(UuidText_uuid1timestamp);

void UuidText_uuidversion(benchmark::State& state) {
    for (auto _ : state)
        consume(uuidversion(a_v1));
}
BENCHMARK(UuidText_uuidversion);

// The SQL function: a 40-byte text's digest as 32 hex digits.
void Md5_encryptmd5(benchmark::State& state) {
    const std::string text = kavro::bench::prose(40);
    for (auto _ : state)
        consume(encryptmd5(text.c_str()));
}
BENCHMARK(Md5_encryptmd5);

} // namespace
