-- kavro: declares the family number_format as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/number_format.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/families/number_format.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION floattostr (a1 DOUBLE PRECISION, a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(63) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!floattostr' ENGINE UDR;
COMMENT ON FUNCTION floattostr IS 'The number in a printf-style format with one conversion at most; d, i, o, u, x, X round it, halves to even.';
CREATE FUNCTION inttostr (a1 INTEGER, a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(31) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!inttostr' ENGINE UDR;
COMMENT ON FUNCTION inttostr IS 'The integer in a printf-style format of at most one integer conversion (d, i, o, u, x or X); others give ''''.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION floattostr TO PUBLIC;
GRANT EXECUTE ON FUNCTION inttostr TO PUBLIC;

COMMIT;
