-- MD5 digests. The argument is declared CHARACTER SET OCTETS: the digest is taken over the
-- bytes of the text as the database holds them (UTF-8 in a UTF8 database, the same digest
-- that md5sum gives for the text there), and any text can be hashed, also characters that
-- Windows-1252 does not have. The result is 32 lower-case hexadecimal digits.

DECLARE EXTERNAL FUNCTION encryptmd5
    CSTRING(32767) CHARACTER SET OCTETS NULL
    RETURNS CSTRING(32) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'encryptmd5' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION encryptmd5 IS 'The MD5 digest of the text''s bytes as 32 lower-case hexadecimal digits (a digest: nothing is encrypted).';
