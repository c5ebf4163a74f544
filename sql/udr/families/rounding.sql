-- kavro: declares the family rounding as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/rounding.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/families/rounding.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION zahlrunden (a1 DOUBLE PRECISION, a2 INTEGER)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!zahlrunden' ENGINE UDR;
COMMENT ON FUNCTION zahlrunden IS 'x rounded to n decimals (n below 0 counts as 0), halves away from zero: 2.675 to 2 gives 2.68, -2.5 gives -3.';
CREATE FUNCTION roundtoeven (a1 DOUBLE PRECISION, a2 INTEGER)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!roundtoeven' ENGINE UDR;
COMMENT ON FUNCTION roundtoeven IS 'x rounded to n decimals (n below 0 counts as 0), halves to the even neighbour: 2.5 gives 2, 3.5 gives 4.';
CREATE FUNCTION softround (a1 DOUBLE PRECISION, a2 INTEGER)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!softround' ENGINE UDR;
COMMENT ON FUNCTION softround IS 'As zahlrunden, but x comes back unchanged when it is too small to reach one unit of the n-th decimal.';
CREATE FUNCTION roundfloat (a1 DOUBLE PRECISION, a2 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!roundfloat' ENGINE UDR;
COMMENT ON FUNCTION roundfloat IS 'x rounded to the nearest multiple of step, halves upward (-2.5 by 1 gives -2); 0 when step is 0.';
CREATE FUNCTION f_round (a1 DOUBLE PRECISION)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_round' ENGINE UDR;
COMMENT ON FUNCTION f_round IS 'x rounded to an INTEGER, halves away from zero; -2147483648 outside the INTEGER range.';
CREATE FUNCTION f_truncate (a1 DOUBLE PRECISION)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_truncate' ENGINE UDR;
COMMENT ON FUNCTION f_truncate IS 'x truncated toward zero to an INTEGER; -2147483648 outside the INTEGER range.';
CREATE FUNCTION doubleabs (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!doubleabs' ENGINE UDR;
COMMENT ON FUNCTION doubleabs IS 'The absolute value of x.';
CREATE FUNCTION prozente (a1 DOUBLE PRECISION, a2 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!prozente' ENGINE UDR;
COMMENT ON FUNCTION prozente IS 'prozente(a, b): the percentage by which a exceeds b, 100 / b * a - 100 (110 and 100 give 10).';
CREATE FUNCTION dollarval (a1 DOUBLE PRECISION)
    RETURNS VARCHAR(34) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!dollarval' ENGINE UDR;
COMMENT ON FUNCTION dollarval IS 'x as a dollar amount with two decimals, rounded as printf rounds: $1234.50, $-3.00; no thousands separators.';
CREATE FUNCTION euroval (a1 DOUBLE PRECISION)
    RETURNS VARCHAR(34) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!euroval' ENGINE UDR;
COMMENT ON FUNCTION euroval IS 'x as a euro amount with two decimals and '' EUR'', rounded as printf rounds: 2.50 EUR; no thousands separators.';
CREATE FUNCTION fixedpoint (a1 DOUBLE PRECISION, a2 INTEGER)
    RETURNS VARCHAR(256) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!fixedpoint' ENGINE UDR;
COMMENT ON FUNCTION fixedpoint IS 'x as text with n decimals (n below 0: six), rounded as printf rounds, exact halves to even: 0.125 is 0.12.';
CREATE FUNCTION fixedpointlang (a1 DOUBLE PRECISION, a2 INTEGER,
    a3 VARCHAR(256) CHARACTER SET WIN1252, a4 VARCHAR(256) CHARACTER SET WIN1252)
    RETURNS VARCHAR(256) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!fixedpointlang' ENGINE UDR;
COMMENT ON FUNCTION fixedpointlang IS 'fixedpointlang(x, n, point, group): x rounded half away from zero to n decimals, with separators of choice.';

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
