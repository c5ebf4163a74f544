-- kavro: declares the family constants as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/constants.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/families/constants.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION KV_PI ()
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!pi' ENGINE UDR;
COMMENT ON FUNCTION KV_PI IS 'Pi, the double nearest to 3.141592653589793.';
CREATE FUNCTION euler ()
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!euler' ENGINE UDR;
COMMENT ON FUNCTION euler IS 'Euler''s number e, the double nearest to 2.718281828459045.';
CREATE FUNCTION c ()
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!c' ENGINE UDR;
COMMENT ON FUNCTION c IS 'The speed of light in metres per second, 299792458.';
CREATE FUNCTION g ()
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!g' ENGINE UDR;
COMMENT ON FUNCTION g IS 'Standard gravity in metres per second squared, the double nearest to 9.80665.';
CREATE FUNCTION k ()
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!k' ENGINE UDR;
COMMENT ON FUNCTION k IS 'Absolute zero in degrees Celsius, the double nearest to -273.15 (negative: it is not an offset).';
CREATE FUNCTION degtorad (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!degtorad' ENGINE UDR;
COMMENT ON FUNCTION degtorad IS 'Degrees converted to radians: x / 180 * pi.';
CREATE FUNCTION radtodeg (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!radtodeg' ENGINE UDR;
COMMENT ON FUNCTION radtodeg IS 'Radians converted to degrees: x / pi * 180.';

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
