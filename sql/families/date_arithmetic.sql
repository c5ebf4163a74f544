-- Date arithmetic: timestamps moved by years, months, weeks, days, hours, minutes and seconds.

DECLARE EXTERNAL FUNCTION addyear
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'addyear' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION addyear IS 'Moves a timestamp by n years; 29 February becomes 1 March in a year without one; fraction dropped.';

DECLARE EXTERNAL FUNCTION addmonth
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'addmonth' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION addmonth IS 'Moves a timestamp by n months; a day past the end of a shorter month becomes its last day.';

DECLARE EXTERNAL FUNCTION addweek
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'addweek' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION addweek IS 'Moves a timestamp by n weeks of seven days; the time of day is kept, the fraction of a second dropped.';

DECLARE EXTERNAL FUNCTION addday
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'addday' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION addday IS 'Moves a timestamp by n days; the time of day is kept, the fraction of a second dropped.';

DECLARE EXTERNAL FUNCTION addhour
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'addhour' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION addhour IS 'Moves a timestamp by n hours, across days and months; the fraction of a second is dropped.';

DECLARE EXTERNAL FUNCTION addminute
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'addminute' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION addminute IS 'Moves a timestamp by n minutes, across days and months; the fraction of a second is dropped.';

DECLARE EXTERNAL FUNCTION addsecond
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'addsecond' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION addsecond IS 'Moves a timestamp by n seconds, across days and months; the fraction of a second is dropped.';

DECLARE EXTERNAL FUNCTION incdate
    TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'incdate' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION incdate IS 'incdate(t, days, months, years): months first, then years (29 February becomes 28), then days.';

DECLARE EXTERNAL FUNCTION incdatetime
    TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL,
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'incdatetime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION incdatetime IS 'incdatetime(t, days, months, years, hours, minutes, seconds): months, years, then days and time at once.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION addyear TO PUBLIC;
GRANT EXECUTE ON FUNCTION addmonth TO PUBLIC;
GRANT EXECUTE ON FUNCTION addweek TO PUBLIC;
GRANT EXECUTE ON FUNCTION addday TO PUBLIC;
GRANT EXECUTE ON FUNCTION addhour TO PUBLIC;
GRANT EXECUTE ON FUNCTION addminute TO PUBLIC;
GRANT EXECUTE ON FUNCTION addsecond TO PUBLIC;
GRANT EXECUTE ON FUNCTION incdate TO PUBLIC;
GRANT EXECUTE ON FUNCTION incdatetime TO PUBLIC;

COMMIT;
