-- Encoding, comparing and periods: dates, times and timestamps from their parts, timestamps
-- compared by their fields and as numbers of days, and periods as text ([-][days:]hh:mm:ss).

DECLARE EXTERNAL FUNCTION equaldate
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'equaldate' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION equaldatetime
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'equaldatetime' MODULE_NAME 'kavro';

-- encodedate(year, month, day); a day past the month's end counts on into the next month.
DECLARE EXTERNAL FUNCTION encodedate
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS DATE FREE_IT
    ENTRY_POINT 'encodedate' MODULE_NAME 'kavro';

-- As encodedate, and NULL for a day that the month does not have.
DECLARE EXTERNAL FUNCTION encodedatenull
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS DATE FREE_IT
    ENTRY_POINT 'encodedatenull' MODULE_NAME 'kavro';

-- r_encodedate(day, month, year)
DECLARE EXTERNAL FUNCTION r_encodedate
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'r_encodedate' MODULE_NAME 'kavro';

-- encodetime(hour, minute, second)
DECLARE EXTERNAL FUNCTION encodetime
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIME FREE_IT
    ENTRY_POINT 'encodetime' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION encodetimenull
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIME FREE_IT
    ENTRY_POINT 'encodetimenull' MODULE_NAME 'kavro';

-- encodetimestamp(year, month, day, hour, minute, second)
DECLARE EXTERNAL FUNCTION encodetimestamp
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'encodetimestamp' MODULE_NAME 'kavro';

-- r_encodedatetime(day, month, year, hour, minute, second)
DECLARE EXTERNAL FUNCTION r_encodedatetime
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'r_encodedatetime' MODULE_NAME 'kavro';

-- NULL for a text that is not a period, and for a period beyond the INTEGER range of seconds.
DECLARE EXTERNAL FUNCTION period2seconds
    CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'period2seconds' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION seconds2period
    INTEGER NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'seconds2period' MODULE_NAME 'kavro';

-- Sums and differences are exact, also beyond the INTEGER range of seconds.
DECLARE EXTERNAL FUNCTION addperiod
    CSTRING(256) CHARACTER SET WIN1252 NULL, CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'addperiod' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION subperiod
    CSTRING(256) CHARACTER SET WIN1252 NULL, CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'subperiod' MODULE_NAME 'kavro';

-- Timestamps as numbers of days: the day number plus the time of day as a fraction.
DECLARE EXTERNAL FUNCTION timetodouble
    TIMESTAMP NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'timetodouble' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION datetodouble
    TIMESTAMP NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'datetodouble' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION doubletodate
    DOUBLE PRECISION NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'doubletodate' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION doubletotime
    DOUBLE PRECISION NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'doubletotime' MODULE_NAME 'kavro';
