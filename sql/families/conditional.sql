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
COMMENT ON EXTERNAL FUNCTION aif IS 'aif(l, op, r, a, b): a if l op r holds, else b; = <> < > <= >= compare texts, n= n<> n< n> n<= n>= numbers.';

DECLARE EXTERNAL FUNCTION snvl
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'snvl' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION snvl IS 'The first of two texts that is not NULL; the empty text when both are NULL.';

DECLARE EXTERNAL FUNCTION snvl2
    CSTRING(32767) CHARACTER SET OCTETS NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'snvl2' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION snvl2 IS 'a when the selector is not NULL, else b; the empty text for a NULL a or b. The selector is only tested.';

DECLARE EXTERNAL FUNCTION invl
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'invl' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION invl IS 'The first of two INTEGERs that is not NULL; 0 when both are NULL.';

DECLARE EXTERNAL FUNCTION invl2
    CSTRING(32767) CHARACTER SET OCTETS NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'invl2' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION invl2 IS 'a when the selector is not NULL, else b; 0 for a NULL a or b. The selector is only tested.';

DECLARE EXTERNAL FUNCTION dnvl
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'dnvl' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION dnvl IS 'The first of two timestamps that is not NULL; day 0 (1858-11-17 00:00:00) when both are NULL.';

DECLARE EXTERNAL FUNCTION dnvl2
    CSTRING(32767) CHARACTER SET OCTETS NULL, TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'dnvl2' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION dnvl2 IS 'a when the selector is not NULL, else b; day 0 (1858-11-17 00:00:00) for a NULL a or b.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION aif TO PUBLIC;
GRANT EXECUTE ON FUNCTION snvl TO PUBLIC;
GRANT EXECUTE ON FUNCTION snvl2 TO PUBLIC;
GRANT EXECUTE ON FUNCTION invl TO PUBLIC;
GRANT EXECUTE ON FUNCTION invl2 TO PUBLIC;
GRANT EXECUTE ON FUNCTION dnvl TO PUBLIC;
GRANT EXECUTE ON FUNCTION dnvl2 TO PUBLIC;

COMMIT;
