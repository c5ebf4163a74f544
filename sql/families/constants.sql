-- Constants and angles. The constants return their value directly (BY VALUE, nothing to free);
-- pi is declared as KV_PI because PI is a built-in function of the engine.

DECLARE EXTERNAL FUNCTION KV_PI
    RETURNS DOUBLE PRECISION BY VALUE
    ENTRY_POINT 'pi' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_PI IS 'Pi, the double nearest to 3.141592653589793.';

DECLARE EXTERNAL FUNCTION euler
    RETURNS DOUBLE PRECISION BY VALUE
    ENTRY_POINT 'euler' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION euler IS 'Euler''s number e, the double nearest to 2.718281828459045.';

DECLARE EXTERNAL FUNCTION c
    RETURNS INTEGER BY VALUE
    ENTRY_POINT 'c' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION c IS 'The speed of light in metres per second, 299792458.';

DECLARE EXTERNAL FUNCTION g
    RETURNS DOUBLE PRECISION BY VALUE
    ENTRY_POINT 'g' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION g IS 'Standard gravity in metres per second squared, the double nearest to 9.80665.';

DECLARE EXTERNAL FUNCTION k
    RETURNS DOUBLE PRECISION BY VALUE
    ENTRY_POINT 'k' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION k IS 'Absolute zero in degrees Celsius, the double nearest to -273.15 (negative: it is not an offset).';

DECLARE EXTERNAL FUNCTION degtorad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'degtorad' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION degtorad IS 'Degrees converted to radians: x / 180 * pi.';

DECLARE EXTERNAL FUNCTION radtodeg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'radtodeg' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION radtodeg IS 'Radians converted to degrees: x / pi * 180.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION KV_PI TO PUBLIC;
GRANT EXECUTE ON FUNCTION euler TO PUBLIC;
GRANT EXECUTE ON FUNCTION c TO PUBLIC;
GRANT EXECUTE ON FUNCTION g TO PUBLIC;
GRANT EXECUTE ON FUNCTION k TO PUBLIC;
GRANT EXECUTE ON FUNCTION degtorad TO PUBLIC;
GRANT EXECUTE ON FUNCTION radtodeg TO PUBLIC;

COMMIT;
