-- kavro: declares the family substrings as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/substrings.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/families/substrings.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION KV_LEFT (a1 VARCHAR(32724) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!left' ENGINE UDR;
COMMENT ON FUNCTION KV_LEFT IS 'The first n characters of the text; n below 0 gives the empty text, n beyond its length the whole text.';
CREATE FUNCTION KV_RIGHT (a1 VARCHAR(32724) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!right' ENGINE UDR;
COMMENT ON FUNCTION KV_RIGHT IS 'The last n characters of the text; n below 0 gives the empty text, n beyond its length the whole text.';
CREATE FUNCTION mid (a1 VARCHAR(32716) CHARACTER SET WIN1252, a2 INTEGER, a3 INTEGER)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!mid' ENGINE UDR;
COMMENT ON FUNCTION mid IS 'Up to count characters from start (0-based); a start outside the text or a count below 1 gives the empty text.';
CREATE FUNCTION mid1 (a1 VARCHAR(32716) CHARACTER SET WIN1252, a2 INTEGER, a3 INTEGER)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!mid1' ENGINE UDR;
COMMENT ON FUNCTION mid1 IS 'Up to count characters from start, counted from 1; a start below 1 or past the end gives the empty text.';
CREATE FUNCTION strcopy (a1 VARCHAR(32716) CHARACTER SET WIN1252, a2 INTEGER, a3 INTEGER)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!strcopy' ENGINE UDR;
COMMENT ON FUNCTION strcopy IS 'The same as mid: up to count characters from start (0-based).';
CREATE FUNCTION strstuff (a1 VARCHAR(32456) CHARACTER SET WIN1252, a2 INTEGER, a3 INTEGER,
    a4 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!strstuff' ENGINE UDR;
COMMENT ON FUNCTION strstuff IS 'Puts insert in place of count characters at start (1-based); a start past the end appends to the text.';
CREATE FUNCTION strrm (a1 VARCHAR(32724) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!strrm' ENGINE UDR;
COMMENT ON FUNCTION strrm IS 'The text without the character at position (0-based); a position outside the text removes the last character.';
CREATE FUNCTION KV_REVERSE (a1 VARCHAR(32732) CHARACTER SET WIN1252)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!reverse' ENGINE UDR;
COMMENT ON FUNCTION KV_REVERSE IS 'The characters of the text in reverse order.';
CREATE FUNCTION stringlength (a1 VARCHAR(32732) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!stringlength' ENGINE UDR;
COMMENT ON FUNCTION stringlength IS 'The number of characters of the text (each one Windows-1252 byte).';
CREATE FUNCTION KV_CHARACTER (a1 INTEGER)
    RETURNS VARCHAR(1) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!character' ENGINE UDR;
COMMENT ON FUNCTION KV_CHARACTER IS 'The character whose Windows-1252 code is the low 8 bits of code (321 gives ''A''); code 0 gives the empty text.';
CREATE FUNCTION ord (a1 VARCHAR(32732) CHARACTER SET WIN1252)
    RETURNS SMALLINT DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ord' ENGINE UDR;
COMMENT ON FUNCTION ord IS 'The Windows-1252 code (0 to 255) of the first character; 0 for the empty text.';
CREATE FUNCTION predecessor (a1 VARCHAR(32724) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS VARCHAR(1) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!predecessor' ENGINE UDR;
COMMENT ON FUNCTION predecessor IS 'One character: the first character''s code plus step, wrapping at 256 (it steps up, despite its name).';
CREATE FUNCTION successor (a1 VARCHAR(32724) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS VARCHAR(1) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!successor' ENGINE UDR;
COMMENT ON FUNCTION successor IS 'One character: the first character''s code minus step, wrapping at 256 (it steps down, despite its name).';
CREATE FUNCTION crlf ()
    RETURNS VARCHAR(2) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!crlf' ENGINE UDR;
COMMENT ON FUNCTION crlf IS 'Carriage return and line feed (codes 13 and 10).';
CREATE FUNCTION lf ()
    RETURNS VARCHAR(1) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!lf' ENGINE UDR;
COMMENT ON FUNCTION lf IS 'A line feed (code 10).';
CREATE FUNCTION tab ()
    RETURNS VARCHAR(1) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!tab' ENGINE UDR;
COMMENT ON FUNCTION tab IS 'A horizontal tab (code 9).';
CREATE FUNCTION nbsp ()
    RETURNS VARCHAR(1) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!nbsp' ENGINE UDR;
COMMENT ON FUNCTION nbsp IS 'A no-break space (code 160).';
CREATE FUNCTION dqm ()
    RETURNS VARCHAR(1) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!dqm' ENGINE UDR;
COMMENT ON FUNCTION dqm IS 'A double quotation mark (code 34).';
CREATE FUNCTION sqm ()
    RETURNS VARCHAR(1) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!sqm' ENGINE UDR;
COMMENT ON FUNCTION sqm IS 'An apostrophe (code 39).';
CREATE FUNCTION r_c (a1 VARCHAR(32732) CHARACTER SET WIN1252)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_c' ENGINE UDR;
COMMENT ON FUNCTION r_c IS 'Its argument, unchanged: the caller''s own text is handed back without a copy.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION KV_LEFT TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_RIGHT TO PUBLIC;
GRANT EXECUTE ON FUNCTION mid TO PUBLIC;
GRANT EXECUTE ON FUNCTION mid1 TO PUBLIC;
GRANT EXECUTE ON FUNCTION strcopy TO PUBLIC;
GRANT EXECUTE ON FUNCTION strstuff TO PUBLIC;
GRANT EXECUTE ON FUNCTION strrm TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_REVERSE TO PUBLIC;
GRANT EXECUTE ON FUNCTION stringlength TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_CHARACTER TO PUBLIC;
GRANT EXECUTE ON FUNCTION ord TO PUBLIC;
GRANT EXECUTE ON FUNCTION predecessor TO PUBLIC;
GRANT EXECUTE ON FUNCTION successor TO PUBLIC;
GRANT EXECUTE ON FUNCTION crlf TO PUBLIC;
GRANT EXECUTE ON FUNCTION lf TO PUBLIC;
GRANT EXECUTE ON FUNCTION tab TO PUBLIC;
GRANT EXECUTE ON FUNCTION nbsp TO PUBLIC;
GRANT EXECUTE ON FUNCTION dqm TO PUBLIC;
GRANT EXECUTE ON FUNCTION sqm TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_c TO PUBLIC;

COMMIT;
