-- Phonetic codes of names: a Soundex (a letter and four digits) and a code tuned to German
-- spelling. The codes are meant to be stored: their rules never change.

DECLARE EXTERNAL FUNCTION soundex
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(5) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'soundex' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION soundex IS 'The Soundex code of a name: its first letter in upper case and four digits for the consonants that follow.';

DECLARE EXTERNAL FUNCTION gsoundex
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'gsoundex' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION gsoundex IS 'A phonetic code of letters for German names (umlauts, sch, ph, ei and the like): names that sound alike agree.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION soundex TO PUBLIC;
GRANT EXECUTE ON FUNCTION gsoundex TO PUBLIC;

COMMIT;
