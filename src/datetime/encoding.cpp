// Dates, times and timestamps built from their parts; timestamps compared by their calendar
// fields and converted to and from a floating-point number of days; periods written as text.
//
// The plain encoders check each part's range only and let the engine's encoder count a day past
// the month's end on into the next month (30 February is 2 March); encodedatenull refuses such a
// day by decoding its result again. Periods are signed durations "[-][days:]hh:mm:ss"; their
// values are kept exactly in 64 bits, so a sum beyond the 32-bit range of seconds still has its
// true text.
#include "datetime/date_arithmetic.hpp"
#include "kavro/calendar.hpp"
#include "numbers/rounding.hpp"
#include "strings/text.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

namespace kavro::dt {
namespace {

bool date_parts_ok(ISC_LONG month, ISC_LONG day) {
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool time_parts_ok(ISC_LONG hour, ISC_LONG minute, ISC_LONG second) {
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

// The working form of checked parts; the year is not checked, only kept from overflowing.
std::tm working_form(ISC_LONG year, ISC_LONG month, ISC_LONG day, ISC_LONG hour = 0,
                     ISC_LONG minute = 0, ISC_LONG second = 0) {
    std::tm tm{};
    tm.tm_year = tm_year_of(year);
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    return tm;
}

std::optional<ISC_DATE> encode_checked_date(ISC_LONG year, ISC_LONG month, ISC_LONG day,
                                            bool refuse_impossible_day) {
    if (!date_parts_ok(month, day))
        return std::nullopt;
    const std::tm tm = working_form(year, month, day);
    if (!in_engine_range(tm))
        return std::nullopt;
    const ISC_DATE d = encode_date(tm);
    // 31 April comes back from the engine as 1 May.
    if (refuse_impossible_day && decode_date(d).tm_mon != tm.tm_mon)
        return std::nullopt;
    return d;
}

// A checked time of day cannot run over into another day, so the NULL-returning twin of
// encodetime has nothing more to refuse.
std::optional<ISC_TIME> encode_checked_time(ISC_LONG hour, ISC_LONG minute, ISC_LONG second) {
    if (!time_parts_ok(hour, minute, second))
        return std::nullopt;
    std::tm tm{};
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    return encode_time(tm);
}

// Encoded by gen_ib_date, which answers NULL for a date outside years 1 to 9999.
std::optional<std::tm> checked_timestamp(ISC_LONG year, ISC_LONG month, ISC_LONG day, ISC_LONG hour,
                                         ISC_LONG minute, ISC_LONG second) {
    if (!date_parts_ok(month, day) || !time_parts_ok(hour, minute, second))
        return std::nullopt;
    return working_form(year, month, day, hour, minute, second);
}

// ---- periods ------------------------------------------------------------------------------

// One number as the C scanner's "%d" reads it: blanks, an optional sign, at least one digit.
// A number beyond the 32-bit range that "%d" holds is not read at all.
std::optional<std::int64_t> scan_int(std::string_view s, std::size_t& pos) {
    std::size_t i = pos;
    const auto v = str::read_integer(s, i);
    if (!v || *v < INT32_MIN || *v > INT32_MAX)
        return std::nullopt;
    pos = i;
    return v;
}

// The period's value in seconds, or nullopt when the text is not a period. Text after the last
// field is ignored, as the scanner does.
std::optional<std::int64_t> period_to_time(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        text.remove_prefix(1);
    std::size_t fields = 1;
    for (const char c : text)
        fields += c == ':';
    if (fields != 3 && fields != 4)
        return std::nullopt;

    // days, hours, minutes, seconds; three fields leave the days at 0.
    std::int64_t v[4] = {0, 0, 0, 0};
    std::size_t pos = 0;
    for (std::size_t k = 4 - fields; k < 4; ++k) {
        if (k > 4 - fields) {
            if (pos >= text.size() || text[pos] != ':')
                return std::nullopt;
            ++pos;
        }
        const auto field = scan_int(text, pos);
        if (!field || *field < 0)
            return std::nullopt;
        v[k] = *field;
    }
    // At most about 1.9e14: exact in 64 bits, and so is a sum or difference of two.
    const std::int64_t seconds = v[0] * 86400 + v[1] * 3600 + v[2] * 60 + v[3];
    return negative ? -seconds : seconds;
}

Text<257> time_to_period(std::int64_t seconds) {
    const std::int64_t a = seconds < 0 ? -seconds : seconds;
    const char* sign = seconds < 0 ? "-" : "";
    const long long days = a / 86400;
    const int rest = static_cast<int>(a % 86400);
    char buf[64];
    if (days > 0)
        std::snprintf(buf, sizeof buf, "%s%02lld:%02d:%02d:%02d", sign, days, rest / 3600,
                      rest / 60 % 60, rest % 60);
    else
        std::snprintf(buf, sizeof buf, "%s%02d:%02d:%02d", sign, rest / 3600, rest / 60 % 60,
                      rest % 60);
    return Text<257>(buf);
}

template <class Op>
std::optional<Text<257>> combine_periods(std::string_view a, std::string_view b, Op op) {
    const auto x = period_to_time(a);
    const auto y = period_to_time(b);
    if (!x || !y)
        return std::nullopt;
    return time_to_period(op(*x, *y));
}

// ---- numeric date form --------------------------------------------------------------------

// The engine's day numbers of 1 January 1 and 31 December 9999 (day 0 is 17 November 1858).
constexpr std::int64_t engine_day_zero = cal::days_from_civil(1858, 11, 17);
constexpr std::int64_t first_day = cal::first_engine_day - engine_day_zero;
constexpr std::int64_t last_day = cal::last_engine_day - engine_day_zero;

constexpr long double units_per_day = time_units_per_day;

struct DayAndTime {
    long double day; // floor(x)
    ISC_ULONG time;  // 0 to 863999999
};

// The day number and the time of day, rounded half away from zero to a whole 1/10000 s; a time
// that rounds up to a full day is 0 of the next day. Non-finite values have neither.
std::optional<DayAndTime> split_days(double x) {
    if (!std::isfinite(x))
        return std::nullopt;
    const long double day = std::floor(static_cast<long double>(x));
    const double units =
        intern_zahlrunden(num::to_double((static_cast<long double>(x) - day) * units_per_day), 0);
    if (units >= time_units_per_day)
        return DayAndTime{day + 1, 0};
    return DayAndTime{day, static_cast<ISC_ULONG>(units)};
}

} // namespace
} // namespace kavro::dt

using kavro::udf;
using namespace kavro;
using namespace kavro::dt;

KAVRO_EXPORT ISC_LONG* equaldate(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b) {
    return udf(a, b, [](const ISC_TIMESTAMP& a, const ISC_TIMESTAMP& b) -> ISC_LONG {
        const std::tm x = decode(a), y = decode(b);
        return x.tm_year == y.tm_year && x.tm_mon == y.tm_mon && x.tm_mday == y.tm_mday;
    });
}

// The fraction of a second is not compared: the working form holds whole seconds.
KAVRO_EXPORT ISC_LONG* equaldatetime(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b) {
    return udf(a, b, [](const ISC_TIMESTAMP& a, const ISC_TIMESTAMP& b) -> ISC_LONG {
        const std::tm x = decode(a), y = decode(b);
        return x.tm_year == y.tm_year && x.tm_mon == y.tm_mon && x.tm_mday == y.tm_mday &&
               x.tm_hour == y.tm_hour && x.tm_min == y.tm_min && x.tm_sec == y.tm_sec;
    });
}

KAVRO_EXPORT ISC_DATE* encodedate(const ISC_LONG* year, const ISC_LONG* month,
                                  const ISC_LONG* day) {
    return udf(year, month, day, [](ISC_LONG y, ISC_LONG m, ISC_LONG d) {
        return encode_checked_date(y, m, d, false);
    });
}

KAVRO_EXPORT ISC_DATE* encodedatenull(const ISC_LONG* year, const ISC_LONG* month,
                                      const ISC_LONG* day) {
    return udf(year, month, day, [](ISC_LONG y, ISC_LONG m, ISC_LONG d) {
        return encode_checked_date(y, m, d, true);
    });
}

KAVRO_EXPORT ISC_TIMESTAMP* r_encodedate(const ISC_LONG* day, const ISC_LONG* month,
                                         const ISC_LONG* year) {
    return udf(day, month, year, [](ISC_LONG d, ISC_LONG m, ISC_LONG y) {
        return checked_timestamp(y, m, d, 0, 0, 0);
    });
}

KAVRO_EXPORT ISC_TIME* encodetime(const ISC_LONG* hour, const ISC_LONG* minute,
                                  const ISC_LONG* second) {
    return udf(hour, minute, second, encode_checked_time);
}

KAVRO_EXPORT ISC_TIME* encodetimenull(const ISC_LONG* hour, const ISC_LONG* minute,
                                      const ISC_LONG* second) {
    return udf(hour, minute, second, encode_checked_time);
}

KAVRO_EXPORT ISC_TIMESTAMP* encodetimestamp(const ISC_LONG* year, const ISC_LONG* month,
                                            const ISC_LONG* day, const ISC_LONG* hour,
                                            const ISC_LONG* minute, const ISC_LONG* second) {
    return udf(year, month, day, hour, minute, second, checked_timestamp);
}

KAVRO_EXPORT ISC_TIMESTAMP* r_encodedatetime(const ISC_LONG* day, const ISC_LONG* month,
                                             const ISC_LONG* year, const ISC_LONG* hour,
                                             const ISC_LONG* minute, const ISC_LONG* second) {
    return udf(day, month, year, hour, minute, second,
               [](ISC_LONG d, ISC_LONG mo, ISC_LONG y, ISC_LONG h, ISC_LONG mi, ISC_LONG s) {
                   return checked_timestamp(y, mo, d, h, mi, s);
               });
}

// A period whose value does not fit the INTEGER result is NULL.
KAVRO_EXPORT ISC_LONG* period2seconds(const char* period) {
    return udf(period, [](std::string_view p) -> std::optional<ISC_LONG> {
        const auto v = period_to_time(p);
        if (!v || *v < INT32_MIN || *v > INT32_MAX)
            return std::nullopt;
        return static_cast<ISC_LONG>(*v);
    });
}

KAVRO_EXPORT kavro::cstring<256>* seconds2period(const ISC_LONG* seconds) {
    return udf(seconds, [](ISC_LONG s) { return time_to_period(s); });
}

KAVRO_EXPORT kavro::cstring<256>* addperiod(const char* a, const char* b) {
    return udf(a, b, [](std::string_view a, std::string_view b) {
        return combine_periods(a, b, [](std::int64_t x, std::int64_t y) { return x + y; });
    });
}

KAVRO_EXPORT kavro::cstring<256>* subperiod(const char* a, const char* b) {
    return udf(a, b, [](std::string_view a, std::string_view b) {
        return combine_periods(a, b, [](std::int64_t x, std::int64_t y) { return x - y; });
    });
}

KAVRO_EXPORT double* timetodouble(const ISC_TIMESTAMP* t) {
    return udf(t, [](const ISC_TIMESTAMP& t) {
        return num::to_double(static_cast<long double>(t.timestamp_time) / units_per_day);
    });
}

KAVRO_EXPORT double* datetodouble(const ISC_TIMESTAMP* t) {
    return udf(t, [](const ISC_TIMESTAMP& t) {
        return num::to_double(static_cast<long double>(t.timestamp_date) +
                              static_cast<long double>(t.timestamp_time) / units_per_day);
    });
}

// A number whose day lies outside years 1 to 9999 (or that is not finite) is NULL.
KAVRO_EXPORT ISC_TIMESTAMP* doubletodate(const double* x) {
    return udf(x, [](double x) -> std::optional<ISC_TIMESTAMP> {
        const auto s = split_days(x);
        if (!s || s->day < first_day || s->day > last_day)
            return std::nullopt;
        ISC_TIMESTAMP t{};
        t.timestamp_date = static_cast<ISC_DATE>(s->day);
        t.timestamp_time = s->time;
        return t;
    });
}

// The day of x is dropped, so any finite x has a time of day.
KAVRO_EXPORT ISC_TIMESTAMP* doubletotime(const double* x) {
    return udf(x, [](double x) -> std::optional<ISC_TIMESTAMP> {
        const auto s = split_days(x);
        if (!s)
            return std::nullopt;
        ISC_TIMESTAMP t{};
        t.timestamp_date = 0;
        t.timestamp_time = s->time;
        return t;
    });
}
