// The proleptic Gregorian calendar in closed form: day counts, month lengths and floor division.
// Every date family builds on these so that no date function walks over years or months.
#pragma once

#include <cstdint>

namespace kavro::cal {

// Division that rounds towards minus infinity, and the remainder that goes with it (0 to d - 1).
constexpr std::int64_t floor_div(std::int64_t a, std::int64_t d) {
    std::int64_t q = a / d;
    return (a % d != 0 && ((a < 0) != (d < 0))) ? q - 1 : q;
}
constexpr std::int64_t floor_mod(std::int64_t a, std::int64_t d) {
    return a - floor_div(a, d) * d;
}

constexpr bool is_leap(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days of `month` (1 to 12) in `year`; any other month number counts as a 31-day month.
constexpr int days_in_month(std::int64_t month, std::int64_t year) {
    switch (month) {
    case 2:
        return is_leap(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

// Days since 1 January 1970 of a date (month 1 to 12, day 1 to 31), for any year.
constexpr std::int64_t days_from_civil(std::int64_t y, std::int64_t m, std::int64_t d) {
    y -= m <= 2;
    const std::int64_t era = floor_div(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    std::int64_t year;
    int month; // 1 to 12
    int day;   // 1 to 31
};

constexpr Civil civil_from_days(std::int64_t z) {
    z += 719468;
    const std::int64_t era = floor_div(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2), m, d};
}

// 0 = Sunday, as in struct tm.
constexpr int weekday_from_days(std::int64_t z) {
    return static_cast<int>(floor_mod(z + 4, 7));
}

// The range of dates the engine can hold, 1 January 1 to 31 December 9999.
inline constexpr std::int64_t first_engine_day = days_from_civil(1, 1, 1);
inline constexpr std::int64_t last_engine_day = days_from_civil(9999, 12, 31);

} // namespace kavro::cal
