-- kavro: declares every function of the library in the current database.
--
--   isql-fb -i kavro.sql <database>
--
-- Rules that hold for every declaration:
-- * Names: a function is declared under its entry-point name. Where that name is a reserved
--   word or the name of a built-in function of the engine (LEFT, UPPER, REPLACE, PI, ...), it
--   is declared as KV_<name> instead (KV_LEFT, KV_UPPER), so that no built-in is ever shadowed.
-- * NULL: every argument that the library tests is declared with the keyword NULL, so an SQL
--   NULL reaches the function as NULL; the functions answer NULL for it unless their family
--   says otherwise. Results come from the engine's allocator and are FREE_IT.
-- * Character sets: the library works on single-byte Windows-1252 text, so text arguments and
--   results are declared CHARACTER SET WIN1252 (the Cyrillic functions WIN1251). The engine
--   converts between that and the database's and client's character sets: in a UTF8 database
--   'ä' reaches a function as one byte and its result returns to the client as UTF-8. Functions
--   that treat text as raw bytes say so in their family's script.
-- * Lengths: a declared CSTRING length covers the longest result the function can give.
--
-- The file reader blob_load is not declared here: see extra/blob_load.sql.

SET AUTODDL OFF;

-- ==== ages.sql

-- Ages and differences: end minus start in years, months, weeks, days, hours, minutes, seconds
-- and working days. Each measure has five members: plain; ...null, SQL NULL when negative;
-- ...threshold (start, end, minimum, minimum switch, maximum, maximum switch), clamped to the
-- bounds whose switch is exactly 1; ...thresholdnull, clamped and then SQL NULL when negative;
-- ...between, the absolute value. Every argument is tested for NULL, the bounds and switches
-- included. A result outside the INTEGER range is SQL NULL.

-- years

DECLARE EXTERNAL FUNCTION ageinyears
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinyears' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION ageinyearsnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinyearsnull' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION ageinyearsthreshold
    TIMESTAMP NULL, TIMESTAMP NULL,
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinyearsthreshold' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION ageinyearsthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL,
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinyearsthresholdnull' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION yearsbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'yearsbetween' MODULE_NAME 'kavro';

-- months

DECLARE EXTERNAL FUNCTION ageinmonths
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinmonths' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION ageinmonthsnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinmonthsnull' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION ageinmonthsthreshold
    TIMESTAMP NULL, TIMESTAMP NULL,
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinmonthsthreshold' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION ageinmonthsthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL,
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinmonthsthresholdnull' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION monthsbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'monthsbetween' MODULE_NAME 'kavro';

-- weeks (Sunday to Saturday)

DECLARE EXTERNAL FUNCTION ageinweeks
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinweeks' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION ageinweeksnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinweeksnull' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION ageinweeksthreshold
    TIMESTAMP NULL, TIMESTAMP NULL,
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinweeksthreshold' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION ageinweeksthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL,
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinweeksthresholdnull' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION weeksbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'weeksbetween' MODULE_NAME 'kavro';

-- whole seven-day spans

DECLARE EXTERNAL FUNCTION ageinweeksiso
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinweeksiso' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION ageinweeksnulliso
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinweeksnulliso' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION ageinweeksthresholdiso
    TIMESTAMP NULL, TIMESTAMP NULL,
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinweeksthresholdiso' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION ageinweeksthresholdnulliso
    TIMESTAMP NULL, TIMESTAMP NULL,
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinweeksthresholdnulliso' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION weeksbetweeniso
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'weeksbetweeniso' MODULE_NAME 'kavro';

-- days

DECLARE EXTERNAL FUNCTION ageindays
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageindays' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION ageindaysnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageindaysnull' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION ageindaysthreshold
    TIMESTAMP NULL, TIMESTAMP NULL,
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageindaysthreshold' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION ageindaysthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL,
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageindaysthresholdnull' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION daysbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'daysbetween' MODULE_NAME 'kavro';

-- hours

DECLARE EXTERNAL FUNCTION ageinhours
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinhours' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION ageinhoursnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinhoursnull' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION ageinhoursthreshold
    TIMESTAMP NULL, TIMESTAMP NULL,
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinhoursthreshold' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION ageinhoursthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL,
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinhoursthresholdnull' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION hoursbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'hoursbetween' MODULE_NAME 'kavro';

-- minutes

DECLARE EXTERNAL FUNCTION ageinminutes
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinminutes' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION ageinminutesnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinminutesnull' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION ageinminutesthreshold
    TIMESTAMP NULL, TIMESTAMP NULL,
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinminutesthreshold' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION ageinminutesthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL,
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinminutesthresholdnull' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION minutesbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'minutesbetween' MODULE_NAME 'kavro';

-- seconds

