-- kavro: declares the family case_tables as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/case_tables.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/families/case_tables.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION KV_UPPER (a1 VARCHAR(32732) CHARACTER SET WIN1252)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!upper' ENGINE UDR;
COMMENT ON FUNCTION KV_UPPER IS 'Upper case of Western European text: a to z and the accented Latin-1 letters; sharp s stays as it is.';
CREATE FUNCTION KV_LOWER (a1 VARCHAR(32732) CHARACTER SET WIN1252)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!lower' ENGINE UDR;
COMMENT ON FUNCTION KV_LOWER IS 'Lower case of Western European text: A to Z and the accented Latin-1 capitals.';
CREATE FUNCTION rupper (a1 VARCHAR(32732) CHARACTER SET WIN1251)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1251 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!rupper' ENGINE UDR;
COMMENT ON FUNCTION rupper IS 'Upper case of Cyrillic text (Windows-1251): a to z, the Russian letters, and Ukrainian i, ie and yi.';
CREATE FUNCTION rlower (a1 VARCHAR(32732) CHARACTER SET WIN1251)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1251 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!rlower' ENGINE UDR;
COMMENT ON FUNCTION rlower IS 'Lower case of Cyrillic text (Windows-1251): A to Z, the Russian letters, and Ukrainian I, Ie and Yi.';
CREATE FUNCTION rlatin (a1 VARCHAR(32732) CHARACTER SET WIN1251)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1251 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!rlatin' ENGINE UDR;
COMMENT ON FUNCTION rlatin IS 'Cyrillic text (Windows-1251) in Latin letters, one for each (Zh, Y and Ya as J; hard and soft sign as _).';
CREATE FUNCTION propercase (a1 VARCHAR(32732) CHARACTER SET WIN1252)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!propercase' ENGINE UDR;
COMMENT ON FUNCTION propercase IS 'Each word with its first letter in upper case and the rest in lower case; apostrophes and hyphens end words.';
CREATE FUNCTION collatebr (a1 VARCHAR(32732) CHARACTER SET WIN1252)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!collatebr' ENGINE UDR;
COMMENT ON FUNCTION collatebr IS 'Accented Latin-1 letters of either case as their plain capital, for sorting; every other character stays.';
CREATE FUNCTION keyup (a1 VARCHAR(32724) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!keyup' ENGINE UDR;
COMMENT ON FUNCTION keyup IS 'A search key of at most n capitals and digits: accents dropped, sharp s as SS, blanks and signs removed.';
CREATE FUNCTION rot13 (a1 VARCHAR(32732) CHARACTER SET WIN1252)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!rot13' ENGINE UDR;
COMMENT ON FUNCTION rot13 IS 'ASCII letters moved 13 places through the alphabet, so that applying it twice gives the text back.';
CREATE FUNCTION convertsymbols (a1 VARCHAR(32212) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252, a3 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!convertsymbols' ENGINE UDR;
COMMENT ON FUNCTION convertsymbols IS 'Each character found in from replaced by the character at the same position in to.';
CREATE FUNCTION stripstring (a1 VARCHAR(32472) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!stripstring' ENGINE UDR;
COMMENT ON FUNCTION stripstring IS 'The text without any of the given characters.';
CREATE FUNCTION stripstringhold (a1 VARCHAR(32472) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!stripstringhold' ENGINE UDR;
COMMENT ON FUNCTION stripstringhold IS 'Only the characters of the text that are among the given ones, in their order.';
CREATE FUNCTION digits (a1 VARCHAR(32732) CHARACTER SET WIN1252)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!digits' ENGINE UDR;
COMMENT ON FUNCTION digits IS 'Only the digits 0 to 9 of the text.';
CREATE FUNCTION telefonnr (a1 VARCHAR(255) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!telefonnr' ENGINE UDR;
COMMENT ON FUNCTION telefonnr IS 'The digits of a phone number (and a leading +) with the last hidden ones as *; all * if hidden is more.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION KV_UPPER TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_LOWER TO PUBLIC;
GRANT EXECUTE ON FUNCTION rupper TO PUBLIC;
GRANT EXECUTE ON FUNCTION rlower TO PUBLIC;
GRANT EXECUTE ON FUNCTION rlatin TO PUBLIC;
GRANT EXECUTE ON FUNCTION propercase TO PUBLIC;
GRANT EXECUTE ON FUNCTION collatebr TO PUBLIC;
GRANT EXECUTE ON FUNCTION keyup TO PUBLIC;
GRANT EXECUTE ON FUNCTION rot13 TO PUBLIC;
GRANT EXECUTE ON FUNCTION convertsymbols TO PUBLIC;
GRANT EXECUTE ON FUNCTION stripstring TO PUBLIC;
GRANT EXECUTE ON FUNCTION stripstringhold TO PUBLIC;
GRANT EXECUTE ON FUNCTION digits TO PUBLIC;
GRANT EXECUTE ON FUNCTION telefonnr TO PUBLIC;

COMMIT;
