-- Case tables and character mappings. The Cyrillic functions (rupper, rlower, rlatin) read and
-- write Windows-1251 text, all others Windows-1252, so that in a UTF8 database
-- KV_UPPER('straße') is 'STRAßE' and rupper('ёж') is 'ЁЖ'. A result longer than 32767 bytes
-- (the key of keyup can be twice its text) fails as string right truncation.

DECLARE EXTERNAL FUNCTION KV_UPPER
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'upper' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_UPPER IS 'Upper case of Western European text: a to z and the accented Latin-1 letters; sharp s stays as it is.';

DECLARE EXTERNAL FUNCTION KV_LOWER
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'lower' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_LOWER IS 'Lower case of Western European text: A to Z and the accented Latin-1 capitals.';

DECLARE EXTERNAL FUNCTION rupper
    CSTRING(32767) CHARACTER SET WIN1251 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1251 FREE_IT
    ENTRY_POINT 'rupper' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION rupper IS 'Upper case of Cyrillic text (Windows-1251): a to z, the Russian letters, and Ukrainian i, ie and yi.';

DECLARE EXTERNAL FUNCTION rlower
    CSTRING(32767) CHARACTER SET WIN1251 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1251 FREE_IT
    ENTRY_POINT 'rlower' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION rlower IS 'Lower case of Cyrillic text (Windows-1251): A to Z, the Russian letters, and Ukrainian I, Ie and Yi.';

DECLARE EXTERNAL FUNCTION rlatin
    CSTRING(32767) CHARACTER SET WIN1251 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1251 FREE_IT
    ENTRY_POINT 'rlatin' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION rlatin IS 'Cyrillic text (Windows-1251) in Latin letters, one for each (Zh, Y and Ya as J; hard and soft sign as _).';

DECLARE EXTERNAL FUNCTION propercase
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'propercase' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION propercase IS 'Each word with its first letter in upper case and the rest in lower case; apostrophes and hyphens end words.';

DECLARE EXTERNAL FUNCTION collatebr
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'collatebr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION collatebr IS 'Accented Latin-1 letters of either case as their plain capital, for sorting; every other character stays.';

DECLARE EXTERNAL FUNCTION keyup
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'keyup' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION keyup IS 'A search key of at most n capitals and digits: accents dropped, sharp s as SS, blanks and signs removed.';

DECLARE EXTERNAL FUNCTION rot13
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'rot13' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION rot13 IS 'ASCII letters moved 13 places through the alphabet, so that applying it twice gives the text back.';

DECLARE EXTERNAL FUNCTION convertsymbols
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'convertsymbols' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION convertsymbols IS 'Each character found in from replaced by the character at the same position in to.';

DECLARE EXTERNAL FUNCTION stripstring
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'stripstring' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION stripstring IS 'The text without any of the given characters.';

DECLARE EXTERNAL FUNCTION stripstringhold
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'stripstringhold' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION stripstringhold IS 'Only the characters of the text that are among the given ones, in their order.';

DECLARE EXTERNAL FUNCTION digits
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'digits' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION digits IS 'Only the digits 0 to 9 of the text.';

DECLARE EXTERNAL FUNCTION telefonnr
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'telefonnr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION telefonnr IS 'The digits of a phone number (and a leading +) with the last hidden ones as *; all * if hidden is more.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION KV_UPPER TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_LOWER TO PUBLIC;
GRANT EXECUTE ON FUNCTION rupper TO PUBLIC;
GRANT EXECUTE ON FUNCTION rlower TO PUBLIC;
GRANT EXECUTE ON FUNCTION rlatin TO PUBLIC;
GRANT EXECUTE ON FUNCTION propercase TO PUBLIC;
GRANT EXECUTE ON FUNCTION collatebr TO PUBLIC;
GRANT EXECUTE ON FUNCTION keyup TO PUBLIC;
GRANT EXECUTE ON FUNCTION rot13 TO PUBLIC;
GRANT EXECUTE ON FUNCTION convertsymbols TO PUBLIC;
GRANT EXECUTE ON FUNCTION stripstring TO PUBLIC;
GRANT EXECUTE ON FUNCTION stripstringhold TO PUBLIC;
GRANT EXECUTE ON FUNCTION digits TO PUBLIC;
GRANT EXECUTE ON FUNCTION telefonnr TO PUBLIC;

COMMIT;
