-- Ages and differences: end minus start in years, months, weeks, days, hours, minutes, seconds
-- and working days. Each measure has five members: plain; ...null, SQL NULL when negative;
-- ...threshold (start, end, minimum, minimum switch, maximum, maximum switch), clamped to the
-- bounds whose switch is exactly 1; ...thresholdnull, clamped and then SQL NULL when negative;
-- ...between, the absolute value. Every argument is tested for NULL, the bounds and switches
-- included. A result outside the INTEGER range is SQL NULL.

-- years

DECLARE EXTERNAL FUNCTION ageinyears
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinyears' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinyears IS 'Years from start to end by calendar year alone: 2000-12-31 to 2001-01-01 is 1; negative when end is earlier.';

DECLARE EXTERNAL FUNCTION ageinyearsnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinyearsnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinyearsnull IS 'As ageinyears, but NULL when the value is negative (end before start).';

DECLARE EXTERNAL FUNCTION ageinyearsthreshold
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinyearsthreshold' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinyearsthreshold IS 'ageinyears clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';

DECLARE EXTERNAL FUNCTION ageinyearsthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinyearsthresholdnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinyearsthresholdnull IS 'As ageinyearsthreshold, then NULL when the clamped value is negative.';

DECLARE EXTERNAL FUNCTION yearsbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'yearsbetween' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION yearsbetween IS 'The absolute value of ageinyears: the years between two timestamps in either order.';

-- months

DECLARE EXTERNAL FUNCTION ageinmonths
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinmonths' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinmonths IS 'Months from start to end by calendar month alone (the day plays no part); negative when end is earlier.';

DECLARE EXTERNAL FUNCTION ageinmonthsnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinmonthsnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinmonthsnull IS 'As ageinmonths, but NULL when the value is negative (end before start).';

DECLARE EXTERNAL FUNCTION ageinmonthsthreshold
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinmonthsthreshold' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinmonthsthreshold IS 'ageinmonths clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';

DECLARE EXTERNAL FUNCTION ageinmonthsthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinmonthsthresholdnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinmonthsthresholdnull IS 'As ageinmonthsthreshold, then NULL when the clamped value is negative.';

DECLARE EXTERNAL FUNCTION monthsbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'monthsbetween' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION monthsbetween IS 'The absolute value of ageinmonths: the months between two timestamps in either order.';

-- weeks (Sunday to Saturday)

DECLARE EXTERNAL FUNCTION ageinweeks
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinweeks' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinweeks IS 'Sunday-to-Saturday weeks from the week of start to the week of end: a Saturday to the next Sunday is 1.';

DECLARE EXTERNAL FUNCTION ageinweeksnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinweeksnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinweeksnull IS 'As ageinweeks, but NULL when the value is negative (end before start).';

DECLARE EXTERNAL FUNCTION ageinweeksthreshold
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinweeksthreshold' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinweeksthreshold IS 'ageinweeks clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';

DECLARE EXTERNAL FUNCTION ageinweeksthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinweeksthresholdnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinweeksthresholdnull IS 'As ageinweeksthreshold, then NULL when the clamped value is negative.';

DECLARE EXTERNAL FUNCTION weeksbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'weeksbetween' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION weeksbetween IS 'The absolute value of ageinweeks: the weeks between two timestamps in either order.';

-- whole seven-day spans

DECLARE EXTERNAL FUNCTION ageinweeksiso
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinweeksiso' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinweeksiso IS 'Whole seven-day spans from the date of start to the date of end, truncated toward zero.';

DECLARE EXTERNAL FUNCTION ageinweeksnulliso
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinweeksnulliso' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinweeksnulliso IS 'As ageinweeksiso, but NULL when the value is negative (end before start).';

DECLARE EXTERNAL FUNCTION ageinweeksthresholdiso
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinweeksthresholdiso' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinweeksthresholdiso IS 'ageinweeksiso clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';

DECLARE EXTERNAL FUNCTION ageinweeksthresholdnulliso
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinweeksthresholdnulliso' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinweeksthresholdnulliso IS 'As ageinweeksthresholdiso, then NULL when the clamped value is negative.';

DECLARE EXTERNAL FUNCTION weeksbetweeniso
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'weeksbetweeniso' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION weeksbetweeniso IS 'The absolute value of ageinweeksiso: the whole weeks between two timestamps in either order.';

-- days

DECLARE EXTERNAL FUNCTION ageindays
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageindays' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageindays IS 'Days from the date of start to the date of end; the time of day plays no part.';

DECLARE EXTERNAL FUNCTION ageindaysnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageindaysnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageindaysnull IS 'As ageindays, but NULL when the value is negative (end before start).';

DECLARE EXTERNAL FUNCTION ageindaysthreshold
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageindaysthreshold' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageindaysthreshold IS 'ageindays clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';

