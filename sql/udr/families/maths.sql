-- kavro: declares the family maths as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/maths.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/families/maths.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION integerabs (a1 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!integerabs' ENGINE UDR;
COMMENT ON FUNCTION integerabs IS 'The absolute value of an INTEGER; -2147483648 has none and stays -2147483648.';
CREATE FUNCTION maxnum (a1 DOUBLE PRECISION, a2 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!maxnum' ENGINE UDR;
COMMENT ON FUNCTION maxnum IS 'The larger of two numbers.';
CREATE FUNCTION minnum (a1 DOUBLE PRECISION, a2 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!minnum' ENGINE UDR;
COMMENT ON FUNCTION minnum IS 'The smaller of two numbers.';
CREATE FUNCTION modulo (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!modulo' ENGINE UDR;
COMMENT ON FUNCTION modulo IS 'The remainder of a divided by b, with the sign of a (-7 by 3 gives -1); 0 when b is 0.';
CREATE FUNCTION isdivisibleby (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!isdivisibleby' ENGINE UDR;
COMMENT ON FUNCTION isdivisibleby IS '1 when a is divisible by b without remainder, else 0; 0 when b is 0.';
CREATE FUNCTION r_div (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_div' ENGINE UDR;
COMMENT ON FUNCTION r_div IS 'The quotient of a by b truncated toward zero (-7 by 2 gives -3); 0 when b is 0.';
CREATE FUNCTION evenodd (a1 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!evenodd' ENGINE UDR;
COMMENT ON FUNCTION evenodd IS '1 when n is even, 0 when it is odd.';
CREATE FUNCTION fact (a1 INTEGER)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!fact' ENGINE UDR;
COMMENT ON FUNCTION fact IS 'n factorial as a DOUBLE for n from 1 to 100; 0 for any other n, 0 included.';
CREATE FUNCTION equalfloat (a1 DOUBLE PRECISION, a2 DOUBLE PRECISION)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!equalfloat' ENGINE UDR;
COMMENT ON FUNCTION equalfloat IS '1 when two DOUBLE values are exactly equal, else 0.';
CREATE FUNCTION equalinteger (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!equalinteger' ENGINE UDR;
COMMENT ON FUNCTION equalinteger IS '1 when two INTEGERs are equal, else 0.';
CREATE FUNCTION r_z (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_z' ENGINE UDR;
COMMENT ON FUNCTION r_z IS 'x itself, passed by value.';
CREATE FUNCTION r_dividezero (a1 DOUBLE PRECISION, a2 DOUBLE PRECISION, a3 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_dividezero' ENGINE UDR;
COMMENT ON FUNCTION r_dividezero IS 'r_dividezero(a, b, c): a divided by b, or c when b is 0.';
CREATE FUNCTION f_sign (a1 DOUBLE PRECISION)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_sign' ENGINE UDR;
COMMENT ON FUNCTION f_sign IS 'The sign of x: 1 when positive, 0 for zero, -1 when negative.';
CREATE FUNCTION f_sqrt (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_sqrt' ENGINE UDR;
COMMENT ON FUNCTION f_sqrt IS 'The square root of x.';
CREATE FUNCTION f_ln (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_ln' ENGINE UDR;
COMMENT ON FUNCTION f_ln IS 'The natural logarithm of x.';
CREATE FUNCTION f_log (a1 DOUBLE PRECISION, a2 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_log' ENGINE UDR;
COMMENT ON FUNCTION f_log IS 'f_log(a, b): the logarithm of a to the base b, ln a / ln b.';
CREATE FUNCTION f_log10 (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_log10' ENGINE UDR;
COMMENT ON FUNCTION f_log10 IS 'The decimal logarithm of x.';
CREATE FUNCTION f_exp (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_exp' ENGINE UDR;
COMMENT ON FUNCTION f_exp IS 'e to the power x.';
CREATE FUNCTION f_power (a1 DOUBLE PRECISION, a2 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_power' ENGINE UDR;
COMMENT ON FUNCTION f_power IS 'f_power(x, y): x to the power y.';
CREATE FUNCTION f_floor (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_floor' ENGINE UDR;
COMMENT ON FUNCTION f_floor IS 'The largest whole number not above x.';
CREATE FUNCTION f_ceiling (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_ceiling' ENGINE UDR;
COMMENT ON FUNCTION f_ceiling IS 'The smallest whole number not below x.';
CREATE FUNCTION f_frac (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_frac' ENGINE UDR;
COMMENT ON FUNCTION f_frac IS 'The fractional part of x with the sign of x: 2.75 gives 0.75, -2.75 gives -0.75.';
CREATE FUNCTION sin_rad (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!sin_rad' ENGINE UDR;
COMMENT ON FUNCTION sin_rad IS 'The sine of x radians.';
CREATE FUNCTION cos_rad (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cos_rad' ENGINE UDR;
COMMENT ON FUNCTION cos_rad IS 'The cosine of x radians.';
CREATE FUNCTION tan_rad (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!tan_rad' ENGINE UDR;
COMMENT ON FUNCTION tan_rad IS 'The tangent of x radians.';
CREATE FUNCTION cot_rad (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cot_rad' ENGINE UDR;
COMMENT ON FUNCTION cot_rad IS 'The cotangent of x radians, 1 / tan x.';
CREATE FUNCTION arcsin_rad (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arcsin_rad' ENGINE UDR;
COMMENT ON FUNCTION arcsin_rad IS 'The arc sine of x in radians, -pi/2 to pi/2.';
CREATE FUNCTION arccos_rad (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arccos_rad' ENGINE UDR;
COMMENT ON FUNCTION arccos_rad IS 'The arc cosine of x in radians, 0 to pi.';
CREATE FUNCTION arctan_rad (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arctan_rad' ENGINE UDR;
COMMENT ON FUNCTION arctan_rad IS 'The arc tangent of x in radians, -pi/2 to pi/2.';
CREATE FUNCTION arctan2_rad (a1 DOUBLE PRECISION, a2 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arctan2_rad' ENGINE UDR;
COMMENT ON FUNCTION arctan2_rad IS 'arctan2_rad(y, x): the angle of the point (x, y) in radians, -pi to pi.';
CREATE FUNCTION arccot_rad (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arccot_rad' ENGINE UDR;
COMMENT ON FUNCTION arccot_rad IS 'The reciprocal of the arc tangent of x, 1 / atan x, in radians (not the arc cotangent atan(1/x)).';
CREATE FUNCTION sin_deg (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!sin_deg' ENGINE UDR;
COMMENT ON FUNCTION sin_deg IS 'The sine of x degrees.';
CREATE FUNCTION cos_deg (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cos_deg' ENGINE UDR;
COMMENT ON FUNCTION cos_deg IS 'The cosine of x degrees.';
CREATE FUNCTION tan_deg (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!tan_deg' ENGINE UDR;
COMMENT ON FUNCTION tan_deg IS 'The tangent of x degrees.';
CREATE FUNCTION cot_deg (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cot_deg' ENGINE UDR;
COMMENT ON FUNCTION cot_deg IS 'The cotangent of x degrees, 1 / tan x.';
CREATE FUNCTION arcsin_deg (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arcsin_deg' ENGINE UDR;
COMMENT ON FUNCTION arcsin_deg IS 'The arc sine of x in degrees, -90 to 90.';
CREATE FUNCTION arccos_deg (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arccos_deg' ENGINE UDR;
COMMENT ON FUNCTION arccos_deg IS 'The arc cosine of x in degrees, 0 to 180.';
CREATE FUNCTION arctan_deg (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arctan_deg' ENGINE UDR;
COMMENT ON FUNCTION arctan_deg IS 'The arc tangent of x in degrees, -90 to 90.';
CREATE FUNCTION arccot_deg (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arccot_deg' ENGINE UDR;
COMMENT ON FUNCTION arccot_deg IS 'The reciprocal of the arc tangent of x, 1 / atan x in radians, converted to degrees.';
CREATE FUNCTION sinhyp (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!sinhyp' ENGINE UDR;
COMMENT ON FUNCTION sinhyp IS 'The hyperbolic sine of x.';
CREATE FUNCTION coshyp (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!coshyp' ENGINE UDR;
COMMENT ON FUNCTION coshyp IS 'The hyperbolic cosine of x.';
CREATE FUNCTION tanhyp (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!tanhyp' ENGINE UDR;
COMMENT ON FUNCTION tanhyp IS 'The hyperbolic tangent of x.';
CREATE FUNCTION cothyp (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cothyp' ENGINE UDR;
COMMENT ON FUNCTION cothyp IS 'The hyperbolic cotangent of x, 1 / tanh x.';
CREATE FUNCTION arsinh (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arsinh' ENGINE UDR;
COMMENT ON FUNCTION arsinh IS 'The area hyperbolic sine of x, ln(x + sqrt(x*x + 1)).';
CREATE FUNCTION arcosh (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arcosh' ENGINE UDR;
COMMENT ON FUNCTION arcosh IS 'The area hyperbolic cosine of x, ln(x + sqrt(x*x - 1)).';
CREATE FUNCTION artanh (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!artanh' ENGINE UDR;
COMMENT ON FUNCTION artanh IS 'The area hyperbolic tangent of x, ln((1 + x) / (1 - x)) / 2.';
CREATE FUNCTION arcoth (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arcoth' ENGINE UDR;
COMMENT ON FUNCTION arcoth IS 'The area hyperbolic cotangent of x, ln((x + 1) / (x - 1)) / 2.';
CREATE FUNCTION f_bin_and (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_bin_and' ENGINE UDR;
COMMENT ON FUNCTION f_bin_and IS 'The bitwise AND of two INTEGERs.';
CREATE FUNCTION f_bin_or (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_bin_or' ENGINE UDR;
COMMENT ON FUNCTION f_bin_or IS 'The bitwise OR of two INTEGERs.';
CREATE FUNCTION f_bin_xor (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_bin_xor' ENGINE UDR;
COMMENT ON FUNCTION f_bin_xor IS 'The bitwise exclusive OR of two INTEGERs.';
CREATE FUNCTION f_bin_not (a1 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_bin_not' ENGINE UDR;
COMMENT ON FUNCTION f_bin_not IS 'The bitwise complement of an INTEGER, -n - 1.';
CREATE FUNCTION f_bin_shl (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_bin_shl' ENGINE UDR;
COMMENT ON FUNCTION f_bin_shl IS 'f_bin_shl(a, n): a shifted left by n bits, n taken modulo 32.';
CREATE FUNCTION f_bin_shr (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_bin_shr' ENGINE UDR;
COMMENT ON FUNCTION f_bin_shr IS 'f_bin_shr(a, n): a shifted right by n bits, n taken modulo 32; the sign bit is copied in.';
CREATE FUNCTION r_getbit (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_getbit' ENGINE UDR;
COMMENT ON FUNCTION r_getbit IS 'r_getbit(a, n): bit n of a, 0 or 1, bit 0 the lowest; -1 for n outside 0 to 31.';
CREATE FUNCTION r_setbit (a1 INTEGER, a2 INTEGER, a3 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_setbit' ENGINE UDR;
COMMENT ON FUNCTION r_setbit IS 'r_setbit(a, n, v): a with bit n set (v = 1) or cleared (v = 0); a unchanged for n outside 0-31 or other v.';
CREATE FUNCTION intrandom (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER
    EXTERNAL NAME 'kavro_udr!intrandom' ENGINE UDR;
COMMENT ON FUNCTION intrandom IS 'intrandom(lo, hi): a pseudo-random INTEGER from lo to hi, both included.';
CREATE FUNCTION getrandom (a1 INTEGER)
    RETURNS INTEGER
    EXTERNAL NAME 'kavro_udr!getrandom' ENGINE UDR;
COMMENT ON FUNCTION getrandom IS 'getrandom(n): a pseudo-random INTEGER from 0 to n, both included.';
CREATE FUNCTION doublerandom (a1 INTEGER, a2 INTEGER)
    RETURNS DOUBLE PRECISION
    EXTERNAL NAME 'kavro_udr!doublerandom' ENGINE UDR;
COMMENT ON FUNCTION doublerandom IS 'doublerandom(lo, hi): a pseudo-random DOUBLE from lo (included) up to hi + 1 (excluded).';
CREATE FUNCTION f_rand ()
    RETURNS DOUBLE PRECISION
    EXTERNAL NAME 'kavro_udr!f_rand' ENGINE UDR;
COMMENT ON FUNCTION f_rand IS 'A pseudo-random DOUBLE from 0 to 1, both included.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION integerabs TO PUBLIC;
GRANT EXECUTE ON FUNCTION maxnum TO PUBLIC;
GRANT EXECUTE ON FUNCTION minnum TO PUBLIC;
GRANT EXECUTE ON FUNCTION modulo TO PUBLIC;
GRANT EXECUTE ON FUNCTION isdivisibleby TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_div TO PUBLIC;
GRANT EXECUTE ON FUNCTION evenodd TO PUBLIC;
GRANT EXECUTE ON FUNCTION fact TO PUBLIC;
GRANT EXECUTE ON FUNCTION equalfloat TO PUBLIC;
GRANT EXECUTE ON FUNCTION equalinteger TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_z TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_dividezero TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_sign TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_sqrt TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_ln TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_log TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_log10 TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_exp TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_power TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_floor TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_ceiling TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_frac TO PUBLIC;
GRANT EXECUTE ON FUNCTION sin_rad TO PUBLIC;
GRANT EXECUTE ON FUNCTION cos_rad TO PUBLIC;
GRANT EXECUTE ON FUNCTION tan_rad TO PUBLIC;
GRANT EXECUTE ON FUNCTION cot_rad TO PUBLIC;
GRANT EXECUTE ON FUNCTION arcsin_rad TO PUBLIC;
GRANT EXECUTE ON FUNCTION arccos_rad TO PUBLIC;
GRANT EXECUTE ON FUNCTION arctan_rad TO PUBLIC;
GRANT EXECUTE ON FUNCTION arctan2_rad TO PUBLIC;
GRANT EXECUTE ON FUNCTION arccot_rad TO PUBLIC;
GRANT EXECUTE ON FUNCTION sin_deg TO PUBLIC;
GRANT EXECUTE ON FUNCTION cos_deg TO PUBLIC;
GRANT EXECUTE ON FUNCTION tan_deg TO PUBLIC;
GRANT EXECUTE ON FUNCTION cot_deg TO PUBLIC;
GRANT EXECUTE ON FUNCTION arcsin_deg TO PUBLIC;
GRANT EXECUTE ON FUNCTION arccos_deg TO PUBLIC;
GRANT EXECUTE ON FUNCTION arctan_deg TO PUBLIC;
GRANT EXECUTE ON FUNCTION arccot_deg TO PUBLIC;
GRANT EXECUTE ON FUNCTION sinhyp TO PUBLIC;
GRANT EXECUTE ON FUNCTION coshyp TO PUBLIC;
GRANT EXECUTE ON FUNCTION tanhyp TO PUBLIC;
GRANT EXECUTE ON FUNCTION cothyp TO PUBLIC;
GRANT EXECUTE ON FUNCTION arsinh TO PUBLIC;
GRANT EXECUTE ON FUNCTION arcosh TO PUBLIC;
GRANT EXECUTE ON FUNCTION artanh TO PUBLIC;
GRANT EXECUTE ON FUNCTION arcoth TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_bin_and TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_bin_or TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_bin_xor TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_bin_not TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_bin_shl TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_bin_shr TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_getbit TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_setbit TO PUBLIC;
GRANT EXECUTE ON FUNCTION intrandom TO PUBLIC;
GRANT EXECUTE ON FUNCTION getrandom TO PUBLIC;
GRANT EXECUTE ON FUNCTION doublerandom TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_rand TO PUBLIC;

COMMIT;
