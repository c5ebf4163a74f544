-- Everything from here to the COMMIT at the end is one transaction: an error stops the script
-- (SET BAIL ON) and isql rolls the transaction back, and a client that is killed or loses its
-- connection leaves a transaction that the engine rolls back. Either every function is turned
-- and every caller, grant and comment is back in place, or the database is as it was.
SET BAIL ON;
SET AUTODDL OFF;
SET TERM ^ ;

-- Only SYSDBA, the database's owner and the role RDB$ADMIN see every attachment in
-- MON$ATTACHMENTS; anyone else sees only their own, and the check below would be blind. This
-- comes before the script makes anything, so it cannot raise an exception of its own: a failed
-- conversion carries the text instead (which the engine cuts at about 100 bytes).
EXECUTE BLOCK AS
    DECLARE refused DATE;
BEGIN
    IF (CURRENT_USER <> 'SYSDBA' AND CURRENT_ROLE <> 'RDB$ADMIN' AND
        CURRENT_USER IS DISTINCT FROM (SELECT TRIM(MON$OWNER) FROM MON$DATABASE)) THEN
        refused = CAST('kavro: refused, nothing changed: run it as SYSDBA, the owner or RDB$ADMIN'
                       AS DATE);
END^

CREATE OR ALTER EXCEPTION KAVRO$MIGRATION_REFUSED 'kavro: the migration is refused'^

-- Nobody else may be attached: a function that is changed while other attachments call it can
-- crash the server or hang their statements. The monitoring tables are read in a transaction
-- of their own each time, so that a later call sees who came in meanwhile (this transaction's
-- own view of them would stay as it was at its first look). The engine's own attachments
-- (garbage collector, cache writer) are marked MON$SYSTEM_FLAG = 1 and do not count.
CREATE OR ALTER PROCEDURE KAVRO$ALONE AS
    DECLARE others INTEGER;
    DECLARE who VARCHAR(2000) CHARACTER SET UTF8;
BEGIN
    IN AUTONOMOUS TRANSACTION DO
        SELECT COUNT(*), LIST(TRIM(MON$USER) || COALESCE(' from ' || TRIM(MON$REMOTE_ADDRESS), '') ||
                              COALESCE(' (' || TRIM(MON$REMOTE_PROCESS) || ')', ''), '; ')
            FROM MON$ATTACHMENTS
            WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$SYSTEM_FLAG = 0
            INTO others, who;
    IF (others > 0) THEN
        EXCEPTION KAVRO$MIGRATION_REFUSED 'kavro: the migration is refused: ' || others ||
            ' other attachment(s) to this database: ' || LEFT(who, 200) ||
            '. Nothing was changed. Let them disconnect, or shut the database down for one ' ||
            'attachment (gfix -shut single -force 0 <database>; gfix -online <database> after) ' ||
            'and run this script again. Who is attached: SELECT MON$ATTACHMENT_ID, MON$USER, ' ||
            'MON$REMOTE_ADDRESS, MON$REMOTE_PROCESS FROM MON$ATTACHMENTS WHERE ' ||
            'MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$SYSTEM_FLAG = 0';
END^

-- The checks, before anything of the database's own is changed. The module that the functions
-- will be loaded from must answer a call first: declared under a name of its own in this
-- transaction, called, and dropped again.
EXECUTE BLOCK AS
    DECLARE probe_ddl VARCHAR(2000) CHARACTER SET UTF8;
    DECLARE module VARCHAR(1000) CHARACTER SET UTF8;
    DECLARE answer VARCHAR(255) CHARACTER SET UTF8;
BEGIN
    EXECUTE PROCEDURE KAVRO$ALONE;
{{probe}}
    EXECUTE STATEMENT probe_ddl;
    BEGIN
        EXECUTE STATEMENT 'SELECT KAVRO$PROBE() FROM RDB$DATABASE' INTO answer;
        WHEN ANY DO
            EXCEPTION KAVRO$MIGRATION_REFUSED 'kavro: the migration is refused: the module ' ||
                module || ' does not answer a call (error code ' || GDSCODE || '). Nothing was changed.';
    END
    EXECUTE STATEMENT 'DROP FUNCTION KAVRO$PROBE';
    -- What follows runs only in the transaction that passed these checks.
    answer = RDB$SET_CONTEXT('USER_TRANSACTION', 'KAVRO$MIGRATION', 'CHECKED');
END^

-- Called by every step that changes a function.
CREATE OR ALTER PROCEDURE KAVRO$CHECKED AS
BEGIN
    IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'KAVRO$MIGRATION') IS DISTINCT FROM 'CHECKED') THEN
        EXCEPTION KAVRO$MIGRATION_REFUSED 'kavro: the migration is refused: its checks did not ' ||
            'pass in this transaction; run the whole script with isql, as it is.';
END^