DECLARE EXTERNAL FUNCTION ageinseconds
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinseconds' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION ageinsecondsnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinsecondsnull' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION ageinsecondsthreshold
    TIMESTAMP NULL, TIMESTAMP NULL,
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinsecondsthreshold' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION ageinsecondsthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL,
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinsecondsthresholdnull' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION secondsbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'secondsbetween' MODULE_NAME 'kavro';

-- working days: the last argument holds the ISO weekday numbers (1 = Monday) of the days
-- that do not count, as decimal digits (67 for Saturday and Sunday).

DECLARE EXTERNAL FUNCTION ageinworkingdays
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinworkingdays' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION ageinworkingdaysthreshold
    TIMESTAMP NULL, TIMESTAMP NULL,
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL,
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinworkingdaysthreshold' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION workingdaysbetween
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'workingdaysbetween' MODULE_NAME 'kavro';

-- the day count from 1 January 1900, the dates on one ISO weekday from the earlier to the
-- later of two timestamps, and the first minus the second in 'h', 'm', 's' or 't' (days).

DECLARE EXTERNAL FUNCTION dtime
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'dtime' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION countweekdays
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'countweekdays' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION zeitdifferenz
    TIMESTAMP NULL, TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'zeitdifferenz' MODULE_NAME 'kavro';

-- ==== date_arithmetic.sql

-- Date arithmetic: timestamps moved by years, months, weeks, days, hours, minutes and seconds.

DECLARE EXTERNAL FUNCTION addyear
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'addyear' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION addmonth
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'addmonth' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION addweek
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'addweek' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION addday
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'addday' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION addhour
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'addhour' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION addminute
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'addminute' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION addsecond
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'addsecond' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION incdate
    TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'incdate' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION incdatetime
    TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL,
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'incdatetime' MODULE_NAME 'kavro';

-- ==== encoding.sql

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

-- ==== frame.sql

-- The library's own version text.

DECLARE EXTERNAL FUNCTION version
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'version' MODULE_NAME 'kavro';

-- ==== industrial_time.sql

-- Industrial minutes (hundredths of an hour), decimal time (13.5 for 13:30:00) and industrial
-- time (13.50 for 13:30, hundredths of an hour after the point).
--
-- The thr variants cut the earlier timestamp to a daily start and the later one to a daily end
-- (hour and minute), each only when its switch is exactly 1; a NULL bound stands for 00:00 and
-- a NULL switch is off. A decimal or industrial time that names no time of day (negative, or
-- 24:00 or more once rounded) gives NULL.

DECLARE EXTERNAL FUNCTION indminutesbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'indminutesbetween' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION indminutesbetweenthr
    TIMESTAMP NULL, TIMESTAMP NULL, TIME NULL, INTEGER NULL, TIME NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'indminutesbetweenthr' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION indminutesbetweenthrib
    TIMESTAMP NULL, TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, TIMESTAMP NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'indminutesbetweenthrib' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION time2dectime
    TIMESTAMP NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'time2dectime' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION dectime2time
    DOUBLE PRECISION NULL
    RETURNS TIME FREE_IT
    ENTRY_POINT 'dectime2time' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION time2indtime
    TIMESTAMP NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'time2indtime' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION indtime2time
    DOUBLE PRECISION NULL
    RETURNS TIME FREE_IT
    ENTRY_POINT 'indtime2time' MODULE_NAME 'kavro';

-- ==== rounding.sql

-- Rounding and number texts: decimal places by three tie rules, steps, integers, money and
-- fixed-point texts.

DECLARE EXTERNAL FUNCTION zahlrunden
    DOUBLE PRECISION NULL, INTEGER NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'zahlrunden' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION roundtoeven
    DOUBLE PRECISION NULL, INTEGER NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'roundtoeven' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION softround
    DOUBLE PRECISION NULL, INTEGER NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'softround' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION roundfloat
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'roundfloat' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION f_round
    DOUBLE PRECISION NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'f_round' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION f_truncate
    DOUBLE PRECISION NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'f_truncate' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION doubleabs
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'doubleabs' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION prozente
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'prozente' MODULE_NAME 'kavro';

-- Money texts hold 34 characters: an amount whose text would be longer is NULL.
DECLARE EXTERNAL FUNCTION dollarval
    DOUBLE PRECISION NULL
    RETURNS CSTRING(34) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'dollarval' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION euroval
    DOUBLE PRECISION NULL
    RETURNS CSTRING(34) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'euroval' MODULE_NAME 'kavro';

-- Fixed-point texts hold 256 characters: a longer text is NULL.
DECLARE EXTERNAL FUNCTION fixedpoint
    DOUBLE PRECISION NULL, INTEGER NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'fixedpoint' MODULE_NAME 'kavro';

-- fixedpointlang(x, decimals, decimal separator, thousands separator)
DECLARE EXTERNAL FUNCTION fixedpointlang
    DOUBLE PRECISION NULL, INTEGER NULL,
    CSTRING(256) CHARACTER SET WIN1252 NULL, CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'fixedpointlang' MODULE_NAME 'kavro';

COMMIT;
