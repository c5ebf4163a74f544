-- UUID text forms: the standard form (36 characters) and the compressed form (22 characters),
-- conversions between them, and the time, hardware address and version of a UUID.
-- Arguments are declared CHARACTER SET OCTETS: a UUID text is ASCII, and any other text reaches
-- the checks as its bytes (and fails them) instead of failing the statement on a character that
-- Windows-1252 lacks. The check functions answer 1 or 0, and 0 for NULL.

DECLARE EXTERNAL FUNCTION compressuuid
    CSTRING(255) CHARACTER SET OCTETS NULL
    RETURNS CSTRING(22) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'compressuuid' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION compressuuid IS 'the compressed form, or the message "Input no RFC4122 UUID"';

DECLARE EXTERNAL FUNCTION expanduuidcompr
    CSTRING(255) CHARACTER SET OCTETS NULL
    RETURNS CSTRING(36) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'expanduuidcompr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION expanduuidcompr IS 'the standard form, or the message "Input no compressed UUID"';

DECLARE EXTERNAL FUNCTION uuid1timestamp
    CSTRING(255) CHARACTER SET OCTETS NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'uuid1timestamp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid1timestamp IS 'local time of a version-1 UUID, or NULL';

DECLARE EXTERNAL FUNCTION uuid1comprtimestamp
    CSTRING(255) CHARACTER SET OCTETS NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'uuid1comprtimestamp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid1comprtimestamp IS 'the same for the compressed form';

DECLARE EXTERNAL FUNCTION uuid1macmac
    CSTRING(255) CHARACTER SET OCTETS NULL
    RETURNS CSTRING(17) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid1macmac' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid1macmac IS 'node as "%02x:%02x:%02x:%02x:%02x:%02x", or NULL';

DECLARE EXTERNAL FUNCTION uuid1maccomprmac
    CSTRING(255) CHARACTER SET OCTETS NULL
    RETURNS CSTRING(17) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid1maccomprmac' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid1maccomprmac IS 'the same for the compressed form';

DECLARE EXTERNAL FUNCTION uuidversion
    CSTRING(255) CHARACTER SET OCTETS NULL
    RETURNS CSTRING(253) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuidversion' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuidversion IS '"V1a", "V1b" or "V" followed by the version character';

DECLARE EXTERNAL FUNCTION check_uuid
    CSTRING(255) CHARACTER SET OCTETS NULL
    RETURNS INTEGER BY VALUE
    ENTRY_POINT 'check_uuid' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION check_uuid IS '1 if the text passes the standard-form check, else 0';

DECLARE EXTERNAL FUNCTION check_uuidcompr
    CSTRING(255) CHARACTER SET OCTETS NULL
    RETURNS INTEGER BY VALUE
    ENTRY_POINT 'check_uuidcompr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION check_uuidcompr IS '1 if the text passes the compressed-form check, else 0';
