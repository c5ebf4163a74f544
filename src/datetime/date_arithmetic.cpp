// Moving timestamps by years, months, weeks, days, hours, minutes and seconds.
//
// Years and months move with explicit month-end rules; everything from weeks down goes through
// one normaliser. The normaliser works in 64 bits, so an amount such as 30000 days, whose seconds
// do not fit in 32 bits, still gives the correct date; a date the engine cannot hold is SQL NULL.
#include "datetime/date_arithmetic.hpp"

#include "kavro/calendar.hpp"

#include <algorithm>
#include <climits>

namespace kavro::dt {

int tm_year_of(std::int64_t year) {
    constexpr std::int64_t limit = 100'000'000; // far outside years 1 to 9999
    return static_cast<int>(std::clamp(year - 1900, -limit, limit));
}

std::tm add_seconds(const std::tm& t, std::int64_t s) {
    const std::int64_t months = std::int64_t{t.tm_year} * 12 + t.tm_mon;
    const std::int64_t day =
        cal::days_from_civil(cal::floor_div(months, 12) + 1900, cal::floor_mod(months, 12) + 1, 1) +
        (std::int64_t{t.tm_mday} - 1);
    const std::int64_t clock =
        std::int64_t{t.tm_hour} * 3600 + std::int64_t{t.tm_min} * 60 + t.tm_sec + s;
    const std::int64_t new_day = day + cal::floor_div(clock, 86400);
    const auto time = static_cast<int>(cal::floor_mod(clock, 86400));
    const cal::Civil c = cal::civil_from_days(new_day);

    std::tm r{};
    r.tm_year = tm_year_of(c.year);
    r.tm_mon = c.month - 1;
    r.tm_mday = c.day;
    r.tm_hour = time / 3600;
    r.tm_min = time / 60 % 60;
    r.tm_sec = time % 60;
    r.tm_wday = cal::weekday_from_days(new_day);
    r.tm_yday = static_cast<int>(new_day - cal::days_from_civil(c.year, 1, 1));
    return r;
}

namespace {

// The month step with the year it reaches kept in full: incdate adds its years to that year
// before the working form's year is pinned, so months and years that cancel out still meet.
struct MonthStep {
    std::tm tm;        // tm_year not yet set
    std::int64_t year; // the full year number
};

MonthStep month_step(const std::tm& t, std::int64_t n) {
    const std::int64_t k = std::int64_t{t.tm_year} * 12 + t.tm_mon + n;
    const std::int64_t y = cal::floor_div(k, 12);
    const auto m = static_cast<int>(k - 12 * y);
    std::tm r = t;
    if (m == 1 && r.tm_mday > 28)
        r.tm_mday = cal::is_leap(y + 1900) ? 29 : 28;
    else if (r.tm_mday > 30 && (m == 3 || m == 5 || m == 8 || m == 10))
        r.tm_mday = 30;
    r.tm_mon = m;
    return {r, y + 1900};
}

} // namespace

std::tm add_months(const std::tm& t, std::int64_t n) {
    MonthStep s = month_step(t, n);
    s.tm.tm_year = tm_year_of(s.year);
    return s.tm;
}

namespace {

// t in the full year `year`. A 29 February whose new year has none becomes
// `leap_day_fallback` (1 for 1 March, as addyear does; 28 for 28 February, as incdate does).
std::tm in_year(const std::tm& t, std::int64_t year, int leap_day_fallback) {
    std::tm r = t;
    r.tm_year = tm_year_of(year);
    if (r.tm_mon == 1 && r.tm_mday > 28 && !cal::is_leap(year)) {
        if (leap_day_fallback == 1) {
            r.tm_mon = 2;
            r.tm_mday = 1;
        } else {
            r.tm_mday = 28;
        }
    }
    return r;
}

// Steps 1 to 3 shared by incdate and incdatetime: months, then years, clamped at month ends.
std::tm step_months_years(const ISC_TIMESTAMP& t, ISC_LONG months, ISC_LONG years) {
    const MonthStep s = month_step(decode(t), months);
    return in_year(s.tm, s.year + years, 28);
}

template <std::int64_t Unit>
ISC_TIMESTAMP* shift(const ISC_TIMESTAMP* t, const ISC_LONG* n) {
    return udf(t, n, [](const ISC_TIMESTAMP& t, ISC_LONG n) {
        return add_seconds(decode(t), std::int64_t{n} * Unit);
    });
}

} // namespace
} // namespace kavro::dt

