-- Industrial minutes (hundredths of an hour), decimal time (13.5 for 13:30:00) and industrial
-- time (13.50 for 13:30, hundredths of an hour after the point).
--
-- The thr variants cut the earlier timestamp to a daily start and the later one to a daily end
-- (hour and minute), each only when its switch is exactly 1; a NULL bound stands for 00:00 and
-- a NULL switch is off. A decimal or industrial time that names no time of day (negative, or
-- 24:00 or more once rounded) gives NULL.

DECLARE EXTERNAL FUNCTION indminutesbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'indminutesbetween' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION indminutesbetween IS 'The span between two timestamps in industrial minutes (1/100 hour), its minutes rounded first; never negative.';

DECLARE EXTERNAL FUNCTION indminutesbetweenthr
    TIMESTAMP NULL, TIMESTAMP NULL, TIME NULL, INTEGER NULL, TIME NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'indminutesbetweenthr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION indminutesbetweenthr IS 'indminutesbetween, the earlier cut up to a start TIME, the later down to an end TIME, each if its switch is 1.';

DECLARE EXTERNAL FUNCTION indminutesbetweenthrib
    TIMESTAMP NULL, TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, TIMESTAMP NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'indminutesbetweenthrib' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION indminutesbetweenthrib IS 'As indminutesbetweenthr with the daily start and end given as TIMESTAMPs, whose dates play no part.';

DECLARE EXTERNAL FUNCTION time2dectime
    TIMESTAMP NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'time2dectime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION time2dectime IS 'The time of day of t in decimal hours, 13:30:00 is 13.5; the fraction of a second counts, the date does not.';

DECLARE EXTERNAL FUNCTION dectime2time
    DOUBLE PRECISION NULL
    RETURNS TIME FREE_IT
    ENTRY_POINT 'dectime2time' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION dectime2time IS 'Decimal hours as a TIME to the nearest second: 7.25 is 07:15:00, 7.33 is 07:19:48.';

DECLARE EXTERNAL FUNCTION time2indtime
    TIMESTAMP NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'time2indtime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION time2indtime IS 'The time of day of t in industrial time: hours and hundredths (13:30 is 13.5), the minute rounded at 30 s.';

DECLARE EXTERNAL FUNCTION indtime2time
    DOUBLE PRECISION NULL
    RETURNS TIME FREE_IT
    ENTRY_POINT 'indtime2time' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION indtime2time IS 'Industrial time, hours and hundredths of an hour, as a TIME to the nearest minute: 7.5 is 07:30:00.';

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
