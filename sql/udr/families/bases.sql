-- kavro: declares the family bases as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/bases.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/families/bases.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION convertfrombase (a1 VARCHAR(256) CHARACTER SET WIN1252, a2 INTEGER,
    a3 VARCHAR(256) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!convertfrombase' ENGINE UDR;
COMMENT ON FUNCTION convertfrombase IS 'The digit string read in base, the alphabet''s i-th character (from 0) being digit i; wraps at 32 bits.';
CREATE FUNCTION converttobase (a1 INTEGER, a2 INTEGER, a3 VARCHAR(256) CHARACTER SET WIN1252)
    RETURNS VARCHAR(256) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!converttobase' ENGINE UDR;
COMMENT ON FUNCTION converttobase IS 'The value as a digit string in base, the alphabet''s i-th character (from 0) being digit i.';
CREATE FUNCTION convertfrom33 (a1 VARCHAR(256) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!convertfrom33' ENGINE UDR;
COMMENT ON FUNCTION convertfrom33 IS 'A base-33 digit string read as an integer; the digits are 1 to 9 and A to Z without O, 1 standing for zero.';
CREATE FUNCTION convertto33 (a1 INTEGER)
    RETURNS VARCHAR(256) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!convertto33' ENGINE UDR;
COMMENT ON FUNCTION convertto33 IS 'The value in base 33 with the digits 1 to 9 and A to Z without O (1 for zero, Y for 32).';
CREATE FUNCTION inttohex (a1 INTEGER, a2 INTEGER)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!inttohex' ENGINE UDR;
COMMENT ON FUNCTION inttohex IS 'The value as an unsigned 32-bit lower-case hexadecimal number, zero-filled on the left to width digits.';
CREATE FUNCTION hextoint (a1 VARCHAR(256) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!hextoint' ENGINE UDR;
COMMENT ON FUNCTION hextoint IS 'The hexadecimal text, in either case, as a 32-bit integer (''ffffffff'' is -1); only its last 8 digits count.';
CREATE FUNCTION roman2arabic (a1 VARCHAR(256) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!roman2arabic' ENGINE UDR;
COMMENT ON FUNCTION roman2arabic IS 'The value of a Roman numeral in either case, also out of order (IIX is 10); -1 for any other character.';
CREATE FUNCTION arabic2roman (a1 INTEGER)
    RETURNS VARCHAR(249) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arabic2roman' ENGINE UDR;
COMMENT ON FUNCTION arabic2roman IS 'The value as a Roman numeral, thousands as repeated M; the empty text outside 1 to 200000.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION convertfrombase TO PUBLIC;
GRANT EXECUTE ON FUNCTION converttobase TO PUBLIC;
GRANT EXECUTE ON FUNCTION convertfrom33 TO PUBLIC;
GRANT EXECUTE ON FUNCTION convertto33 TO PUBLIC;
GRANT EXECUTE ON FUNCTION inttohex TO PUBLIC;
GRANT EXECUTE ON FUNCTION hextoint TO PUBLIC;
GRANT EXECUTE ON FUNCTION roman2arabic TO PUBLIC;
GRANT EXECUTE ON FUNCTION arabic2roman TO PUBLIC;

COMMIT;
