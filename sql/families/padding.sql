-- Trimming, padding, wrapping and repetition. White space is tab, line feed, vertical tab, form
-- feed, carriage return and space (not the no-break space). A result longer than 32767
-- characters, such as a width beyond it, fails as string right truncation.

DECLARE EXTERNAL FUNCTION ltrim
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'ltrim' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ltrim IS 'The text without its leading white space; the no-break space does not count as white space.';

DECLARE EXTERNAL FUNCTION rtrim
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'rtrim' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION rtrim IS 'The text without its trailing white space.';

DECLARE EXTERNAL FUNCTION lrtrim
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'lrtrim' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION lrtrim IS 'The text without leading and trailing white space.';

DECLARE EXTERNAL FUNCTION padleft
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL,
    INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'padleft' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION padleft IS 'The text filled on the left to width characters with fill, aligned at the text; a longer text is never cut.';

DECLARE EXTERNAL FUNCTION r_padleft
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'r_padleft' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_padleft IS 'padleft with width and fill swapped: the text filled on the left to width characters.';

DECLARE EXTERNAL FUNCTION padright
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL,
    INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'padright' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION padright IS 'The text filled on the right to width characters with fill, repeated; a longer text is never cut.';

DECLARE EXTERNAL FUNCTION r_padright
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'r_padright' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_padright IS 'padright with width and fill swapped: the text filled on the right to width characters.';

DECLARE EXTERNAL FUNCTION padcenter
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL,
    INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'padcenter' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION padcenter IS 'The text centred in width characters, each side filled from the fill''s start; an odd extra goes to the left.';

DECLARE EXTERNAL FUNCTION linewrap
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'linewrap' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION linewrap IS 'The next line from start (0-based), at most width characters, broken after the last white space that fits.';

DECLARE EXTERNAL FUNCTION strofchar
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'strofchar' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION strofchar IS 'The first character of the text, n times; n below 1 gives the empty text.';

DECLARE EXTERNAL FUNCTION KV_SPACE
    INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'space' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_SPACE IS 'n spaces; n below 1 gives the empty text.';

DECLARE EXTERNAL FUNCTION strrepeat
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'strrepeat' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION strrepeat IS 'The text n times in a row; n below 1 gives the empty text.';

DECLARE EXTERNAL FUNCTION repeattrim
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'repeattrim' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION repeattrim IS 'Every run of the character (the first of the second argument) reduced to one; other characters stay.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION ltrim TO PUBLIC;
GRANT EXECUTE ON FUNCTION rtrim TO PUBLIC;
GRANT EXECUTE ON FUNCTION lrtrim TO PUBLIC;
GRANT EXECUTE ON FUNCTION padleft TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_padleft TO PUBLIC;
GRANT EXECUTE ON FUNCTION padright TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_padright TO PUBLIC;
GRANT EXECUTE ON FUNCTION padcenter TO PUBLIC;
GRANT EXECUTE ON FUNCTION linewrap TO PUBLIC;
GRANT EXECUTE ON FUNCTION strofchar TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_SPACE TO PUBLIC;
GRANT EXECUTE ON FUNCTION strrepeat TO PUBLIC;
GRANT EXECUTE ON FUNCTION repeattrim TO PUBLIC;

COMMIT;
