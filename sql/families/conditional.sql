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
COMMENT ON EXTERNAL FUNCTION aif IS 'a copy of then when the comparison of left with right by the operator holds, else a copy of else; SQL NULL when any argument is SQL NULL';

DECLARE EXTERNAL FUNCTION snvl
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'snvl' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION snvl IS 'a if not NULL, else b if not NULL, else the empty text';

DECLARE EXTERNAL FUNCTION snvl2
    CSTRING(32767) CHARACTER SET OCTETS NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'snvl2' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION snvl2 IS 'if the selector is not NULL: a, or the empty text when a is NULL; if the selector is NULL: b, or the empty text when b is NULL';

DECLARE EXTERNAL FUNCTION invl
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'invl' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION invl IS 'a if not NULL, else b if not NULL, else 0';

DECLARE EXTERNAL FUNCTION invl2
    CSTRING(32767) CHARACTER SET OCTETS NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'invl2' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION invl2 IS 'as `snvl2`, with 0 for the empty text';

DECLARE EXTERNAL FUNCTION dnvl
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'dnvl' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION dnvl IS 'a if not NULL, else b if not NULL, else eight zero bytes';

DECLARE EXTERNAL FUNCTION dnvl2
    CSTRING(32767) CHARACTER SET OCTETS NULL, TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'dnvl2' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION dnvl2 IS 'as `snvl2`, with eight zero bytes for the empty text';
