-- kavro: declares the family conditional as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/conditional.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/families/conditional.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION aif (a1 VARCHAR(8114) CHARACTER SET WIN1252, a2 VARCHAR(255) CHARACTER SET WIN1252,
    a3 VARCHAR(8114) CHARACTER SET WIN1252, a4 VARCHAR(8114) CHARACTER SET WIN1252,
    a5 VARCHAR(8114) CHARACTER SET WIN1252)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!aif' ENGINE UDR;
COMMENT ON FUNCTION aif IS 'aif(l, op, r, a, b): a if l op r holds, else b; = <> < > <= >= compare texts, n= n<> n< n> n<= n>= numbers.';
CREATE FUNCTION snvl (a1 VARCHAR(16364) CHARACTER SET WIN1252,
    a2 VARCHAR(16364) CHARACTER SET WIN1252)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!snvl' ENGINE UDR;
COMMENT ON FUNCTION snvl IS 'The first of two texts that is not NULL; the empty text when both are NULL.';
CREATE FUNCTION snvl2 (a1 VARCHAR(10908) CHARACTER SET OCTETS,
    a2 VARCHAR(10908) CHARACTER SET WIN1252, a3 VARCHAR(10908) CHARACTER SET WIN1252)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!snvl2' ENGINE UDR;
COMMENT ON FUNCTION snvl2 IS 'a when the selector is not NULL, else b; the empty text for a NULL a or b. The selector is only tested.';
CREATE FUNCTION invl (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!invl' ENGINE UDR;
COMMENT ON FUNCTION invl IS 'The first of two INTEGERs that is not NULL; 0 when both are NULL.';
CREATE FUNCTION invl2 (a1 VARCHAR(32716) CHARACTER SET OCTETS, a2 INTEGER, a3 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!invl2' ENGINE UDR;
COMMENT ON FUNCTION invl2 IS 'a when the selector is not NULL, else b; 0 for a NULL a or b. The selector is only tested.';
CREATE FUNCTION dnvl (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!dnvl' ENGINE UDR;
COMMENT ON FUNCTION dnvl IS 'The first of two timestamps that is not NULL; day 0 (1858-11-17 00:00:00) when both are NULL.';
CREATE FUNCTION dnvl2 (a1 VARCHAR(32708) CHARACTER SET OCTETS, a2 TIMESTAMP, a3 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!dnvl2' ENGINE UDR;
COMMENT ON FUNCTION dnvl2 IS 'a when the selector is not NULL, else b; day 0 (1858-11-17 00:00:00) for a NULL a or b.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION aif TO PUBLIC;
GRANT EXECUTE ON FUNCTION snvl TO PUBLIC;
GRANT EXECUTE ON FUNCTION snvl2 TO PUBLIC;
GRANT EXECUTE ON FUNCTION invl TO PUBLIC;
GRANT EXECUTE ON FUNCTION invl2 TO PUBLIC;
GRANT EXECUTE ON FUNCTION dnvl TO PUBLIC;
GRANT EXECUTE ON FUNCTION dnvl2 TO PUBLIC;

COMMIT;
