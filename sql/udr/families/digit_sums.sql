-- kavro: declares the family digit_sums as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/digit_sums.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/families/digit_sums.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION crosssum (a1 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!crosssum' ENGINE UDR;
COMMENT ON FUNCTION crosssum IS 'The sum of the decimal digits of n: 1234 gives 10; 0 for n of 0 or below.';
CREATE FUNCTION crossdiff (a1 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!crossdiff' ENGINE UDR;
COMMENT ON FUNCTION crossdiff IS 'The alternating digit sum of n from the units digit, units - tens + hundreds ...: 1234 gives 2; 0 for n <= 0.';
CREATE FUNCTION weightcrosssum (a1 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!weightcrosssum' ENGINE UDR;
COMMENT ON FUNCTION weightcrosssum IS 'The digits of n times their positions from the units digit (1), summed: 1234 gives 20; 0 for n <= 0.';
CREATE FUNCTION iteratecrosssum (a1 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!iteratecrosssum' ENGINE UDR;
COMMENT ON FUNCTION iteratecrosssum IS 'The digit sum of n taken again until one digit is left (the digital root, 1 to 9); 0 for n of 0 or below.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION crosssum TO PUBLIC;
GRANT EXECUTE ON FUNCTION crossdiff TO PUBLIC;
GRANT EXECUTE ON FUNCTION weightcrosssum TO PUBLIC;
GRANT EXECUTE ON FUNCTION iteratecrosssum TO PUBLIC;

COMMIT;
