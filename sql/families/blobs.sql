-- Blobs: text functions over blobs, and functions whose result is a blob.
--
-- Character sets: a blob holds the database's own text bytes (UTF-8 in a UTF8 database), and
-- the engine does not convert blobs handed to a function. So the texts of this family are
-- declared CHARACTER SET NONE: the bytes pass unchanged both ways, and in a UTF8 database
-- blobaspchar of a text column gives the text, strblob stores UTF-8. Positions, lengths and
-- counts are in bytes.
-- A text result is at most 32767 bytes, the longest CSTRING the engine has; a longer text
-- fails the statement with "string right truncation" rather than being cut silently.
-- A function with a blob result is called with one argument fewer: the engine supplies the
-- output blob (RETURNS PARAMETER n).

DECLARE EXTERNAL FUNCTION blobaspchar
    BLOB
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'blobaspchar' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobaspchar IS 'the text form, in a buffer of `blob_total_length` + 1 bytes';

DECLARE EXTERNAL FUNCTION blobmid
    BLOB, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'blobmid' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobmid IS 'piece of the text form; see Algorithms';

DECLARE EXTERNAL FUNCTION r_blobmid
    BLOB, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'r_blobmid' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_blobmid IS 'exactly `blobmid` with start ? 1; a start of 0 or below counts as 1';

DECLARE EXTERNAL FUNCTION blobleft
    BLOB, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'blobleft' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobleft IS '`blobmid` with start 0 and count n';

DECLARE EXTERNAL FUNCTION blobright
    BLOB, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'blobright' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobright IS '`blobmid` with start `blob_total_length` ? n and count n';

DECLARE EXTERNAL FUNCTION blobsize
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobsize' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobsize IS '`blob_total_length`';

DECLARE EXTERNAL FUNCTION blobmaxsegmentlength
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobmaxsegmentlength' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobmaxsegmentlength IS '`blob_max_segment`';

DECLARE EXTERNAL FUNCTION blobsegmentcount
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobsegmentcount' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobsegmentcount IS '`blob_number_segments`';

DECLARE EXTERNAL FUNCTION blobline
    BLOB, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'blobline' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobline IS 'line n of the text form; see Algorithms';

DECLARE EXTERNAL FUNCTION blobcompare
    BLOB, BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobcompare' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobcompare IS '1 if the text forms are equal byte for byte, else 0';

DECLARE EXTERNAL FUNCTION b_strcmp
    BLOB, BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'b_strcmp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION b_strcmp IS 'comparison of b''s text form with a''s; see below';

DECLARE EXTERNAL FUNCTION bloblinecount
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'bloblinecount' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION bloblinecount IS 'number of lines of the text form';

DECLARE EXTERNAL FUNCTION blobwordcount
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobwordcount' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobwordcount IS 'number of words of the text form';

DECLARE EXTERNAL FUNCTION strblob
    CSTRING(32767) CHARACTER SET NONE NULL, BLOB
    RETURNS PARAMETER 2
    ENTRY_POINT 'strblob' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION strblob IS 'the text without trailing white space';

DECLARE EXTERNAL FUNCTION blobcat
    BLOB, BLOB, BLOB
    RETURNS PARAMETER 3
    ENTRY_POINT 'blobcat' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobcat IS 'a, then "\r\n", then b';

DECLARE EXTERNAL FUNCTION blobcatstr
    BLOB, CSTRING(32767) CHARACTER SET NONE NULL, BLOB
    RETURNS PARAMETER 3
    ENTRY_POINT 'blobcatstr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobcatstr IS 'a, then "\r\n", then the text without trailing white space';

DECLARE EXTERNAL FUNCTION blobsubstr
    BLOB, CSTRING(32767) CHARACTER SET NONE NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobsubstr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobsubstr IS '0-based position of the first occurrence in the text form, ?1 if none';

DECLARE EXTERNAL FUNCTION b_strpos
    CSTRING(32767) CHARACTER SET NONE NULL, BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'b_strpos' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION b_strpos IS '1-based position of the first occurrence, 0 if none';

DECLARE EXTERNAL FUNCTION b_textpos
    CSTRING(32767) CHARACTER SET NONE NULL, BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'b_textpos' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION b_textpos IS 'as `b_strpos`, matching case-insensitively';

DECLARE EXTERNAL FUNCTION excelblob
    BLOB
    RETURNS CSTRING(32000) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'excelblob' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION excelblob IS 'the quoted spreadsheet form of the text form (Part 4.4, `intern_excelstring`)';

DECLARE EXTERNAL FUNCTION blobreplacestring
    BLOB, CSTRING(32767) CHARACTER SET NONE NULL, CSTRING(32767) CHARACTER SET NONE NULL,
    INTEGER NULL, INTEGER NULL, BLOB
    RETURNS PARAMETER 6
    ENTRY_POINT 'blobreplacestring' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobreplacestring IS 'the blob''s text form with replacements (Part 4.3)';
