-- kavro: declares the family date_parts as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/date_parts.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/families/date_parts.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION dayofmonth (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!dayofmonth' ENGINE UDR;
COMMENT ON FUNCTION dayofmonth IS 'The day of the month of t, 1 to 31.';
CREATE FUNCTION dayofweek (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!dayofweek' ENGINE UDR;
COMMENT ON FUNCTION dayofweek IS 'The weekday of t, 1 = Sunday to 7 = Saturday.';
CREATE FUNCTION r_weekday (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_weekday' ENGINE UDR;
COMMENT ON FUNCTION r_weekday IS 'The weekday of t, 0 = Sunday to 6 = Saturday.';
CREATE FUNCTION r_dow (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_dow' ENGINE UDR;
COMMENT ON FUNCTION r_dow IS 'The ISO weekday of t, 1 = Monday to 7 = Sunday.';
CREATE FUNCTION dayofyear (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!dayofyear' ENGINE UDR;
COMMENT ON FUNCTION dayofyear IS 'The day of the year of t, 1 (1 January) to 366.';
CREATE FUNCTION r_yearday (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_yearday' ENGINE UDR;
COMMENT ON FUNCTION r_yearday IS 'The day of the year of t counted from 0 (1 January) to 365.';
CREATE FUNCTION KV_MONTH (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!month' ENGINE UDR;
COMMENT ON FUNCTION KV_MONTH IS 'The month of t, 1 to 12.';
CREATE FUNCTION quarter (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!quarter' ENGINE UDR;
COMMENT ON FUNCTION quarter IS 'The quarter of the year of t, 1 (January to March) to 4 (October to December).';
CREATE FUNCTION KV_YEAR (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!year' ENGINE UDR;
COMMENT ON FUNCTION KV_YEAR IS 'The year of t.';
CREATE FUNCTION KV_HOUR (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!hour' ENGINE UDR;
COMMENT ON FUNCTION KV_HOUR IS 'The hour of t, 0 to 23.';
CREATE FUNCTION KV_MINUTE (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!minute' ENGINE UDR;
COMMENT ON FUNCTION KV_MINUTE IS 'The minute of t, 0 to 59.';
CREATE FUNCTION KV_SECOND (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!second' ENGINE UDR;
COMMENT ON FUNCTION KV_SECOND IS 'The whole second of t, 0 to 59; the fraction of a second is dropped.';
CREATE FUNCTION KV_MILLISECOND (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!millisecond' ENGINE UDR;
COMMENT ON FUNCTION KV_MILLISECOND IS 'The fraction of the second of t in units of 1/10000 s, 0 to 9999 (ten-thousandths, not thousandths).';
CREATE FUNCTION isleapyear (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!isleapyear' ENGINE UDR;
COMMENT ON FUNCTION isleapyear IS '1 when the year of t is a leap year of the Gregorian calendar, else 0.';
CREATE FUNCTION r_isleapyear (a1 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_isleapyear' ENGINE UDR;
COMMENT ON FUNCTION r_isleapyear IS '1 when the year is a Gregorian leap year (divisible by 4, but by 100 only if also by 400), else 0.';
CREATE FUNCTION daysofmonth (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!daysofmonth' ENGINE UDR;
COMMENT ON FUNCTION daysofmonth IS 'daysofmonth(month, year): the number of days of the month (1 to 12) in that year; 31 for other months.';
CREATE FUNCTION lastday (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!lastday' ENGINE UDR;
COMMENT ON FUNCTION lastday IS 'lastday(year, month): the number of days of the month (1 to 12) in that year; 31 for other months.';
CREATE FUNCTION maxdate (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!maxdate' ENGINE UDR;
COMMENT ON FUNCTION maxdate IS 'The later of two timestamps, the fraction of a second included.';
CREATE FUNCTION mindate (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!mindate' ENGINE UDR;
COMMENT ON FUNCTION mindate IS 'The earlier of two timestamps, the fraction of a second included.';
CREATE FUNCTION stripdate (a1 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!stripdate' ENGINE UDR;
COMMENT ON FUNCTION stripdate IS 'The time of day of t on 31 December 1899; the fraction of a second is dropped.';
CREATE FUNCTION striptime (a1 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!striptime' ENGINE UDR;
COMMENT ON FUNCTION striptime IS 'The date of t at 00:00:00.';
CREATE FUNCTION firstdaymonth (a1 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!firstdaymonth' ENGINE UDR;
COMMENT ON FUNCTION firstdaymonth IS 'The first day of the month of t, at 00:00:00.';
CREATE FUNCTION lastdaymonth (a1 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!lastdaymonth' ENGINE UDR;
COMMENT ON FUNCTION lastdaymonth IS 'The last day of the month of t, at 00:00:00.';
CREATE FUNCTION firstdayquarter (a1 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!firstdayquarter' ENGINE UDR;
COMMENT ON FUNCTION firstdayquarter IS 'The first day of the quarter of t (1 January, 1 April, 1 July or 1 October), at 00:00:00.';
CREATE FUNCTION lastdayquarter (a1 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!lastdayquarter' ENGINE UDR;
COMMENT ON FUNCTION lastdayquarter IS 'The last day of the quarter of t (31 March, 30 June, 30 September or 31 December), at 00:00:00.';
CREATE FUNCTION firstdayweek (a1 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!firstdayweek' ENGINE UDR;
COMMENT ON FUNCTION firstdayweek IS 'The Sunday on or before t, at 00:00:00: the first day of its Sunday-to-Saturday week.';
CREATE FUNCTION lastdayweek (a1 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!lastdayweek' ENGINE UDR;
COMMENT ON FUNCTION lastdayweek IS 'The Saturday on or after t, at 00:00:00: the last day of its Sunday-to-Saturday week.';
CREATE FUNCTION firstdayweekiso (a1 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!firstdayweekiso' ENGINE UDR;
COMMENT ON FUNCTION firstdayweekiso IS 'The Monday on or before t, at 00:00:00: the first day of its ISO week.';
CREATE FUNCTION lastdayweekiso (a1 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!lastdayweekiso' ENGINE UDR;
COMMENT ON FUNCTION lastdayweekiso IS 'The Sunday on or after t, at 00:00:00: the last day of its ISO week.';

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
