/*
 * Checks SQL functions that count time in hundredths of an hour, 36 seconds each, and that convert
 * between clock times and hours written as a decimal number. The tests hand check_all tables of
 * SQL expressions with the text expected back, nullptr meaning SQL NULL. Rounding differs between
 * the functions, so the odd seconds in a case are often its whole point.
 */
#include "engine.hpp"

#include <gtest/gtest.h>

#include <string>

using kavro::test::Database;

namespace {

using kavro::test::Case;
using kavro::test::check_all;

// Stays open at the end: each case appends the bounds, the switches and the closing parenthesis.
// Uncut, the span is 35 hours, or 3500 units.
const std::string mon_tue = "(TIMESTAMP '2005-01-03 07:00:00', TIMESTAMP '2005-01-04 18:00:00'";

// 90 seconds are 2.5 units and answer 3, so a half goes up. The century is 36524 days of 2400
// units; years 1 to 9999 exceed a 32-bit integer and give NULL.
TEST(EngineIndustrialTime, MinutesBetween) {
    check_all({
        {"indminutesbetween(TIMESTAMP '2005-01-03 08:00:00', TIMESTAMP '2005-01-03 16:30:00')",
         "850"},
        {"indminutesbetween(TIMESTAMP '2005-01-03 16:30:00', TIMESTAMP '2005-01-03 08:00:00')",
         "850"},
        {"indminutesbetween(TIMESTAMP '2005-01-03 23:00:00', TIMESTAMP '2005-01-04 01:00:00')",
         "200"},
        {"indminutesbetween(TIMESTAMP '2005-01-03 08:00:00', TIMESTAMP '2005-01-03 08:01:30')",
         "3"},
        {"indminutesbetween(TIMESTAMP '1900-01-01 00:00:00', TIMESTAMP '2000-01-01 00:00:00')",
         "87657600"},
        {"indminutesbetween(TIMESTAMP '0001-01-01 00:00:00', TIMESTAMP '9999-12-31 00:00:00')",
         nullptr},
        {"indminutesbetween(NULL, TIMESTAMP '2005-01-03 08:00:00')", nullptr},
    });
}

// Only the two ends are cut, and the night between still counts: Monday 08:00 to Tuesday 17:00 is
// 33 hours, 3300. A switch of 2 counts as off. 08:00 to 09:00:30 would be 100.83 units but answers
// 100, not rounded up. An end before the moved start gives 0. Timestamp bounds lend only their
// time of day.
TEST(EngineIndustrialTime, CutToDailyBounds) {
    check_all({
        {"indminutesbetweenthr" + mon_tue + ", TIME '08:00', 1, TIME '17:00', 1)", "3300"},
        {"indminutesbetweenthr" + mon_tue + ", TIME '08:00', 0, TIME '17:00', 0)", "3500"},
        {"indminutesbetweenthr" + mon_tue + ", TIME '08:00', 2, TIME '17:00', 1)", "3400"},
        {"indminutesbetweenthr(TIMESTAMP '2005-01-03 07:59:30', TIMESTAMP '2005-01-03 "
         "09:00:30', TIME '08:00', 1, TIME '17:00', 1)",
         "100"},
        {"indminutesbetweenthr(TIMESTAMP '2005-01-03 06:00:00', TIMESTAMP '2005-01-03 "
         "07:00:00', TIME '08:00', 1, TIME '17:00', 1)",
         "0"},
        {"indminutesbetweenthrib" + mon_tue +
             ", TIMESTAMP '1999-07-07 08:00:00', 1, TIMESTAMP '2030-01-01 17:00:00', 1)",
         "3300"},
        // A NULL bound is 00:00, a NULL switch is off; NULL timestamps give NULL.
        {"indminutesbetweenthr" + mon_tue + ", TIME '08:00', 0, NULL, 1)", "1700"},
        {"indminutesbetweenthr" + mon_tue + ", NULL, NULL, NULL, NULL)", "3500"},
        {"indminutesbetweenthr" + mon_tue + ", TIME '08:00', NULL, TIME '17:00', 1)", "3400"},
        {"indminutesbetweenthrib" + mon_tue + ", NULL, 1, NULL, 1)", "1700"},
        {"indminutesbetweenthr(NULL, TIMESTAMP '2005-01-03 07:00:00', TIME '08:00', 1, TIME "
         "'17:00', 1)",
         nullptr},
        {"indminutesbetweenthrib(TIMESTAMP '2005-01-03 07:00:00', NULL, NULL, 1, NULL, 1)",
         nullptr},
    });
}

// The dectime side works in seconds: 0.33 hours are 1188 seconds, 19:48. The indtime side rounds
// to whole units or minutes: 33 units are 19.8 minutes, so 07:20. A result that rounds up to 24:00
// is no valid TIME and gives NULL, yet time2indtime may answer 24.
TEST(EngineIndustrialTime, DecimalAndIndustrialTime) {
    check_all({
        {"time2dectime(TIMESTAMP '2005-01-03 13:30:00')", "13.5"},
        {"time2dectime(TIMESTAMP '2005-01-03 08:45:00')", "8.75"},
        {"time2dectime(TIMESTAMP '2005-01-03 00:00:00.5000')", "0.00013888888888888889"},
        {"time2indtime(TIMESTAMP '2005-01-03 13:01:30')", "13.029999999999999"},
        {"time2indtime(TIMESTAMP '2005-01-03 23:59:45')", "24"},
        {"time2indtime(TIMESTAMP '2005-01-03 13:30:00')", "13.5"},
        {"dectime2time(7.33)", "07:19:48.0000"},
        {"dectime2time(13.999)", "13:59:56.0000"},
        {"dectime2time(23.99999)", nullptr},
        {"dectime2time(-0.5)", nullptr},
        {"indtime2time(7.33)", "07:20:00.0000"},
        {"indtime2time(13.999)", "14:00:00.0000"},
        {"indtime2time(7.01)", "07:01:00.0000"},
        {"indtime2time(23.995)", nullptr},
        {"time2dectime(NULL)", nullptr},
        {"time2indtime(NULL)", nullptr},
        {"dectime2time(NULL)", nullptr},
        {"indtime2time(NULL)", nullptr},
    });
}

} // namespace
