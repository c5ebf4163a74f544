-- Rounding and number texts: decimal places by three tie rules, steps, integers, money and
-- fixed-point texts.

DECLARE EXTERNAL FUNCTION zahlrunden
    DOUBLE PRECISION NULL, INTEGER NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'zahlrunden' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION zahlrunden IS 'x to n decimals, halves away from zero (`intern_zahlrunden`)';

DECLARE EXTERNAL FUNCTION roundtoeven
    DOUBLE PRECISION NULL, INTEGER NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'roundtoeven' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION roundtoeven IS 'x to n decimals, halves to even';

DECLARE EXTERNAL FUNCTION softround
    DOUBLE PRECISION NULL, INTEGER NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'softround' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION softround IS 'x unchanged if the magnitude of x ? 10^n is below 1, else as `zahlrunden` with double-rounded scaling';

DECLARE EXTERNAL FUNCTION roundfloat
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'roundfloat' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION roundfloat IS 'step ? floor(x / step + 0.5); 0 when step is 0';

DECLARE EXTERNAL FUNCTION f_round
    DOUBLE PRECISION NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'f_round' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_round IS 'x + 0.5 (x below 0: x ? 0.5), truncated toward zero';

DECLARE EXTERNAL FUNCTION f_truncate
    DOUBLE PRECISION NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'f_truncate' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_truncate IS 'x truncated toward zero';

DECLARE EXTERNAL FUNCTION doubleabs
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'doubleabs' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION doubleabs IS '?x when x is below 0, else x';

DECLARE EXTERNAL FUNCTION prozente
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'prozente' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION prozente IS '(100 / b) ? a ? 100 in extended precision: the percentage by which a exceeds b';

-- Money texts hold 34 characters: an amount whose text would be longer is NULL.
DECLARE EXTERNAL FUNCTION dollarval
    DOUBLE PRECISION NULL
    RETURNS CSTRING(34) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'dollarval' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION dollarval IS 'x written with "$%.2f"';

DECLARE EXTERNAL FUNCTION euroval
    DOUBLE PRECISION NULL
    RETURNS CSTRING(34) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'euroval' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION euroval IS 'x written with "%.2f EUR"';

-- Fixed-point texts hold 256 characters: a longer text is NULL.
DECLARE EXTERNAL FUNCTION fixedpoint
    DOUBLE PRECISION NULL, INTEGER NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'fixedpoint' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION fixedpoint IS 'x written with "%.*f" and precision n';

-- fixedpointlang(x, decimals, decimal separator, thousands separator)
DECLARE EXTERNAL FUNCTION fixedpointlang
    DOUBLE PRECISION NULL, INTEGER NULL, CSTRING(256) CHARACTER SET WIN1252 NULL,
    CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'fixedpointlang' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION fixedpointlang IS 'x rounded by `intern_zahlrunden`, written with n decimals and the given separators';
