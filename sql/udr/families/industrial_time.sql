-- kavro: declares the family industrial_time as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/industrial_time.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/families/industrial_time.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION indminutesbetween (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!indminutesbetween' ENGINE UDR;
COMMENT ON FUNCTION indminutesbetween IS 'The span between two timestamps in industrial minutes (1/100 hour), its minutes rounded first; never negative.';
CREATE FUNCTION indminutesbetweenthr (a1 TIMESTAMP, a2 TIMESTAMP, a3 TIME, a4 INTEGER, a5 TIME,
    a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!indminutesbetweenthr' ENGINE UDR;
COMMENT ON FUNCTION indminutesbetweenthr IS 'indminutesbetween, the earlier cut up to a start TIME, the later down to an end TIME, each if its switch is 1.';
CREATE FUNCTION indminutesbetweenthrib (a1 TIMESTAMP, a2 TIMESTAMP, a3 TIMESTAMP, a4 INTEGER,
    a5 TIMESTAMP, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!indminutesbetweenthrib' ENGINE UDR;
COMMENT ON FUNCTION indminutesbetweenthrib IS 'As indminutesbetweenthr with the daily start and end given as TIMESTAMPs, whose dates play no part.';
CREATE FUNCTION time2dectime (a1 TIMESTAMP)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!time2dectime' ENGINE UDR;
COMMENT ON FUNCTION time2dectime IS 'The time of day of t in decimal hours, 13:30:00 is 13.5; the fraction of a second counts, the date does not.';
CREATE FUNCTION dectime2time (a1 DOUBLE PRECISION)
    RETURNS TIME DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!dectime2time' ENGINE UDR;
COMMENT ON FUNCTION dectime2time IS 'Decimal hours as a TIME to the nearest second: 7.25 is 07:15:00, 7.33 is 07:19:48.';
CREATE FUNCTION time2indtime (a1 TIMESTAMP)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!time2indtime' ENGINE UDR;
COMMENT ON FUNCTION time2indtime IS 'The time of day of t in industrial time: hours and hundredths (13:30 is 13.5), the minute rounded at 30 s.';
CREATE FUNCTION indtime2time (a1 DOUBLE PRECISION)
    RETURNS TIME DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!indtime2time' ENGINE UDR;
COMMENT ON FUNCTION indtime2time IS 'Industrial time, hours and hundredths of an hour, as a TIME to the nearest minute: 7.5 is 07:30:00.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION indminutesbetween TO PUBLIC;
GRANT EXECUTE ON FUNCTION indminutesbetweenthr TO PUBLIC;
GRANT EXECUTE ON FUNCTION indminutesbetweenthrib TO PUBLIC;
GRANT EXECUTE ON FUNCTION time2dectime TO PUBLIC;
GRANT EXECUTE ON FUNCTION dectime2time TO PUBLIC;
GRANT EXECUTE ON FUNCTION time2indtime TO PUBLIC;
GRANT EXECUTE ON FUNCTION indtime2time TO PUBLIC;

COMMIT;
