// Ages and differences: the day count, the unit-based difference and the weekday counter that
// every age and the industrial minutes are built on, and the table of the age families.
#pragma once

#include "kavro/frame.hpp"

#include <cstdint>
#include <ctime>
#include <string_view>

// Exported forms of the shared workers, for other modules. A null pointer counts as nothing
// (0), since they are not SQL functions and have no NULL to answer.
KAVRO_EXPORT ISC_LONG intern_dtime(const ISC_TIMESTAMP* t);
KAVRO_EXPORT long double intern_zeitdifferenz(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b,
                                              const char* unit);
KAVRO_EXPORT ISC_LONG intern_countweekdays(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b,
                                           ISC_LONG weekday);

namespace kavro::dt {

// D: days from 1 January 1900 to the date of the working form (negative before), in closed form.
std::int64_t day_count(const std::tm& tm);
// The second of the day in whole seconds.
std::int64_t second_of_day(const std::tm& tm);
// ISO weekday, 1 = Monday to 7 = Sunday.
int iso_weekday(const std::tm& tm);

// a minus b in the unit "h", "m", "s" or "t" (days); 0 for any other unit text. Products of the
// day difference are exact; the division by the unit is the only rounding.
long double time_difference(const ISC_TIMESTAMP& a, const ISC_TIMESTAMP& b, std::string_view unit);
// a minus b in whole seconds, the unit "s" of time_difference.
std::int64_t seconds_between(const ISC_TIMESTAMP& a, const ISC_TIMESTAMP& b);

// The dates from the earlier to the later of a and b, both included, on ISO weekday w; 0 when
// w is not 1 to 7.
std::int64_t count_weekdays(const ISC_TIMESTAMP& a, const ISC_TIMESTAMP& b, std::int64_t w);

} // namespace kavro::dt

// The age families: one row per measure, naming its plain, NULL-returning, threshold,
// NULL-returning threshold and absolute members. The working days have their own three members
// (they take the non-working-day digits) and are not in this table.
#define KAVRO_AGE_MEASURES(X)                                                                      \
    X(years, ageinyears, ageinyearsnull, ageinyearsthreshold, ageinyearsthresholdnull,             \
      yearsbetween)                                                                                \
    X(months, ageinmonths, ageinmonthsnull, ageinmonthsthreshold, ageinmonthsthresholdnull,        \
      monthsbetween)                                                                               \
    X(weeks, ageinweeks, ageinweeksnull, ageinweeksthreshold, ageinweeksthresholdnull,             \
      weeksbetween)                                                                                \
    X(weeks_iso, ageinweeksiso, ageinweeksnulliso, ageinweeksthresholdiso,                         \
      ageinweeksthresholdnulliso, weeksbetweeniso)                                                 \
    X(days, ageindays, ageindaysnull, ageindaysthreshold, ageindaysthresholdnull, daysbetween)     \
    X(hours, ageinhours, ageinhoursnull, ageinhoursthreshold, ageinhoursthresholdnull,             \
      hoursbetween)                                                                                \
    X(minutes, ageinminutes, ageinminutesnull, ageinminutesthreshold, ageinminutesthresholdnull,   \
      minutesbetween)                                                                              \
    X(seconds, ageinseconds, ageinsecondsnull, ageinsecondsthreshold, ageinsecondsthresholdnull,   \
      secondsbetween)
