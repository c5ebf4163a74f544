// The number families on typical values: rounding and money texts, maths, digit sums, check
// digits and numbers in words.
#include "bench.hpp"

namespace {

using kavro::bench::consume;

template <double* (*F)(const double*, const ISC_LONG*)>
void Rounding(benchmark::State& state) {
    // Not a tie at three decimals: rounding half up and rounding half to even both give 1234.568,
    // so the two functions can be compared on the same result.
    const double x = 1234.56785;
    const ISC_LONG n = 3;
    for (auto _ : state)
        consume(F(&x, &n));
}
BENCHMARK(Rounding<zahlrunden>)->Name("Rounding_zahlrunden");
BENCHMARK(Rounding<roundtoeven>)->Name("Rounding_roundtoeven");

void Rounding_fixedpointlang(benchmark::State& state) {
    const double x = 1234567.891;
    // The two separators are arguments of the call, unlike in the next benchmark, which passes the
    // number alone.
    const ISC_LONG n = 2;
    for (auto _ : state)
        consume(fixedpointlang(&x, &n, ",", "."));
}
BENCHMARK(Rounding_fixedpointlang);

void Rounding_euroval(benchmark::State& state) {
    const double x = 1234567.891;
    for (auto _ : state)
        consume(euroval(&x));
}
BENCHMARK(Rounding_euroval);

template <double* (*F)(const double*)>
void Maths(benchmark::State& state) {
    // 0.75 is exact in binary and valid for the square root, the sine and the inverse hyperbolic
    // sine alike.
    const double x = 0.75;
    for (auto _ : state)
        consume(F(&x));
}
BENCHMARK(Maths<f_sqrt>)->Name("Maths_f_sqrt");
BENCHMARK(Maths<sin_deg>)->Name("Maths_sin_deg");
BENCHMARK(Maths<arsinh>)->Name("Maths_arsinh");

void Maths_modulo(benchmark::State& state) {
    // A negative dividend is where definitions part: the % of C++ gives -2, a floored modulo 3.
    const ISC_LONG a = -17, b = 5;
    for (auto _ : state)
        consume(modulo(&a, &b));
}
BENCHMARK(Maths_modulo);

void Maths_intrandom(benchmark::State& state) {
    const ISC_LONG lo = 1, hi = 100;
    for (auto _ : state)
        consume(intrandom(&lo, &hi));
}
BENCHMARK(Maths_intrandom);

template <ISC_LONG* (*F)(const ISC_LONG*)>
void DigitSum(benchmark::State& state) {
    // The digits add up to 45 and those of 45 to 9, so a repeated sum needs a second round.
    const ISC_LONG n = 123456789;
    for (auto _ : state)
        consume(F(&n));
}
BENCHMARK(DigitSum<crosssum>)->Name("DigitSum_crosssum");
BENCHMARK(DigitSum<iteratecrosssum>)->Name("DigitSum_iteratecrosssum");

// The function comes as a captured argument and not as a template argument, so one body serves
// both checks through a pointer.
void CheckDigit_Check(benchmark::State& state, ISC_LONG* (*check)(const char*), const char* code) {
    for (auto _ : state)
        consume(check(code));
}
BENCHMARK_CAPTURE(CheckDigit_Check, gtin13check, gtin13check, "4006381333931");
BENCHMARK_CAPTURE(CheckDigit_Check, isbn10check, isbn10check, "3-89721-146-X");

// Like CheckDigit_Check, but for functions that return a text.
void CheckDigit_Complete(benchmark::State& state, char* (*complete)(const char*),
                         const char* code) {
    for (auto _ : state)
        consume(complete(code));
}
// The code of the check above without its last digit: the weighted sum of these twelve digits is
// 89, and 1 brings it to 90.
BENCHMARK_CAPTURE(CheckDigit_Complete, gtin13, gtin13, "400638133393");
BENCHMARK_CAPTURE(CheckDigit_Complete, code39, code39, "KAVRO-2009");

void NumberWords_numinwords(benchmark::State& state, const char* language) {
    // Has a whole part and two decimals, so both parts have to be put into words.
    const double x = 1234.56;
    const ISC_LONG decimals = 2;
    for (auto _ : state)
        consume(numinwords(&x, &decimals, language));
}
BENCHMARK_CAPTURE(NumberWords_numinwords, de, "de");
BENCHMARK_CAPTURE(NumberWords_numinwords, uk, "uk");

} // namespace
