/*
 * Checks the building of dates and times from numbers, comparison by calendar fields, text
 * periods, and dates written as floating-point day counts. Each case is an SQL expression run in a
 * live database, with nullptr for an expected SQL NULL. Many rows sit on both sides of a limit, so
 * together they fix the accepted ranges.
 */
#include "engine.hpp"

#include <gtest/gtest.h>

#include <string>

using kavro::test::Database;

namespace {

using kavro::test::Case;
using kavro::test::check_all;

TEST(EngineEncoding, DatesTimesAndTimestampsFromParts) {
    // The plain functions let a day up to 31 run over into the next month, so 2005-02-29 becomes
    // March 1, while encodedatenull refuses a day the month does not have. Month 13, day 32 and
    // hour 24 give NULL in either style. The r_ functions take day, month, year and return a
    // timestamp.
    check_all({
        {"encodedate(2005, 2, 29)", "2005-03-01"},
        {"encodedatenull(2005, 2, 29)", nullptr},
        {"encodedatenull(2004, 2, 29)", "2004-02-29"},
        {"encodedatenull(2005, 4, 31)", nullptr},
        {"encodedate(2005, 13, 1)", nullptr},
        {"encodedate(2005, 1, 32)", nullptr},
        {"encodedatenull(2005, 0, 1)", nullptr},
        {"encodedate(10000, 1, 1)", nullptr},
        {"r_encodedate(24, 12, 2005)", "2005-12-24 00:00:00.0000"},
        {"r_encodedate(0, 12, 2005)", nullptr},
        {"r_encodedatetime(24, 12, 2005, 18, 30, 0)", "2005-12-24 18:30:00.0000"},
        {"encodetimestamp(2005, 4, 31, 23, 59, 59)", "2005-05-01 23:59:59.0000"},
        {"encodetimestamp(2005, 4, 30, 24, 0, 0)", nullptr},
        {"encodetime(23, 59, 59)", "23:59:59.0000"},
        {"encodetime(24, 0, 0)", nullptr},
        {"encodetime(23, 60, 0)", nullptr},
        {"encodetimenull(0, 0, -1)", nullptr},
        {"encodetimenull(7, 5, 3)", "07:05:03.0000"},
        // The results are the engine's own types.
        {"encodedate(2005, 2, 29) - DATE '2005-02-28'", "1"},
        {"EXTRACT(HOUR FROM encodetime(18, 30, 0))", "18"},
    });
}

TEST(EngineEncoding, ComparisonsByCalendarFields) {
    // equaldatetime compares down to whole seconds, so .1234 and .9876 within the same second
    // count as equal.
    check_all({
        {"equaldate(TIMESTAMP '2005-01-01 08:00:00', TIMESTAMP '2005-01-01 20:00:00')", "1"},
        {"equaldatetime(TIMESTAMP '2005-01-01 08:00:00', TIMESTAMP '2005-01-01 20:00:00')", "0"},
        {"equaldatetime(TIMESTAMP '2005-01-01 08:00:00.1234', "
         "TIMESTAMP '2005-01-01 08:00:00.9876')",
         "1"},
        {"equaldate(TIMESTAMP '2005-01-01 00:00:00', TIMESTAMP '2004-12-31 23:59:59')", "0"},
    });
}

TEST(EngineEncoding, Periods) {
    // A period has three fields (h:m:s) or four (d:h:m:s), with a minus only in front: 1:2:3:4 is
    // 86400 + 7200 + 180 + 4 = 93784. Fields may exceed their usual range. 24855:03:14:08 is
    // 2147483648 seconds, one too many for a 32-bit integer, yet its negative just fits. addperiod
    // and subperiod return text and go beyond that limit. Days are written only when there are
    // any.
    check_all({
        {"period2seconds('1:2:3:4')", "93784"},
        {"period2seconds('-0:30:00')", "-1800"},
        {"period2seconds('25:00:00')", "90000"},
        {"period2seconds('0:90:00')", "5400"},
        {"period2seconds(' 1: +2:3 and more')", "3723"},
        {"period2seconds('1:2')", nullptr},
        {"period2seconds('1:2:3:4:5')", nullptr},
        {"period2seconds('1:-2:3')", nullptr},
        {"period2seconds('--1:2:3')", nullptr},
        {"period2seconds('24855:03:14:08')", nullptr},
        {"period2seconds('-24855:03:14:08')", "-2147483648"},
        {"seconds2period(0)", "00:00:00"},
        {"seconds2period(3661)", "01:01:01"},
        {"seconds2period(86400)", "01:00:00:00"},
        {"seconds2period(-90061)", "-01:01:01:01"},
        {"seconds2period(8640000)", "100:00:00:00"},
        {"seconds2period(-1)", "-00:00:01"},
        {"seconds2period(-2147483648)", "-24855:03:14:08"},
        {"addperiod('1:00:00', '-0:30:00')", "00:30:00"},
        {"subperiod('1:00:00', '2:00:00')", "-01:00:00"},
        {"addperiod('23:00:00', '2:00:00')", "01:01:00:00"},
        {"addperiod('24855:03:14:07', '0:0:1')", "24855:03:14:08"},
        {"addperiod('2147483647:23:59:59', '2147483647:23:59:59')", "4294967295:23:59:58"},
        {"addperiod('1:2', '1:00:00')", nullptr},
        {"subperiod('1:00:00', 'x')", nullptr},
    });
}

TEST(EngineEncoding, NumericDates) {
    // Day 0 is 1858-11-17 and the fraction is the time of day, so -1.25 lies 30 hours before it,
    // at 18:00 on November 15. doubletotime drops the whole days, which is why 1e10 + 0.5 still
    // works there while doubletodate gives NULL for 1e10. The round trips must keep
    // ten-thousandths of a second at both ends of the calendar.
    check_all({
        {"datetodouble(TIMESTAMP '2004-06-15 12:00:00')", "53171.5"},
        {"timetodouble(TIMESTAMP '2004-06-15 06:00:00')", "0.25"},
        {"doubletodate(-1.25e0)", "1858-11-15 18:00:00.0000"},
        {"doubletotime(3.25e0)", "1858-11-17 06:00:00.0000"},
        {"doubletodate(datetodouble(TIMESTAMP '2004-06-15 10:20:30.1234'))",
         "2004-06-15 10:20:30.1234"},
        {"doubletodate(datetodouble(TIMESTAMP '9999-12-31 23:59:59.9999'))",
         "9999-12-31 23:59:59.9999"},
        {"doubletodate(datetodouble(TIMESTAMP '0001-01-01 00:00:00.0001'))",
         "0001-01-01 00:00:00.0001"},
        {"doubletodate(1e10)", nullptr},
        {"doubletotime(1e10 + 0.5e0)", "1858-11-17 12:00:00.0000"},
    });
}

TEST(EngineEncoding, NullInAnyArgumentGivesNull) {
    // Each row has a single NULL among otherwise valid arguments, so the NULL result can come only
    // from that one.
    check_all({
        {"equaldate(NULL, TIMESTAMP '2005-01-01 00:00:00')", nullptr},
        {"equaldatetime(TIMESTAMP '2005-01-01 00:00:00', NULL)", nullptr},
        {"encodedate(NULL, 1, 1)", nullptr},
        {"encodedate(2005, NULL, 1)", nullptr},
        {"encodedatenull(2005, 1, NULL)", nullptr},
        {"r_encodedate(NULL, 1, 2005)", nullptr},
        {"r_encodedate(1, 1, NULL)", nullptr},
        {"encodetime(NULL, 0, 0)", nullptr},
        {"encodetimenull(0, 0, NULL)", nullptr},
        {"encodetimestamp(2005, 1, 1, 0, 0, NULL)", nullptr},
        {"encodetimestamp(NULL, 1, 1, 0, 0, 0)", nullptr},
        {"r_encodedatetime(1, 1, 2005, NULL, 0, 0)", nullptr},
        {"period2seconds(NULL)", nullptr},
        {"seconds2period(NULL)", nullptr},
        {"addperiod(NULL, '1:00:00')", nullptr},
        {"addperiod('1:00:00', NULL)", nullptr},
        {"subperiod(NULL, '1:00:00')", nullptr},
        {"subperiod('1:00:00', NULL)", nullptr},
        {"timetodouble(NULL)", nullptr},
        {"datetodouble(NULL)", nullptr},
        {"doubletodate(NULL)", nullptr},
        {"doubletotime(NULL)", nullptr},
    });
}

} // namespace
