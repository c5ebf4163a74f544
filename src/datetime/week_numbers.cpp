// Week numbers by three rules, and the first and last days of numbered weeks.
//
// The rules are easy to confuse, so each has its own worker and its own functions:
//   week                                simple Sunday weeks: the week of 1 January is week 1
//   weekofyear, yearofyear, woy         Sunday weeks, week 1 holds 4 January, with a week-year
//   kalenderwoche, woyiso               ISO 8601: Monday weeks, week 1 holds the first Thursday
// A week number and its week-year always come from the same worker, so they agree on every day.
// Everything is closed-form calendar arithmetic: constant time for any date.
#include "datetime/date_arithmetic.hpp"
#include "kavro/calendar.hpp"

#include <cstdint>
#include <cstdio>
#include <string>

namespace kavro::dt {
namespace {

struct Week {
    std::int64_t year;
    int week;
};

std::int64_t year_of(const std::tm& t) {
    return std::int64_t{t.tm_year} + 1900;
}

// Weekday of 1 January of the day's year, 0 = Sunday.
int jan1_weekday(const std::tm& t) {
    return static_cast<int>(cal::floor_mod(t.tm_wday - t.tm_yday, 7));
}

int days_in_year(std::int64_t year) {
    return cal::is_leap(year) ? 366 : 365;
}

// Simple Sunday weeks: 1 to 54, no week-year.
int simple_week(const std::tm& t) {
    return (t.tm_yday + jan1_weekday(t)) / 7 + 1;
}

// Sunday weeks with the four-day rule: week 1 is the week that holds 4 January.
Week sunday_week(const std::tm& t) {
    const std::int64_t y = year_of(t);
    const int j = jan1_weekday(t);
    const int s = t.tm_yday - t.tm_wday; // day of the year of the week's Sunday
    if (s < 0) {
        if (j <= 3)
            return {y, 1};
        return {y - 1, j == 4 || (j == 5 && cal::is_leap(y - 1)) ? 53 : 52};
    }
    const int w = j <= 3 ? (s + j + 7) / 7 : s / 7 + 1;
    if (w <= 52)
        return {y, w};
    if (j == 3 || (j == 2 && cal::is_leap(y)))
        return {y, 53};
    return {y + 1, 1};
}

// ISO 8601 weeks: Monday to Sunday, week 1 holds the year's first Thursday.
Week iso_week(const std::tm& t) {
    const std::int64_t y = year_of(t);
    const int j = static_cast<int>(cal::floor_mod(jan1_weekday(t) - 1, 7)); // 0 = Monday
    const int jp = static_cast<int>(cal::floor_mod(j - days_in_year(y - 1), 7));
    const int jn = static_cast<int>(cal::floor_mod(j + days_in_year(y), 7));
    const int h = j <= 3 ? t.tm_yday + j : t.tm_yday + j - 7; // days since week 1's Monday
    if (h < 0)
        return {y - 1, j == 4 || jp == 3 ? 53 : 52};
    const int w = h / 7 + 1;
    if (w <= 52 || j == 3 || jn == 4)
        return {y, w};
    return {y + 1, 1};
}

// The first day of week n of `year`: an ISO Monday, or the Sunday of the simple count.
std::tm first_day_of_week(ISC_LONG n, ISC_LONG year, bool iso) {
    std::tm jan1{};
    jan1.tm_year = tm_year_of(year);
    jan1.tm_mday = 1;
    const int w = static_cast<int>(cal::weekday_from_days(cal::days_from_civil(year, 1, 1)));
    const std::int64_t weeks = std::int64_t{n} * 7;
    const std::int64_t days = iso ? (w <= 4 ? weeks - w - 6 : weeks - w + 1) : weeks - 7 - w;
    return add_seconds(jan1, days * 86400);
}

std::string year_and_week(const char* format, Week w) {
    char buf[32];
    std::snprintf(buf, sizeof buf, format, static_cast<long long>(w.year), w.week);
    return buf;
}

} // namespace
} // namespace kavro::dt

using namespace kavro;

KAVRO_EXPORT ISC_LONG* week(const ISC_TIMESTAMP* t) {
    return udf(t, [](const ISC_TIMESTAMP& t) { return dt::simple_week(decode(t)); });
}

KAVRO_EXPORT ISC_LONG* weekofyear(const ISC_TIMESTAMP* t) {
    return udf(t, [](const ISC_TIMESTAMP& t) { return dt::sunday_week(decode(t)).week; });
}

KAVRO_EXPORT ISC_LONG* yearofyear(const ISC_TIMESTAMP* t) {
    return udf(t, [](const ISC_TIMESTAMP& t) {
        return static_cast<ISC_LONG>(dt::sunday_week(decode(t)).year);
    });
}

// Week-year and week, "200952"; the text is as long as the year needs.
KAVRO_EXPORT kavro::cstring<16>* woy(const ISC_TIMESTAMP* t) {
    return udf(t, [](const ISC_TIMESTAMP& t) {
        return dt::year_and_week("%lld%02d", dt::sunday_week(decode(t)));
    });
}

KAVRO_EXPORT ISC_LONG* kalenderwoche(const ISC_TIMESTAMP* t) {
    return udf(t, [](const ISC_TIMESTAMP& t) { return dt::iso_week(decode(t)).week; });
}

// ISO week-year and week, "200953".
KAVRO_EXPORT kavro::cstring<16>* woyiso(const ISC_TIMESTAMP* t) {
    return udf(t, [](const ISC_TIMESTAMP& t) {
        return dt::year_and_week("%04lld%02d", dt::iso_week(decode(t)));
    });
}

KAVRO_EXPORT ISC_TIMESTAMP* firstdaykw(const ISC_LONG* week, const ISC_LONG* year) {
    return udf(week, year,
               [](ISC_LONG n, ISC_LONG y) { return dt::first_day_of_week(n, y, true); });
}

KAVRO_EXPORT ISC_TIMESTAMP* lastdaykw(const ISC_LONG* week, const ISC_LONG* year) {
    return udf(week, year, [](ISC_LONG n, ISC_LONG y) {
        return dt::add_seconds(dt::first_day_of_week(n, y, true), 6 * 86400);
    });
}

KAVRO_EXPORT ISC_TIMESTAMP* firstdaywoy(const ISC_LONG* week, const ISC_LONG* year) {
    return udf(week, year,
               [](ISC_LONG n, ISC_LONG y) { return dt::first_day_of_week(n, y, false); });
}

KAVRO_EXPORT ISC_TIMESTAMP* lastdaywoy(const ISC_LONG* week, const ISC_LONG* year) {
    return udf(week, year, [](ISC_LONG n, ISC_LONG y) {
        return dt::add_seconds(dt::first_day_of_week(n, y, false), 6 * 86400);
    });
}
