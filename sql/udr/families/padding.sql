-- kavro: declares the family padding as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/padding.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/families/padding.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION ltrim (a1 VARCHAR(32732) CHARACTER SET WIN1252)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ltrim' ENGINE UDR;
COMMENT ON FUNCTION ltrim IS 'The text without its leading white space; the no-break space does not count as white space.';
CREATE FUNCTION rtrim (a1 VARCHAR(32732) CHARACTER SET WIN1252)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!rtrim' ENGINE UDR;
COMMENT ON FUNCTION rtrim IS 'The text without its trailing white space.';
CREATE FUNCTION lrtrim (a1 VARCHAR(32732) CHARACTER SET WIN1252)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!lrtrim' ENGINE UDR;
COMMENT ON FUNCTION lrtrim IS 'The text without leading and trailing white space.';
CREATE FUNCTION padleft (a1 VARCHAR(32464) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252, a3 INTEGER)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!padleft' ENGINE UDR;
COMMENT ON FUNCTION padleft IS 'The text filled on the left to width characters with fill, aligned at the text; a longer text is never cut.';
CREATE FUNCTION r_padleft (a1 VARCHAR(32464) CHARACTER SET WIN1252, a2 INTEGER,
    a3 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_padleft' ENGINE UDR;
COMMENT ON FUNCTION r_padleft IS 'padleft with width and fill swapped: the text filled on the left to width characters.';
CREATE FUNCTION padright (a1 VARCHAR(32464) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252, a3 INTEGER)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!padright' ENGINE UDR;
COMMENT ON FUNCTION padright IS 'The text filled on the right to width characters with fill, repeated; a longer text is never cut.';
CREATE FUNCTION r_padright (a1 VARCHAR(32464) CHARACTER SET WIN1252, a2 INTEGER,
    a3 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_padright' ENGINE UDR;
COMMENT ON FUNCTION r_padright IS 'padright with width and fill swapped: the text filled on the right to width characters.';
CREATE FUNCTION padcenter (a1 VARCHAR(32464) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252, a3 INTEGER)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!padcenter' ENGINE UDR;
COMMENT ON FUNCTION padcenter IS 'The text centred in width characters, each side filled from the fill''s start; an odd extra goes to the left.';
CREATE FUNCTION linewrap (a1 VARCHAR(32716) CHARACTER SET WIN1252, a2 INTEGER, a3 INTEGER)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!linewrap' ENGINE UDR;
COMMENT ON FUNCTION linewrap IS 'The next line from start (0-based), at most width characters, broken after the last white space that fits.';
CREATE FUNCTION strofchar (a1 VARCHAR(32724) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!strofchar' ENGINE UDR;
COMMENT ON FUNCTION strofchar IS 'The first character of the text, n times; n below 1 gives the empty text.';
CREATE FUNCTION KV_SPACE (a1 INTEGER)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!space' ENGINE UDR;
COMMENT ON FUNCTION KV_SPACE IS 'n spaces; n below 1 gives the empty text.';
CREATE FUNCTION strrepeat (a1 VARCHAR(32724) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!strrepeat' ENGINE UDR;
COMMENT ON FUNCTION strrepeat IS 'The text n times in a row; n below 1 gives the empty text.';
CREATE FUNCTION repeattrim (a1 VARCHAR(32472) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!repeattrim' ENGINE UDR;
COMMENT ON FUNCTION repeattrim IS 'Every run of the character (the first of the second argument) reduced to one; other characters stay.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION ltrim TO PUBLIC;
GRANT EXECUTE ON FUNCTION rtrim TO PUBLIC;
GRANT EXECUTE ON FUNCTION lrtrim TO PUBLIC;
GRANT EXECUTE ON FUNCTION padleft TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_padleft TO PUBLIC;
GRANT EXECUTE ON FUNCTION padright TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_padright TO PUBLIC;
GRANT EXECUTE ON FUNCTION padcenter TO PUBLIC;
GRANT EXECUTE ON FUNCTION linewrap TO PUBLIC;
GRANT EXECUTE ON FUNCTION strofchar TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_SPACE TO PUBLIC;
GRANT EXECUTE ON FUNCTION strrepeat TO PUBLIC;
GRANT EXECUTE ON FUNCTION repeattrim TO PUBLIC;

COMMIT;
