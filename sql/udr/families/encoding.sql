-- kavro: declares the family encoding as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/encoding.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/families/encoding.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION equaldate (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!equaldate' ENGINE UDR;
COMMENT ON FUNCTION equaldate IS '1 when two timestamps fall on the same date, else 0; the time of day plays no part.';
CREATE FUNCTION equaldatetime (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!equaldatetime' ENGINE UDR;
COMMENT ON FUNCTION equaldatetime IS '1 when two timestamps agree to the whole second, else 0; the fraction of a second is ignored.';
CREATE FUNCTION encodedate (a1 INTEGER, a2 INTEGER, a3 INTEGER)
    RETURNS DATE DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!encodedate' ENGINE UDR;
COMMENT ON FUNCTION encodedate IS 'encodedate(year, month, day) as a DATE; a day past the end of the month counts on (31 April is 1 May).';
CREATE FUNCTION encodedatenull (a1 INTEGER, a2 INTEGER, a3 INTEGER)
    RETURNS DATE DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!encodedatenull' ENGINE UDR;
COMMENT ON FUNCTION encodedatenull IS 'encodedatenull(year, month, day) as a DATE; NULL for a day that the month does not have.';
CREATE FUNCTION r_encodedate (a1 INTEGER, a2 INTEGER, a3 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_encodedate' ENGINE UDR;
COMMENT ON FUNCTION r_encodedate IS 'r_encodedate(day, month, year) as a TIMESTAMP at 00:00:00; a day past the month''s end counts on.';
CREATE FUNCTION encodetime (a1 INTEGER, a2 INTEGER, a3 INTEGER)
    RETURNS TIME DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!encodetime' ENGINE UDR;
COMMENT ON FUNCTION encodetime IS 'encodetime(hour, minute, second) as a TIME.';
CREATE FUNCTION encodetimenull (a1 INTEGER, a2 INTEGER, a3 INTEGER)
    RETURNS TIME DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!encodetimenull' ENGINE UDR;
COMMENT ON FUNCTION encodetimenull IS 'encodetimenull(hour, minute, second) as a TIME, the same as encodetime.';
CREATE FUNCTION encodetimestamp (a1 INTEGER, a2 INTEGER, a3 INTEGER, a4 INTEGER, a5 INTEGER,
    a6 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!encodetimestamp' ENGINE UDR;
COMMENT ON FUNCTION encodetimestamp IS 'encodetimestamp(year, month, day, hour, minute, second); a day past the month''s end counts on.';
CREATE FUNCTION r_encodedatetime (a1 INTEGER, a2 INTEGER, a3 INTEGER, a4 INTEGER, a5 INTEGER,
    a6 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_encodedatetime' ENGINE UDR;
COMMENT ON FUNCTION r_encodedatetime IS 'r_encodedatetime(day, month, year, hour, minute, second); a day past the month''s end counts on.';
CREATE FUNCTION period2seconds (a1 VARCHAR(256) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!period2seconds' ENGINE UDR;
COMMENT ON FUNCTION period2seconds IS 'The seconds of a period text [-][days:]hours:minutes:seconds; fields may exceed 23 or 59 (''0:90:00'').';
CREATE FUNCTION seconds2period (a1 INTEGER)
    RETURNS VARCHAR(256) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!seconds2period' ENGINE UDR;
COMMENT ON FUNCTION seconds2period IS 'Seconds as a period text: [-]hh:mm:ss, or [-]dd:hh:mm:ss from one day on, each field at least two digits.';
CREATE FUNCTION addperiod (a1 VARCHAR(256) CHARACTER SET WIN1252,
    a2 VARCHAR(256) CHARACTER SET WIN1252)
    RETURNS VARCHAR(256) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!addperiod' ENGINE UDR;
COMMENT ON FUNCTION addperiod IS 'The sum of two period texts ([-][days:]hh:mm:ss) as a period text, exact beyond the INTEGER range.';
CREATE FUNCTION subperiod (a1 VARCHAR(256) CHARACTER SET WIN1252,
    a2 VARCHAR(256) CHARACTER SET WIN1252)
    RETURNS VARCHAR(256) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!subperiod' ENGINE UDR;
COMMENT ON FUNCTION subperiod IS 'The first period text minus the second ([-][days:]hh:mm:ss) as a period text.';
CREATE FUNCTION timetodouble (a1 TIMESTAMP)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!timetodouble' ENGINE UDR;
COMMENT ON FUNCTION timetodouble IS 'The time of day of t as a fraction of a day (06:00:00 is 0.25); the date plays no part.';
CREATE FUNCTION datetodouble (a1 TIMESTAMP)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!datetodouble' ENGINE UDR;
COMMENT ON FUNCTION datetodouble IS 't as a number of days: the engine''s day number (0 = 17 November 1858) plus the time as a fraction.';
CREATE FUNCTION doubletodate (a1 DOUBLE PRECISION)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!doubletodate' ENGINE UDR;
COMMENT ON FUNCTION doubletodate IS 'A number of days since 17 November 1858 as a TIMESTAMP, the fraction as the time to 1/10000 s.';
CREATE FUNCTION doubletotime (a1 DOUBLE PRECISION)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!doubletotime' ENGINE UDR;
COMMENT ON FUNCTION doubletotime IS 'The fraction of a number of days as a time of day (to 1/10000 s) on day 0, 17 November 1858.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION equaldate TO PUBLIC;
GRANT EXECUTE ON FUNCTION equaldatetime TO PUBLIC;
GRANT EXECUTE ON FUNCTION encodedate TO PUBLIC;
GRANT EXECUTE ON FUNCTION encodedatenull TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_encodedate TO PUBLIC;
GRANT EXECUTE ON FUNCTION encodetime TO PUBLIC;
GRANT EXECUTE ON FUNCTION encodetimenull TO PUBLIC;
GRANT EXECUTE ON FUNCTION encodetimestamp TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_encodedatetime TO PUBLIC;
GRANT EXECUTE ON FUNCTION period2seconds TO PUBLIC;
GRANT EXECUTE ON FUNCTION seconds2period TO PUBLIC;
GRANT EXECUTE ON FUNCTION addperiod TO PUBLIC;
GRANT EXECUTE ON FUNCTION subperiod TO PUBLIC;
GRANT EXECUTE ON FUNCTION timetodouble TO PUBLIC;
GRANT EXECUTE ON FUNCTION datetodouble TO PUBLIC;
GRANT EXECUTE ON FUNCTION doubletodate TO PUBLIC;
GRANT EXECUTE ON FUNCTION doubletotime TO PUBLIC;

COMMIT;
