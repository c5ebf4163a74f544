-- Searching, comparing and replacing. Positions count Windows-1252 characters; case-insensitive
-- matching folds through the library's table, accented letters included. A replacement result
-- longer than 32767 characters fails as string right truncation instead of being cut.

DECLARE EXTERNAL FUNCTION substr
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'substr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION substr IS 'The 0-based position of the first occurrence of pattern in the text, -1 if there is none.';

DECLARE EXTERNAL FUNCTION substrnull
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'substrnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION substrnull IS 'The 0-based position of the first occurrence of pattern in the text.';

DECLARE EXTERNAL FUNCTION strsub
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'strsub' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION strsub IS 'As substr with the arguments the other way round: the pattern first, then the text.';

DECLARE EXTERNAL FUNCTION strsubnull
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'strsubnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION strsubnull IS 'As substrnull with the arguments the other way round: the pattern first, then the text.';

DECLARE EXTERNAL FUNCTION strpos
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'strpos' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION strpos IS 'The 1-based position of the first occurrence of the pattern (first argument) in the text, 0 if there is none.';

DECLARE EXTERNAL FUNCTION stringcount
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'stringcount' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION stringcount IS 'The number of occurrences of pattern in the text, counted without overlap.';

DECLARE EXTERNAL FUNCTION r_stringcount
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_stringcount' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_stringcount IS 'As stringcount with the arguments the other way round: the pattern first, then the text.';

DECLARE EXTERNAL FUNCTION equalstring
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'equalstring' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION equalstring IS '1 if the two texts are equal character for character, letter case included, else 0.';

DECLARE EXTERNAL FUNCTION r_strcmp
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_strcmp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_strcmp IS '-1, 0 or 1 as a sorts before, equal to or after b by Windows-1252 codes (accented letters after z).';

DECLARE EXTERNAL FUNCTION KV_REPLACE
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'replace' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_REPLACE IS 'The text with every occurrence of search replaced, matched exactly; an empty search changes nothing.';

DECLARE EXTERNAL FUNCTION replacestring
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'replacestring' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION replacestring IS 'Replaces search in the text: every occurrence if all is not 0, else the first; ignorecase not 0 ignores case.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION substr TO PUBLIC;
GRANT EXECUTE ON FUNCTION substrnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION strsub TO PUBLIC;
GRANT EXECUTE ON FUNCTION strsubnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION strpos TO PUBLIC;
GRANT EXECUTE ON FUNCTION stringcount TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_stringcount TO PUBLIC;
GRANT EXECUTE ON FUNCTION equalstring TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_strcmp TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_REPLACE TO PUBLIC;
GRANT EXECUTE ON FUNCTION replacestring TO PUBLIC;

COMMIT;
