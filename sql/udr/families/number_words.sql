-- kavro: declares the family number_words as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/number_words.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/families/number_words.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION numinwords (a1 DOUBLE PRECISION, a2 INTEGER, a3 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(400) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!numinwords' ENGINE UDR;
COMMENT ON FUNCTION numinwords IS 'x spelled digit by digit in the language of a code, cut to 0-10 decimals, framed by ***; ''???'' if unknown.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION numinwords TO PUBLIC;

COMMIT;
