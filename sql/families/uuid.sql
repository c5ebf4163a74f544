-- UUID generation: version-1 UUIDs with the hardware address of "eth0" (uuid1mac...) or a
-- random node (uuid1rand...), and random version-4 UUIDs, each in the standard form (36
-- characters) or the compressed form (22 characters, ...compr). They never answer NULL.
-- Version-1 UUIDs stay unique between the engine's processes through the state file uuid.state
-- in the folder named by TMP, else TEMP, else /tmp.

DECLARE EXTERNAL FUNCTION uuid1mac
    RETURNS CSTRING(36) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid1mac' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid1mac IS '`uuid_create_v1` with the hardware-address node';

DECLARE EXTERNAL FUNCTION uuid1maccompr
    RETURNS CSTRING(22) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid1maccompr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid1maccompr IS '`uuid_create_v1` with the hardware-address node';

DECLARE EXTERNAL FUNCTION uuid1rand
    RETURNS CSTRING(36) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid1rand' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid1rand IS '`uuid_create_v1` with the random node';

DECLARE EXTERNAL FUNCTION uuid1randcompr
    RETURNS CSTRING(22) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid1randcompr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid1randcompr IS '`uuid_create_v1` with the random node';

DECLARE EXTERNAL FUNCTION uuid4
    RETURNS CSTRING(36) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid4' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid4 IS '`uuid_create_v4`';

DECLARE EXTERNAL FUNCTION uuid4compr
    RETURNS CSTRING(22) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid4compr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid4compr IS '`uuid_create_v4`';
