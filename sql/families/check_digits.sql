-- Check digits of article, book, serial, shipping and parcel numbers. Each kind has a ...check
-- function (the check value as an INTEGER) and a completing function (the number with its check
-- part). Characters that do not belong to the number are skipped; the modulo-11 value 10 of
-- isbn10 and issn8 is written X. twooffive answers NULL for more than 254 digits.

DECLARE EXTERNAL FUNCTION gtin8check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'gtin8check' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION gtin8check IS 'The GS1 check digit of the first 7 digits of a text (GTIN-8); other characters are skipped.';

DECLARE EXTERNAL FUNCTION gtin8
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(8) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'gtin8' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION gtin8 IS 'The first 7 digits of a text with their GS1 check digit appended: a GTIN-8 (EAN-8) number.';

DECLARE EXTERNAL FUNCTION upc12check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'upc12check' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION upc12check IS 'The GS1 check digit of the first 11 digits of a text (UPC-A); other characters are skipped.';

DECLARE EXTERNAL FUNCTION upc12
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(12) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'upc12' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION upc12 IS 'The first 11 digits of a text with their GS1 check digit appended: a UPC-A number.';

DECLARE EXTERNAL FUNCTION gtin13check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'gtin13check' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION gtin13check IS 'The GS1 check digit of the first 12 digits of a text (GTIN-13, EAN-13); other characters are skipped.';

DECLARE EXTERNAL FUNCTION gtin13
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(13) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'gtin13' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION gtin13 IS 'The first 12 digits of a text with their GS1 check digit appended: a GTIN-13 (EAN-13) number.';

DECLARE EXTERNAL FUNCTION gtin14check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'gtin14check' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION gtin14check IS 'The GS1 check digit of the first 13 digits of a text (GTIN-14); other characters are skipped.';

DECLARE EXTERNAL FUNCTION gtin14
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(14) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'gtin14' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION gtin14 IS 'The first 13 digits of a text with their GS1 check digit appended: a GTIN-14 number.';

DECLARE EXTERNAL FUNCTION nve18check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'nve18check' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION nve18check IS 'The GS1 check digit of the first 17 digits of a text (SSCC, NVE); other characters are skipped.';

DECLARE EXTERNAL FUNCTION nve18
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(18) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'nve18' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION nve18 IS 'The first 17 digits of a text with their GS1 check digit appended: an 18-digit SSCC (NVE).';

DECLARE EXTERNAL FUNCTION isbn13check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'isbn13check' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION isbn13check IS 'The ISBN-13 check digit (GS1) of the first 12 digits of a text; other characters are skipped.';

DECLARE EXTERNAL FUNCTION isbn13
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(17) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'isbn13' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION isbn13 IS 'An ISBN-13 from the first 12 digits of a text: the groups 3-1-5-3, a hyphen and the check digit.';

DECLARE EXTERNAL FUNCTION isbn10check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'isbn10check' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION isbn10check IS 'The ISBN-10 check value, modulo 11 (0 to 10), of the first 9 digits of a text; other characters are skipped.';

DECLARE EXTERNAL FUNCTION isbn10
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(13) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'isbn10' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION isbn10 IS 'An ISBN-10 from the first 9 digits of a text: the groups 1-5-3, a hyphen and the check character, X for 10.';

DECLARE EXTERNAL FUNCTION issn8check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'issn8check' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION issn8check IS 'The ISSN check value, modulo 11 (0 to 10), of the first 7 digits of a text; other characters are skipped.';

DECLARE EXTERNAL FUNCTION issn8
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(9) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'issn8' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION issn8 IS 'An ISSN from the first 7 digits of a text: dddd-ddd and the check character, X for 10.';

DECLARE EXTERNAL FUNCTION upstncheck
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'upstncheck' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION upstncheck IS 'The UPS check digit of up to 15 digits and capitals after an optional leading ''1Z''; others are skipped.';

DECLARE EXTERNAL FUNCTION upstn
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(21) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'upstn' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION upstn IS 'A UPS tracking number: ''1Z '', up to 15 digits and capitals in groups of 6, 2 and 7, and the check digit.';

DECLARE EXTERNAL FUNCTION twooffivecheck
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'twooffivecheck' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION twooffivecheck IS 'The GS1 check digit of all digits of a text, for a 2-of-5 bar code; other characters are skipped.';

DECLARE EXTERNAL FUNCTION twooffive
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'twooffive' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION twooffive IS 'All digits of a text with their GS1 check digit appended, for a 2-of-5 bar code.';

DECLARE EXTERNAL FUNCTION code39check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'code39check' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION code39check IS 'The Code 39 check character (sum modulo 43) of the digits, capitals and - . $ / + % and blanks of a text.';

DECLARE EXTERNAL FUNCTION code39
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'code39' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION code39 IS 'The Code 39 characters of a text (digits, capitals, - . $ / + % and blanks) with their check character.';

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
