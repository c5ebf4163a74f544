-- MD5 digests. encryptmd5 hashes a text as the database's own character set writes it: its
-- argument is declared without a character set, which is the database's default, so the engine
-- converts a literal, a parameter or a column to it before the call and the digest is the same
-- from every connection. In a UTF8 database it is the digest of the text's UTF-8 bytes (the one
-- md5sum gives for the text there), in a WIN1252 database that of its Windows-1252 bytes; a
-- database of character set NONE has nothing to convert to and hashes the bytes as they come.
-- Texts of up to 8191 characters, the most a UTF8 text may have. The result is 32 lower-case
-- hexadecimal digits.
--
-- To hash the bytes a column holds exactly as they are (a column of another character set than
-- the database's, or binary data), declare the same entry point with an argument of CHARACTER
-- SET OCTETS under a name of your own, and give it columns only: a literal or a parameter
-- reaches an OCTETS argument in the connection's character set, so its digest would differ
-- from one connection to another.
--
--   DECLARE EXTERNAL FUNCTION encryptmd5_octets
--       CSTRING(32767) CHARACTER SET OCTETS NULL
--       RETURNS CSTRING(32) CHARACTER SET WIN1252 FREE_IT
--       ENTRY_POINT 'encryptmd5' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION encryptmd5
    CSTRING(8191) NULL
    RETURNS CSTRING(32) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'encryptmd5' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION encryptmd5 IS 'The MD5 digest of the text''s bytes as 32 lower-case hexadecimal digits (a digest: nothing is encrypted).';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION encryptmd5 TO PUBLIC;

COMMIT;
