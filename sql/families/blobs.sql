-- Blobs: text functions over blobs, and functions whose result is a blob.
--
-- Character sets: a blob holds the database's own text bytes (UTF-8 in a UTF8 database), and
-- the engine does not convert blobs handed to a function. So the text arguments of this family
-- are declared without a character set, which is the database's default: the engine converts a
-- literal, a parameter or a column to it, so that a search text or a text to store is the same
-- bytes from every connection and meets the blob's bytes (a text blob column of another
-- character set than the database's holds other bytes). They take up to 8191 characters, the
-- most a UTF8 text may have. Text results are declared CHARACTER SET NONE: the blob's bytes
-- pass unchanged, the same to every client, and a piece cut inside a character of several
-- bytes cannot fail the statement. In a UTF8 database blobaspchar of a text column gives the
-- text and strblob stores UTF-8. Positions, lengths and counts are in bytes.
-- A text result is at most 32767 bytes, the longest CSTRING the engine has; a longer text
-- fails the statement with "string right truncation" rather than being cut silently.
-- A function with a blob result is called with one argument fewer: the engine supplies the
-- output blob (RETURNS PARAMETER n).

DECLARE EXTERNAL FUNCTION blobaspchar
    BLOB
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'blobaspchar' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobaspchar IS 'The blob''s text without its trailing white space; a NUL byte in the blob ends the text.';

DECLARE EXTERNAL FUNCTION blobmid
    BLOB, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'blobmid' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobmid IS 'Up to count bytes of the blob from start (0-based, below 0 counts as 0); trailing white space is left out.';

DECLARE EXTERNAL FUNCTION r_blobmid
    BLOB, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'r_blobmid' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_blobmid IS 'As blobmid with start counted from 1: up to count bytes from the start-th; a start below 1 counts as 1.';

DECLARE EXTERNAL FUNCTION blobleft
    BLOB, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'blobleft' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobleft IS 'The first n bytes of the blob; trailing white space is left out.';

DECLARE EXTERNAL FUNCTION blobright
    BLOB, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'blobright' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobright IS 'The last n bytes of the blob; trailing white space counts in n but is left out of the answer.';

DECLARE EXTERNAL FUNCTION blobsize
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobsize' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobsize IS 'The blob''s length in bytes (UTF-8 bytes for the text of a UTF8 database).';

DECLARE EXTERNAL FUNCTION blobmaxsegmentlength
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobmaxsegmentlength' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobmaxsegmentlength IS 'The length in bytes of the blob''s longest segment.';

DECLARE EXTERNAL FUNCTION blobsegmentcount
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobsegmentcount' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobsegmentcount IS 'The number of segments the blob is stored in.';

DECLARE EXTERNAL FUNCTION blobline
    BLOB, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'blobline' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobline IS 'Line n (1-based) of the blob''s text, whose lines end in CR LF: the byte before each LF is dropped as its CR.';

DECLARE EXTERNAL FUNCTION blobcompare
    BLOB, BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobcompare' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobcompare IS '1 if the two blobs hold the same text, trailing white space aside, else 0.';

DECLARE EXTERNAL FUNCTION b_strcmp
    BLOB, BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'b_strcmp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION b_strcmp IS '-1, 0 or 1 as the second blob''s text sorts before, equal to or after the first one''s, byte by byte.';

DECLARE EXTERNAL FUNCTION bloblinecount
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'bloblinecount' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION bloblinecount IS 'The number of lines of the blob''s text: its line feeds, plus 1 for a last line without one.';

DECLARE EXTERNAL FUNCTION blobwordcount
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobwordcount' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobwordcount IS 'The number of words of the blob''s text, words being separated by spaces, tabs and line feeds.';

DECLARE EXTERNAL FUNCTION strblob
    CSTRING(8191) NULL, BLOB
    RETURNS PARAMETER 2
    ENTRY_POINT 'strblob' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION strblob IS 'A blob holding the text without its trailing white space.';

DECLARE EXTERNAL FUNCTION blobcat
    BLOB, BLOB, BLOB
    RETURNS PARAMETER 3
    ENTRY_POINT 'blobcat' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobcat IS 'Blob a, then CR LF, then blob b.';

DECLARE EXTERNAL FUNCTION blobcatstr
    BLOB, CSTRING(8191) NULL, BLOB
    RETURNS PARAMETER 3
    ENTRY_POINT 'blobcatstr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobcatstr IS 'The blob, then CR LF, then the text without its trailing white space.';

DECLARE EXTERNAL FUNCTION blobsubstr
    BLOB, CSTRING(8191) NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobsubstr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobsubstr IS 'The 0-based position in bytes of the first occurrence of pattern in the blob''s text, -1 if there is none.';

DECLARE EXTERNAL FUNCTION b_strpos
    CSTRING(8191) NULL, BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'b_strpos' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION b_strpos IS 'The 1-based position in bytes of the first occurrence of the pattern in the blob''s text, 0 if there is none.';

DECLARE EXTERNAL FUNCTION b_textpos
    CSTRING(8191) NULL, BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'b_textpos' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION b_textpos IS 'As b_strpos, ignoring letter case (in UTF-8 text only the case of a to z).';

DECLARE EXTERNAL FUNCTION excelblob
    BLOB
    RETURNS CSTRING(32000) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'excelblob' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION excelblob IS 'The blob''s text quoted for a CSV file: in double quotes, inner quotes doubled, carriage returns dropped.';

DECLARE EXTERNAL FUNCTION blobreplacestring
    BLOB, CSTRING(8191) NULL, CSTRING(8191) NULL, INTEGER NULL, INTEGER NULL, BLOB
    RETURNS PARAMETER 6
    ENTRY_POINT 'blobreplacestring' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobreplacestring IS 'A blob of the blob''s text with search replaced, by the flags all and ignorecase as in replacestring.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION blobaspchar TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobmid TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_blobmid TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobleft TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobright TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobsize TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobmaxsegmentlength TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobsegmentcount TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobline TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobcompare TO PUBLIC;
GRANT EXECUTE ON FUNCTION b_strcmp TO PUBLIC;
GRANT EXECUTE ON FUNCTION bloblinecount TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobwordcount TO PUBLIC;
GRANT EXECUTE ON FUNCTION strblob TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobcat TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobcatstr TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobsubstr TO PUBLIC;
GRANT EXECUTE ON FUNCTION b_strpos TO PUBLIC;
GRANT EXECUTE ON FUNCTION b_textpos TO PUBLIC;
GRANT EXECUTE ON FUNCTION excelblob TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobreplacestring TO PUBLIC;

COMMIT;