using namespace kavro;

KAVRO_EXPORT int intern_daysofmonth(int month, int year) {
    return cal::days_in_month(month, year);
}

KAVRO_EXPORT int daysoftsmonth(const struct tm* tm) {
    return tm ? cal::days_in_month(std::int64_t{tm->tm_mon} + 1, std::int64_t{tm->tm_year} + 1900)
              : 0;
}

KAVRO_EXPORT ISC_TIMESTAMP* addseconds(const ISC_TIMESTAMP* t, ISC_LONG seconds) {
    if (!t)
        return nullptr;
    std::tm r = dt::add_seconds(decode(*t), seconds);
    return gen_ib_date(&r);
}

KAVRO_EXPORT ISC_TIMESTAMP* addyear(const ISC_TIMESTAMP* t, const ISC_LONG* n) {
    return udf(t, n, [](const ISC_TIMESTAMP& t, ISC_LONG n) {
        const std::tm d = decode(t);
        return dt::in_year(d, std::int64_t{d.tm_year} + 1900 + n, 1);
    });
}

KAVRO_EXPORT ISC_TIMESTAMP* addmonth(const ISC_TIMESTAMP* t, const ISC_LONG* n) {
    return udf(t, n,
               [](const ISC_TIMESTAMP& t, ISC_LONG n) { return dt::add_months(decode(t), n); });
}

KAVRO_EXPORT ISC_TIMESTAMP* addweek(const ISC_TIMESTAMP* t, const ISC_LONG* n) {
    return dt::shift<604800>(t, n);
}
KAVRO_EXPORT ISC_TIMESTAMP* addday(const ISC_TIMESTAMP* t, const ISC_LONG* n) {
    return dt::shift<86400>(t, n);
}
KAVRO_EXPORT ISC_TIMESTAMP* addhour(const ISC_TIMESTAMP* t, const ISC_LONG* n) {
    return dt::shift<3600>(t, n);
}
KAVRO_EXPORT ISC_TIMESTAMP* addminute(const ISC_TIMESTAMP* t, const ISC_LONG* n) {
    return dt::shift<60>(t, n);
}
KAVRO_EXPORT ISC_TIMESTAMP* addsecond(const ISC_TIMESTAMP* t, const ISC_LONG* n) {
    return dt::shift<1>(t, n);
}

KAVRO_EXPORT ISC_TIMESTAMP* incdate(const ISC_TIMESTAMP* t, const ISC_LONG* days,
                                    const ISC_LONG* months, const ISC_LONG* years) {
    return udf(t, days, months, years,
               [](const ISC_TIMESTAMP& t, ISC_LONG days, ISC_LONG months, ISC_LONG years) {
                   return dt::add_seconds(dt::step_months_years(t, months, years),
                                          std::int64_t{days} * 86400);
               });
}

KAVRO_EXPORT ISC_TIMESTAMP* incdatetime(const ISC_TIMESTAMP* t, const ISC_LONG* days,
                                        const ISC_LONG* months, const ISC_LONG* years,
                                        const ISC_LONG* hours, const ISC_LONG* minutes,
                                        const ISC_LONG* seconds) {
    return udf(t, days, months, years, hours, minutes, seconds,
               [](const ISC_TIMESTAMP& t, ISC_LONG days, ISC_LONG months, ISC_LONG years,
                  ISC_LONG hours, ISC_LONG minutes, ISC_LONG seconds) {
                   const std::int64_t offset = std::int64_t{days} * 86400 +
                                               std::int64_t{hours} * 3600 +
                                               std::int64_t{minutes} * 60 + seconds;
                   return dt::add_seconds(dt::step_months_years(t, months, years), offset);
               });
}
