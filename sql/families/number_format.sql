-- Numbers formatted by a printf-style format text: literal text with at most one conversion
-- (flags "+- #0", width, precision, one of diouxX, and for floattostr also eEfFgGaA).

DECLARE EXTERNAL FUNCTION floattostr
    DOUBLE PRECISION NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(63) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'floattostr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION floattostr IS 'The number in a printf-style format with one conversion at most; d, i, o, u, x, X round it, halves to even.';

DECLARE EXTERNAL FUNCTION inttostr
    INTEGER NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(31) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'inttostr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION inttostr IS 'The integer in a printf-style format of at most one integer conversion (d, i, o, u, x or X); others give ''''.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION floattostr TO PUBLIC;
GRANT EXECUTE ON FUNCTION inttostr TO PUBLIC;

COMMIT;
