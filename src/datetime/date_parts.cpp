// Date parts and calendar queries: the fields of a timestamp, leap years and month lengths,
// the earlier or later of two timestamps, and the first and last days of weeks, months and
// quarters.
//
// Every day move goes through the shared normaliser, so a week that reaches into the previous or
// next year gives the right date, and a day outside the engine's range is SQL NULL.
#include "datetime/date_arithmetic.hpp"
#include "kavro/calendar.hpp"

#include <cstdint>

namespace kavro::dt {
namespace {

template <class Field>
ISC_LONG* part(const ISC_TIMESTAMP* t, Field field) {
    return udf(t, [&](const ISC_TIMESTAMP& t) { return field(decode(t)); });
}

std::int64_t year_of(const std::tm& t) {
    return std::int64_t{t.tm_year} + 1900;
}

// Midnight of the day, moved by `days`.
std::tm midnight(std::tm t, std::int64_t days) {
    t.tm_hour = t.tm_min = t.tm_sec = 0;
    return add_seconds(t, days * 86400);
}

// Midnight of day `mday` of month `mon` (0 to 11) of the timestamp's year.
std::tm day_of_year(const std::tm& t, int mon, int mday) {
    std::tm r{};
    r.tm_year = t.tm_year;
    r.tm_mon = mon;
    r.tm_mday = mday;
    return add_seconds(r, 0);
}

template <class Move>
ISC_TIMESTAMP* moved(const ISC_TIMESTAMP* t, Move move) {
    return udf(t, [&](const ISC_TIMESTAMP& t) { return move(decode(t)); });
}

// The later (or earlier) of two timestamps: day numbers compare signed, times unsigned.
bool later(const ISC_TIMESTAMP& a, const ISC_TIMESTAMP& b) {
    if (a.timestamp_date != b.timestamp_date)
        return a.timestamp_date > b.timestamp_date;
    return a.timestamp_time > b.timestamp_time;
}

} // namespace
} // namespace kavro::dt

using namespace kavro;

KAVRO_EXPORT ISC_LONG* dayofmonth(const ISC_TIMESTAMP* t) {
    return dt::part(t, [](const std::tm& tm) { return tm.tm_mday; });
}
KAVRO_EXPORT ISC_LONG* dayofweek(const ISC_TIMESTAMP* t) {
    return dt::part(t, [](const std::tm& tm) { return tm.tm_wday + 1; });
}
KAVRO_EXPORT ISC_LONG* r_weekday(const ISC_TIMESTAMP* t) {
    return dt::part(t, [](const std::tm& tm) { return tm.tm_wday; });
}
KAVRO_EXPORT ISC_LONG* r_dow(const ISC_TIMESTAMP* t) {
    return dt::part(t, [](const std::tm& tm) { return tm.tm_wday == 0 ? 7 : tm.tm_wday; });
}
KAVRO_EXPORT ISC_LONG* dayofyear(const ISC_TIMESTAMP* t) {
    return dt::part(t, [](const std::tm& tm) { return tm.tm_yday + 1; });
}
KAVRO_EXPORT ISC_LONG* r_yearday(const ISC_TIMESTAMP* t) {
    return dt::part(t, [](const std::tm& tm) { return tm.tm_yday; });
}
KAVRO_EXPORT ISC_LONG* month(const ISC_TIMESTAMP* t) {
    return dt::part(t, [](const std::tm& tm) { return tm.tm_mon + 1; });
}
KAVRO_EXPORT ISC_LONG* quarter(const ISC_TIMESTAMP* t) {
    return dt::part(t, [](const std::tm& tm) { return tm.tm_mon / 3 + 1; });
}
KAVRO_EXPORT ISC_LONG* year(const ISC_TIMESTAMP* t) {
    return dt::part(t, [](const std::tm& tm) { return static_cast<ISC_LONG>(dt::year_of(tm)); });
}
KAVRO_EXPORT ISC_LONG* hour(const ISC_TIMESTAMP* t) {
    return dt::part(t, [](const std::tm& tm) { return tm.tm_hour; });
}
KAVRO_EXPORT ISC_LONG* minute(const ISC_TIMESTAMP* t) {
    return dt::part(t, [](const std::tm& tm) { return tm.tm_min; });
}
KAVRO_EXPORT ISC_LONG* second(const ISC_TIMESTAMP* t) {
    return dt::part(t, [](const std::tm& tm) { return tm.tm_sec; });
}

// The fraction of the second, in 1/10000 s, straight from the time-of-day field.
KAVRO_EXPORT ISC_LONG* millisecond(const ISC_TIMESTAMP* t) {
    return udf(t, [](const ISC_TIMESTAMP& t) {
        return static_cast<ISC_LONG>(t.timestamp_time % time_units_per_second);
    });
}

