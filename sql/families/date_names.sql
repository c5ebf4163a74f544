-- Day and month names in 29 languages, date pictures with German names, strftime formatting
-- (datetostr in the server's locale; datetostrlang in the C locale with the English names
-- translated), and 12-hour clock text read as a TIME. Names are Windows-1252 text: in a UTF8
-- database they reach the client as UTF-8 ('März', 'Lunedì'). Text results hold at most 255
-- characters.

DECLARE EXTERNAL FUNCTION cdowlonglang
    TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'cdowlonglang' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cdowlonglang IS 'The weekday name of t in the language of a two-letter code (de, fr, it, uk or us ...); ''???'' for others.';

DECLARE EXTERNAL FUNCTION cdowlong
    TIMESTAMP NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'cdowlong' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cdowlong IS 'The English weekday name of t, Sunday to Saturday.';

DECLARE EXTERNAL FUNCTION cdowshortlang
    TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'cdowshortlang' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cdowshortlang IS 'The short weekday name of t in a language, cut to 4 characters (Dutch ''Zond''); ''???'' for an unknown code.';

DECLARE EXTERNAL FUNCTION cdowshort
    TIMESTAMP NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'cdowshort' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cdowshort IS 'The English short weekday name of t, Sun to Sat.';

DECLARE EXTERNAL FUNCTION cmonthlonglang
    TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'cmonthlonglang' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cmonthlonglang IS 'The month name of t in the language of a two-letter code; ''???'' for an unknown code.';

DECLARE EXTERNAL FUNCTION cmonthlong
    TIMESTAMP NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'cmonthlong' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cmonthlong IS 'The English month name of t, January to December.';

DECLARE EXTERNAL FUNCTION cmonthshortlang
    TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'cmonthshortlang' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cmonthshortlang IS 'The first 3 characters of the month name of t in a language (code fr: Jun, Jul); ''???'' for an unknown code.';

DECLARE EXTERNAL FUNCTION cmonthshort
    TIMESTAMP NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'cmonthshort' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cmonthshort IS 'The English month abbreviation of t, Jan to Dec.';

DECLARE EXTERNAL FUNCTION gformatd
    CSTRING(255) CHARACTER SET WIN1252 NULL, TIMESTAMP NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'gformatd' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION gformatd IS 't laid out by a picture of d dd, m mm, yy yyyy, h hh, n nn (minutes), s ss; ddd dddd mmm mmmm: German names.';

DECLARE EXTERNAL FUNCTION datetostr
    TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'datetostr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION datetostr IS 't formatted by the C library''s strftime directives (%Y, %m, %d, %H ...), names in the server''s locale.';

DECLARE EXTERNAL FUNCTION datetostrlang
    TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'datetostrlang' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION datetostrlang IS 't formatted by strftime, its English day and month names translated by a language code; ''???'' if unknown.';

DECLARE EXTERNAL FUNCTION strtotime
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS TIME FREE_IT
    ENTRY_POINT 'strtotime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION strtotime IS 'A 12-hour clock text ''h:mm[:ss] AM'' or ''PM'' as a TIME; a text not ending in capital AM counts as PM.';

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
