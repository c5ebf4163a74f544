// The frame's own pieces: the version text, the exported constants and the date bridge.
#include "kavro/frame.hpp"
#include "kavro/calendar.hpp"
#include "kavro/copy.hpp"

#include <algorithm>

KAVRO_EXPORT const double msec_in_day = 864000000.0;

namespace kavro {

char* box_text(std::string_view s, std::size_t size) {
    if (size == 0)
        return nullptr;
    size = std::min(size, longest_result + 1);
    auto* p = static_cast<char*>(result_buffer(size));
    if (!p)
        return nullptr;
    const std::size_t n = std::min(s.size(), size - 1);
    copy_bytes(p, s.data(), n); // copies nothing from an empty view, which may have no data
    p[n] = '\0';
    return p;
}

std::tm decode(const ISC_TIMESTAMP& t) {
    std::tm tm{};
    isc_decode_date(reinterpret_cast<const ISC_QUAD*>(&t), &tm);
    return tm;
}

std::tm decode_date(ISC_DATE d) {
    std::tm tm{};
    isc_decode_sql_date(&d, &tm);
    return tm;
}

std::tm decode_time(ISC_TIME t) {
    std::tm tm{};
    isc_decode_sql_time(&t, &tm);
    return tm;
}

bool in_engine_range(const std::tm& tm) {
    const std::int64_t months = std::int64_t{tm.tm_year} * 12 + tm.tm_mon;
    const std::int64_t year = cal::floor_div(months, 12) + 1900;
    const std::int64_t month = cal::floor_mod(months, 12) + 1;
    // Days past the month's end count on into the next months, as the engine's encoder does.
    const std::int64_t day = cal::days_from_civil(year, month, 1) + (std::int64_t{tm.tm_mday} - 1);
    const bool time_ok = tm.tm_hour >= 0 && tm.tm_hour < 24 && tm.tm_min >= 0 && tm.tm_min < 60 &&
                         tm.tm_sec >= 0 && tm.tm_sec < 60;
    return time_ok && day >= cal::first_engine_day && day <= cal::last_engine_day;
}

ISC_TIMESTAMP encode(const std::tm& tm) {
    ISC_TIMESTAMP t{};
    std::tm copy = tm;
    isc_encode_date(&copy, reinterpret_cast<ISC_QUAD*>(&t));
    return t;
}

ISC_DATE encode_date(const std::tm& tm) {
    ISC_DATE d{};
    std::tm copy = tm;
    isc_encode_sql_date(&copy, &d);
    return d;
}

ISC_TIME encode_time(const std::tm& tm) {
    ISC_TIME t{};
    std::tm copy = tm;
    isc_encode_sql_time(&copy, &t);
    return t;
}

} // namespace kavro

// A working form as a fresh TIMESTAMP buffer; SQL NULL where the engine cannot hold the date.
KAVRO_EXPORT ISC_TIMESTAMP* gen_ib_date(struct tm* tm) {
    if (!tm || !kavro::in_engine_range(*tm))
        return nullptr;
    return kavro::box(kavro::encode(*tm));
}

KAVRO_EXPORT kavro::cstring<255>* version() {
    return kavro::TextOut(kavro::box_text("kavro 20090128a", 255));
}