DECLARE EXTERNAL FUNCTION ageindaysthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageindaysthresholdnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageindaysthresholdnull IS 'As ageindaysthreshold, then NULL when the clamped value is negative.';

DECLARE EXTERNAL FUNCTION daysbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'daysbetween' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION daysbetween IS 'The absolute value of ageindays: the days between two timestamps in either order.';

-- hours

DECLARE EXTERNAL FUNCTION ageinhours
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinhours' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinhours IS 'Whole hours from start to end, truncated toward zero: one second short of a day is 23.';

DECLARE EXTERNAL FUNCTION ageinhoursnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinhoursnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinhoursnull IS 'As ageinhours, but NULL when the value is negative (end before start).';

DECLARE EXTERNAL FUNCTION ageinhoursthreshold
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinhoursthreshold' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinhoursthreshold IS 'ageinhours clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';

DECLARE EXTERNAL FUNCTION ageinhoursthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinhoursthresholdnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinhoursthresholdnull IS 'As ageinhoursthreshold, then NULL when the clamped value is negative.';

DECLARE EXTERNAL FUNCTION hoursbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'hoursbetween' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION hoursbetween IS 'The absolute value of ageinhours: the hours between two timestamps in either order.';

-- minutes

DECLARE EXTERNAL FUNCTION ageinminutes
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinminutes' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinminutes IS 'Whole minutes from start to end, truncated toward zero; the fractions of a second play no part.';

DECLARE EXTERNAL FUNCTION ageinminutesnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinminutesnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinminutesnull IS 'As ageinminutes, but NULL when the value is negative (end before start).';

DECLARE EXTERNAL FUNCTION ageinminutesthreshold
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinminutesthreshold' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinminutesthreshold IS 'ageinminutes clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';

DECLARE EXTERNAL FUNCTION ageinminutesthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinminutesthresholdnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinminutesthresholdnull IS 'As ageinminutesthreshold, then NULL when the clamped value is negative.';

DECLARE EXTERNAL FUNCTION minutesbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'minutesbetween' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION minutesbetween IS 'The absolute value of ageinminutes: the minutes between two timestamps in either order.';

-- seconds

DECLARE EXTERNAL FUNCTION ageinseconds
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinseconds' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinseconds IS 'Whole seconds from start to end; the fractions of a second play no part.';

DECLARE EXTERNAL FUNCTION ageinsecondsnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinsecondsnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinsecondsnull IS 'As ageinseconds, but NULL when the value is negative (end before start).';

DECLARE EXTERNAL FUNCTION ageinsecondsthreshold
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinsecondsthreshold' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinsecondsthreshold IS 'ageinseconds clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';

DECLARE EXTERNAL FUNCTION ageinsecondsthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinsecondsthresholdnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinsecondsthresholdnull IS 'As ageinsecondsthreshold, then NULL when the clamped value is negative.';

DECLARE EXTERNAL FUNCTION secondsbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'secondsbetween' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION secondsbetween IS 'The absolute value of ageinseconds: the seconds between two timestamps in either order.';

-- working days: the last argument holds the ISO weekday numbers (1 = Monday) of the days
-- that do not count, as decimal digits (67 for Saturday and Sunday).

DECLARE EXTERNAL FUNCTION ageinworkingdays
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinworkingdays' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinworkingdays IS 'Days from start to end less the dates on the ISO weekdays named by the digits of w (67: Saturday, Sunday).';

DECLARE EXTERNAL FUNCTION ageinworkingdaysthreshold
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL,
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinworkingdaysthreshold' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinworkingdaysthreshold IS 'ageinworkingdays clamped: start, end, min, min switch, max, max switch, w; a bound counts if switch is 1.';

DECLARE EXTERNAL FUNCTION workingdaysbetween
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'workingdaysbetween' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION workingdaysbetween IS 'The absolute value of ageinworkingdays(start, end, w): working days in either order.';

-- the day count from 1 January 1900, the dates on one ISO weekday from the earlier to the
-- later of two timestamps, and the first minus the second in 'h', 'm', 's' or 't' (days).

DECLARE EXTERNAL FUNCTION dtime
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'dtime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION dtime IS 'Days from 1 January 1900 to the date of t: 0 on that day, negative before; the time plays no part.';

DECLARE EXTERNAL FUNCTION countweekdays
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'countweekdays' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION countweekdays IS 'Dates on ISO weekday w (1 Monday to 7 Sunday) from the earlier to the later of a and b, both counted.';

DECLARE EXTERNAL FUNCTION zeitdifferenz
    TIMESTAMP NULL, TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'zeitdifferenz' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION zeitdifferenz IS 'a minus b in the unit ''h'' hours, ''m'' minutes, ''s'' seconds or ''t'' days; 0 for any other unit text.';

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
