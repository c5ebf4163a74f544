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

COMMIT;
