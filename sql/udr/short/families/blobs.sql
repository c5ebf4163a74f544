-- kavro: declares the family blobs as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/short/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/blobs.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/short/families/blobs.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION blobaspchar (a1 BLOB)
    RETURNS VARCHAR(1000) CHARACTER SET NONE DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobaspchar' ENGINE UDR;
COMMENT ON FUNCTION blobaspchar IS 'The blob''s text without its trailing white space; a NUL byte in the blob ends the text.';
CREATE FUNCTION blobmid (a1 BLOB, a2 INTEGER, a3 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET NONE DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobmid' ENGINE UDR;
COMMENT ON FUNCTION blobmid IS 'Up to count bytes of the blob from start (0-based, below 0 counts as 0); trailing white space is left out.';
CREATE FUNCTION r_blobmid (a1 BLOB, a2 INTEGER, a3 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET NONE DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_blobmid' ENGINE UDR;
COMMENT ON FUNCTION r_blobmid IS 'As blobmid with start counted from 1: up to count bytes from the start-th; a start below 1 counts as 1.';
CREATE FUNCTION blobleft (a1 BLOB, a2 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET NONE DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobleft' ENGINE UDR;
COMMENT ON FUNCTION blobleft IS 'The first n bytes of the blob; trailing white space is left out.';
CREATE FUNCTION blobright (a1 BLOB, a2 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET NONE DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobright' ENGINE UDR;
COMMENT ON FUNCTION blobright IS 'The last n bytes of the blob; trailing white space counts in n but is left out of the answer.';
CREATE FUNCTION blobsize (a1 BLOB)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobsize' ENGINE UDR;
COMMENT ON FUNCTION blobsize IS 'The blob''s length in bytes (UTF-8 bytes for the text of a UTF8 database).';
CREATE FUNCTION blobmaxsegmentlength (a1 BLOB)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobmaxsegmentlength' ENGINE UDR;
COMMENT ON FUNCTION blobmaxsegmentlength IS 'The length in bytes of the blob''s longest segment.';
CREATE FUNCTION blobsegmentcount (a1 BLOB)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobsegmentcount' ENGINE UDR;
COMMENT ON FUNCTION blobsegmentcount IS 'The number of segments the blob is stored in.';
CREATE FUNCTION blobline (a1 BLOB, a2 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET NONE DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobline' ENGINE UDR;
COMMENT ON FUNCTION blobline IS 'Line n (1-based) of the blob''s text, whose lines end in CR LF: the byte before each LF is dropped as its CR.';
CREATE FUNCTION blobcompare (a1 BLOB, a2 BLOB)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobcompare' ENGINE UDR;
COMMENT ON FUNCTION blobcompare IS '1 if the two blobs hold the same text, trailing white space aside, else 0.';
CREATE FUNCTION b_strcmp (a1 BLOB, a2 BLOB)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!b_strcmp' ENGINE UDR;
COMMENT ON FUNCTION b_strcmp IS '-1, 0 or 1 as the second blob''s text sorts before, equal to or after the first one''s, byte by byte.';
CREATE FUNCTION bloblinecount (a1 BLOB)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!bloblinecount' ENGINE UDR;
COMMENT ON FUNCTION bloblinecount IS 'The number of lines of the blob''s text: its line feeds, plus 1 for a last line without one.';
CREATE FUNCTION blobwordcount (a1 BLOB)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobwordcount' ENGINE UDR;
COMMENT ON FUNCTION blobwordcount IS 'The number of words of the blob''s text, words being separated by spaces, tabs and line feeds.';
CREATE FUNCTION strblob (a1 VARCHAR(100))
    RETURNS BLOB DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!strblob' ENGINE UDR;
COMMENT ON FUNCTION strblob IS 'A blob holding the text without its trailing white space.';
CREATE FUNCTION blobcat (a1 BLOB, a2 BLOB)
    RETURNS BLOB DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobcat' ENGINE UDR;
COMMENT ON FUNCTION blobcat IS 'Blob a, then CR LF, then blob b.';
CREATE FUNCTION blobcatstr (a1 BLOB, a2 VARCHAR(100))
    RETURNS BLOB DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobcatstr' ENGINE UDR;
COMMENT ON FUNCTION blobcatstr IS 'The blob, then CR LF, then the text without its trailing white space.';
CREATE FUNCTION blobsubstr (a1 BLOB, a2 VARCHAR(100))
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobsubstr' ENGINE UDR;
COMMENT ON FUNCTION blobsubstr IS 'The 0-based position in bytes of the first occurrence of pattern in the blob''s text, -1 if there is none.';
CREATE FUNCTION b_strpos (a1 VARCHAR(100), a2 BLOB)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!b_strpos' ENGINE UDR;
COMMENT ON FUNCTION b_strpos IS 'The 1-based position in bytes of the first occurrence of the pattern in the blob''s text, 0 if there is none.';
CREATE FUNCTION b_textpos (a1 VARCHAR(100), a2 BLOB)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!b_textpos' ENGINE UDR;
COMMENT ON FUNCTION b_textpos IS 'As b_strpos, ignoring letter case (in UTF-8 text only the case of a to z).';
CREATE FUNCTION excelblob (a1 BLOB)
    RETURNS VARCHAR(1000) CHARACTER SET NONE DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!excelblob' ENGINE UDR;
COMMENT ON FUNCTION excelblob IS 'The blob''s text quoted for a CSV file: in double quotes, inner quotes doubled, carriage returns dropped.';
CREATE FUNCTION blobreplacestring (a1 BLOB, a2 VARCHAR(100), a3 VARCHAR(100), a4 INTEGER,
    a5 INTEGER)
    RETURNS BLOB DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobreplacestring' ENGINE UDR;
COMMENT ON FUNCTION blobreplacestring IS 'A blob of the blob''s text with search replaced, by the flags all and ignorecase as in replacestring.';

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
