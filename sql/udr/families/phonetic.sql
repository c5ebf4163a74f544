-- kavro: declares the family phonetic as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/phonetic.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/families/phonetic.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION soundex (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(5) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!soundex' ENGINE UDR;
COMMENT ON FUNCTION soundex IS 'The Soundex code of a name: its first letter in upper case and four digits for the consonants that follow.';
CREATE FUNCTION gsoundex (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!gsoundex' ENGINE UDR;
COMMENT ON FUNCTION gsoundex IS 'A phonetic code of letters for German names (umlauts, sch, ph, ei and the like): names that sound alike agree.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION soundex TO PUBLIC;
GRANT EXECUTE ON FUNCTION gsoundex TO PUBLIC;

COMMIT;
