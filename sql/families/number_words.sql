-- A number spelled digit by digit in one of the 29 languages, framed by three asterisks on each
-- side; "???" for an unknown language code, NULL for a negative number, for infinities and NaN
-- and for 1e20 and more. The longest result (20 digits, the separator and ten decimals in
-- words of up to 10 characters) is 346 characters.

DECLARE EXTERNAL FUNCTION numinwords
    DOUBLE PRECISION NULL, INTEGER NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(400) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'numinwords' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION numinwords IS 'x spelled digit by digit in the language of a code, cut to 0-10 decimals, framed by ***; ''???'' if unknown.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION numinwords TO PUBLIC;

COMMIT;