KAVRO_EXPORT ISC_LONG* isleapyear(const ISC_TIMESTAMP* t) {
    return dt::part(t, [](const std::tm& tm) { return cal::is_leap(dt::year_of(tm)) ? 1 : 0; });
}
KAVRO_EXPORT ISC_LONG* r_isleapyear(const ISC_LONG* year) {
    return udf(year, [](ISC_LONG y) { return cal::is_leap(y) ? 1 : 0; });
}

KAVRO_EXPORT ISC_LONG* daysofmonth(const ISC_LONG* month, const ISC_LONG* year) {
    return udf(month, year, [](ISC_LONG m, ISC_LONG y) { return intern_daysofmonth(m, y); });
}
KAVRO_EXPORT ISC_LONG* lastday(const ISC_LONG* year, const ISC_LONG* month) {
    return udf(year, month, [](ISC_LONG y, ISC_LONG m) { return intern_daysofmonth(m, y); });
}

// Copies of the winning timestamp, fraction of the second included.
KAVRO_EXPORT ISC_TIMESTAMP* maxdate(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b) {
    return udf(a, b, [](const ISC_TIMESTAMP& a, const ISC_TIMESTAMP& b) {
        return dt::later(b, a) ? b : a;
    });
}
KAVRO_EXPORT ISC_TIMESTAMP* mindate(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b) {
    return udf(a, b, [](const ISC_TIMESTAMP& a, const ISC_TIMESTAMP& b) {
        return dt::later(a, b) ? b : a;
    });
}

// The time of day on 31 December 1899, the day before the working form's day 0 of January 1900.
KAVRO_EXPORT ISC_TIMESTAMP* stripdate(const ISC_TIMESTAMP* t) {
    return dt::moved(t, [](std::tm tm) {
        tm.tm_year = tm.tm_mon = tm.tm_mday = 0;
        return dt::add_seconds(tm, 0);
    });
}
KAVRO_EXPORT ISC_TIMESTAMP* striptime(const ISC_TIMESTAMP* t) {
    return dt::moved(t, [](const std::tm& tm) { return dt::midnight(tm, 0); });
}

KAVRO_EXPORT ISC_TIMESTAMP* firstdaymonth(const ISC_TIMESTAMP* t) {
    return dt::moved(t, [](const std::tm& tm) { return dt::day_of_year(tm, tm.tm_mon, 1); });
}
KAVRO_EXPORT ISC_TIMESTAMP* lastdaymonth(const ISC_TIMESTAMP* t) {
    return dt::moved(t, [](const std::tm& tm) {
        return dt::day_of_year(tm, tm.tm_mon, intern_daysofmonth(tm.tm_mon + 1, tm.tm_year + 1900));
    });
}
KAVRO_EXPORT ISC_TIMESTAMP* firstdayquarter(const ISC_TIMESTAMP* t) {
    return dt::moved(t,
                     [](const std::tm& tm) { return dt::day_of_year(tm, tm.tm_mon / 3 * 3, 1); });
}
KAVRO_EXPORT ISC_TIMESTAMP* lastdayquarter(const ISC_TIMESTAMP* t) {
    return dt::moved(t, [](const std::tm& tm) {
        const int last = tm.tm_mon / 3 * 3 + 2; // March, June, September or December
        return dt::day_of_year(tm, last, last == 2 || last == 11 ? 31 : 30);
    });
}

// Sunday to Saturday weeks, and ISO weeks from Monday to Sunday.
KAVRO_EXPORT ISC_TIMESTAMP* firstdayweek(const ISC_TIMESTAMP* t) {
    return dt::moved(t, [](const std::tm& tm) { return dt::midnight(tm, -tm.tm_wday); });
}
KAVRO_EXPORT ISC_TIMESTAMP* lastdayweek(const ISC_TIMESTAMP* t) {
    return dt::moved(t, [](const std::tm& tm) { return dt::midnight(tm, 6 - tm.tm_wday); });
}
KAVRO_EXPORT ISC_TIMESTAMP* firstdayweekiso(const ISC_TIMESTAMP* t) {
    return dt::moved(t, [](const std::tm& tm) {
        return dt::midnight(tm, tm.tm_wday == 0 ? -6 : 1 - tm.tm_wday);
    });
}
KAVRO_EXPORT ISC_TIMESTAMP* lastdayweekiso(const ISC_TIMESTAMP* t) {
    return dt::moved(t, [](const std::tm& tm) {
        return dt::midnight(tm, tm.tm_wday == 0 ? 0 : 7 - tm.tm_wday);
    });
}
