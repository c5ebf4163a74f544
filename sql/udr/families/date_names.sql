-- kavro: declares the family date_names as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/date_names.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/families/date_names.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION cdowlonglang (a1 TIMESTAMP, a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cdowlonglang' ENGINE UDR;
COMMENT ON FUNCTION cdowlonglang IS 'The weekday name of t in the language of a two-letter code (de, fr, it, uk or us ...); ''???'' for others.';
CREATE FUNCTION cdowlong (a1 TIMESTAMP)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cdowlong' ENGINE UDR;
COMMENT ON FUNCTION cdowlong IS 'The English weekday name of t, Sunday to Saturday.';
CREATE FUNCTION cdowshortlang (a1 TIMESTAMP, a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cdowshortlang' ENGINE UDR;
COMMENT ON FUNCTION cdowshortlang IS 'The short weekday name of t in a language, cut to 4 characters (Dutch ''Zond''); ''???'' for an unknown code.';
CREATE FUNCTION cdowshort (a1 TIMESTAMP)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cdowshort' ENGINE UDR;
COMMENT ON FUNCTION cdowshort IS 'The English short weekday name of t, Sun to Sat.';
CREATE FUNCTION cmonthlonglang (a1 TIMESTAMP, a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cmonthlonglang' ENGINE UDR;
COMMENT ON FUNCTION cmonthlonglang IS 'The month name of t in the language of a two-letter code; ''???'' for an unknown code.';
CREATE FUNCTION cmonthlong (a1 TIMESTAMP)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cmonthlong' ENGINE UDR;
COMMENT ON FUNCTION cmonthlong IS 'The English month name of t, January to December.';
CREATE FUNCTION cmonthshortlang (a1 TIMESTAMP, a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cmonthshortlang' ENGINE UDR;
COMMENT ON FUNCTION cmonthshortlang IS 'The first 3 characters of the month name of t in a language (code fr: Jun, Jul); ''???'' for an unknown code.';
CREATE FUNCTION cmonthshort (a1 TIMESTAMP)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cmonthshort' ENGINE UDR;
COMMENT ON FUNCTION cmonthshort IS 'The English month abbreviation of t, Jan to Dec.';
CREATE FUNCTION gformatd (a1 VARCHAR(255) CHARACTER SET WIN1252, a2 TIMESTAMP)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!gformatd' ENGINE UDR;
COMMENT ON FUNCTION gformatd IS 't laid out by a picture of d dd, m mm, yy yyyy, h hh, n nn (minutes), s ss; ddd dddd mmm mmmm: German names.';
CREATE FUNCTION datetostr (a1 TIMESTAMP, a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!datetostr' ENGINE UDR;
COMMENT ON FUNCTION datetostr IS 't formatted by the C library''s strftime directives (%Y, %m, %d, %H ...), names in the server''s locale.';
CREATE FUNCTION datetostrlang (a1 TIMESTAMP, a2 VARCHAR(255) CHARACTER SET WIN1252,
    a3 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!datetostrlang' ENGINE UDR;
COMMENT ON FUNCTION datetostrlang IS 't formatted by strftime, its English day and month names translated by a language code; ''???'' if unknown.';
CREATE FUNCTION strtotime (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS TIME DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!strtotime' ENGINE UDR;
COMMENT ON FUNCTION strtotime IS 'A 12-hour clock text ''h:mm[:ss] AM'' or ''PM'' as a TIME; a text not ending in capital AM counts as PM.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION cdowlonglang TO PUBLIC;
GRANT EXECUTE ON FUNCTION cdowlong TO PUBLIC;
GRANT EXECUTE ON FUNCTION cdowshortlang TO PUBLIC;
GRANT EXECUTE ON FUNCTION cdowshort TO PUBLIC;
GRANT EXECUTE ON FUNCTION cmonthlonglang TO PUBLIC;
GRANT EXECUTE ON FUNCTION cmonthlong TO PUBLIC;
GRANT EXECUTE ON FUNCTION cmonthshortlang TO PUBLIC;
GRANT EXECUTE ON FUNCTION cmonthshort TO PUBLIC;
GRANT EXECUTE ON FUNCTION gformatd TO PUBLIC;
GRANT EXECUTE ON FUNCTION datetostr TO PUBLIC;
GRANT EXECUTE ON FUNCTION datetostrlang TO PUBLIC;
GRANT EXECUTE ON FUNCTION strtotime TO PUBLIC;

COMMIT;
