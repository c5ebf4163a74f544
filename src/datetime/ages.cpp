// Ages and differences: how far apart two timestamps are, in every unit from years to seconds
// and in working days.
//
// Each measure is one base value v(start, end); the five variants of a family are one rule over
// that value (plain, NULL when negative, clamped, clamped then NULL when negative, absolute).
// The base values and the rules are computed in 64 bits, so a span whose count does not fit in
// an INTEGER (seconds beyond about 68 years) never wraps: only the final result is checked, and
// a result outside the INTEGER range is SQL NULL rather than a wrong number.
#include "datetime/ages.hpp"

#include "kavro/calendar.hpp"

#include <cmath>
#include <limits>
#include <optional>

namespace kavro::dt {

namespace {
constexpr std::int64_t day_1900 = cal::days_from_civil(1900, 1, 1);

std::int64_t civil_days(const std::tm& tm) {
    const std::int64_t months = std::int64_t{tm.tm_year} * 12 + tm.tm_mon;
    return cal::days_from_civil(cal::floor_div(months, 12) + 1900, cal::floor_mod(months, 12) + 1,
                                1) +
           (std::int64_t{tm.tm_mday} - 1);
}
} // namespace

std::int64_t day_count(const std::tm& tm) {
    return civil_days(tm) - day_1900;
}

std::int64_t second_of_day(const std::tm& tm) {
    return std::int64_t{tm.tm_hour} * 3600 + std::int64_t{tm.tm_min} * 60 + tm.tm_sec;
}

// From the date itself rather than the decoder's tm_wday, so that it holds for any year.
int iso_weekday(const std::tm& tm) {
    const int wday = cal::weekday_from_days(civil_days(tm));
    return wday == 0 ? 7 : wday;
}

long double time_difference(const ISC_TIMESTAMP& a, const ISC_TIMESTAMP& b, std::string_view unit) {
    if (unit.size() != 1)
        return 0;
    const std::tm ta = decode(a), tb = decode(b);
    const std::int64_t d = day_count(ta) - day_count(tb);
    const std::int64_t s = second_of_day(ta) - second_of_day(tb);
    switch (unit[0]) {
    case 'h':
        return static_cast<long double>(d * 24) + static_cast<long double>(s) / 3600;
    case 'm':
        return static_cast<long double>(d * 1440) + static_cast<long double>(s) / 60;
    case 's':
        return static_cast<long double>(d * 86400 + s);
    case 't':
        return static_cast<long double>(d) + static_cast<long double>(s) / 86400;
    default:
        return 0;
    }
}

std::int64_t seconds_between(const ISC_TIMESTAMP& a, const ISC_TIMESTAMP& b) {
    // Whole seconds of at most ten thousand years: exact in a long double.
    return static_cast<std::int64_t>(time_difference(a, b, "s"));
}

std::int64_t count_weekdays(const ISC_TIMESTAMP& a, const ISC_TIMESTAMP& b, std::int64_t w) {
    if (w < 1 || w > 7)
        return 0;
    const bool a_first =
        a.timestamp_date < b.timestamp_date ||
        (a.timestamp_date == b.timestamp_date && a.timestamp_time <= b.timestamp_time);
    const std::tm e = decode(a_first ? a : b), l = decode(a_first ? b : a);
    const std::int64_t n = day_count(l) - day_count(e);
    const int we = iso_weekday(e), wl = iso_weekday(l);
    std::int64_t count = n / 7; // each whole week holds every weekday once
    if (n % 7 == 0)
        count += w == we;
    else if (we <= wl)
        count += we <= w && w <= wl;
    else // the leftover days wrap past Sunday
        count += w >= we || w <= wl;
    return count;
}

namespace {

// ---- the base values: end q minus start p ------------------------------------------------

namespace measure {

using TS = ISC_TIMESTAMP;

std::int64_t years(const TS& p, const TS& q) {
    return std::int64_t{decode(q).tm_year} - decode(p).tm_year;
}

std::int64_t months(const TS& p, const TS& q) {
    const std::tm a = decode(p), b = decode(q);
    return 12 * (std::int64_t{b.tm_year} - a.tm_year) + (b.tm_mon - a.tm_mon);
}

// Sunday-to-Saturday calendar weeks between the weeks of p and q: the difference of the two
// Sundays that begin them, always a multiple of seven.
std::int64_t weeks(const TS& p, const TS& q) {
    const std::tm a = decode(p), b = decode(q);
    const auto sunday = [](const std::tm& t) { return day_count(t) - iso_weekday(t) % 7; };
    return (sunday(b) - sunday(a)) / 7;
}

std::int64_t weeks_iso(const TS& p, const TS& q) {
    return (day_count(decode(q)) - day_count(decode(p))) / 7;
}

std::int64_t days(const TS& p, const TS& q) {
    return day_count(decode(q)) - day_count(decode(p));
}

template <char Unit>
std::int64_t in_unit(const TS& p, const TS& q) {
    constexpr char unit[] = {Unit, '\0'};
    return static_cast<std::int64_t>(std::trunc(time_difference(q, p, unit)));
}
constexpr auto hours = in_unit<'h'>;
constexpr auto minutes = in_unit<'m'>;
constexpr auto seconds = in_unit<'s'>;

// The day difference less the non-working days named by the digits of `digits`, last digit
// first. The direction is decided afresh for each digit on the running value, and at exactly 0
// the count is added, so a Saturday to itself with 67 gives 1.
std::int64_t working_days(const TS& p, const TS& q, ISC_LONG digits) {
    std::int64_t r = days(p, q);
    for (ISC_LONG w = digits; w > 0; w /= 10) {
        const std::int64_t k = count_weekdays(p, q, w % 10);
        r = r <= 0 ? r + k : r - k;
    }
    return r;
}

} // namespace measure

// ---- the rules of the variants -----------------------------------------------------------

struct Bounds {
    ISC_LONG min, min_switch, max, max_switch;
};

// A minimum that is switched on wins over the maximum, even when it lies above it.
std::int64_t clamp(std::int64_t v, const Bounds& b) {
    if (b.min_switch == 1 && v < b.min)
        return b.min;
    if (b.max_switch == 1 && v > b.max)
        return b.max;
    return v;
}

std::optional<ISC_LONG> fit(std::int64_t v) {
    if (v < std::numeric_limits<ISC_LONG>::min() || v > std::numeric_limits<ISC_LONG>::max())
        return std::nullopt;
    return static_cast<ISC_LONG>(v);
}

std::optional<ISC_LONG> non_negative(std::int64_t v) {
    return v < 0 ? std::nullopt : fit(v);
}

// Base values are far from the 64-bit limits, so negating one is safe.
std::optional<ISC_LONG> absolute(std::int64_t v) {
    return fit(v < 0 ? -v : v);
}

using Base = std::int64_t (*)(const ISC_TIMESTAMP&, const ISC_TIMESTAMP&);

template <Base v>
ISC_LONG* plain(const ISC_TIMESTAMP* p, const ISC_TIMESTAMP* q) {
    return udf(p, q, [](const ISC_TIMESTAMP& p, const ISC_TIMESTAMP& q) { return fit(v(p, q)); });
}

template <Base v>
ISC_LONG* null_when_negative(const ISC_TIMESTAMP* p, const ISC_TIMESTAMP* q) {
    return udf(
        p, q, [](const ISC_TIMESTAMP& p, const ISC_TIMESTAMP& q) { return non_negative(v(p, q)); });
}

template <Base v>
ISC_LONG* threshold(const ISC_TIMESTAMP* p, const ISC_TIMESTAMP* q, const ISC_LONG* min,
                    const ISC_LONG* min_switch, const ISC_LONG* max, const ISC_LONG* max_switch) {
    return udf(p, q, min, min_switch, max, max_switch,
               [](const ISC_TIMESTAMP& p, const ISC_TIMESTAMP& q, ISC_LONG lo, ISC_LONG lo_on,
                  ISC_LONG hi, ISC_LONG hi_on) {
                   return fit(clamp(v(p, q), {lo, lo_on, hi, hi_on}));
               });
}

template <Base v>
ISC_LONG* threshold_null(const ISC_TIMESTAMP* p, const ISC_TIMESTAMP* q, const ISC_LONG* min,
                         const ISC_LONG* min_switch, const ISC_LONG* max,
                         const ISC_LONG* max_switch) {
    return udf(p, q, min, min_switch, max, max_switch,
               [](const ISC_TIMESTAMP& p, const ISC_TIMESTAMP& q, ISC_LONG lo, ISC_LONG lo_on,
                  ISC_LONG hi, ISC_LONG hi_on) {
                   return non_negative(clamp(v(p, q), {lo, lo_on, hi, hi_on}));
               });
}

template <Base v>
ISC_LONG* between(const ISC_TIMESTAMP* p, const ISC_TIMESTAMP* q) {
    return udf(p, q,
               [](const ISC_TIMESTAMP& p, const ISC_TIMESTAMP& q) { return absolute(v(p, q)); });
}

} // namespace
} // namespace kavro::dt

