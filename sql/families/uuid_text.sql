-- UUID text forms: the standard form (36 characters) and the compressed form (22 characters),
-- conversions between them, and the time, hardware address and version of a UUID.
-- Arguments are declared CHARACTER SET UTF8: the engine converts every text to UTF-8 before the
-- call, so a text reads the same from every connection and in every database. A UUID text is
-- ASCII, the same in UTF-8; any other text reaches the checks as its UTF-8 bytes (and fails
-- them) instead of failing the statement on a character that a single-byte set lacks. The check
-- functions answer 1 or 0, and 0 for NULL.

DECLARE EXTERNAL FUNCTION compressuuid
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(22) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'compressuuid' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION compressuuid IS 'The 22-character compressed form of a UUID in the standard form; other text gives ''Input no RFC4122 UUID''.';

DECLARE EXTERNAL FUNCTION expanduuidcompr
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(36) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'expanduuidcompr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION expanduuidcompr IS 'The standard form, in lower case, of a compressed UUID; other text gives ''Input no compressed UUID''.';

DECLARE EXTERNAL FUNCTION uuid1timestamp
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'uuid1timestamp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid1timestamp IS 'The time of a version-1 UUID in the server''s local time zone, in whole seconds, from all 60 bits of it.';

DECLARE EXTERNAL FUNCTION uuid1comprtimestamp
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'uuid1comprtimestamp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid1comprtimestamp IS 'The time of a compressed time-based UUID, as uuid1timestamp gives it for the standard form.';

DECLARE EXTERNAL FUNCTION uuid1macmac
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(17) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid1macmac' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid1macmac IS 'The hardware address in the node of a version-1 UUID, as six lower-case hex pairs joined by colons.';

DECLARE EXTERNAL FUNCTION uuid1maccomprmac
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(17) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid1maccomprmac' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid1maccomprmac IS 'The hardware address in the node of a compressed time-based UUID, as six lower-case hex pairs with colons.';

DECLARE EXTERNAL FUNCTION uuidversion
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(253) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuidversion' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuidversion IS 'V and the version digit of a standard-form UUID; for version 1 V1a (hardware node) or V1b (random node).';

DECLARE EXTERNAL FUNCTION check_uuid
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS INTEGER BY VALUE
    ENTRY_POINT 'check_uuid' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION check_uuid IS '1 if the text begins with a run of exactly 36 hex digits and hyphens, else 0 (hyphen places are not checked).';

DECLARE EXTERNAL FUNCTION check_uuidcompr
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS INTEGER BY VALUE
    ENTRY_POINT 'check_uuidcompr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION check_uuidcompr IS '1 if the text begins with a run of exactly 22 ASCII letters, digits, ! and *, else 0.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION compressuuid TO PUBLIC;
GRANT EXECUTE ON FUNCTION expanduuidcompr TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid1timestamp TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid1comprtimestamp TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid1macmac TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid1maccomprmac TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuidversion TO PUBLIC;
GRANT EXECUTE ON FUNCTION check_uuid TO PUBLIC;
GRANT EXECUTE ON FUNCTION check_uuidcompr TO PUBLIC;

COMMIT;
