-- Words, lists and quoted text. Each function has its own separators: white space (wordcount),
-- the blank alone (findword, findnthword), a delimiter set of the caller's (r_wordcount,
-- wordnum); findwordindex looks for the next ASCII letter or digit.

DECLARE EXTERNAL FUNCTION wordcount
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'wordcount' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION wordcount IS 'a run separates two words';

DECLARE EXTERNAL FUNCTION r_wordcount
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(255) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_wordcount' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_wordcount IS 'mode 0: a run separates two words; mode ? 0: each single delimiter separates two fields, so empty fields exist';

DECLARE EXTERNAL FUNCTION wordnum
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL,
    CSTRING(255) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'wordnum' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION wordnum IS 'mode 0: a run separates two words; mode ? 0: each single delimiter separates two fields, so empty fields exist';

DECLARE EXTERNAL FUNCTION findword
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'findword' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION findword IS 'a run separates two words';

DECLARE EXTERNAL FUNCTION findnthword
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'findnthword' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION findnthword IS 'a run separates two words';

DECLARE EXTERNAL FUNCTION findwordindex
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'findwordindex' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION findwordindex IS '?';

DECLARE EXTERNAL FUNCTION findwordindexnull
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'findwordindexnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION findwordindexnull IS '?';

DECLARE EXTERNAL FUNCTION stringlistitem
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'stringlistitem' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION stringlistitem IS 'the item ?name=value? of the list';

DECLARE EXTERNAL FUNCTION excelstring
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(31999) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'excelstring' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION excelstring IS 'the quoted spreadsheet form';

DECLARE EXTERNAL FUNCTION domainfromemail
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'domainfromemail' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION domainfromemail IS 'the part after the first "@"';
