// Easter Sunday by Gauss's algorithm, and the movable feasts at fixed distances from it.
//
// Gauss's constants M and N follow the table that has always been used here from 1500 to 2299;
// outside it they are computed from the century, so every year of the engine's (proleptic
// Gregorian) calendar gets its Gregorian Easter instead of a date that is not even a Sunday:
// the table's first row, taken for the years before 1500 as well, puts Easter 1000 on a
// Thursday, and M = N = 0 from 2300 on puts Easter 2300 on a Saturday.
#include "datetime/date_arithmetic.hpp"
#include "kavro/calendar.hpp"

#include <cstdint>

namespace kavro::dt {
namespace {

struct Gauss {
    std::int64_t m, n;
};

Gauss gauss_constants(std::int64_t year) {
    if (year < 1500 || year > 2299) {
        // The general rule that the table below spells out century by century.
        const std::int64_t k = cal::floor_div(year, 100);
        const std::int64_t p = cal::floor_div(13 + 8 * k, 25);
        const std::int64_t q = cal::floor_div(k, 4);
        return {cal::floor_mod(15 - p + k - q, 30), cal::floor_mod(4 + k - q, 7)};
    }
    if (year <= 1699)
        return {22, 2};
    if (year <= 1799)
        return {23, 3};
    if (year <= 1899)
        return {23, 4};
    if (year <= 2099)
        return {24, 5};
    if (year <= 2199)
        return {24, 6};
    return {25, 0};
}

// Two-digit years: 81 to 99 are 1981 to 1999, 80 and below (0 and negatives too) 2000 onwards.
std::int64_t full_year(ISC_LONG year) {
    if (year > 99)
        return year;
    return year >= 81 ? 1900 + std::int64_t{year} : 2000 + std::int64_t{year};
}

// Easter Sunday of the year at 00:00:00, normalised (weekday and day of the year set).
std::tm easter_sunday(ISC_LONG y) {
    const std::int64_t year = full_year(y);
    const Gauss g = gauss_constants(year);
    const std::int64_t a = cal::floor_mod(year, 19);
    const std::int64_t b = cal::floor_mod(year, 4);
    const std::int64_t c = cal::floor_mod(year, 7);
    const std::int64_t d = (19 * a + g.m) % 30;
    const std::int64_t e = (2 * b + 4 * c + 6 * d + g.n) % 7;
    int mon = 2; // March
    auto day = static_cast<int>(d + e + 22);
    if (day > 31) {
        mon = 3; // April
        day = static_cast<int>(d + e - 9);
        if (day == 26)
            day = 19;
        else if (day == 25 && d == 28 && e == 6 && a > 10)
            day = 18;
    }
    std::tm t{};
    t.tm_year = tm_year_of(year);
    t.tm_mon = mon;
    t.tm_mday = day;
    return add_seconds(t, 0);
}

template <int Days>
ISC_TIMESTAMP* feast(const ISC_LONG* year) {
    return udf(year, [](ISC_LONG y) { return add_seconds(easter_sunday(y), Days * 86400); });
}

} // namespace
} // namespace kavro::dt

using kavro::dt::feast;

KAVRO_EXPORT ISC_TIMESTAMP* osterdatum(const ISC_LONG* year) {
    return feast<0>(year);
}
KAVRO_EXPORT ISC_TIMESTAMP* weiberfastnacht(const ISC_LONG* year) {
    return feast<-52>(year);
}
KAVRO_EXPORT ISC_TIMESTAMP* rosenmontag(const ISC_LONG* year) {
    return feast<-48>(year);
}
KAVRO_EXPORT ISC_TIMESTAMP* karnevalsdienstag(const ISC_LONG* year) {
    return feast<-47>(year);
}
KAVRO_EXPORT ISC_TIMESTAMP* aschermittwoch(const ISC_LONG* year) {
    return feast<-46>(year);
}
KAVRO_EXPORT ISC_TIMESTAMP* palmsonntag(const ISC_LONG* year) {
    return feast<-7>(year);
}
KAVRO_EXPORT ISC_TIMESTAMP* gruendonnerstag(const ISC_LONG* year) {
    return feast<-3>(year);
}
KAVRO_EXPORT ISC_TIMESTAMP* karfreitag(const ISC_LONG* year) {
    return feast<-2>(year);
}
KAVRO_EXPORT ISC_TIMESTAMP* ostersamstag(const ISC_LONG* year) {
    return feast<-1>(year);
}
KAVRO_EXPORT ISC_TIMESTAMP* ostermontag(const ISC_LONG* year) {
    return feast<1>(year);
}
KAVRO_EXPORT ISC_TIMESTAMP* himmelfahrt(const ISC_LONG* year) {
    return feast<39>(year);
}
KAVRO_EXPORT ISC_TIMESTAMP* pfingstsonntag(const ISC_LONG* year) {
    return feast<49>(year);
}
KAVRO_EXPORT ISC_TIMESTAMP* pfingstmontag(const ISC_LONG* year) {
    return feast<50>(year);
}
KAVRO_EXPORT ISC_TIMESTAMP* fronleichnam(const ISC_LONG* year) {
    return feast<60>(year);
}