using namespace kavro;

// ---- the age families, generated from the table of measures -------------------------------

#define KAVRO_AGE_FAMILY(m, plain_name, null_name, threshold_name, threshold_null_name,            \
                         between_name)                                                             \
    KAVRO_EXPORT ISC_LONG* plain_name(const ISC_TIMESTAMP* p, const ISC_TIMESTAMP* q) {            \
        return dt::plain<dt::measure::m>(p, q);                                                    \
    }                                                                                              \
    KAVRO_EXPORT ISC_LONG* null_name(const ISC_TIMESTAMP* p, const ISC_TIMESTAMP* q) {             \
        return dt::null_when_negative<dt::measure::m>(p, q);                                       \
    }                                                                                              \
    KAVRO_EXPORT ISC_LONG* threshold_name(const ISC_TIMESTAMP* p, const ISC_TIMESTAMP* q,          \
                                          const ISC_LONG* min, const ISC_LONG* min_switch,         \
                                          const ISC_LONG* max, const ISC_LONG* max_switch) {       \
        return dt::threshold<dt::measure::m>(p, q, min, min_switch, max, max_switch);              \
    }                                                                                              \
    KAVRO_EXPORT ISC_LONG* threshold_null_name(const ISC_TIMESTAMP* p, const ISC_TIMESTAMP* q,     \
                                               const ISC_LONG* min, const ISC_LONG* min_switch,    \
                                               const ISC_LONG* max, const ISC_LONG* max_switch) {  \
        return dt::threshold_null<dt::measure::m>(p, q, min, min_switch, max, max_switch);         \
    }                                                                                              \
    KAVRO_EXPORT ISC_LONG* between_name(const ISC_TIMESTAMP* p, const ISC_TIMESTAMP* q) {          \
        return dt::between<dt::measure::m>(p, q);                                                  \
    }

