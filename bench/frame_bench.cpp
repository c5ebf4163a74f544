// The frame's own functions and the conditional ones: what a call with almost no body costs,
// the floor under every other function.
#include "bench.hpp"

KAVRO_EXPORT int decode_language(const char*);

namespace {

using kavro::bench::consume;

void Frame_version(benchmark::State& state) {
    for (auto _ : state)
        consume(version());
}
BENCHMARK(Frame_version);

void Frame_decode_language(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(decode_language("nl"));
}
BENCHMARK(Frame_decode_language);

void Conditional_aif(benchmark::State& state) {
    for (auto _ : state)
        consume(aif("apple", "<", "pear", "first", "second"));
}
BENCHMARK(Conditional_aif);

void Conditional_snvl(benchmark::State& state) {
    for (auto _ : state)
        consume(snvl(nullptr, "fallback"));
}
BENCHMARK(Conditional_snvl);

void Conditional_invl(benchmark::State& state) {
    const ISC_LONG b = 7;
    for (auto _ : state)
        consume(invl(nullptr, &b));
}
BENCHMARK(Conditional_invl);

} // namespace
