-- Week numbers by three rules: simple Sunday weeks (week), Sunday weeks with the four-day rule
-- and their week-year (weekofyear, yearofyear, woy), ISO 8601 weeks (kalenderwoche, woyiso);
-- and the first and last days of numbered weeks.

DECLARE EXTERNAL FUNCTION KV_WEEK
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'week' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_WEEK IS 'INTEGER, simple Sunday-week number 1 to 54';

DECLARE EXTERNAL FUNCTION weekofyear
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'weekofyear' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION weekofyear IS 'INTEGER, week number of the four-day Sunday rule, 1 to 53';

DECLARE EXTERNAL FUNCTION yearofyear
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'yearofyear' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION yearofyear IS 'INTEGER, week-year of the four-day Sunday rule';

DECLARE EXTERNAL FUNCTION woy
    TIMESTAMP NULL
    RETURNS CSTRING(16) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'woy' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION woy IS 'CSTRING: week-year and week of the four-day Sunday rule in the format "%d%02d"; 257-byte buffer';

DECLARE EXTERNAL FUNCTION kalenderwoche
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'kalenderwoche' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION kalenderwoche IS 'INTEGER, ISO 8601 week number 1 to 53';

DECLARE EXTERNAL FUNCTION woyiso
    TIMESTAMP NULL
    RETURNS CSTRING(16) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'woyiso' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION woyiso IS 'CSTRING: ISO week-year and week in the format "%04d%02d"; 7-byte buffer';

DECLARE EXTERNAL FUNCTION firstdaykw
    INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'firstdaykw' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION firstdaykw IS 'TIMESTAMP: Monday of that ISO week, 00:00:00';

DECLARE EXTERNAL FUNCTION lastdaykw
    INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'lastdaykw' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION lastdaykw IS 'TIMESTAMP: Sunday of that ISO week (`firstdaykw` plus 6 days)';

DECLARE EXTERNAL FUNCTION firstdaywoy
    INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'firstdaywoy' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION firstdaywoy IS 'TIMESTAMP: Sunday that starts that week of the simple Sunday count, 00:00:00';

DECLARE EXTERNAL FUNCTION lastdaywoy
    INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'lastdaywoy' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION lastdaywoy IS 'TIMESTAMP: Saturday that ends it (`firstdaywoy` plus 6 days)';
