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

-- ==== date_names.sql

-- Day and month names in 29 languages, date pictures with German names, strftime formatting
-- (datetostr in the server's locale; datetostrlang in the C locale with the English names
-- translated), and 12-hour clock text read as a TIME. Names are Windows-1252 text: in a UTF8
-- database they reach the client as UTF-8 ('März', 'Lunedì'). Text results hold at most 255
-- characters.

DECLARE EXTERNAL FUNCTION cdowlonglang
    TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'cdowlonglang' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION cdowlong
    TIMESTAMP NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'cdowlong' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION cdowshortlang
    TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'cdowshortlang' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION cdowshort
    TIMESTAMP NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'cdowshort' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION cmonthlonglang
    TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'cmonthlonglang' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION cmonthlong
    TIMESTAMP NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'cmonthlong' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION cmonthshortlang
    TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'cmonthshortlang' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION cmonthshort
    TIMESTAMP NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'cmonthshort' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION gformatd
    CSTRING(255) CHARACTER SET WIN1252 NULL, TIMESTAMP NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'gformatd' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION datetostr
    TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'datetostr' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION datetostrlang
    TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'datetostrlang' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION strtotime
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS TIME FREE_IT
    ENTRY_POINT 'strtotime' MODULE_NAME 'kavro';

-- ==== date_parts.sql

-- Date parts and calendar queries: fields of a timestamp, leap years, month lengths, the earlier
-- or later of two timestamps, and the first and last days of weeks, months and quarters.
-- MONTH, YEAR, HOUR, MINUTE, SECOND and MILLISECOND are keywords of the engine: they are declared
-- as KV_MONTH and so on.

DECLARE EXTERNAL FUNCTION dayofmonth
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'dayofmonth' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION dayofweek
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'dayofweek' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION r_weekday
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_weekday' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION r_dow
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_dow' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION dayofyear
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'dayofyear' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION r_yearday
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_yearday' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION KV_MONTH
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'month' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION quarter
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'quarter' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION KV_YEAR
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'year' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION KV_HOUR
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'hour' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION KV_MINUTE
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'minute' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION KV_SECOND
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'second' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION KV_MILLISECOND
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'millisecond' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION isleapyear
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'isleapyear' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION r_isleapyear
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_isleapyear' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION daysofmonth
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'daysofmonth' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION lastday
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'lastday' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION maxdate
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'maxdate' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION mindate
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'mindate' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION stripdate
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'stripdate' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION striptime
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'striptime' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION firstdaymonth
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'firstdaymonth' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION lastdaymonth
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'lastdaymonth' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION firstdayquarter
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'firstdayquarter' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION lastdayquarter
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'lastdayquarter' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION firstdayweek
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'firstdayweek' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION lastdayweek
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'lastdayweek' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION firstdayweekiso
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'firstdayweekiso' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION lastdayweekiso
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'lastdayweekiso' MODULE_NAME 'kavro';

-- ==== easter.sql

-- Easter Sunday of a year (Gauss's algorithm, Gregorian) and the movable feasts around it.
-- The year is an INTEGER; 81 to 99 mean 1981 to 1999, 80 and below 2000 plus the value.

-- Easter Sunday
DECLARE EXTERNAL FUNCTION osterdatum
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'osterdatum' MODULE_NAME 'kavro';

-- Thursday before Shrove Monday
DECLARE EXTERNAL FUNCTION weiberfastnacht
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'weiberfastnacht' MODULE_NAME 'kavro';

-- Shrove Monday
DECLARE EXTERNAL FUNCTION rosenmontag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'rosenmontag' MODULE_NAME 'kavro';

-- Shrove Tuesday
DECLARE EXTERNAL FUNCTION karnevalsdienstag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'karnevalsdienstag' MODULE_NAME 'kavro';

-- Ash Wednesday
DECLARE EXTERNAL FUNCTION aschermittwoch
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'aschermittwoch' MODULE_NAME 'kavro';

-- Palm Sunday
DECLARE EXTERNAL FUNCTION palmsonntag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'palmsonntag' MODULE_NAME 'kavro';

-- Maundy Thursday
DECLARE EXTERNAL FUNCTION gruendonnerstag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'gruendonnerstag' MODULE_NAME 'kavro';

-- Good Friday
DECLARE EXTERNAL FUNCTION karfreitag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'karfreitag' MODULE_NAME 'kavro';

-- Holy Saturday
DECLARE EXTERNAL FUNCTION ostersamstag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'ostersamstag' MODULE_NAME 'kavro';

-- Easter Monday
DECLARE EXTERNAL FUNCTION ostermontag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'ostermontag' MODULE_NAME 'kavro';

-- Ascension Day
DECLARE EXTERNAL FUNCTION himmelfahrt
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'himmelfahrt' MODULE_NAME 'kavro';

-- Whit Sunday
DECLARE EXTERNAL FUNCTION pfingstsonntag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'pfingstsonntag' MODULE_NAME 'kavro';

-- Whit Monday
DECLARE EXTERNAL FUNCTION pfingstmontag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'pfingstmontag' MODULE_NAME 'kavro';

-- Corpus Christi
DECLARE EXTERNAL FUNCTION fronleichnam
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'fronleichnam' MODULE_NAME 'kavro';

-- ==== frame.sql

-- The library's own version text.

DECLARE EXTERNAL FUNCTION version
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'version' MODULE_NAME 'kavro';

-- ==== week_numbers.sql

-- Week numbers by three rules: simple Sunday weeks (week), Sunday weeks with the four-day rule
-- and their week-year (weekofyear, yearofyear, woy), ISO 8601 weeks (kalenderwoche, woyiso);
-- and the first and last days of numbered weeks.

DECLARE EXTERNAL FUNCTION KV_WEEK
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'week' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION weekofyear
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'weekofyear' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION yearofyear
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'yearofyear' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION woy
    TIMESTAMP NULL
    RETURNS CSTRING(16) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'woy' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION kalenderwoche
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'kalenderwoche' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION woyiso
    TIMESTAMP NULL
    RETURNS CSTRING(16) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'woyiso' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION firstdaykw
    INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'firstdaykw' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION lastdaykw
    INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'lastdaykw' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION firstdaywoy
    INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'firstdaywoy' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION lastdaywoy
    INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'lastdaywoy' MODULE_NAME 'kavro';

COMMIT;
