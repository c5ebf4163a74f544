-- Date parts and calendar queries: fields of a timestamp, leap years, month lengths, the earlier
-- or later of two timestamps, and the first and last days of weeks, months and quarters.
-- MONTH, YEAR, HOUR, MINUTE, SECOND and MILLISECOND are keywords of the engine: they are declared
-- as KV_MONTH and so on.

DECLARE EXTERNAL FUNCTION dayofmonth
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'dayofmonth' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION dayofmonth IS 'The day of the month of t, 1 to 31.';

DECLARE EXTERNAL FUNCTION dayofweek
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'dayofweek' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION dayofweek IS 'The weekday of t, 1 = Sunday to 7 = Saturday.';

DECLARE EXTERNAL FUNCTION r_weekday
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_weekday' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_weekday IS 'The weekday of t, 0 = Sunday to 6 = Saturday.';

DECLARE EXTERNAL FUNCTION r_dow
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_dow' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_dow IS 'The ISO weekday of t, 1 = Monday to 7 = Sunday.';

DECLARE EXTERNAL FUNCTION dayofyear
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'dayofyear' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION dayofyear IS 'The day of the year of t, 1 (1 January) to 366.';

DECLARE EXTERNAL FUNCTION r_yearday
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_yearday' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_yearday IS 'The day of the year of t counted from 0 (1 January) to 365.';

DECLARE EXTERNAL FUNCTION KV_MONTH
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'month' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_MONTH IS 'The month of t, 1 to 12.';

DECLARE EXTERNAL FUNCTION quarter
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'quarter' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION quarter IS 'The quarter of the year of t, 1 (January to March) to 4 (October to December).';

DECLARE EXTERNAL FUNCTION KV_YEAR
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'year' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_YEAR IS 'The year of t.';

DECLARE EXTERNAL FUNCTION KV_HOUR
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'hour' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_HOUR IS 'The hour of t, 0 to 23.';

DECLARE EXTERNAL FUNCTION KV_MINUTE
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'minute' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_MINUTE IS 'The minute of t, 0 to 59.';

DECLARE EXTERNAL FUNCTION KV_SECOND
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'second' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_SECOND IS 'The whole second of t, 0 to 59; the fraction of a second is dropped.';

DECLARE EXTERNAL FUNCTION KV_MILLISECOND
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'millisecond' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_MILLISECOND IS 'The fraction of the second of t in units of 1/10000 s, 0 to 9999 (ten-thousandths, not thousandths).';

DECLARE EXTERNAL FUNCTION isleapyear
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'isleapyear' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION isleapyear IS '1 when the year of t is a leap year of the Gregorian calendar, else 0.';

DECLARE EXTERNAL FUNCTION r_isleapyear
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_isleapyear' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_isleapyear IS '1 when the year is a Gregorian leap year (divisible by 4, but by 100 only if also by 400), else 0.';

DECLARE EXTERNAL FUNCTION daysofmonth
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'daysofmonth' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION daysofmonth IS 'daysofmonth(month, year): the number of days of the month (1 to 12) in that year; 31 for other months.';

DECLARE EXTERNAL FUNCTION lastday
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'lastday' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION lastday IS 'lastday(year, month): the number of days of the month (1 to 12) in that year; 31 for other months.';

DECLARE EXTERNAL FUNCTION maxdate
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'maxdate' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION maxdate IS 'The later of two timestamps, the fraction of a second included.';

DECLARE EXTERNAL FUNCTION mindate
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'mindate' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION mindate IS 'The earlier of two timestamps, the fraction of a second included.';

DECLARE EXTERNAL FUNCTION stripdate
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'stripdate' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION stripdate IS 'The time of day of t on 31 December 1899; the fraction of a second is dropped.';

DECLARE EXTERNAL FUNCTION striptime
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'striptime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION striptime IS 'The date of t at 00:00:00.';

DECLARE EXTERNAL FUNCTION firstdaymonth
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'firstdaymonth' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION firstdaymonth IS 'The first day of the month of t, at 00:00:00.';

DECLARE EXTERNAL FUNCTION lastdaymonth
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'lastdaymonth' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION lastdaymonth IS 'The last day of the month of t, at 00:00:00.';

DECLARE EXTERNAL FUNCTION firstdayquarter
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'firstdayquarter' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION firstdayquarter IS 'The first day of the quarter of t (1 January, 1 April, 1 July or 1 October), at 00:00:00.';

DECLARE EXTERNAL FUNCTION lastdayquarter
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'lastdayquarter' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION lastdayquarter IS 'The last day of the quarter of t (31 March, 30 June, 30 September or 31 December), at 00:00:00.';

DECLARE EXTERNAL FUNCTION firstdayweek
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'firstdayweek' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION firstdayweek IS 'The Sunday on or before t, at 00:00:00: the first day of its Sunday-to-Saturday week.';

DECLARE EXTERNAL FUNCTION lastdayweek
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'lastdayweek' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION lastdayweek IS 'The Saturday on or after t, at 00:00:00: the last day of its Sunday-to-Saturday week.';

DECLARE EXTERNAL FUNCTION firstdayweekiso
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'firstdayweekiso' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION firstdayweekiso IS 'The Monday on or before t, at 00:00:00: the first day of its ISO week.';

DECLARE EXTERNAL FUNCTION lastdayweekiso
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'lastdayweekiso' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION lastdayweekiso IS 'The Sunday on or after t, at 00:00:00: the last day of its ISO week.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION dayofmonth TO PUBLIC;
GRANT EXECUTE ON FUNCTION dayofweek TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_weekday TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_dow TO PUBLIC;
GRANT EXECUTE ON FUNCTION dayofyear TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_yearday TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_MONTH TO PUBLIC;
GRANT EXECUTE ON FUNCTION quarter TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_YEAR TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_HOUR TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_MINUTE TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_SECOND TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_MILLISECOND TO PUBLIC;
GRANT EXECUTE ON FUNCTION isleapyear TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_isleapyear TO PUBLIC;
GRANT EXECUTE ON FUNCTION daysofmonth TO PUBLIC;
GRANT EXECUTE ON FUNCTION lastday TO PUBLIC;
GRANT EXECUTE ON FUNCTION maxdate TO PUBLIC;
GRANT EXECUTE ON FUNCTION mindate TO PUBLIC;
GRANT EXECUTE ON FUNCTION stripdate TO PUBLIC;
GRANT EXECUTE ON FUNCTION striptime TO PUBLIC;
GRANT EXECUTE ON FUNCTION firstdaymonth TO PUBLIC;
GRANT EXECUTE ON FUNCTION lastdaymonth TO PUBLIC;
GRANT EXECUTE ON FUNCTION firstdayquarter TO PUBLIC;
GRANT EXECUTE ON FUNCTION lastdayquarter TO PUBLIC;
GRANT EXECUTE ON FUNCTION firstdayweek TO PUBLIC;
GRANT EXECUTE ON FUNCTION lastdayweek TO PUBLIC;
GRANT EXECUTE ON FUNCTION firstdayweekiso TO PUBLIC;
GRANT EXECUTE ON FUNCTION lastdayweekiso TO PUBLIC;

COMMIT;
