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

-- ==== conditional.sql

-- Conditional and NULL-substitution functions.
--
-- The ...nvl functions take SQL NULL as an input: every argument is declared NULL and they never
-- answer NULL. The selector of the ...nvl2 variants is only tested for NULL, never read; it is
-- declared as a text of raw bytes so that a value of any type that converts to text (numbers,
-- dates, texts in any character set) can be passed.
--
-- dnvl and dnvl2 copy eight bytes unchanged and serve TIMESTAMP and DOUBLE PRECISION alike; they
-- are declared here for TIMESTAMP. For DOUBLE PRECISION, declare the same entry points under a
-- name of your own:
--
--   DECLARE EXTERNAL FUNCTION dnvl_double
--       DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
--       RETURNS DOUBLE PRECISION FREE_IT
--       ENTRY_POINT 'dnvl' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION aif
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(255) CHARACTER SET WIN1252 NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'aif' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION snvl
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'snvl' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION snvl2
    CSTRING(32767) CHARACTER SET OCTETS NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'snvl2' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION invl
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'invl' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION invl2
    CSTRING(32767) CHARACTER SET OCTETS NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'invl2' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION dnvl
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'dnvl' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION dnvl2
    CSTRING(32767) CHARACTER SET OCTETS NULL, TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'dnvl2' MODULE_NAME 'kavro';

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

-- ==== number_format.sql

-- Numbers formatted by a printf-style format text: literal text with at most one conversion
-- (flags "+- #0", width, precision, one of diouxX, and for floattostr also eEfFgGaA).

DECLARE EXTERNAL FUNCTION floattostr
    DOUBLE PRECISION NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(63) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'floattostr' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION inttostr
    INTEGER NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(31) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'inttostr' MODULE_NAME 'kavro';

-- ==== words.sql

-- Words, lists and quoted text. Each function has its own separators: white space (wordcount),
-- the blank alone (findword, findnthword), a delimiter set of the caller's (r_wordcount,
-- wordnum); findwordindex looks for the next ASCII letter or digit.

DECLARE EXTERNAL FUNCTION wordcount
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'wordcount' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION r_wordcount
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(255) CHARACTER SET WIN1252 NULL,
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_wordcount' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION wordnum
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL,
    CSTRING(255) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'wordnum' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION findword
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'findword' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION findnthword
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'findnthword' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION findwordindex
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'findwordindex' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION findwordindexnull
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'findwordindexnull' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION stringlistitem
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'stringlistitem' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION excelstring
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(31999) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'excelstring' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION domainfromemail
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'domainfromemail' MODULE_NAME 'kavro';

COMMIT;
