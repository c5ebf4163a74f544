// Industrial minutes (hundredths of an hour), decimal time and industrial time.
//
// The span between two timestamps comes from the shared unit difference in whole seconds; the
// minutes are rounded half away from zero by the shared decimal rounder, then converted at
// 100 industrial minutes to the hour. Spans are computed in 64 bits; a count that no INTEGER
// holds (about 2450 years) is SQL NULL. A decimal or industrial time that names no time of day
// (negative, not a number, or 24:00 or more once rounded) is SQL NULL too.
#include "datetime/ages.hpp"
#include "numbers/rounding.hpp"

#include <cmath>
#include <limits>
#include <optional>

namespace kavro::dt {
namespace {

std::optional<ISC_LONG> as_integer(double v) {
    if (!(v >= std::numeric_limits<ISC_LONG>::min() && v <= std::numeric_limits<ISC_LONG>::max()))
        return std::nullopt;
    return static_cast<ISC_LONG>(v);
}

// Whole seconds to industrial minutes: the minutes are rounded first, so 1:30 is 2 minutes and
// 3 industrial minutes. The division by 0.6 never meets a tie (its fraction is 0, 1/3 or 2/3).
std::optional<ISC_LONG> industrial_minutes(std::int64_t seconds) {
    const long double magnitude = seconds < 0 ? -static_cast<long double>(seconds) : seconds;
    const double minutes = intern_zahlrunden(num::to_double(magnitude / 60), 0);
    const double point_six = 0.6;
    return as_integer(
        intern_zahlrunden(num::to_double(minutes / static_cast<long double>(point_six)), 0));
}

// A daily bound as minutes of the day, and whether its switch is on (exactly 1; a NULL switch
// is not 1). A NULL bound stands for 00:00.
struct Bound {
    int minute_of_day;
    bool on;
};

Bound bound_of(const std::optional<std::tm>& t, const std::optional<ISC_LONG>& sw) {
    return {t ? t->tm_hour * 60 + t->tm_min : 0, sw == 1};
}

// The earlier timestamp is moved up to the start bound, the later one back to the end bound,
// each keeping its seconds; the days between count in full.
std::optional<ISC_LONG> cut_minutes(const ISC_TIMESTAMP& a, const ISC_TIMESTAMP& b, Bound start,
                                    Bound end) {
    const bool a_first =
        a.timestamp_date < b.timestamp_date ||
        (a.timestamp_date == b.timestamp_date && a.timestamp_time <= b.timestamp_time);
    std::tm e = decode(a_first ? a : b), l = decode(a_first ? b : a);
    if (start.on && e.tm_hour * 60 + e.tm_min < start.minute_of_day) {
        e.tm_hour = start.minute_of_day / 60;
        e.tm_min = start.minute_of_day % 60;
    }
    if (end.on && l.tm_hour * 60 + l.tm_min > end.minute_of_day) {
        l.tm_hour = end.minute_of_day / 60;
        l.tm_min = end.minute_of_day % 60;
    }
    // Both ends outside the same day's bounds cut past each other: no time lies within them.
    const std::int64_t s = seconds_between(encode(l), encode(e));
    return industrial_minutes(s < 0 ? 0 : s);
}

template <class BoundArg, class Decode>
ISC_LONG* cut_udf(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const BoundArg* start,
                  const ISC_LONG* start_switch, const BoundArg* end, const ISC_LONG* end_switch,
                  Decode decode_bound) {
    if (!a || !b)
        return nullptr;
    return udf_nullable(start, start_switch, end, end_switch,
                        [&](std::optional<BoundArg> s, std::optional<ISC_LONG> s_on,
                            std::optional<BoundArg> e, std::optional<ISC_LONG> e_on) {
                            auto tm_of = [&](const std::optional<BoundArg>& v) {
                                return v ? std::optional<std::tm>(decode_bound(*v)) : std::nullopt;
                            };
                            return cut_minutes(*a, *b, bound_of(tm_of(s), s_on),
                                               bound_of(tm_of(e), e_on));
                        });
}

// Hours with a fraction to a time of day; `minute_only` rounds to the nearest minute instead
// of the nearest second.
std::optional<ISC_TIME> time_of_hours(double x, bool minute_only) {
    if (!(x >= 0 && x < 24))
        return std::nullopt;
    int h = static_cast<int>(x);
    const double f = num::to_double((static_cast<long double>(x) - h) * 60);
    int m = static_cast<int>(f);
    const int s = static_cast<int>(
        intern_zahlrunden(num::to_double((static_cast<long double>(f) - m) * 60), 0));
    if (minute_only ? s >= 30 : s == 60)
        ++m;
    if (m == 60) {
        m = 0;
        ++h;
    }
    if (h >= 24)
        return std::nullopt;
    std::tm tm{};
    tm.tm_hour = h;
    tm.tm_min = m;
    tm.tm_sec = minute_only || s == 60 ? 0 : s;
    return encode_time(tm);
}

} // namespace
} // namespace kavro::dt

using namespace kavro;

KAVRO_EXPORT ISC_LONG* indminutesbetween(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b) {
    return udf(a, b, [](const ISC_TIMESTAMP& a, const ISC_TIMESTAMP& b) {
        return dt::industrial_minutes(dt::seconds_between(b, a));
    });
}

KAVRO_EXPORT ISC_LONG* indminutesbetweenthr(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b,
                                            const ISC_TIME* start, const ISC_LONG* start_switch,
                                            const ISC_TIME* end, const ISC_LONG* end_switch) {
    return dt::cut_udf(a, b, start, start_switch, end, end_switch, decode_time);
}

KAVRO_EXPORT ISC_LONG* indminutesbetweenthrib(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b,
                                              const ISC_TIMESTAMP* start,
                                              const ISC_LONG* start_switch,
                                              const ISC_TIMESTAMP* end,
                                              const ISC_LONG* end_switch) {
    return dt::cut_udf(a, b, start, start_switch, end, end_switch,
                       [](const ISC_TIMESTAMP& t) { return decode(t); });
}

KAVRO_EXPORT double* time2dectime(const ISC_TIMESTAMP* t) {
    return udf(t, [](const ISC_TIMESTAMP& t) {
        return static_cast<long double>(t.timestamp_time) / msec_in_day * 24;
    });
}

// The minute, rounded up from 30 seconds on, in industrial minutes: floor(5 m / 3), so 1 is
// 1, 2 is 3 and 60 is 100.
KAVRO_EXPORT double* time2indtime(const ISC_TIMESTAMP* t) {
    return udf(t, [](const ISC_TIMESTAMP& t) {
        const std::tm tm = decode(t);
        const int minutes = tm.tm_min + (tm.tm_sec >= 30 ? 1 : 0);
        const int industrial = 5 * minutes / 3;
        return intern_zahlrunden(
            num::to_double(tm.tm_hour + static_cast<long double>(industrial) / 100), 2);
    });
}

KAVRO_EXPORT ISC_TIME* dectime2time(const double* x) {
    return udf(x, [](double x) { return dt::time_of_hours(x, false); });
}

KAVRO_EXPORT ISC_TIME* indtime2time(const double* x) {
    return udf(x, [](double x) { return dt::time_of_hours(x, true); });
}
