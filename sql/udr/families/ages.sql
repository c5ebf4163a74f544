-- kavro: declares the family ages as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/ages.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/families/ages.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION ageinyears (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinyears' ENGINE UDR;
COMMENT ON FUNCTION ageinyears IS 'Years from start to end by calendar year alone: 2000-12-31 to 2001-01-01 is 1; negative when end is earlier.';
CREATE FUNCTION ageinyearsnull (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinyearsnull' ENGINE UDR;
COMMENT ON FUNCTION ageinyearsnull IS 'As ageinyears, but NULL when the value is negative (end before start).';
CREATE FUNCTION ageinyearsthreshold (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER, a5 INTEGER,
    a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinyearsthreshold' ENGINE UDR;
COMMENT ON FUNCTION ageinyearsthreshold IS 'ageinyears clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';
CREATE FUNCTION ageinyearsthresholdnull (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinyearsthresholdnull' ENGINE UDR;
COMMENT ON FUNCTION ageinyearsthresholdnull IS 'As ageinyearsthreshold, then NULL when the clamped value is negative.';
CREATE FUNCTION yearsbetween (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!yearsbetween' ENGINE UDR;
COMMENT ON FUNCTION yearsbetween IS 'The absolute value of ageinyears: the years between two timestamps in either order.';
CREATE FUNCTION ageinmonths (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinmonths' ENGINE UDR;
COMMENT ON FUNCTION ageinmonths IS 'Months from start to end by calendar month alone (the day plays no part); negative when end is earlier.';
CREATE FUNCTION ageinmonthsnull (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinmonthsnull' ENGINE UDR;
COMMENT ON FUNCTION ageinmonthsnull IS 'As ageinmonths, but NULL when the value is negative (end before start).';
CREATE FUNCTION ageinmonthsthreshold (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinmonthsthreshold' ENGINE UDR;
COMMENT ON FUNCTION ageinmonthsthreshold IS 'ageinmonths clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';
CREATE FUNCTION ageinmonthsthresholdnull (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinmonthsthresholdnull' ENGINE UDR;
COMMENT ON FUNCTION ageinmonthsthresholdnull IS 'As ageinmonthsthreshold, then NULL when the clamped value is negative.';
CREATE FUNCTION monthsbetween (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!monthsbetween' ENGINE UDR;
COMMENT ON FUNCTION monthsbetween IS 'The absolute value of ageinmonths: the months between two timestamps in either order.';
CREATE FUNCTION ageinweeks (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinweeks' ENGINE UDR;
COMMENT ON FUNCTION ageinweeks IS 'Sunday-to-Saturday weeks from the week of start to the week of end: a Saturday to the next Sunday is 1.';
CREATE FUNCTION ageinweeksnull (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinweeksnull' ENGINE UDR;
COMMENT ON FUNCTION ageinweeksnull IS 'As ageinweeks, but NULL when the value is negative (end before start).';
CREATE FUNCTION ageinweeksthreshold (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER, a5 INTEGER,
    a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinweeksthreshold' ENGINE UDR;
COMMENT ON FUNCTION ageinweeksthreshold IS 'ageinweeks clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';
CREATE FUNCTION ageinweeksthresholdnull (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinweeksthresholdnull' ENGINE UDR;
COMMENT ON FUNCTION ageinweeksthresholdnull IS 'As ageinweeksthreshold, then NULL when the clamped value is negative.';
CREATE FUNCTION weeksbetween (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!weeksbetween' ENGINE UDR;
COMMENT ON FUNCTION weeksbetween IS 'The absolute value of ageinweeks: the weeks between two timestamps in either order.';
CREATE FUNCTION ageinweeksiso (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinweeksiso' ENGINE UDR;
COMMENT ON FUNCTION ageinweeksiso IS 'Whole seven-day spans from the date of start to the date of end, truncated toward zero.';
CREATE FUNCTION ageinweeksnulliso (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinweeksnulliso' ENGINE UDR;
COMMENT ON FUNCTION ageinweeksnulliso IS 'As ageinweeksiso, but NULL when the value is negative (end before start).';
CREATE FUNCTION ageinweeksthresholdiso (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinweeksthresholdiso' ENGINE UDR;
COMMENT ON FUNCTION ageinweeksthresholdiso IS 'ageinweeksiso clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';
CREATE FUNCTION ageinweeksthresholdnulliso (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinweeksthresholdnulliso' ENGINE UDR;
COMMENT ON FUNCTION ageinweeksthresholdnulliso IS 'As ageinweeksthresholdiso, then NULL when the clamped value is negative.';
CREATE FUNCTION weeksbetweeniso (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!weeksbetweeniso' ENGINE UDR;
COMMENT ON FUNCTION weeksbetweeniso IS 'The absolute value of ageinweeksiso: the whole weeks between two timestamps in either order.';
CREATE FUNCTION ageindays (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageindays' ENGINE UDR;
COMMENT ON FUNCTION ageindays IS 'Days from the date of start to the date of end; the time of day plays no part.';
CREATE FUNCTION ageindaysnull (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageindaysnull' ENGINE UDR;
COMMENT ON FUNCTION ageindaysnull IS 'As ageindays, but NULL when the value is negative (end before start).';
CREATE FUNCTION ageindaysthreshold (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER, a5 INTEGER,
    a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageindaysthreshold' ENGINE UDR;
COMMENT ON FUNCTION ageindaysthreshold IS 'ageindays clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';
CREATE FUNCTION ageindaysthresholdnull (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageindaysthresholdnull' ENGINE UDR;
COMMENT ON FUNCTION ageindaysthresholdnull IS 'As ageindaysthreshold, then NULL when the clamped value is negative.';
CREATE FUNCTION daysbetween (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!daysbetween' ENGINE UDR;
COMMENT ON FUNCTION daysbetween IS 'The absolute value of ageindays: the days between two timestamps in either order.';
CREATE FUNCTION ageinhours (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinhours' ENGINE UDR;
COMMENT ON FUNCTION ageinhours IS 'Whole hours from start to end, truncated toward zero: one second short of a day is 23.';
CREATE FUNCTION ageinhoursnull (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinhoursnull' ENGINE UDR;
COMMENT ON FUNCTION ageinhoursnull IS 'As ageinhours, but NULL when the value is negative (end before start).';
CREATE FUNCTION ageinhoursthreshold (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER, a5 INTEGER,
    a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinhoursthreshold' ENGINE UDR;
COMMENT ON FUNCTION ageinhoursthreshold IS 'ageinhours clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';
CREATE FUNCTION ageinhoursthresholdnull (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinhoursthresholdnull' ENGINE UDR;
COMMENT ON FUNCTION ageinhoursthresholdnull IS 'As ageinhoursthreshold, then NULL when the clamped value is negative.';
CREATE FUNCTION hoursbetween (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!hoursbetween' ENGINE UDR;
COMMENT ON FUNCTION hoursbetween IS 'The absolute value of ageinhours: the hours between two timestamps in either order.';
CREATE FUNCTION ageinminutes (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinminutes' ENGINE UDR;
COMMENT ON FUNCTION ageinminutes IS 'Whole minutes from start to end, truncated toward zero; the fractions of a second play no part.';
CREATE FUNCTION ageinminutesnull (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinminutesnull' ENGINE UDR;
COMMENT ON FUNCTION ageinminutesnull IS 'As ageinminutes, but NULL when the value is negative (end before start).';
CREATE FUNCTION ageinminutesthreshold (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinminutesthreshold' ENGINE UDR;
COMMENT ON FUNCTION ageinminutesthreshold IS 'ageinminutes clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';
CREATE FUNCTION ageinminutesthresholdnull (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinminutesthresholdnull' ENGINE UDR;
COMMENT ON FUNCTION ageinminutesthresholdnull IS 'As ageinminutesthreshold, then NULL when the clamped value is negative.';
CREATE FUNCTION minutesbetween (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!minutesbetween' ENGINE UDR;
COMMENT ON FUNCTION minutesbetween IS 'The absolute value of ageinminutes: the minutes between two timestamps in either order.';
CREATE FUNCTION ageinseconds (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinseconds' ENGINE UDR;
COMMENT ON FUNCTION ageinseconds IS 'Whole seconds from start to end; the fractions of a second play no part.';
CREATE FUNCTION ageinsecondsnull (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinsecondsnull' ENGINE UDR;
COMMENT ON FUNCTION ageinsecondsnull IS 'As ageinseconds, but NULL when the value is negative (end before start).';
CREATE FUNCTION ageinsecondsthreshold (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinsecondsthreshold' ENGINE UDR;
COMMENT ON FUNCTION ageinsecondsthreshold IS 'ageinseconds clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';
CREATE FUNCTION ageinsecondsthresholdnull (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinsecondsthresholdnull' ENGINE UDR;
COMMENT ON FUNCTION ageinsecondsthresholdnull IS 'As ageinsecondsthreshold, then NULL when the clamped value is negative.';
CREATE FUNCTION secondsbetween (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!secondsbetween' ENGINE UDR;
COMMENT ON FUNCTION secondsbetween IS 'The absolute value of ageinseconds: the seconds between two timestamps in either order.';
CREATE FUNCTION ageinworkingdays (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinworkingdays' ENGINE UDR;
COMMENT ON FUNCTION ageinworkingdays IS 'Days from start to end less the dates on the ISO weekdays named by the digits of w (67: Saturday, Sunday).';
CREATE FUNCTION ageinworkingdaysthreshold (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER, a7 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinworkingdaysthreshold' ENGINE UDR;
COMMENT ON FUNCTION ageinworkingdaysthreshold IS 'ageinworkingdays clamped: start, end, min, min switch, max, max switch, w; a bound counts if switch is 1.';
CREATE FUNCTION workingdaysbetween (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!workingdaysbetween' ENGINE UDR;
COMMENT ON FUNCTION workingdaysbetween IS 'The absolute value of ageinworkingdays(start, end, w): working days in either order.';
CREATE FUNCTION dtime (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!dtime' ENGINE UDR;
COMMENT ON FUNCTION dtime IS 'Days from 1 January 1900 to the date of t: 0 on that day, negative before; the time plays no part.';
CREATE FUNCTION countweekdays (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!countweekdays' ENGINE UDR;
COMMENT ON FUNCTION countweekdays IS 'Dates on ISO weekday w (1 Monday to 7 Sunday) from the earlier to the later of a and b, both counted.';
CREATE FUNCTION zeitdifferenz (a1 TIMESTAMP, a2 TIMESTAMP, a3 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!zeitdifferenz' ENGINE UDR;
COMMENT ON FUNCTION zeitdifferenz IS 'a minus b in the unit ''h'' hours, ''m'' minutes, ''s'' seconds or ''t'' days; 0 for any other unit text.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION ageinyears TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinyearsnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinyearsthreshold TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinyearsthresholdnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION yearsbetween TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinmonths TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinmonthsnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinmonthsthreshold TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinmonthsthresholdnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION monthsbetween TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinweeks TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinweeksnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinweeksthreshold TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinweeksthresholdnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION weeksbetween TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinweeksiso TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinweeksnulliso TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinweeksthresholdiso TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinweeksthresholdnulliso TO PUBLIC;
GRANT EXECUTE ON FUNCTION weeksbetweeniso TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageindays TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageindaysnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageindaysthreshold TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageindaysthresholdnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION daysbetween TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinhours TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinhoursnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinhoursthreshold TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinhoursthresholdnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION hoursbetween TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinminutes TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinminutesnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinminutesthreshold TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinminutesthresholdnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION minutesbetween TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinseconds TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinsecondsnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinsecondsthreshold TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinsecondsthresholdnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION secondsbetween TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinworkingdays TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinworkingdaysthreshold TO PUBLIC;
GRANT EXECUTE ON FUNCTION workingdaysbetween TO PUBLIC;
GRANT EXECUTE ON FUNCTION dtime TO PUBLIC;
GRANT EXECUTE ON FUNCTION countweekdays TO PUBLIC;
GRANT EXECUTE ON FUNCTION zeitdifferenz TO PUBLIC;

COMMIT;
