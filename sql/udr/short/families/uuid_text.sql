-- kavro: declares the family uuid_text as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/short/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/uuid_text.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/short/families/uuid_text.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION compressuuid (a1 VARCHAR(100) CHARACTER SET UTF8)
    RETURNS VARCHAR(22) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!compressuuid' ENGINE UDR;
COMMENT ON FUNCTION compressuuid IS 'The 22-character compressed form of a UUID in the standard form; other text gives ''Input no RFC4122 UUID''.';
CREATE FUNCTION expanduuidcompr (a1 VARCHAR(100) CHARACTER SET UTF8)
    RETURNS VARCHAR(36) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!expanduuidcompr' ENGINE UDR;
COMMENT ON FUNCTION expanduuidcompr IS 'The standard form, in lower case, of a compressed UUID; other text gives ''Input no compressed UUID''.';
CREATE FUNCTION uuid1timestamp (a1 VARCHAR(100) CHARACTER SET UTF8)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!uuid1timestamp' ENGINE UDR;
COMMENT ON FUNCTION uuid1timestamp IS 'The time of a version-1 UUID in the server''s local time zone, in whole seconds, from all 60 bits of it.';
CREATE FUNCTION uuid1comprtimestamp (a1 VARCHAR(100) CHARACTER SET UTF8)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!uuid1comprtimestamp' ENGINE UDR;
COMMENT ON FUNCTION uuid1comprtimestamp IS 'The time of a compressed time-based UUID, as uuid1timestamp gives it for the standard form.';
CREATE FUNCTION uuid1macmac (a1 VARCHAR(100) CHARACTER SET UTF8)
    RETURNS VARCHAR(17) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!uuid1macmac' ENGINE UDR;
COMMENT ON FUNCTION uuid1macmac IS 'The hardware address in the node of a version-1 UUID, as six lower-case hex pairs joined by colons.';
CREATE FUNCTION uuid1maccomprmac (a1 VARCHAR(100) CHARACTER SET UTF8)
    RETURNS VARCHAR(17) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!uuid1maccomprmac' ENGINE UDR;
COMMENT ON FUNCTION uuid1maccomprmac IS 'The hardware address in the node of a compressed time-based UUID, as six lower-case hex pairs with colons.';
CREATE FUNCTION uuidversion (a1 VARCHAR(100) CHARACTER SET UTF8)
    RETURNS VARCHAR(253) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!uuidversion' ENGINE UDR;
COMMENT ON FUNCTION uuidversion IS 'V and the version digit of a standard-form UUID; for version 1 V1a (hardware node) or V1b (random node).';
CREATE FUNCTION check_uuid (a1 VARCHAR(100) CHARACTER SET UTF8)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!check_uuid' ENGINE UDR;
COMMENT ON FUNCTION check_uuid IS '1 if the text begins with a run of exactly 36 hex digits and hyphens, else 0 (hyphen places are not checked).';
CREATE FUNCTION check_uuidcompr (a1 VARCHAR(100) CHARACTER SET UTF8)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!check_uuidcompr' ENGINE UDR;
COMMENT ON FUNCTION check_uuidcompr IS '1 if the text begins with a run of exactly 22 ASCII letters, digits, ! and *, else 0.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION compressuuid TO PUBLIC;
GRANT EXECUTE ON FUNCTION expanduuidcompr TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid1timestamp TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid1comprtimestamp TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid1macmac TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid1maccomprmac TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuidversion TO PUBLIC;
GRANT EXECUTE ON FUNCTION check_uuid TO PUBLIC;
GRANT EXECUTE ON FUNCTION check_uuidcompr TO PUBLIC;

COMMIT;
