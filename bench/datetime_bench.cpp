// The date and time families on typical values: arithmetic, ages, parts, week numbers, names
// and formats, Easter and the feasts that follow it, industrial time. Each call decodes and
// encodes the engine's timestamp, which is most of the work of the small ones.
#include "bench.hpp"

namespace {

using kavro::bench::consume;
using kavro::bench::stamp;

// Both timestamps are built once, before main runs, so encoding them is not part of any
// measurement. This day is a Wednesday.
const ISC_TIMESTAMP a_day = stamp(2009, 1, 28, 14, 3, 9);
// By the other date the birthday of 2009 has not come yet, so the age is 40 years and not 41.
const ISC_TIMESTAMP a_birthday = stamp(1968, 7, 31, 6, 30, 0);

// R stands before F because the type of F is written with it; each registration therefore names
// the result type first.
template <class R, R* (*F)(const ISC_TIMESTAMP*)>
void Date_One(benchmark::State& state) {
    for (auto _ : state)
        consume(F(&a_day));
}
BENCHMARK(Date_One<ISC_LONG, dayofweek>)->Name("Date_dayofweek");
BENCHMARK(Date_One<ISC_LONG, dayofyear>)->Name("Date_dayofyear");
BENCHMARK(Date_One<ISC_TIMESTAMP, lastdaymonth>)->Name("Date_lastdaymonth");
BENCHMARK(Date_One<ISC_LONG, week>)->Name("Date_week");
BENCHMARK(Date_One<char, woyiso>)->Name("Date_woyiso");
BENCHMARK(Date_One<char, cdowlong>)->Name("Date_cdowlong");
BENCHMARK(Date_One<double, time2indtime>)->Name("Date_time2indtime");

template <ISC_TIMESTAMP* (*F)(const ISC_TIMESTAMP*, const ISC_LONG*)>
void Date_Add(benchmark::State& state) {
    // Thirteen months carry the date past a year's end, to 28 February 2010; thirteen days carry
    // it into the next month, to 10 February.
    const ISC_LONG n = 13;
    for (auto _ : state)
        consume(F(&a_day, &n));
}
BENCHMARK(Date_Add<addmonth>)->Name("Date_addmonth");
BENCHMARK(Date_Add<addday>)->Name("Date_addday");

template <ISC_LONG* (*F)(const ISC_TIMESTAMP*, const ISC_TIMESTAMP*)>
void Date_Age(benchmark::State& state) {
    for (auto _ : state)
        consume(F(&a_birthday, &a_day));
}
BENCHMARK(Date_Age<ageinyears>)->Name("Date_ageinyears");
BENCHMARK(Date_Age<ageindays>)->Name("Date_ageindays");

// Forty years of working days, Monday to Friday.
void Date_ageinworkingdays(benchmark::State& state) {
    // The five low bits are set, 1 + 2 + 4 + 8 + 16 = 31, one for each working day. The two dates
    // are 14791 days apart, exactly 2113 weeks, or 10565 days from Monday to Friday.
    const ISC_LONG monday_to_friday = 0x1F;
    for (auto _ : state)
        consume(ageinworkingdays(&a_birthday, &a_day, &monday_to_friday));
}
BENCHMARK(Date_ageinworkingdays);

void Date_cmonthlonglang(benchmark::State& state) {
    for (auto _ : state)
        consume(cmonthlonglang(&a_day, "fr"));
}
BENCHMARK(Date_cmonthlonglang);

void Date_gformatd(benchmark::State& state) {
    for (auto _ : state)
        consume(gformatd("dddd, d. mmmm yyyy hh:nn:ss", &a_day));
}
BENCHMARK(Date_gformatd);

void Date_encodedate(benchmark::State& state) {
    const ISC_LONG y = 2009, m = 1, d = 28;
    for (auto _ : state)
        consume(encodedate(&y, &m, &d));
}
BENCHMARK(Date_encodedate);

void Date_seconds2period(benchmark::State& state) {
    // 200000 seconds are 2 days, 7 hours, 33 minutes and 20 seconds, so no part is zero.
    const ISC_LONG s = 200000;
    for (auto _ : state)
        consume(seconds2period(&s));
}
BENCHMARK(Date_seconds2period);

template <ISC_TIMESTAMP* (*F)(const ISC_LONG*)>
void Easter(benchmark::State& state) {
    // The year changes after each call and wraps from 2100 to 1900, so the time is a mean over 201
    // different years and not that of one lucky case. The step itself is timed too.
    ISC_LONG year = 1900;
    for (auto _ : state) {
        consume(F(&year));
        year = year == 2100 ? 1900 : year + 1;
    }
}
BENCHMARK(Easter<osterdatum>)->Name("Easter_osterdatum");
BENCHMARK(Easter<pfingstmontag>)->Name("Easter_pfingstmontag");

} // namespace
