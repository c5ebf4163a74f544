-- Rounding and number texts: decimal places by three tie rules, steps, integers, money and
-- fixed-point texts.

DECLARE EXTERNAL FUNCTION zahlrunden
    DOUBLE PRECISION NULL, INTEGER NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'zahlrunden' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION zahlrunden IS 'x rounded to n decimals (n below 0 counts as 0), halves away from zero: 2.675 to 2 gives 2.68, -2.5 gives -3.';

DECLARE EXTERNAL FUNCTION roundtoeven
    DOUBLE PRECISION NULL, INTEGER NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'roundtoeven' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION roundtoeven IS 'x rounded to n decimals (n below 0 counts as 0), halves to the even neighbour: 2.5 gives 2, 3.5 gives 4.';

DECLARE EXTERNAL FUNCTION softround
    DOUBLE PRECISION NULL, INTEGER NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'softround' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION softround IS 'As zahlrunden, but x comes back unchanged when it is too small to reach one unit of the n-th decimal.';

DECLARE EXTERNAL FUNCTION roundfloat
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'roundfloat' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION roundfloat IS 'x rounded to the nearest multiple of step, halves upward (-2.5 by 1 gives -2); 0 when step is 0.';

DECLARE EXTERNAL FUNCTION f_round
    DOUBLE PRECISION NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'f_round' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_round IS 'x rounded to an INTEGER, halves away from zero; -2147483648 outside the INTEGER range.';

DECLARE EXTERNAL FUNCTION f_truncate
    DOUBLE PRECISION NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'f_truncate' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_truncate IS 'x truncated toward zero to an INTEGER; -2147483648 outside the INTEGER range.';

DECLARE EXTERNAL FUNCTION doubleabs
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'doubleabs' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION doubleabs IS 'The absolute value of x.';

DECLARE EXTERNAL FUNCTION prozente
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'prozente' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION prozente IS 'prozente(a, b): the percentage by which a exceeds b, 100 / b * a - 100 (110 and 100 give 10).';

-- Money texts hold 34 characters: an amount whose text would be longer is NULL.
DECLARE EXTERNAL FUNCTION dollarval
    DOUBLE PRECISION NULL
    RETURNS CSTRING(34) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'dollarval' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION dollarval IS 'x as a dollar amount with two decimals, rounded as printf rounds: $1234.50, $-3.00; no thousands separators.';

DECLARE EXTERNAL FUNCTION euroval
    DOUBLE PRECISION NULL
    RETURNS CSTRING(34) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'euroval' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION euroval IS 'x as a euro amount with two decimals and '' EUR'', rounded as printf rounds: 2.50 EUR; no thousands separators.';

-- Fixed-point texts hold 256 characters: a longer text is NULL.
DECLARE EXTERNAL FUNCTION fixedpoint
    DOUBLE PRECISION NULL, INTEGER NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'fixedpoint' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION fixedpoint IS 'x as text with n decimals (n below 0: six), rounded as printf rounds, exact halves to even: 0.125 is 0.12.';

-- fixedpointlang(x, decimals, decimal separator, thousands separator)
DECLARE EXTERNAL FUNCTION fixedpointlang
    DOUBLE PRECISION NULL, INTEGER NULL, CSTRING(256) CHARACTER SET WIN1252 NULL,
    CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'fixedpointlang' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION fixedpointlang IS 'fixedpointlang(x, n, point, group): x rounded half away from zero to n decimals, with separators of choice.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION zahlrunden TO PUBLIC;
GRANT EXECUTE ON FUNCTION roundtoeven TO PUBLIC;
GRANT EXECUTE ON FUNCTION softround TO PUBLIC;
GRANT EXECUTE ON FUNCTION roundfloat TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_round TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_truncate TO PUBLIC;
GRANT EXECUTE ON FUNCTION doubleabs TO PUBLIC;
GRANT EXECUTE ON FUNCTION prozente TO PUBLIC;
GRANT EXECUTE ON FUNCTION dollarval TO PUBLIC;
GRANT EXECUTE ON FUNCTION euroval TO PUBLIC;
GRANT EXECUTE ON FUNCTION fixedpoint TO PUBLIC;
GRANT EXECUTE ON FUNCTION fixedpointlang TO PUBLIC;

COMMIT;
