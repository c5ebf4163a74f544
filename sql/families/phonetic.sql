-- Phonetic codes of names: a Soundex (a letter and four digits) and a code tuned to German
-- spelling. The codes are meant to be stored: their rules never change.

DECLARE EXTERNAL FUNCTION soundex
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(5) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'soundex' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION soundex IS 'CSTRING of exactly 5 characters, in a 6-byte buffer';

DECLARE EXTERNAL FUNCTION gsoundex
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'gsoundex' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION gsoundex IS 'CSTRING of at most the name''s length, in a buffer of the name''s length plus one';
