-- Words, lists and quoted text. Each function has its own separators: white space (wordcount),
-- the blank alone (findword, findnthword), a delimiter set of the caller's (r_wordcount,
-- wordnum); findwordindex looks for the next ASCII letter or digit.

DECLARE EXTERNAL FUNCTION wordcount
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'wordcount' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION wordcount IS 'The number of words: runs of characters that are not white space.';

DECLARE EXTERNAL FUNCTION r_wordcount
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(255) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_wordcount' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_wordcount IS 'Mode 0: the number of words between runs of delimiters; any other mode: the number of fields, empty ones too.';

DECLARE EXTERNAL FUNCTION wordnum
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL,
    CSTRING(255) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'wordnum' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION wordnum IS 'Word n (1-based) between runs of delimiters in mode 0, else field n between single delimiters; '''' if none.';

DECLARE EXTERNAL FUNCTION findword
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'findword' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION findword IS 'The word at or after position (0-based) up to the next blank; from inside a word, the rest of it.';

DECLARE EXTERNAL FUNCTION findnthword
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'findnthword' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION findnthword IS 'Word n, counted from 0, of a text whose words are separated by blanks.';

DECLARE EXTERNAL FUNCTION findwordindex
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'findwordindex' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION findwordindex IS 'The position (0-based, from start on) where the next word begins, at an ASCII letter or digit; -1 if none.';

DECLARE EXTERNAL FUNCTION findwordindexnull
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'findwordindexnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION findwordindexnull IS 'The position (0-based, from start on) where the next word begins, at an ASCII letter or digit.';

DECLARE EXTERNAL FUNCTION stringlistitem
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'stringlistitem' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION stringlistitem IS 'The item name=value, found by its name, of a list of items each in double quotation marks.';

DECLARE EXTERNAL FUNCTION excelstring
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(31999) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'excelstring' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION excelstring IS 'The text quoted for a CSV file: in double quotes, inner quotes doubled, CRs dropped; cut at 31999 characters.';

DECLARE EXTERNAL FUNCTION domainfromemail
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'domainfromemail' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION domainfromemail IS 'The part of an e-mail address after the first @, without trailing white space; '''' if there is no @.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION wordcount TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_wordcount TO PUBLIC;
GRANT EXECUTE ON FUNCTION wordnum TO PUBLIC;
GRANT EXECUTE ON FUNCTION findword TO PUBLIC;
GRANT EXECUTE ON FUNCTION findnthword TO PUBLIC;
GRANT EXECUTE ON FUNCTION findwordindex TO PUBLIC;
GRANT EXECUTE ON FUNCTION findwordindexnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION stringlistitem TO PUBLIC;
GRANT EXECUTE ON FUNCTION excelstring TO PUBLIC;
GRANT EXECUTE ON FUNCTION domainfromemail TO PUBLIC;

COMMIT;
