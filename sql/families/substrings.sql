-- Firebird 6.0 and later cannot run legacy UDFs (the first call can kill the server
-- process): there this script stops here, before it declares or changes anything.
SET BAIL ON;
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE refused DATE;
BEGIN
    IF (CAST(SUBSTRING(RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM 1 FOR POSITION('.' IN RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION')) - 1) AS INTEGER) >= 6) THEN
        refused = CAST('kavro: Firebird 6+ cannot run the UDFs of kavro.so, nothing was changed: use udr/kavro.sql' AS DATE);
END^
SET TERM ; ^

-- Substrings and single characters. Positions are 0-based except in mid1 and strstuff, which
-- count from 1. r_c hands back its own argument and is therefore not FREE_IT.

DECLARE EXTERNAL FUNCTION KV_LEFT
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'left' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_LEFT IS 'The first n characters of the text; n below 0 gives the empty text, n beyond its length the whole text.';

DECLARE EXTERNAL FUNCTION KV_RIGHT
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'right' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_RIGHT IS 'The last n characters of the text; n below 0 gives the empty text, n beyond its length the whole text.';

DECLARE EXTERNAL FUNCTION mid
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'mid' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION mid IS 'Up to count characters from start (0-based); a start outside the text or a count below 1 gives the empty text.';

DECLARE EXTERNAL FUNCTION mid1
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'mid1' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION mid1 IS 'Up to count characters from start, counted from 1; a start below 1 or past the end gives the empty text.';

DECLARE EXTERNAL FUNCTION strcopy
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'strcopy' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION strcopy IS 'The same as mid: up to count characters from start (0-based).';

DECLARE EXTERNAL FUNCTION strstuff
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL, INTEGER NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'strstuff' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION strstuff IS 'Puts insert in place of count characters at start (1-based); a start past the end appends to the text.';

DECLARE EXTERNAL FUNCTION strrm
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'strrm' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION strrm IS 'The text without the character at position (0-based); a position outside the text removes the last character.';

DECLARE EXTERNAL FUNCTION KV_REVERSE
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'reverse' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_REVERSE IS 'The characters of the text in reverse order.';

DECLARE EXTERNAL FUNCTION stringlength
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'stringlength' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION stringlength IS 'The number of characters of the text (each one Windows-1252 byte).';

DECLARE EXTERNAL FUNCTION KV_CHARACTER
    INTEGER NULL
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'character' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_CHARACTER IS 'The character whose Windows-1252 code is the low 8 bits of code (321 gives ''A''); code 0 gives the empty text.';

DECLARE EXTERNAL FUNCTION ord
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS SMALLINT FREE_IT
    ENTRY_POINT 'ord' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ord IS 'The Windows-1252 code (0 to 255) of the first character; 0 for the empty text.';

DECLARE EXTERNAL FUNCTION predecessor
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'predecessor' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION predecessor IS 'One character: the first character''s code plus step, wrapping at 256 (it steps up, despite its name).';

DECLARE EXTERNAL FUNCTION successor
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'successor' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION successor IS 'One character: the first character''s code minus step, wrapping at 256 (it steps down, despite its name).';

DECLARE EXTERNAL FUNCTION crlf
    RETURNS CSTRING(2) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'crlf' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION crlf IS 'Carriage return and line feed (codes 13 and 10).';

DECLARE EXTERNAL FUNCTION lf
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'lf' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION lf IS 'A line feed (code 10).';

DECLARE EXTERNAL FUNCTION tab
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'tab' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION tab IS 'A horizontal tab (code 9).';

DECLARE EXTERNAL FUNCTION nbsp
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'nbsp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION nbsp IS 'A no-break space (code 160).';

DECLARE EXTERNAL FUNCTION dqm
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'dqm' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION dqm IS 'A double quotation mark (code 34).';

DECLARE EXTERNAL FUNCTION sqm
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'sqm' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION sqm IS 'An apostrophe (code 39).';

DECLARE EXTERNAL FUNCTION r_c
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252
    ENTRY_POINT 'r_c' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_c IS 'Its argument, unchanged: the caller''s own text is handed back without a copy.';
