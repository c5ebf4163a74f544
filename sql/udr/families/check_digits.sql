-- kavro: declares the family check_digits as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/check_digits.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/families/check_digits.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION gtin8check (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!gtin8check' ENGINE UDR;
COMMENT ON FUNCTION gtin8check IS 'The GS1 check digit of the first 7 digits of a text (GTIN-8); other characters are skipped.';
CREATE FUNCTION gtin8 (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(8) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!gtin8' ENGINE UDR;
COMMENT ON FUNCTION gtin8 IS 'The first 7 digits of a text with their GS1 check digit appended: a GTIN-8 (EAN-8) number.';
CREATE FUNCTION upc12check (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!upc12check' ENGINE UDR;
COMMENT ON FUNCTION upc12check IS 'The GS1 check digit of the first 11 digits of a text (UPC-A); other characters are skipped.';
CREATE FUNCTION upc12 (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(12) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!upc12' ENGINE UDR;
COMMENT ON FUNCTION upc12 IS 'The first 11 digits of a text with their GS1 check digit appended: a UPC-A number.';
CREATE FUNCTION gtin13check (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!gtin13check' ENGINE UDR;
COMMENT ON FUNCTION gtin13check IS 'The GS1 check digit of the first 12 digits of a text (GTIN-13, EAN-13); other characters are skipped.';
CREATE FUNCTION gtin13 (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(13) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!gtin13' ENGINE UDR;
COMMENT ON FUNCTION gtin13 IS 'The first 12 digits of a text with their GS1 check digit appended: a GTIN-13 (EAN-13) number.';
CREATE FUNCTION gtin14check (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!gtin14check' ENGINE UDR;
COMMENT ON FUNCTION gtin14check IS 'The GS1 check digit of the first 13 digits of a text (GTIN-14); other characters are skipped.';
CREATE FUNCTION gtin14 (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(14) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!gtin14' ENGINE UDR;
COMMENT ON FUNCTION gtin14 IS 'The first 13 digits of a text with their GS1 check digit appended: a GTIN-14 number.';
CREATE FUNCTION nve18check (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!nve18check' ENGINE UDR;
COMMENT ON FUNCTION nve18check IS 'The GS1 check digit of the first 17 digits of a text (SSCC, NVE); other characters are skipped.';
CREATE FUNCTION nve18 (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(18) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!nve18' ENGINE UDR;
COMMENT ON FUNCTION nve18 IS 'The first 17 digits of a text with their GS1 check digit appended: an 18-digit SSCC (NVE).';
CREATE FUNCTION isbn13check (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!isbn13check' ENGINE UDR;
COMMENT ON FUNCTION isbn13check IS 'The ISBN-13 check digit (GS1) of the first 12 digits of a text; other characters are skipped.';
CREATE FUNCTION isbn13 (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(17) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!isbn13' ENGINE UDR;
COMMENT ON FUNCTION isbn13 IS 'An ISBN-13 from the first 12 digits of a text: the groups 3-1-5-3, a hyphen and the check digit.';
CREATE FUNCTION isbn10check (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!isbn10check' ENGINE UDR;
COMMENT ON FUNCTION isbn10check IS 'The ISBN-10 check value, modulo 11 (0 to 10), of the first 9 digits of a text; other characters are skipped.';
CREATE FUNCTION isbn10 (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(13) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!isbn10' ENGINE UDR;
COMMENT ON FUNCTION isbn10 IS 'An ISBN-10 from the first 9 digits of a text: the groups 1-5-3, a hyphen and the check character, X for 10.';
CREATE FUNCTION issn8check (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!issn8check' ENGINE UDR;
COMMENT ON FUNCTION issn8check IS 'The ISSN check value, modulo 11 (0 to 10), of the first 7 digits of a text; other characters are skipped.';
CREATE FUNCTION issn8 (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(9) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!issn8' ENGINE UDR;
COMMENT ON FUNCTION issn8 IS 'An ISSN from the first 7 digits of a text: dddd-ddd and the check character, X for 10.';
CREATE FUNCTION upstncheck (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!upstncheck' ENGINE UDR;
COMMENT ON FUNCTION upstncheck IS 'The UPS check digit of up to 15 digits and capitals after an optional leading ''1Z''; others are skipped.';
CREATE FUNCTION upstn (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(21) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!upstn' ENGINE UDR;
COMMENT ON FUNCTION upstn IS 'A UPS tracking number: ''1Z '', up to 15 digits and capitals in groups of 6, 2 and 7, and the check digit.';
CREATE FUNCTION twooffivecheck (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!twooffivecheck' ENGINE UDR;
COMMENT ON FUNCTION twooffivecheck IS 'The GS1 check digit of all digits of a text, for a 2-of-5 bar code; other characters are skipped.';
CREATE FUNCTION twooffive (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!twooffive' ENGINE UDR;
COMMENT ON FUNCTION twooffive IS 'All digits of a text with their GS1 check digit appended, for a 2-of-5 bar code.';
CREATE FUNCTION code39check (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!code39check' ENGINE UDR;
COMMENT ON FUNCTION code39check IS 'The Code 39 check character (sum modulo 43) of the digits, capitals and - . $ / + % and blanks of a text.';
CREATE FUNCTION code39 (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(256) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!code39' ENGINE UDR;
COMMENT ON FUNCTION code39 IS 'The Code 39 characters of a text (digits, capitals, - . $ / + % and blanks) with their check character.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION gtin8check TO PUBLIC;
GRANT EXECUTE ON FUNCTION gtin8 TO PUBLIC;
GRANT EXECUTE ON FUNCTION upc12check TO PUBLIC;
GRANT EXECUTE ON FUNCTION upc12 TO PUBLIC;
GRANT EXECUTE ON FUNCTION gtin13check TO PUBLIC;
GRANT EXECUTE ON FUNCTION gtin13 TO PUBLIC;
GRANT EXECUTE ON FUNCTION gtin14check TO PUBLIC;
GRANT EXECUTE ON FUNCTION gtin14 TO PUBLIC;
GRANT EXECUTE ON FUNCTION nve18check TO PUBLIC;
GRANT EXECUTE ON FUNCTION nve18 TO PUBLIC;
GRANT EXECUTE ON FUNCTION isbn13check TO PUBLIC;
GRANT EXECUTE ON FUNCTION isbn13 TO PUBLIC;
GRANT EXECUTE ON FUNCTION isbn10check TO PUBLIC;
GRANT EXECUTE ON FUNCTION isbn10 TO PUBLIC;
GRANT EXECUTE ON FUNCTION issn8check TO PUBLIC;
GRANT EXECUTE ON FUNCTION issn8 TO PUBLIC;
GRANT EXECUTE ON FUNCTION upstncheck TO PUBLIC;
GRANT EXECUTE ON FUNCTION upstn TO PUBLIC;
GRANT EXECUTE ON FUNCTION twooffivecheck TO PUBLIC;
GRANT EXECUTE ON FUNCTION twooffive TO PUBLIC;
GRANT EXECUTE ON FUNCTION code39check TO PUBLIC;
GRANT EXECUTE ON FUNCTION code39 TO PUBLIC;

COMMIT;
