-- Encoding, comparing and periods: dates, times and timestamps from their parts, timestamps
-- compared by their fields and as numbers of days, and periods as text ([-][days:]hh:mm:ss).

DECLARE EXTERNAL FUNCTION equaldate
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'equaldate' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION equaldate IS '1 when two timestamps fall on the same date, else 0; the time of day plays no part.';

DECLARE EXTERNAL FUNCTION equaldatetime
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'equaldatetime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION equaldatetime IS '1 when two timestamps agree to the whole second, else 0; the fraction of a second is ignored.';

-- encodedate(year, month, day); a day past the month's end counts on into the next month.
DECLARE EXTERNAL FUNCTION encodedate
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS DATE FREE_IT
    ENTRY_POINT 'encodedate' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION encodedate IS 'encodedate(year, month, day) as a DATE; a day past the end of the month counts on (31 April is 1 May).';

-- As encodedate, and NULL for a day that the month does not have.
DECLARE EXTERNAL FUNCTION encodedatenull
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS DATE FREE_IT
    ENTRY_POINT 'encodedatenull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION encodedatenull IS 'encodedatenull(year, month, day) as a DATE; NULL for a day that the month does not have.';

-- r_encodedate(day, month, year)
DECLARE EXTERNAL FUNCTION r_encodedate
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'r_encodedate' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_encodedate IS 'r_encodedate(day, month, year) as a TIMESTAMP at 00:00:00; a day past the month''s end counts on.';

-- encodetime(hour, minute, second)
DECLARE EXTERNAL FUNCTION encodetime
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIME FREE_IT
    ENTRY_POINT 'encodetime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION encodetime IS 'encodetime(hour, minute, second) as a TIME.';

DECLARE EXTERNAL FUNCTION encodetimenull
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIME FREE_IT
    ENTRY_POINT 'encodetimenull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION encodetimenull IS 'encodetimenull(hour, minute, second) as a TIME, the same as encodetime.';

-- encodetimestamp(year, month, day, hour, minute, second)
DECLARE EXTERNAL FUNCTION encodetimestamp
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'encodetimestamp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION encodetimestamp IS 'encodetimestamp(year, month, day, hour, minute, second); a day past the month''s end counts on.';

-- r_encodedatetime(day, month, year, hour, minute, second)
DECLARE EXTERNAL FUNCTION r_encodedatetime
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'r_encodedatetime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_encodedatetime IS 'r_encodedatetime(day, month, year, hour, minute, second); a day past the month''s end counts on.';

-- NULL for a text that is not a period, and for a period beyond the INTEGER range of seconds.
DECLARE EXTERNAL FUNCTION period2seconds
    CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'period2seconds' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION period2seconds IS 'The seconds of a period text [-][days:]hours:minutes:seconds; fields may exceed 23 or 59 (''0:90:00'').';

DECLARE EXTERNAL FUNCTION seconds2period
    INTEGER NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'seconds2period' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION seconds2period IS 'Seconds as a period text: [-]hh:mm:ss, or [-]dd:hh:mm:ss from one day on, each field at least two digits.';

-- Sums and differences are exact, also beyond the INTEGER range of seconds.
DECLARE EXTERNAL FUNCTION addperiod
    CSTRING(256) CHARACTER SET WIN1252 NULL, CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'addperiod' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION addperiod IS 'The sum of two period texts ([-][days:]hh:mm:ss) as a period text, exact beyond the INTEGER range.';

DECLARE EXTERNAL FUNCTION subperiod
    CSTRING(256) CHARACTER SET WIN1252 NULL, CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'subperiod' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION subperiod IS 'The first period text minus the second ([-][days:]hh:mm:ss) as a period text.';

-- Timestamps as numbers of days: the day number plus the time of day as a fraction.
DECLARE EXTERNAL FUNCTION timetodouble
    TIMESTAMP NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'timetodouble' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION timetodouble IS 'The time of day of t as a fraction of a day (06:00:00 is 0.25); the date plays no part.';

DECLARE EXTERNAL FUNCTION datetodouble
    TIMESTAMP NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'datetodouble' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION datetodouble IS 't as a number of days: the engine''s day number (0 = 17 November 1858) plus the time as a fraction.';

DECLARE EXTERNAL FUNCTION doubletodate
    DOUBLE PRECISION NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'doubletodate' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION doubletodate IS 'A number of days since 17 November 1858 as a TIMESTAMP, the fraction as the time to 1/10000 s.';

DECLARE EXTERNAL FUNCTION doubletotime
    DOUBLE PRECISION NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'doubletotime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION doubletotime IS 'The fraction of a number of days as a time of day (to 1/10000 s) on day 0, 17 November 1858.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION equaldate TO PUBLIC;
GRANT EXECUTE ON FUNCTION equaldatetime TO PUBLIC;
GRANT EXECUTE ON FUNCTION encodedate TO PUBLIC;
GRANT EXECUTE ON FUNCTION encodedatenull TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_encodedate TO PUBLIC;
GRANT EXECUTE ON FUNCTION encodetime TO PUBLIC;
GRANT EXECUTE ON FUNCTION encodetimenull TO PUBLIC;
GRANT EXECUTE ON FUNCTION encodetimestamp TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_encodedatetime TO PUBLIC;
GRANT EXECUTE ON FUNCTION period2seconds TO PUBLIC;
GRANT EXECUTE ON FUNCTION seconds2period TO PUBLIC;
GRANT EXECUTE ON FUNCTION addperiod TO PUBLIC;
GRANT EXECUTE ON FUNCTION subperiod TO PUBLIC;
GRANT EXECUTE ON FUNCTION timetodouble TO PUBLIC;
GRANT EXECUTE ON FUNCTION datetodouble TO PUBLIC;
GRANT EXECUTE ON FUNCTION doubletodate TO PUBLIC;
GRANT EXECUTE ON FUNCTION doubletotime TO PUBLIC;

COMMIT;
