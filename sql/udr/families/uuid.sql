-- kavro: declares the family uuid as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/uuid.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/families/uuid.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION uuid1mac ()
    RETURNS VARCHAR(36) CHARACTER SET WIN1252
    EXTERNAL NAME 'kavro_udr!uuid1mac' ENGINE UDR;
COMMENT ON FUNCTION uuid1mac IS 'A new time-based (version 1) UUID in the standard form; its node is the hardware address of eth0, else random.';
CREATE FUNCTION uuid1maccompr ()
    RETURNS VARCHAR(22) CHARACTER SET WIN1252
    EXTERNAL NAME 'kavro_udr!uuid1maccompr' ENGINE UDR;
COMMENT ON FUNCTION uuid1maccompr IS 'A new time-based UUID as uuid1mac makes it, in the 22-character compressed form.';
CREATE FUNCTION uuid1rand ()
    RETURNS VARCHAR(36) CHARACTER SET WIN1252
    EXTERNAL NAME 'kavro_udr!uuid1rand' ENGINE UDR;
COMMENT ON FUNCTION uuid1rand IS 'A new time-based (version 1) UUID in the standard form, with a random node that is kept for the process.';
CREATE FUNCTION uuid1randcompr ()
    RETURNS VARCHAR(22) CHARACTER SET WIN1252
    EXTERNAL NAME 'kavro_udr!uuid1randcompr' ENGINE UDR;
COMMENT ON FUNCTION uuid1randcompr IS 'A new time-based UUID as uuid1rand makes it, in the 22-character compressed form.';
CREATE FUNCTION uuid4 ()
    RETURNS VARCHAR(36) CHARACTER SET WIN1252
    EXTERNAL NAME 'kavro_udr!uuid4' ENGINE UDR;
COMMENT ON FUNCTION uuid4 IS 'A new random (version 4) UUID in the standard 36-character form.';
CREATE FUNCTION uuid4compr ()
    RETURNS VARCHAR(22) CHARACTER SET WIN1252
    EXTERNAL NAME 'kavro_udr!uuid4compr' ENGINE UDR;
COMMENT ON FUNCTION uuid4compr IS 'A new random (version 4) UUID in the 22-character compressed form.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION uuid1mac TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid1maccompr TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid1rand TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid1randcompr TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid4 TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid4compr TO PUBLIC;

COMMIT;
