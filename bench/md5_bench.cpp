// The library's MD5 against OpenSSL's (where installed) over messages of several sizes, and the
// cost of one version-1 and one version-4 UUID. Measured, never asserted.
#include "ident/md5.hpp"
#include "ident/uuid.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#ifdef KAVRO_BENCH_OPENSSL
#include <openssl/evp.h>
#endif

namespace {

std::vector<unsigned char> message(std::size_t n) {
    std::vector<unsigned char> m(n);
    for (std::size_t i = 0; i < n; ++i)
        m[i] = static_cast<unsigned char>(i * 131 + 7);
    return m;
}

void Kavro_MD5(benchmark::State& state) {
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
BENCHMARK(Kavro_MD5)->Arg(16)->Arg(64)->Arg(1024)->Arg(64 << 10)->Arg(1 << 20);

#ifdef KAVRO_BENCH_OPENSSL
void OpenSSL_MD5(benchmark::State& state) {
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
BENCHMARK(OpenSSL_MD5)->Arg(16)->Arg(64)->Arg(1024)->Arg(64 << 10)->Arg(1 << 20);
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
BENCHMARK(Uuid_V4);

} // namespace

BENCHMARK_MAIN();
