-- The library's own version text.

DECLARE EXTERNAL FUNCTION version
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'version' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION version IS 'The version text of this library build.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION version TO PUBLIC;

COMMIT;
