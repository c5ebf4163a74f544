-- Firebird 6.0 and later cannot run legacy UDFs (the first call can kill the server
-- process): there this script stops here, before it declares or changes anything.
SET BAIL ON;
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE refused DATE;
BEGIN
    IF (CAST(SUBSTRING(RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM 1 FOR POSITION('.' IN RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION')) - 1) AS INTEGER) >= 6) THEN
        refused = CAST('kavro: Firebird 6+ cannot run the UDFs of kavro.so, nothing was changed: use udr/kavro.sql' AS DATE);
END^
SET TERM ; ^

-- The library's own version text.

DECLARE EXTERNAL FUNCTION version
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'version' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION version IS 'The version text of this library build.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION version TO PUBLIC;

COMMIT;
