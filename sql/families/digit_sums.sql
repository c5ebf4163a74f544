-- Digit sums of positive integers; 0 and negative numbers give 0.

DECLARE EXTERNAL FUNCTION crosssum
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'crosssum' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION crosssum IS 'The sum of the decimal digits of n: 1234 gives 10; 0 for n of 0 or below.';

DECLARE EXTERNAL FUNCTION crossdiff
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'crossdiff' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION crossdiff IS 'The alternating digit sum of n from the units digit, units - tens + hundreds ...: 1234 gives 2; 0 for n <= 0.';

DECLARE EXTERNAL FUNCTION weightcrosssum
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'weightcrosssum' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION weightcrosssum IS 'The digits of n times their positions from the units digit (1), summed: 1234 gives 20; 0 for n <= 0.';

DECLARE EXTERNAL FUNCTION iteratecrosssum
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'iteratecrosssum' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION iteratecrosssum IS 'The digit sum of n taken again until one digit is left (the digital root, 1 to 9); 0 for n of 0 or below.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION crosssum TO PUBLIC;
GRANT EXECUTE ON FUNCTION crossdiff TO PUBLIC;
GRANT EXECUTE ON FUNCTION weightcrosssum TO PUBLIC;
GRANT EXECUTE ON FUNCTION iteratecrosssum TO PUBLIC;

COMMIT;
