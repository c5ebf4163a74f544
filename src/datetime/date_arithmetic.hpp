// Date arithmetic on the working form, shared by every date family.
#pragma once

#include "kavro/frame.hpp"

#include <cstdint>
#include <ctime>

KAVRO_EXPORT int intern_daysofmonth(int month, int year);
KAVRO_EXPORT int daysoftsmonth(const struct tm* tm);
KAVRO_EXPORT ISC_TIMESTAMP* addseconds(const ISC_TIMESTAMP* t, ISC_LONG seconds);

namespace kavro::dt {

// A year number as tm_year holds it. Years far outside the engine's range are pinned to a value
// that is still outside it, so that arithmetic on them never overflows and the result is SQL NULL.
int tm_year_of(std::int64_t year);

// t moved by s seconds, carrying into minutes, hours, days, months and years. Constant time
// for any offset; the date fields of t may run past the month's end.
std::tm add_seconds(const std::tm& t, std::int64_t s);

// t moved by n months; a day beyond the end of the target month is cut back to its last day.
std::tm add_months(const std::tm& t, std::int64_t n);

} // namespace kavro::dt
