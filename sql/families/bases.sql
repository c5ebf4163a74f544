-- Number bases and Roman numerals: integers as digit strings over an alphabet, in base 33, in
-- hexadecimal and in Roman numerals, and back. Each character is one Windows-1252 byte, so an
-- alphabet may hold letters such as 'ä'.

DECLARE EXTERNAL FUNCTION convertfrombase
    CSTRING(256) CHARACTER SET WIN1252 NULL, INTEGER NULL, CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'convertfrombase' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION convertfrombase IS 'The digit string read in base, the alphabet''s i-th character (from 0) being digit i; wraps at 32 bits.';

DECLARE EXTERNAL FUNCTION converttobase
    INTEGER NULL, INTEGER NULL, CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'converttobase' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION converttobase IS 'The value as a digit string in base, the alphabet''s i-th character (from 0) being digit i.';

DECLARE EXTERNAL FUNCTION convertfrom33
    CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'convertfrom33' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION convertfrom33 IS 'A base-33 digit string read as an integer; the digits are 1 to 9 and A to Z without O, 1 standing for zero.';

DECLARE EXTERNAL FUNCTION convertto33
    INTEGER NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'convertto33' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION convertto33 IS 'The value in base 33 with the digits 1 to 9 and A to Z without O (1 for zero, Y for 32).';

DECLARE EXTERNAL FUNCTION inttohex
    INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'inttohex' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION inttohex IS 'The value as an unsigned 32-bit lower-case hexadecimal number, zero-filled on the left to width digits.';

DECLARE EXTERNAL FUNCTION hextoint
    CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'hextoint' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION hextoint IS 'The hexadecimal text, in either case, as a 32-bit integer (''ffffffff'' is -1); only its last 8 digits count.';

DECLARE EXTERNAL FUNCTION roman2arabic
    CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'roman2arabic' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION roman2arabic IS 'The value of a Roman numeral in either case, also out of order (IIX is 10); -1 for any other character.';

DECLARE EXTERNAL FUNCTION arabic2roman
    INTEGER NULL
    RETURNS CSTRING(249) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'arabic2roman' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arabic2roman IS 'The value as a Roman numeral, thousands as repeated M; the empty text outside 1 to 200000.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION convertfrombase TO PUBLIC;
GRANT EXECUTE ON FUNCTION converttobase TO PUBLIC;
GRANT EXECUTE ON FUNCTION convertfrom33 TO PUBLIC;
GRANT EXECUTE ON FUNCTION convertto33 TO PUBLIC;
GRANT EXECUTE ON FUNCTION inttohex TO PUBLIC;
GRANT EXECUTE ON FUNCTION hextoint TO PUBLIC;
GRANT EXECUTE ON FUNCTION roman2arabic TO PUBLIC;
GRANT EXECUTE ON FUNCTION arabic2roman TO PUBLIC;

COMMIT;
