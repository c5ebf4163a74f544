-- Firebird 6.0 and later cannot run legacy UDFs (the first call can kill the server
-- process): there this script stops here, before it declares or changes anything.
SET BAIL ON;
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE refused DATE;
BEGIN
    IF (CAST(SUBSTRING(RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM 1 FOR POSITION('.' IN RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION')) - 1) AS INTEGER) >= 6) THEN
        refused = CAST('kavro: Firebird 6+ cannot run the UDFs of kavro.so, nothing was changed: use udr/kavro.sql' AS DATE);
END^
SET TERM ; ^

-- Elementary maths, bit operations and random numbers.

-- Integer arithmetic and comparisons. Division by zero answers 0; -2147483648 by -1 answers a
-- remainder of 0 and the quotient -2147483648 (wrapped), where the processor would trap.

DECLARE EXTERNAL FUNCTION integerabs
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'integerabs' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION integerabs IS 'The absolute value of an INTEGER; -2147483648 has none and stays -2147483648.';

DECLARE EXTERNAL FUNCTION maxnum
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'maxnum' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION maxnum IS 'The larger of two numbers.';

DECLARE EXTERNAL FUNCTION minnum
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'minnum' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION minnum IS 'The smaller of two numbers.';

DECLARE EXTERNAL FUNCTION modulo
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'modulo' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION modulo IS 'The remainder of a divided by b, with the sign of a (-7 by 3 gives -1); 0 when b is 0.';

DECLARE EXTERNAL FUNCTION isdivisibleby
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'isdivisibleby' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION isdivisibleby IS '1 when a is divisible by b without remainder, else 0; 0 when b is 0.';

DECLARE EXTERNAL FUNCTION r_div
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_div' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_div IS 'The quotient of a by b truncated toward zero (-7 by 2 gives -3); 0 when b is 0.';

DECLARE EXTERNAL FUNCTION evenodd
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'evenodd' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION evenodd IS '1 when n is even, 0 when it is odd.';

DECLARE EXTERNAL FUNCTION fact
    INTEGER NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'fact' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION fact IS 'n factorial as a DOUBLE for n from 1 to 100; 0 for any other n, 0 included.';

DECLARE EXTERNAL FUNCTION equalfloat
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'equalfloat' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION equalfloat IS '1 when two DOUBLE values are exactly equal, else 0.';

DECLARE EXTERNAL FUNCTION equalinteger
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'equalinteger' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION equalinteger IS '1 when two INTEGERs are equal, else 0.';

-- By value: these two cannot answer NULL, and give 0 when an argument is NULL.

DECLARE EXTERNAL FUNCTION r_z
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION BY VALUE
    ENTRY_POINT 'r_z' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_z IS 'x itself, passed by value.';

DECLARE EXTERNAL FUNCTION r_dividezero
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION BY VALUE
    ENTRY_POINT 'r_dividezero' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_dividezero IS 'r_dividezero(a, b, c): a divided by b, or c when b is 0.';

-- Floating point: IEEE infinities and NaN pass through; f_sign of NaN is NULL.

DECLARE EXTERNAL FUNCTION f_sign
    DOUBLE PRECISION NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'f_sign' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_sign IS 'The sign of x: 1 when positive, 0 for zero, -1 when negative.';

DECLARE EXTERNAL FUNCTION f_sqrt
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'f_sqrt' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_sqrt IS 'The square root of x.';

DECLARE EXTERNAL FUNCTION f_ln
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'f_ln' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_ln IS 'The natural logarithm of x.';

DECLARE EXTERNAL FUNCTION f_log
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'f_log' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_log IS 'f_log(a, b): the logarithm of a to the base b, ln a / ln b.';

DECLARE EXTERNAL FUNCTION f_log10
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'f_log10' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_log10 IS 'The decimal logarithm of x.';

DECLARE EXTERNAL FUNCTION f_exp
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'f_exp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_exp IS 'e to the power x.';

DECLARE EXTERNAL FUNCTION f_power
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'f_power' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_power IS 'f_power(x, y): x to the power y.';

DECLARE EXTERNAL FUNCTION f_floor
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'f_floor' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_floor IS 'The largest whole number not above x.';

DECLARE EXTERNAL FUNCTION f_ceiling
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'f_ceiling' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_ceiling IS 'The smallest whole number not below x.';

DECLARE EXTERNAL FUNCTION f_frac
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'f_frac' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_frac IS 'The fractional part of x with the sign of x: 2.75 gives 0.75, -2.75 gives -0.75.';

-- Trigonometry in radians and degrees; the inverse functions answer NULL outside -1 to 1.

DECLARE EXTERNAL FUNCTION sin_rad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'sin_rad' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION sin_rad IS 'The sine of x radians.';

DECLARE EXTERNAL FUNCTION cos_rad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'cos_rad' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cos_rad IS 'The cosine of x radians.';

DECLARE EXTERNAL FUNCTION tan_rad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'tan_rad' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION tan_rad IS 'The tangent of x radians.';

DECLARE EXTERNAL FUNCTION cot_rad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'cot_rad' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cot_rad IS 'The cotangent of x radians, 1 / tan x.';

DECLARE EXTERNAL FUNCTION arcsin_rad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'arcsin_rad' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arcsin_rad IS 'The arc sine of x in radians, -pi/2 to pi/2.';

DECLARE EXTERNAL FUNCTION arccos_rad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'arccos_rad' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arccos_rad IS 'The arc cosine of x in radians, 0 to pi.';

DECLARE EXTERNAL FUNCTION arctan_rad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'arctan_rad' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arctan_rad IS 'The arc tangent of x in radians, -pi/2 to pi/2.';

DECLARE EXTERNAL FUNCTION arctan2_rad
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'arctan2_rad' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arctan2_rad IS 'arctan2_rad(y, x): the angle of the point (x, y) in radians, -pi to pi.';

DECLARE EXTERNAL FUNCTION arccot_rad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'arccot_rad' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arccot_rad IS 'The reciprocal of the arc tangent of x, 1 / atan x, in radians (not the arc cotangent atan(1/x)).';

DECLARE EXTERNAL FUNCTION sin_deg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'sin_deg' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION sin_deg IS 'The sine of x degrees.';

DECLARE EXTERNAL FUNCTION cos_deg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'cos_deg' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cos_deg IS 'The cosine of x degrees.';

DECLARE EXTERNAL FUNCTION tan_deg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'tan_deg' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION tan_deg IS 'The tangent of x degrees.';

DECLARE EXTERNAL FUNCTION cot_deg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'cot_deg' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cot_deg IS 'The cotangent of x degrees, 1 / tan x.';

DECLARE EXTERNAL FUNCTION arcsin_deg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'arcsin_deg' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arcsin_deg IS 'The arc sine of x in degrees, -90 to 90.';

DECLARE EXTERNAL FUNCTION arccos_deg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'arccos_deg' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arccos_deg IS 'The arc cosine of x in degrees, 0 to 180.';

DECLARE EXTERNAL FUNCTION arctan_deg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'arctan_deg' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arctan_deg IS 'The arc tangent of x in degrees, -90 to 90.';

DECLARE EXTERNAL FUNCTION arccot_deg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'arccot_deg' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arccot_deg IS 'The reciprocal of the arc tangent of x, 1 / atan x in radians, converted to degrees.';

-- Hyperbolic and area-hyperbolic functions; cothyp and the inverse ones answer NULL outside
-- their domain.

DECLARE EXTERNAL FUNCTION sinhyp
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'sinhyp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION sinhyp IS 'The hyperbolic sine of x.';

DECLARE EXTERNAL FUNCTION coshyp
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'coshyp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION coshyp IS 'The hyperbolic cosine of x.';

DECLARE EXTERNAL FUNCTION tanhyp
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'tanhyp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION tanhyp IS 'The hyperbolic tangent of x.';

DECLARE EXTERNAL FUNCTION cothyp
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'cothyp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cothyp IS 'The hyperbolic cotangent of x, 1 / tanh x.';

DECLARE EXTERNAL FUNCTION arsinh
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'arsinh' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arsinh IS 'The area hyperbolic sine of x, ln(x + sqrt(x*x + 1)).';

DECLARE EXTERNAL FUNCTION arcosh
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'arcosh' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arcosh IS 'The area hyperbolic cosine of x, ln(x + sqrt(x*x - 1)).';

DECLARE EXTERNAL FUNCTION artanh
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'artanh' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION artanh IS 'The area hyperbolic tangent of x, ln((1 + x) / (1 - x)) / 2.';

DECLARE EXTERNAL FUNCTION arcoth
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'arcoth' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arcoth IS 'The area hyperbolic cotangent of x, ln((x + 1) / (x - 1)) / 2.';

-- Bit operations on 32-bit integers; shift counts are taken modulo 32.

DECLARE EXTERNAL FUNCTION f_bin_and
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'f_bin_and' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_bin_and IS 'The bitwise AND of two INTEGERs.';

DECLARE EXTERNAL FUNCTION f_bin_or
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'f_bin_or' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_bin_or IS 'The bitwise OR of two INTEGERs.';

DECLARE EXTERNAL FUNCTION f_bin_xor
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'f_bin_xor' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_bin_xor IS 'The bitwise exclusive OR of two INTEGERs.';

DECLARE EXTERNAL FUNCTION f_bin_not
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'f_bin_not' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_bin_not IS 'The bitwise complement of an INTEGER, -n - 1.';

DECLARE EXTERNAL FUNCTION f_bin_shl
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'f_bin_shl' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_bin_shl IS 'f_bin_shl(a, n): a shifted left by n bits, n taken modulo 32.';

DECLARE EXTERNAL FUNCTION f_bin_shr
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'f_bin_shr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_bin_shr IS 'f_bin_shr(a, n): a shifted right by n bits, n taken modulo 32; the sign bit is copied in.';

DECLARE EXTERNAL FUNCTION r_getbit
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_getbit' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_getbit IS 'r_getbit(a, n): bit n of a, 0 or 1, bit 0 the lowest; -1 for n outside 0 to 31.';

DECLARE EXTERNAL FUNCTION r_setbit
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_setbit' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_setbit IS 'r_setbit(a, n, v): a with bit n set (v = 1) or cleared (v = 0); a unchanged for n outside 0-31 or other v.';

-- Random numbers from the library's shared pseudo-random generator.

DECLARE EXTERNAL FUNCTION intrandom
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'intrandom' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION intrandom IS 'intrandom(lo, hi): a pseudo-random INTEGER from lo to hi, both included.';

DECLARE EXTERNAL FUNCTION getrandom
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'getrandom' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION getrandom IS 'getrandom(n): a pseudo-random INTEGER from 0 to n, both included.';

DECLARE EXTERNAL FUNCTION doublerandom
    INTEGER NULL, INTEGER NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'doublerandom' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION doublerandom IS 'doublerandom(lo, hi): a pseudo-random DOUBLE from lo (included) up to hi + 1 (excluded).';

DECLARE EXTERNAL FUNCTION f_rand
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'f_rand' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_rand IS 'A pseudo-random DOUBLE from 0 to 1, both included.';
