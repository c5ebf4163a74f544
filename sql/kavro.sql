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

-- ==== case_tables.sql

-- Case tables and character mappings. The Cyrillic functions (rupper, rlower, rlatin) read and
-- write Windows-1251 text, all others Windows-1252, so that in a UTF8 database
-- KV_UPPER('straße') is 'STRAßE' and rupper('ёж') is 'ЁЖ'. A result longer than 32767 bytes
-- (the key of keyup can be twice its text) fails as string right truncation.

DECLARE EXTERNAL FUNCTION KV_UPPER
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'upper' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION KV_LOWER
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'lower' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION rupper
    CSTRING(32767) CHARACTER SET WIN1251 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1251 FREE_IT
    ENTRY_POINT 'rupper' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION rlower
    CSTRING(32767) CHARACTER SET WIN1251 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1251 FREE_IT
    ENTRY_POINT 'rlower' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION rlatin
    CSTRING(32767) CHARACTER SET WIN1251 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1251 FREE_IT
    ENTRY_POINT 'rlatin' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION propercase
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'propercase' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION collatebr
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'collatebr' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION keyup
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'keyup' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION rot13
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'rot13' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION convertsymbols
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'convertsymbols' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION stripstring
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'stripstring' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION stripstringhold
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'stripstringhold' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION digits
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'digits' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION telefonnr
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'telefonnr' MODULE_NAME 'kavro';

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

COMMIT;
