-- kavro: declares the family words as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/words.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/families/words.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION wordcount (a1 VARCHAR(32732) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!wordcount' ENGINE UDR;
COMMENT ON FUNCTION wordcount IS 'The number of words: runs of characters that are not white space.';
CREATE FUNCTION r_wordcount (a1 VARCHAR(32464) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252, a3 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_wordcount' ENGINE UDR;
COMMENT ON FUNCTION r_wordcount IS 'Mode 0: the number of words between runs of delimiters; any other mode: the number of fields, empty ones too.';
CREATE FUNCTION wordnum (a1 VARCHAR(32456) CHARACTER SET WIN1252, a2 INTEGER,
    a3 VARCHAR(255) CHARACTER SET WIN1252, a4 INTEGER)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!wordnum' ENGINE UDR;
COMMENT ON FUNCTION wordnum IS 'Word n (1-based) between runs of delimiters in mode 0, else field n between single delimiters; '''' if none.';
CREATE FUNCTION findword (a1 VARCHAR(32724) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!findword' ENGINE UDR;
COMMENT ON FUNCTION findword IS 'The word at or after position (0-based) up to the next blank; from inside a word, the rest of it.';
CREATE FUNCTION findnthword (a1 VARCHAR(32724) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!findnthword' ENGINE UDR;
COMMENT ON FUNCTION findnthword IS 'Word n, counted from 0, of a text whose words are separated by blanks.';
CREATE FUNCTION findwordindex (a1 VARCHAR(32724) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!findwordindex' ENGINE UDR;
COMMENT ON FUNCTION findwordindex IS 'The position (0-based, from start on) where the next word begins, at an ASCII letter or digit; -1 if none.';
CREATE FUNCTION findwordindexnull (a1 VARCHAR(32724) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!findwordindexnull' ENGINE UDR;
COMMENT ON FUNCTION findwordindexnull IS 'The position (0-based, from start on) where the next word begins, at an ASCII letter or digit.';
CREATE FUNCTION stringlistitem (a1 VARCHAR(32472) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!stringlistitem' ENGINE UDR;
COMMENT ON FUNCTION stringlistitem IS 'The item name=value, found by its name, of a list of items each in double quotation marks.';
CREATE FUNCTION excelstring (a1 VARCHAR(32732) CHARACTER SET WIN1252)
    RETURNS VARCHAR(31999) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!excelstring' ENGINE UDR;
COMMENT ON FUNCTION excelstring IS 'The text quoted for a CSV file: in double quotes, inner quotes doubled, CRs dropped; cut at 31999 characters.';
CREATE FUNCTION domainfromemail (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!domainfromemail' ENGINE UDR;
COMMENT ON FUNCTION domainfromemail IS 'The part of an e-mail address after the first @, without trailing white space; '''' if there is no @.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION wordcount TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_wordcount TO PUBLIC;
GRANT EXECUTE ON FUNCTION wordnum TO PUBLIC;
GRANT EXECUTE ON FUNCTION findword TO PUBLIC;
GRANT EXECUTE ON FUNCTION findnthword TO PUBLIC;
GRANT EXECUTE ON FUNCTION findwordindex TO PUBLIC;
GRANT EXECUTE ON FUNCTION findwordindexnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION stringlistitem TO PUBLIC;
GRANT EXECUTE ON FUNCTION excelstring TO PUBLIC;
GRANT EXECUTE ON FUNCTION domainfromemail TO PUBLIC;

COMMIT;
