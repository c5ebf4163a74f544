-- Encoding, comparing and periods: dates, times and timestamps from their parts, timestamps
-- compared by their fields and as numbers of days, and periods as text ([-][days:]hh:mm:ss).

DECLARE EXTERNAL FUNCTION equaldate
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'equaldate' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION equaldate IS '1 when year, month and day of month are equal, else 0';

DECLARE EXTERNAL FUNCTION equaldatetime
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'equaldatetime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION equaldatetime IS '1 when year, month, day, hour, minute and second are equal (the fraction of a second is ignored), else 0';

-- encodedate(year, month, day); a day past the month's end counts on into the next month.
DECLARE EXTERNAL FUNCTION encodedate
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS DATE FREE_IT
    ENTRY_POINT 'encodedate' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION encodedate IS 'the date; SQL NULL unless month is 1 to 12 and day 1 to 31';

-- As encodedate, and NULL for a day that the month does not have.
DECLARE EXTERNAL FUNCTION encodedatenull
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS DATE FREE_IT
    ENTRY_POINT 'encodedatenull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION encodedatenull IS 'as `encodedate`, and SQL NULL also when the day does not exist in that month';

-- r_encodedate(day, month, year)
DECLARE EXTERNAL FUNCTION r_encodedate
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'r_encodedate' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_encodedate IS 'the date at 00:00:00; same checks as `encodedate`';

-- encodetime(hour, minute, second)
DECLARE EXTERNAL FUNCTION encodetime
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIME FREE_IT
    ENTRY_POINT 'encodetime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION encodetime IS 'the time; SQL NULL unless hour is 0 to 23, minute 0 to 59 and second 0 to 59';

DECLARE EXTERNAL FUNCTION encodetimenull
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIME FREE_IT
    ENTRY_POINT 'encodetimenull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION encodetimenull IS 'the same results as `encodetime`';

-- encodetimestamp(year, month, day, hour, minute, second)
DECLARE EXTERNAL FUNCTION encodetimestamp
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'encodetimestamp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION encodetimestamp IS 'the timestamp; the checks of `encodedate` and `encodetime` together';

-- r_encodedatetime(day, month, year, hour, minute, second)
DECLARE EXTERNAL FUNCTION r_encodedatetime
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'r_encodedatetime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_encodedatetime IS 'as `encodetimestamp` with day, month and year in that order';

-- NULL for a text that is not a period, and for a period beyond the INTEGER range of seconds.
DECLARE EXTERNAL FUNCTION period2seconds
    CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'period2seconds' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION period2seconds IS 'the period''s value in seconds; SQL NULL when the text is not a period';

DECLARE EXTERNAL FUNCTION seconds2period
    INTEGER NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'seconds2period' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION seconds2period IS 'the period text of the value';

-- Sums and differences are exact, also beyond the INTEGER range of seconds.
DECLARE EXTERNAL FUNCTION addperiod
    CSTRING(256) CHARACTER SET WIN1252 NULL, CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'addperiod' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION addperiod IS 'period text of a + b; SQL NULL when either text is not a period';

DECLARE EXTERNAL FUNCTION subperiod
    CSTRING(256) CHARACTER SET WIN1252 NULL, CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'subperiod' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION subperiod IS 'period text of a ? b; SQL NULL when either text is not a period';

-- Timestamps as numbers of days: the day number plus the time of day as a fraction.
DECLARE EXTERNAL FUNCTION timetodouble
    TIMESTAMP NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'timetodouble' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION timetodouble IS 'the time of day of t as a fraction of a day (the date is ignored)';

DECLARE EXTERNAL FUNCTION datetodouble
    TIMESTAMP NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'datetodouble' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION datetodouble IS 't in the numeric date form';

DECLARE EXTERNAL FUNCTION doubletodate
    DOUBLE PRECISION NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'doubletodate' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION doubletodate IS 'the timestamp of the numeric date form x';

DECLARE EXTERNAL FUNCTION doubletotime
    DOUBLE PRECISION NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'doubletotime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION doubletotime IS 'day number 0 with the time of day of `doubletodate`(x)';
