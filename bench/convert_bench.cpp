// Conversions on typical values: angles, number bases, Roman numerals and units of measure.
#include "bench.hpp"

namespace {

using kavro::bench::consume;

// A digit's value is its position: '9' is 9, 'A' is 10 and 'Z' is 35.
constexpr const char* digits36 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

template <double* (*F)(const double*)>
void Convert_Double(benchmark::State& state) {
    const double x = 42.195;
    for (auto _ : state)
        consume(F(&x));
}
BENCHMARK(Convert_Double<degtorad>)->Name("Convert_degtorad");
BENCHMARK(Convert_Double<mile2km>)->Name("Convert_mile2km");
BENCHMARK(Convert_Double<km2mile>)->Name("Convert_km2mile");

void Bases_converttobase(benchmark::State& state) {
    // With these digits the value reads X84474 in base 36.
    const ISC_LONG value = 2009012800, base = 36;
    for (auto _ : state)
        consume(converttobase(&value, &base, digits36));
}
BENCHMARK(Bases_converttobase);

void Bases_convertfrombase(benchmark::State& state) {
    // The text stands for 2009566096, which still fits in a signed 32-bit integer; it is not the
    // value of the benchmark above.
    const ISC_LONG base = 36;
    for (auto _ : state)
        consume(convertfrombase("X8FZ4G", &base, digits36));
}
BENCHMARK(Bases_convertfrombase);

void Bases_inttohex(benchmark::State& state) {
    // The leading 7 keeps the value below 0x80000000 and so positive in 32 bits. It has eight hex
    // digits, so width 8 needs no padding.
    const ISC_LONG value = 0x7EADBEEF, width = 8;
    for (auto _ : state)
        consume(inttohex(&value, &width));
}
BENCHMARK(Bases_inttohex);

void Bases_hextoint(benchmark::State& state) {
    for (auto _ : state)
        consume(hextoint("7EADBEEF"));
}
BENCHMARK(Bases_hextoint);

void Roman_arabic2roman(benchmark::State& state) {
    // 1987 is MCMLXXXVII, 1000 + 900 + 80 + 7, the ten letters that the next benchmark reads back.
    const ISC_LONG n = 1987;
    for (auto _ : state)
        consume(arabic2roman(&n));
}
BENCHMARK(Roman_arabic2roman);

void Roman_roman2arabic(benchmark::State& state) {
    for (auto _ : state)
        consume(roman2arabic("MCMLXXXVII"));
}
BENCHMARK(Roman_roman2arabic);

} // namespace
