// What every benchmark file shares: typical inputs, the scaling series, and the release of
// results. Results are measured, never asserted.
#pragma once

#include "kavro/frame.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>

namespace kavro::bench {

// n bytes that read like prose: short and long words, spaces, commas, full stops and now and
// then a Windows-1252 letter (ä, é, ß). The same bytes on every run.
std::string prose(std::size_t n);

// A result buffer of an exported function, released after the compiler was told it is used.
template <class T>
void consume(T* p) {
    benchmark::DoNotOptimize(p);
    std::free(const_cast<std::remove_const_t<T>*>(p));
}

inline void count_bytes(benchmark::State& state, std::size_t n) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(n));
}

// A timestamp of the engine from its parts.
inline ISC_TIMESTAMP stamp(int year, int month, int day, int hour = 0, int minute = 0,
                           int second = 0) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    return encode(tm);
}

// The sizes of the text series, 16 bytes to the engine's longest text.
inline void text_sizes(benchmark::internal::Benchmark* b) {
    for (const int n : {16, 64, 256, 1024, 4096, 32767})
        b->Arg(n);
}

// The sizes of the blob series, 1 KB to 1 MB.
inline void blob_sizes(benchmark::internal::Benchmark* b) {
    for (const int n : {1 << 10, 16 << 10, 64 << 10, 256 << 10, 1 << 20})
        b->Arg(n);
}

} // namespace kavro::bench
