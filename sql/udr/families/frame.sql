-- kavro: declares the family frame as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/frame.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/families/frame.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION version ()
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!version' ENGINE UDR;
COMMENT ON FUNCTION version IS 'The version text of this library build.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION version TO PUBLIC;

COMMIT;
