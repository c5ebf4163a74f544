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

-- ==== frame.sql

-- The library's own version text.

DECLARE EXTERNAL FUNCTION version
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'version' MODULE_NAME 'kavro';

-- ==== md5.sql

-- MD5 digests. The argument is declared CHARACTER SET OCTETS: the digest is taken over the
-- bytes of the text as the database holds them (UTF-8 in a UTF8 database, the same digest
-- that md5sum gives for the text there), and any text can be hashed, also characters that
-- Windows-1252 does not have. The result is 32 lower-case hexadecimal digits.

DECLARE EXTERNAL FUNCTION encryptmd5
    CSTRING(32767) CHARACTER SET OCTETS NULL
    RETURNS CSTRING(32) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'encryptmd5' MODULE_NAME 'kavro';

-- ==== uuid.sql

-- UUID generation: version-1 UUIDs with the hardware address of "eth0" (uuid1mac...) or a
-- random node (uuid1rand...), and random version-4 UUIDs, each in the standard form (36
-- characters) or the compressed form (22 characters, ...compr). They never answer NULL.
-- Version-1 UUIDs stay unique between the engine's processes through the state file uuid.state
-- in the folder named by TMP, else TEMP, else /tmp.

DECLARE EXTERNAL FUNCTION uuid1mac
    RETURNS CSTRING(36) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid1mac' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION uuid1maccompr
    RETURNS CSTRING(22) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid1maccompr' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION uuid1rand
    RETURNS CSTRING(36) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid1rand' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION uuid1randcompr
    RETURNS CSTRING(22) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid1randcompr' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION uuid4
    RETURNS CSTRING(36) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid4' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION uuid4compr
    RETURNS CSTRING(22) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid4compr' MODULE_NAME 'kavro';

-- ==== uuid_text.sql

-- UUID text forms: the standard form (36 characters) and the compressed form (22 characters),
-- conversions between them, and the time, hardware address and version of a UUID.
-- Arguments are declared CHARACTER SET OCTETS: a UUID text is ASCII, and any other text reaches
-- the checks as its bytes (and fails them) instead of failing the statement on a character that
-- Windows-1252 lacks. The check functions answer 1 or 0, and 0 for NULL.

DECLARE EXTERNAL FUNCTION compressuuid
    CSTRING(255) CHARACTER SET OCTETS NULL
    RETURNS CSTRING(22) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'compressuuid' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION expanduuidcompr
    CSTRING(255) CHARACTER SET OCTETS NULL
    RETURNS CSTRING(36) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'expanduuidcompr' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION uuid1timestamp
    CSTRING(255) CHARACTER SET OCTETS NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'uuid1timestamp' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION uuid1comprtimestamp
    CSTRING(255) CHARACTER SET OCTETS NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'uuid1comprtimestamp' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION uuid1macmac
    CSTRING(255) CHARACTER SET OCTETS NULL
    RETURNS CSTRING(17) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid1macmac' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION uuid1maccomprmac
    CSTRING(255) CHARACTER SET OCTETS NULL
    RETURNS CSTRING(17) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid1maccomprmac' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION uuidversion
    CSTRING(255) CHARACTER SET OCTETS NULL
    RETURNS CSTRING(253) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuidversion' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION check_uuid
    CSTRING(255) CHARACTER SET OCTETS NULL
    RETURNS INTEGER BY VALUE
    ENTRY_POINT 'check_uuid' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION check_uuidcompr
    CSTRING(255) CHARACTER SET OCTETS NULL
    RETURNS INTEGER BY VALUE
    ENTRY_POINT 'check_uuidcompr' MODULE_NAME 'kavro';

COMMIT;
