-- kavro: declares the family week_numbers as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/week_numbers.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/families/week_numbers.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION KV_WEEK (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!week' ENGINE UDR;
COMMENT ON FUNCTION KV_WEEK IS 'Simple Sunday week of t, 1 to 54: weeks run Sunday to Saturday and the week of 1 January is week 1.';
CREATE FUNCTION weekofyear (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!weekofyear' ENGINE UDR;
COMMENT ON FUNCTION weekofyear IS 'Sunday-to-Saturday week of t, 1 to 53, week 1 holding 4 January; early or late days may fall in another year.';
CREATE FUNCTION yearofyear (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!yearofyear' ENGINE UDR;
COMMENT ON FUNCTION yearofyear IS 'The year that the weekofyear week of t belongs to: 2009 for Friday 1 January 2010.';
CREATE FUNCTION woy (a1 TIMESTAMP)
    RETURNS VARCHAR(16) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!woy' ENGINE UDR;
COMMENT ON FUNCTION woy IS 'The yearofyear year and the weekofyear week of t as one text, ''200952'' for Friday 1 January 2010.';
CREATE FUNCTION kalenderwoche (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!kalenderwoche' ENGINE UDR;
COMMENT ON FUNCTION kalenderwoche IS 'The ISO 8601 week of t, 1 to 53: weeks run Monday to Sunday, week 1 holds the first Thursday of the year.';
CREATE FUNCTION woyiso (a1 TIMESTAMP)
    RETURNS VARCHAR(16) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!woyiso' ENGINE UDR;
COMMENT ON FUNCTION woyiso IS 'The ISO 8601 week-year (4 digits) and week (2 digits) of t as one text, ''200953'' for Friday 1 January 2010.';
CREATE FUNCTION firstdaykw (a1 INTEGER, a2 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!firstdaykw' ENGINE UDR;
COMMENT ON FUNCTION firstdaykw IS 'firstdaykw(week, year): the Monday of that ISO 8601 week, 00:00:00; other weeks count on into other years.';
CREATE FUNCTION lastdaykw (a1 INTEGER, a2 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!lastdaykw' ENGINE UDR;
COMMENT ON FUNCTION lastdaykw IS 'lastdaykw(week, year): the Sunday of that ISO 8601 week, 00:00:00.';
CREATE FUNCTION firstdaywoy (a1 INTEGER, a2 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!firstdaywoy' ENGINE UDR;
COMMENT ON FUNCTION firstdaywoy IS 'firstdaywoy(week, year): the Sunday starting that week of the KV_WEEK count (1 January in week 1), 00:00:00.';
CREATE FUNCTION lastdaywoy (a1 INTEGER, a2 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!lastdaywoy' ENGINE UDR;
COMMENT ON FUNCTION lastdaywoy IS 'lastdaywoy(week, year): the Saturday that ends that week of the KV_WEEK count (1 January in week 1), 00:00:00.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION KV_WEEK TO PUBLIC;
GRANT EXECUTE ON FUNCTION weekofyear TO PUBLIC;
GRANT EXECUTE ON FUNCTION yearofyear TO PUBLIC;
GRANT EXECUTE ON FUNCTION woy TO PUBLIC;
GRANT EXECUTE ON FUNCTION kalenderwoche TO PUBLIC;
GRANT EXECUTE ON FUNCTION woyiso TO PUBLIC;
GRANT EXECUTE ON FUNCTION firstdaykw TO PUBLIC;
GRANT EXECUTE ON FUNCTION lastdaykw TO PUBLIC;
GRANT EXECUTE ON FUNCTION firstdaywoy TO PUBLIC;
GRANT EXECUTE ON FUNCTION lastdaywoy TO PUBLIC;

COMMIT;
