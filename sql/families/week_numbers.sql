-- Week numbers by three rules: simple Sunday weeks (week), Sunday weeks with the four-day rule
-- and their week-year (weekofyear, yearofyear, woy), ISO 8601 weeks (kalenderwoche, woyiso);
-- and the first and last days of numbered weeks.

DECLARE EXTERNAL FUNCTION KV_WEEK
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'week' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_WEEK IS 'Simple Sunday week of t, 1 to 54: weeks run Sunday to Saturday and the week of 1 January is week 1.';

DECLARE EXTERNAL FUNCTION weekofyear
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'weekofyear' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION weekofyear IS 'Sunday-to-Saturday week of t, 1 to 53, week 1 holding 4 January; early or late days may fall in another year.';

DECLARE EXTERNAL FUNCTION yearofyear
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'yearofyear' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION yearofyear IS 'The year that the weekofyear week of t belongs to: 2009 for Friday 1 January 2010.';

DECLARE EXTERNAL FUNCTION woy
    TIMESTAMP NULL
    RETURNS CSTRING(16) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'woy' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION woy IS 'The yearofyear year and the weekofyear week of t as one text, ''200952'' for Friday 1 January 2010.';

DECLARE EXTERNAL FUNCTION kalenderwoche
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'kalenderwoche' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION kalenderwoche IS 'The ISO 8601 week of t, 1 to 53: weeks run Monday to Sunday, week 1 holds the first Thursday of the year.';

DECLARE EXTERNAL FUNCTION woyiso
    TIMESTAMP NULL
    RETURNS CSTRING(16) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'woyiso' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION woyiso IS 'The ISO 8601 week-year (4 digits) and week (2 digits) of t as one text, ''200953'' for Friday 1 January 2010.';

DECLARE EXTERNAL FUNCTION firstdaykw
    INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'firstdaykw' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION firstdaykw IS 'firstdaykw(week, year): the Monday of that ISO 8601 week, 00:00:00; other weeks count on into other years.';

DECLARE EXTERNAL FUNCTION lastdaykw
    INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'lastdaykw' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION lastdaykw IS 'lastdaykw(week, year): the Sunday of that ISO 8601 week, 00:00:00.';

DECLARE EXTERNAL FUNCTION firstdaywoy
    INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'firstdaywoy' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION firstdaywoy IS 'firstdaywoy(week, year): the Sunday starting that week of the KV_WEEK count (1 January in week 1), 00:00:00.';

DECLARE EXTERNAL FUNCTION lastdaywoy
    INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'lastdaywoy' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION lastdaywoy IS 'lastdaywoy(week, year): the Saturday that ends that week of the KV_WEEK count (1 January in week 1), 00:00:00.';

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
