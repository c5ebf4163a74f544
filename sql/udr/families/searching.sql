-- kavro: declares the family searching as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/searching.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/families/searching.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION substr (a1 VARCHAR(32472) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!substr' ENGINE UDR;
COMMENT ON FUNCTION substr IS 'The 0-based position of the first occurrence of pattern in the text, -1 if there is none.';
CREATE FUNCTION substrnull (a1 VARCHAR(32472) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!substrnull' ENGINE UDR;
COMMENT ON FUNCTION substrnull IS 'The 0-based position of the first occurrence of pattern in the text.';
CREATE FUNCTION strsub (a1 VARCHAR(255) CHARACTER SET WIN1252,
    a2 VARCHAR(32472) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!strsub' ENGINE UDR;
COMMENT ON FUNCTION strsub IS 'As substr with the arguments the other way round: the pattern first, then the text.';
CREATE FUNCTION strsubnull (a1 VARCHAR(255) CHARACTER SET WIN1252,
    a2 VARCHAR(32472) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!strsubnull' ENGINE UDR;
COMMENT ON FUNCTION strsubnull IS 'As substrnull with the arguments the other way round: the pattern first, then the text.';
CREATE FUNCTION strpos (a1 VARCHAR(255) CHARACTER SET WIN1252,
    a2 VARCHAR(32472) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!strpos' ENGINE UDR;
COMMENT ON FUNCTION strpos IS 'The 1-based position of the first occurrence of the pattern (first argument) in the text, 0 if there is none.';
CREATE FUNCTION stringcount (a1 VARCHAR(32472) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!stringcount' ENGINE UDR;
COMMENT ON FUNCTION stringcount IS 'The number of occurrences of pattern in the text, counted without overlap.';
CREATE FUNCTION r_stringcount (a1 VARCHAR(255) CHARACTER SET WIN1252,
    a2 VARCHAR(32472) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_stringcount' ENGINE UDR;
COMMENT ON FUNCTION r_stringcount IS 'As stringcount with the arguments the other way round: the pattern first, then the text.';
CREATE FUNCTION equalstring (a1 VARCHAR(16364) CHARACTER SET WIN1252,
    a2 VARCHAR(16364) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!equalstring' ENGINE UDR;
COMMENT ON FUNCTION equalstring IS '1 if the two texts are equal character for character, letter case included, else 0.';
CREATE FUNCTION r_strcmp (a1 VARCHAR(16364) CHARACTER SET WIN1252,
    a2 VARCHAR(16364) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_strcmp' ENGINE UDR;
COMMENT ON FUNCTION r_strcmp IS '-1, 0 or 1 as a sorts before, equal to or after b by Windows-1252 codes (accented letters after z).';
CREATE FUNCTION KV_REPLACE (a1 VARCHAR(32212) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252, a3 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!replace' ENGINE UDR;
COMMENT ON FUNCTION KV_REPLACE IS 'The text with every occurrence of search replaced, matched exactly; an empty search changes nothing.';
CREATE FUNCTION replacestring (a1 VARCHAR(32196) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252, a3 VARCHAR(255) CHARACTER SET WIN1252, a4 INTEGER,
    a5 INTEGER)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!replacestring' ENGINE UDR;
COMMENT ON FUNCTION replacestring IS 'Replaces search in the text: every occurrence if all is not 0, else the first; ignorecase not 0 ignores case.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION substr TO PUBLIC;
GRANT EXECUTE ON FUNCTION substrnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION strsub TO PUBLIC;
GRANT EXECUTE ON FUNCTION strsubnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION strpos TO PUBLIC;
GRANT EXECUTE ON FUNCTION stringcount TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_stringcount TO PUBLIC;
GRANT EXECUTE ON FUNCTION equalstring TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_strcmp TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_REPLACE TO PUBLIC;
GRANT EXECUTE ON FUNCTION replacestring TO PUBLIC;

COMMIT;
