-- kavro: declares the family md5 as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/short/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/md5.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/short/families/md5.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION encryptmd5 (a1 VARCHAR(100))
    RETURNS VARCHAR(32) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!encryptmd5' ENGINE UDR;
COMMENT ON FUNCTION encryptmd5 IS 'The MD5 digest of the text''s bytes as 32 lower-case hexadecimal digits (a digest: nothing is encrypted).';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION encryptmd5 TO PUBLIC;

COMMIT;
