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

DECLARE EXTERNAL FUNCTION blobmid
    BLOB, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'blobmid' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION r_blobmid
    BLOB, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'r_blobmid' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION blobleft
    BLOB, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'blobleft' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION blobright
    BLOB, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'blobright' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION blobsize
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobsize' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION blobmaxsegmentlength
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobmaxsegmentlength' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION blobsegmentcount
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobsegmentcount' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION blobline
    BLOB, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'blobline' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION blobcompare
    BLOB, BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobcompare' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION b_strcmp
    BLOB, BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'b_strcmp' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION bloblinecount
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'bloblinecount' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION blobwordcount
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobwordcount' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION strblob
    CSTRING(8191) NULL, BLOB
    RETURNS PARAMETER 2
    ENTRY_POINT 'strblob' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION blobcat
    BLOB, BLOB, BLOB
    RETURNS PARAMETER 3
    ENTRY_POINT 'blobcat' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION blobcatstr
    BLOB, CSTRING(8191) NULL, BLOB
    RETURNS PARAMETER 3
    ENTRY_POINT 'blobcatstr' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION blobsubstr
    BLOB, CSTRING(8191) NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobsubstr' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION b_strpos
    CSTRING(8191) NULL, BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'b_strpos' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION b_textpos
    CSTRING(8191) NULL, BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'b_textpos' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION excelblob
    BLOB
    RETURNS CSTRING(32000) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'excelblob' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION blobreplacestring
    BLOB, CSTRING(8191) NULL, CSTRING(8191) NULL,
    INTEGER NULL, INTEGER NULL, BLOB
    RETURNS PARAMETER 6
    ENTRY_POINT 'blobreplacestring' MODULE_NAME 'kavro';
