-- UUID generation: version-1 UUIDs with the hardware address of "eth0" (uuid1mac...) or a
-- random node (uuid1rand...), and random version-4 UUIDs, each in the standard form (36
-- characters) or the compressed form (22 characters, ...compr). They never answer NULL.
-- Version-1 UUIDs stay unique between the engine's processes through the state file uuid.state
-- in the folder named by TMP, else TEMP, else /tmp. The file also keeps the machine's one clock
-- sequence, shared by both nodes and moved on whenever the clock was set back, so that neither a
-- restart nor a clock set back repeats a UUID (as long as the file is kept).

DECLARE EXTERNAL FUNCTION uuid1mac
    RETURNS CSTRING(36) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid1mac' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid1mac IS 'A new time-based (version 1) UUID in the standard form; its node is the hardware address of eth0, else random.';

DECLARE EXTERNAL FUNCTION uuid1maccompr
    RETURNS CSTRING(22) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid1maccompr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid1maccompr IS 'A new time-based UUID as uuid1mac makes it, in the 22-character compressed form.';

DECLARE EXTERNAL FUNCTION uuid1rand
    RETURNS CSTRING(36) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid1rand' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid1rand IS 'A new time-based (version 1) UUID in the standard form, with a random node that is kept for the process.';

DECLARE EXTERNAL FUNCTION uuid1randcompr
    RETURNS CSTRING(22) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid1randcompr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid1randcompr IS 'A new time-based UUID as uuid1rand makes it, in the 22-character compressed form.';

DECLARE EXTERNAL FUNCTION uuid4
    RETURNS CSTRING(36) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid4' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid4 IS 'A new random (version 4) UUID in the standard 36-character form.';

DECLARE EXTERNAL FUNCTION uuid4compr
    RETURNS CSTRING(22) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid4compr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid4compr IS 'A new random (version 4) UUID in the 22-character compressed form.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION uuid1mac TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid1maccompr TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid1rand TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid1randcompr TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid4 TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid4compr TO PUBLIC;

COMMIT;