KAVRO_AGE_MEASURES(KAVRO_AGE_FAMILY)

#undef KAVRO_AGE_FAMILY

// ---- working days: the same rules, with the non-working-day digits last ------------------

KAVRO_EXPORT ISC_LONG* ageinworkingdays(const ISC_TIMESTAMP* p, const ISC_TIMESTAMP* q,
                                        const ISC_LONG* digits) {
    return udf(p, q, digits, [](const ISC_TIMESTAMP& p, const ISC_TIMESTAMP& q, ISC_LONG w) {
        return dt::fit(dt::measure::working_days(p, q, w));
    });
}

KAVRO_EXPORT ISC_LONG* ageinworkingdaysthreshold(const ISC_TIMESTAMP* p, const ISC_TIMESTAMP* q,
                                                 const ISC_LONG* min, const ISC_LONG* min_switch,
                                                 const ISC_LONG* max, const ISC_LONG* max_switch,
                                                 const ISC_LONG* digits) {
    return udf(
        p, q, min, min_switch, max, max_switch, digits,
        [](const ISC_TIMESTAMP& p, const ISC_TIMESTAMP& q, ISC_LONG lo, ISC_LONG lo_on, ISC_LONG hi,
           ISC_LONG hi_on, ISC_LONG w) {
            return dt::fit(dt::clamp(dt::measure::working_days(p, q, w), {lo, lo_on, hi, hi_on}));
        });
}

KAVRO_EXPORT ISC_LONG* workingdaysbetween(const ISC_TIMESTAMP* p, const ISC_TIMESTAMP* q,
                                          const ISC_LONG* digits) {
    return udf(p, q, digits, [](const ISC_TIMESTAMP& p, const ISC_TIMESTAMP& q, ISC_LONG w) {
        return dt::absolute(dt::measure::working_days(p, q, w));
    });
}

// ---- the day count, the weekday counter and the unit-based difference --------------------

KAVRO_EXPORT ISC_LONG* dtime(const ISC_TIMESTAMP* t) {
    return udf(t, [](const ISC_TIMESTAMP& t) { return dt::fit(dt::day_count(decode(t))); });
}

KAVRO_EXPORT ISC_LONG* countweekdays(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b,
                                     const ISC_LONG* w) {
    return udf(a, b, w, [](const ISC_TIMESTAMP& a, const ISC_TIMESTAMP& b, ISC_LONG w) {
        return dt::fit(dt::count_weekdays(a, b, w));
    });
}

KAVRO_EXPORT double* zeitdifferenz(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b,
                                   const char* unit) {
    return udf(a, b, unit, [](const ISC_TIMESTAMP& a, const ISC_TIMESTAMP& b, std::string_view u) {
        return dt::time_difference(a, b, u);
    });
}

KAVRO_EXPORT ISC_LONG intern_dtime(const ISC_TIMESTAMP* t) {
    return t ? static_cast<ISC_LONG>(dt::day_count(decode(*t))) : 0;
}

KAVRO_EXPORT long double intern_zeitdifferenz(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b,
                                              const char* unit) {
    return a && b && unit ? dt::time_difference(*a, *b, unit) : 0;
}

KAVRO_EXPORT ISC_LONG intern_countweekdays(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b,
                                           ISC_LONG weekday) {
    return a && b ? static_cast<ISC_LONG>(dt::count_weekdays(*a, *b, weekday)) : 0;
}
