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
-- The file reader blob_load is not declared here: see extra/blob_load.sql for what
-- declaring it grants.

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

-- ==== blobs.sql

-- Blobs: text functions over blobs, and functions whose result is a blob.
--
-- Character sets: a blob holds the database's own text bytes (UTF-8 in a UTF8 database), and
-- the engine does not convert blobs handed to a function. So the texts of this family are
-- declared CHARACTER SET NONE: the bytes pass unchanged both ways, and in a UTF8 database
-- blobaspchar of a text column gives the text, strblob stores UTF-8. Positions, lengths and
-- counts are in bytes.
-- A text result is at most 32767 bytes, the longest CSTRING the engine has; a longer text
-- fails the statement with "string right truncation" rather than being cut silently.
-- A function with a blob result is called with one argument fewer: the engine supplies the
-- output blob (RETURNS PARAMETER n).

DECLARE EXTERNAL FUNCTION blobaspchar
    BLOB
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'blobaspchar' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION blobmid
    BLOB, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'blobmid' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION r_blobmid
    BLOB, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'r_blobmid' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION blobleft
    BLOB, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'blobleft' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION blobright
    BLOB, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'blobright' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION blobsize
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobsize' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION blobmaxsegmentlength
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobmaxsegmentlength' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION blobsegmentcount
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobsegmentcount' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION blobline
    BLOB, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'blobline' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION blobcompare
    BLOB, BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobcompare' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION b_strcmp
    BLOB, BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'b_strcmp' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION bloblinecount
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'bloblinecount' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION blobwordcount
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobwordcount' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION strblob
    CSTRING(32767) CHARACTER SET NONE NULL, BLOB
    RETURNS PARAMETER 2
    ENTRY_POINT 'strblob' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION blobcat
    BLOB, BLOB, BLOB
    RETURNS PARAMETER 3
    ENTRY_POINT 'blobcat' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION blobcatstr
    BLOB, CSTRING(32767) CHARACTER SET NONE NULL, BLOB
    RETURNS PARAMETER 3
    ENTRY_POINT 'blobcatstr' MODULE_NAME 'kavro';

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

COMMIT;
