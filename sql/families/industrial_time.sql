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
COMMENT ON EXTERNAL FUNCTION indminutesbetween IS 'industrial minutes between a and b, never negative';

DECLARE EXTERNAL FUNCTION indminutesbetweenthr
    TIMESTAMP NULL, TIMESTAMP NULL, TIME NULL, INTEGER NULL, TIME NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'indminutesbetweenthr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION indminutesbetweenthr IS 'as `indminutesbetween`, after cutting the earlier timestamp to the start bound and the later one to the end bound; start and end may be SQL NULL';

DECLARE EXTERNAL FUNCTION indminutesbetweenthrib
    TIMESTAMP NULL, TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, TIMESTAMP NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'indminutesbetweenthrib' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION indminutesbetweenthrib IS 'as `indminutesbetweenthr` with the bounds given as timestamps, whose dates are ignored';

DECLARE EXTERNAL FUNCTION time2dectime
    TIMESTAMP NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'time2dectime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION time2dectime IS 'the time of day of t in decimal hours (the date is ignored)';

DECLARE EXTERNAL FUNCTION dectime2time
    DOUBLE PRECISION NULL
    RETURNS TIME FREE_IT
    ENTRY_POINT 'dectime2time' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION dectime2time IS 'the time of day of x decimal hours, to the nearest second';

DECLARE EXTERNAL FUNCTION time2indtime
    TIMESTAMP NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'time2indtime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION time2indtime IS 'the time of day of t in industrial time (the date is ignored)';

DECLARE EXTERNAL FUNCTION indtime2time
    DOUBLE PRECISION NULL
    RETURNS TIME FREE_IT
    ENTRY_POINT 'indtime2time' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION indtime2time IS 'the time of day of x hours of industrial time, to the nearest minute';
