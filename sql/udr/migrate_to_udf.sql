-- kavro: turns the UDRs of udr/kavro.sql in a database back into the UDF declarations of
-- kavro.sql. Generated from manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/migrate_to_udf.sql <database>
--
-- Run it as SYSDBA or as the database's owner while nobody else is attached: it refuses, and
-- changes nothing, while other attachments are there, when the UDF module kavro does not
-- answer a call (UdfAccess), and when something calls a kavro UDR in a way it cannot keep
-- (docs/migration.md).
--
-- The engine cannot turn a UDR into a UDF in place (ALTER EXTERNAL FUNCTION refuses a "new
-- style" function), so each function is dropped and declared again, and what depends on it is
-- kept working around that, all in the one transaction:
-- * views, procedures, PSQL functions, triggers and package bodies that call the function are
--   altered to stand-ins that call nothing (the same columns and parameters, so nothing that
--   uses them breaks), and after the UDF is declared they get their own source back;
-- * every EXECUTE grant on the function is given again (by the user who runs this), and its
--   comment is kept;
-- * a table's computed column, a check constraint, an index or a domain whose expression calls
--   a kavro UDR cannot be kept that way: the script refuses before it changes anything, and
--   names each of them with the function it calls.
-- Nobody sees the stand-ins: they exist only inside the transaction. udr/migrate_to_udr.sql is
-- the way there. Run twice, the second run finds nothing to turn.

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
    probe_ddl = 'DECLARE EXTERNAL FUNCTION KAVRO$PROBE
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''version'' MODULE_NAME ''kavro''';
    module = 'kavro (kavro.so, which the engine loads only from a folder that UdfAccess in firebird.conf allows)';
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

-- Helpers that write a type or a routine's header out, dropped at the end.
CREATE OR ALTER FUNCTION KAVRO$Q (s VARCHAR(63) CHARACTER SET UTF8) RETURNS VARCHAR(130) CHARACTER SET UTF8 AS
BEGIN
    RETURN '"' || REPLACE(TRIM(s), '"', '""') || '"';
END^

-- The type of a field (a domain of RDB$FIELDS) written out.
CREATE OR ALTER FUNCTION KAVRO$FIELD_TYPE (f VARCHAR(63) CHARACTER SET UTF8) RETURNS VARCHAR(200) CHARACTER SET UTF8 AS
    DECLARE t SMALLINT;
    DECLARE st SMALLINT;
    DECLARE cl SMALLINT;
    DECLARE sc SMALLINT;
    DECLARE pr SMALLINT;
    DECLARE cs SMALLINT;
    DECLARE r VARCHAR(200) CHARACTER SET UTF8;
    DECLARE csn VARCHAR(63) CHARACTER SET UTF8;
BEGIN
    SELECT RDB$FIELD_TYPE, RDB$FIELD_SUB_TYPE, RDB$CHARACTER_LENGTH, RDB$FIELD_SCALE,
           RDB$FIELD_PRECISION, RDB$CHARACTER_SET_ID
        FROM RDB$FIELDS WHERE RDB$FIELD_NAME = :f INTO t, st, cl, sc, pr, cs;
    r = CASE
        WHEN t IN (7, 8, 16, 26) AND st = 1 THEN 'NUMERIC(' || pr || ', ' || (-sc) || ')'
        WHEN t IN (7, 8, 16, 26) AND st = 2 THEN 'DECIMAL(' || pr || ', ' || (-sc) || ')'
        WHEN t IN (7, 8, 16, 26) AND sc < 0 THEN
            'NUMERIC(' || DECODE(t, 7, 4, 8, 9, 16, 18, 38) || ', ' || (-sc) || ')'
        WHEN t = 7 THEN 'SMALLINT'
        WHEN t = 8 THEN 'INTEGER'
        WHEN t = 16 THEN 'BIGINT'
        WHEN t = 10 THEN 'FLOAT'
        WHEN t = 27 THEN 'DOUBLE PRECISION'
        WHEN t = 12 THEN 'DATE'
        WHEN t = 13 THEN 'TIME'
        WHEN t = 35 THEN 'TIMESTAMP'
        -- The types of Firebird 4.0.
        WHEN t = 26 THEN 'INT128'
        WHEN t = 24 THEN 'DECFLOAT(16)'
        WHEN t = 25 THEN 'DECFLOAT(34)'
        WHEN t = 28 THEN 'TIME WITH TIME ZONE'
        WHEN t = 29 THEN 'TIMESTAMP WITH TIME ZONE'
        WHEN t = 23 THEN 'BOOLEAN'
        WHEN t = 14 THEN 'CHAR(' || cl || ')'
        WHEN t = 37 THEN 'VARCHAR(' || cl || ')'
        WHEN t = 261 THEN 'BLOB SUB_TYPE ' || st
    END;
    IF (r IS NULL) THEN
        EXCEPTION KAVRO$MIGRATION_REFUSED 'kavro: a field of type ' || t || ' (' || TRIM(f) || ') cannot be written out. Nothing was changed.';
    IF (t IN (14, 37) OR (t = 261 AND st = 1)) THEN
    BEGIN
        SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$CHARACTER_SETS
            WHERE RDB$CHARACTER_SET_ID = :cs INTO csn;
        r = r || ' CHARACTER SET ' || csn;
    END
    RETURN r;
END^

-- A parameter's type as it was declared: a domain, TYPE OF, or the type itself, with its
-- collation, NOT NULL and default.
CREATE OR ALTER FUNCTION KAVRO$PARAM_TYPE (f VARCHAR(63) CHARACTER SET UTF8, mech SMALLINT,
                             rel VARCHAR(63) CHARACTER SET UTF8, fld VARCHAR(63) CHARACTER SET UTF8,
                             coll SMALLINT, nn SMALLINT, dflt BLOB SUB_TYPE TEXT CHARACTER SET UTF8)
    RETURNS BLOB SUB_TYPE TEXT CHARACTER SET UTF8 AS
    DECLARE r BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
    DECLARE cn VARCHAR(63) CHARACTER SET UTF8;
BEGIN
    IF (mech = 1 AND rel IS NOT NULL) THEN
        r = 'TYPE OF COLUMN ' || KAVRO$Q(rel) || '.' || KAVRO$Q(fld);
    ELSE IF (mech = 1) THEN
        r = 'TYPE OF ' || KAVRO$Q(f);
    ELSE IF (f NOT STARTING WITH 'RDB$') THEN
        r = KAVRO$Q(f);
    ELSE
        r = KAVRO$FIELD_TYPE(f);
    IF (coll IS NOT NULL AND coll <> 0 AND f STARTING WITH 'RDB$') THEN
    BEGIN
        SELECT TRIM(c.RDB$COLLATION_NAME) FROM RDB$COLLATIONS c JOIN RDB$FIELDS x
            ON x.RDB$CHARACTER_SET_ID = c.RDB$CHARACTER_SET_ID
            WHERE x.RDB$FIELD_NAME = :f AND c.RDB$COLLATION_ID = :coll INTO cn;
        IF (cn IS NOT NULL) THEN
            r = r || ' COLLATE ' || cn;
    END
    IF (nn = 1) THEN
        r = r || ' NOT NULL';
    IF (dflt IS NOT NULL) THEN
        r = r || ' ' || dflt;
    RETURN r;
END^

-- "(in params) RETURNS (out params)" of a procedure.
CREATE OR ALTER FUNCTION KAVRO$PROC_HEAD (p VARCHAR(63) CHARACTER SET UTF8) RETURNS BLOB SUB_TYPE TEXT CHARACTER SET UTF8 AS
    DECLARE r BLOB SUB_TYPE TEXT CHARACTER SET UTF8 = '';
    DECLARE outs BLOB SUB_TYPE TEXT CHARACTER SET UTF8 = '';
    DECLARE n VARCHAR(63) CHARACTER SET UTF8;
    DECLARE f VARCHAR(63) CHARACTER SET UTF8;
    DECLARE m SMALLINT;
    DECLARE rl VARCHAR(63) CHARACTER SET UTF8;
    DECLARE fl VARCHAR(63) CHARACTER SET UTF8;
    DECLARE c SMALLINT;
    DECLARE z SMALLINT;
    DECLARE d BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
    DECLARE io SMALLINT;
BEGIN
    FOR SELECT RDB$PARAMETER_NAME, RDB$FIELD_SOURCE, RDB$PARAMETER_MECHANISM, RDB$RELATION_NAME,
               RDB$FIELD_NAME, RDB$COLLATION_ID, RDB$NULL_FLAG, RDB$DEFAULT_SOURCE, RDB$PARAMETER_TYPE
        FROM RDB$PROCEDURE_PARAMETERS WHERE RDB$PROCEDURE_NAME = :p AND RDB$PACKAGE_NAME IS NULL
        ORDER BY RDB$PARAMETER_TYPE, RDB$PARAMETER_NUMBER INTO n, f, m, rl, fl, c, z, d, io DO
    BEGIN
        IF (io = 0) THEN
            r = r || IIF(r = '', '', ', ') || KAVRO$Q(n) || ' ' || KAVRO$PARAM_TYPE(f, m, rl, fl, c, z, d);
        ELSE
            outs = outs || IIF(outs = '', '', ', ') || KAVRO$Q(n) || ' ' || KAVRO$PARAM_TYPE(f, m, rl, fl, c, z, NULL);
    END
    RETURN IIF(r = '', '', '(' || r || ')') || IIF(outs = '', '', ' RETURNS (' || outs || ')');
END^

-- "(params) RETURNS type [DETERMINISTIC]" of a PSQL function.
CREATE OR ALTER FUNCTION KAVRO$FUNC_HEAD (p VARCHAR(63) CHARACTER SET UTF8) RETURNS BLOB SUB_TYPE TEXT CHARACTER SET UTF8 AS
    DECLARE r BLOB SUB_TYPE TEXT CHARACTER SET UTF8 = '';
    DECLARE ret BLOB SUB_TYPE TEXT CHARACTER SET UTF8 = '';
    DECLARE n VARCHAR(63) CHARACTER SET UTF8;
    DECLARE f VARCHAR(63) CHARACTER SET UTF8;
    DECLARE m SMALLINT;
    DECLARE rl VARCHAR(63) CHARACTER SET UTF8;
    DECLARE fl VARCHAR(63) CHARACTER SET UTF8;
    DECLARE c SMALLINT;
    DECLARE z SMALLINT;
    DECLARE d BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
    DECLARE pos SMALLINT;
    DECLARE det SMALLINT;
BEGIN
    FOR SELECT RDB$ARGUMENT_NAME, RDB$FIELD_SOURCE, RDB$ARGUMENT_MECHANISM, RDB$RELATION_NAME,
               RDB$FIELD_NAME, RDB$COLLATION_ID, RDB$NULL_FLAG, RDB$DEFAULT_SOURCE, RDB$ARGUMENT_POSITION
        FROM RDB$FUNCTION_ARGUMENTS WHERE RDB$FUNCTION_NAME = :p AND RDB$PACKAGE_NAME IS NULL
        ORDER BY RDB$ARGUMENT_POSITION INTO n, f, m, rl, fl, c, z, d, pos DO
    BEGIN
        IF (pos = 0) THEN
            ret = KAVRO$PARAM_TYPE(f, m, rl, fl, c, z, NULL);
        ELSE
            r = r || IIF(r = '', '', ', ') || KAVRO$Q(n) || ' ' || KAVRO$PARAM_TYPE(f, m, rl, fl, c, z, d);
    END
    SELECT RDB$DETERMINISTIC_FLAG FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = :p AND RDB$PACKAGE_NAME IS NULL INTO det;
    RETURN '(' || r || ') RETURNS ' || ret || IIF(det = 1, ' DETERMINISTIC', '');
END^


-- Who a grant goes to, as GRANT ... TO names them.
CREATE OR ALTER FUNCTION KAVRO$GRANTEE (u VARCHAR(63) CHARACTER SET UTF8, utype SMALLINT)
    RETURNS VARCHAR(200) CHARACTER SET UTF8 AS
BEGIN
    RETURN CASE
        WHEN utype = 8 AND u = 'PUBLIC' THEN 'PUBLIC'
        WHEN utype = 8 THEN 'USER ' || KAVRO$Q(u)
        WHEN utype = 13 THEN 'ROLE ' || KAVRO$Q(u)
        WHEN utype = 5 THEN 'PROCEDURE ' || KAVRO$Q(u)
        WHEN utype = 2 THEN 'TRIGGER ' || KAVRO$Q(u)
        WHEN utype = 15 THEN 'FUNCTION ' || KAVRO$Q(u)
        WHEN utype = 18 THEN 'PACKAGE ' || KAVRO$Q(u)
        ELSE 'VIEW ' || KAVRO$Q(u)
    END;
END^

-- A text as a string literal of another statement.
CREATE OR ALTER FUNCTION KAVRO$LITERAL (s BLOB SUB_TYPE TEXT CHARACTER SET UTF8)
    RETURNS BLOB SUB_TYPE TEXT CHARACTER SET UTF8 AS
BEGIN
    RETURN '''' || REPLACE(s, '''', '''''') || '''';
END^

-- A view that calls a function outside its column list (in WHERE, say) depends on the function
-- as a whole, and the engine lets the function be dropped in the transaction only when the view
-- is dropped in it too: such a view is made again, with its grants and comments, by one
-- EXECUTE BLOCK. Nothing else may use such a view (KAVRO$CALLERS refuses it).
CREATE OR ALTER FUNCTION KAVRO$REMAKE_VIEW (v VARCHAR(63) CHARACTER SET UTF8,
                                            head BLOB SUB_TYPE TEXT CHARACTER SET UTF8)
    RETURNS BLOB SUB_TYPE TEXT CHARACTER SET UTF8 AS
    DECLARE r BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
    DECLARE src BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
    DECLARE descr BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
    DECLARE owner_of VARCHAR(63) CHARACTER SET UTF8;
    DECLARE priv VARCHAR(10) CHARACTER SET UTF8;
    DECLARE fld VARCHAR(63) CHARACTER SET UTF8;
    DECLARE u VARCHAR(63) CHARACTER SET UTF8;
    DECLARE utype SMALLINT;
    DECLARE otype SMALLINT;
    DECLARE gopt SMALLINT;
    DECLARE obj VARCHAR(63) CHARACTER SET UTF8;
BEGIN
    SELECT RDB$VIEW_SOURCE, RDB$DESCRIPTION, TRIM(RDB$OWNER_NAME) FROM RDB$RELATIONS
        WHERE RDB$RELATION_NAME = :v INTO src, descr, owner_of;
    r = 'EXECUTE BLOCK AS BEGIN EXECUTE STATEMENT ' || KAVRO$LITERAL(head || ' AS ' || src) || ';';
    IF (descr IS NOT NULL) THEN
        r = r || ' EXECUTE STATEMENT ' ||
            KAVRO$LITERAL('COMMENT ON VIEW ' || KAVRO$Q(v) || ' IS ' || KAVRO$LITERAL(descr)) || ';';
    FOR SELECT RDB$FIELD_NAME, RDB$DESCRIPTION FROM RDB$RELATION_FIELDS
        WHERE RDB$RELATION_NAME = :v AND RDB$DESCRIPTION IS NOT NULL INTO fld, descr DO
        r = r || ' EXECUTE STATEMENT ' || KAVRO$LITERAL('COMMENT ON COLUMN ' || KAVRO$Q(v) || '.' ||
            KAVRO$Q(fld) || ' IS ' || KAVRO$LITERAL(descr)) || ';';
    -- The rights on the view, but its owner's own, which come with it.
    FOR SELECT RDB$PRIVILEGE, RDB$FIELD_NAME, RDB$USER, RDB$USER_TYPE, RDB$GRANT_OPTION
        FROM RDB$USER_PRIVILEGES WHERE RDB$RELATION_NAME = :v AND RDB$OBJECT_TYPE IN (0, 1)
        AND NOT (RDB$USER_TYPE = 8 AND TRIM(RDB$USER) = :owner_of)
        INTO priv, fld, u, utype, gopt DO
        r = r || ' EXECUTE STATEMENT ' || KAVRO$LITERAL('GRANT ' ||
            DECODE(TRIM(priv), 'S', 'SELECT', 'I', 'INSERT', 'U', 'UPDATE', 'D', 'DELETE', 'R',
                   'REFERENCES') || IIF(fld IS NULL, '', ' (' || KAVRO$Q(fld) || ')') ||
            ' ON ' || KAVRO$Q(v) || ' TO ' || KAVRO$GRANTEE(u, utype) ||
            IIF(gopt = 1, ' WITH GRANT OPTION', '')) || ';';
    -- The rights that the view itself holds.
    FOR SELECT RDB$PRIVILEGE, RDB$FIELD_NAME, RDB$RELATION_NAME, RDB$OBJECT_TYPE
        FROM RDB$USER_PRIVILEGES WHERE RDB$USER = :v AND RDB$USER_TYPE = 1
        INTO priv, fld, obj, otype DO
        r = r || ' EXECUTE STATEMENT ' || KAVRO$LITERAL('GRANT ' ||
            DECODE(TRIM(priv), 'S', 'SELECT', 'I', 'INSERT', 'U', 'UPDATE', 'D', 'DELETE', 'R',
                   'REFERENCES', 'X', 'EXECUTE') ||
            IIF(fld IS NULL, '', ' (' || KAVRO$Q(fld) || ')') || ' ON ' ||
            DECODE(otype, 5, 'PROCEDURE ', 15, 'FUNCTION ', 18, 'PACKAGE ', '') || KAVRO$Q(obj) ||
            ' TO VIEW ' || KAVRO$Q(v)) || ';';
    RETURN r || ' END';
END^

-- Who calls the kavro function f, one row per caller: what to set aside (a view for the columns
-- of a view) and its kind (a code of RDB$DEPENDENCIES), or why it cannot be set aside.
CREATE OR ALTER PROCEDURE KAVRO$CALLERS (f VARCHAR(63) CHARACTER SET UTF8)
    RETURNS (what VARCHAR(63) CHARACTER SET UTF8, kind SMALLINT,
             refusal VARCHAR(1000) CHARACTER SET UTF8) AS
    DECLARE dep VARCHAR(63) CHARACTER SET UTF8;
    DECLARE typ SMALLINT;
    DECLARE rel VARCHAR(63) CHARACTER SET UTF8;
    DECLARE col VARCHAR(63) CHARACTER SET UTF8;
    DECLARE is_view SMALLINT;
    DECLARE src BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
    DECLARE kind_name VARCHAR(63) CHARACTER SET UTF8;
BEGIN
    FOR SELECT DISTINCT RDB$DEPENDENT_NAME, RDB$DEPENDENT_TYPE FROM RDB$DEPENDENCIES
        WHERE RDB$DEPENDED_ON_NAME = :f AND RDB$DEPENDED_ON_TYPE = 15 AND RDB$PACKAGE_NAME IS NULL
        INTO dep, typ DO
    BEGIN
        what = TRIM(dep);
        kind = typ;
        refusal = NULL;
        rel = NULL;
        col = NULL;
        IF (typ = 3) THEN
        BEGIN
            -- A field: a column of a view or a table, or a domain.
            SELECT FIRST 1 TRIM(rf.RDB$RELATION_NAME), TRIM(rf.RDB$FIELD_NAME),
                           IIF(r.RDB$VIEW_BLR IS NULL, 0, 1)
                FROM RDB$RELATION_FIELDS rf
                JOIN RDB$RELATIONS r ON r.RDB$RELATION_NAME = rf.RDB$RELATION_NAME
                WHERE rf.RDB$FIELD_SOURCE = :dep INTO rel, col, is_view;
            IF (rel IS NULL) THEN
                refusal = 'the domain ' || what || ' (its definition calls ' || TRIM(f) || ')';
            ELSE IF (is_view = 1) THEN
            BEGIN
                what = rel;
                kind = 1;
            END
            ELSE
                refusal = 'the column ' || col || ' of the table ' || rel || ' (computed by ' ||
                          TRIM(f) || ')';
        END
        ELSE IF (typ = 2) THEN
        BEGIN
            SELECT FIRST 1 TRIM(c.RDB$CONSTRAINT_NAME), TRIM(rc.RDB$RELATION_NAME)
                FROM RDB$CHECK_CONSTRAINTS c
                JOIN RDB$RELATION_CONSTRAINTS rc ON rc.RDB$CONSTRAINT_NAME = c.RDB$CONSTRAINT_NAME
                WHERE c.RDB$TRIGGER_NAME = :dep INTO col, rel;
            IF (rel IS NOT NULL) THEN
                refusal = 'the check constraint ' || col || ' of the table ' || rel || ' (calls ' ||
                          TRIM(f) || ')';
        END
        ELSE IF (typ = 1 AND (EXISTS (SELECT 1 FROM RDB$DEPENDENCIES
                WHERE RDB$DEPENDED_ON_NAME = :dep AND RDB$DEPENDENT_NAME <> :dep)
            OR EXISTS (SELECT 1 FROM RDB$TRIGGERS WHERE RDB$RELATION_NAME = :dep))) THEN
            refusal = 'the view ' || what || ' (calls ' || TRIM(f) || ' outside its column list, ' ||
                      'and so must be made again, but other objects or triggers use it)';
        ELSE IF (typ = 4) THEN
            refusal = 'the domain ' || what || ' (its check calls ' || TRIM(f) || ')';
        ELSE IF (typ = 6) THEN
        BEGIN
            SELECT TRIM(RDB$RELATION_NAME) FROM RDB$INDICES WHERE RDB$INDEX_NAME = :dep INTO rel;
            refusal = 'the index ' || what || ' of the table ' || COALESCE(rel, '?') ||
                      ' (its expression calls ' || TRIM(f) || ')';
        END
        ELSE IF (typ NOT IN (1, 5, 15, 19)) THEN
        BEGIN
            SELECT FIRST 1 TRIM(RDB$TYPE_NAME) FROM RDB$TYPES
                WHERE RDB$FIELD_NAME = 'RDB$OBJECT_TYPE' AND RDB$TYPE = :typ INTO kind_name;
            refusal = 'the ' || COALESCE(kind_name, 'object of type ' || typ) || ' ' || what ||
                      ' (calls ' || TRIM(f) || ')';
        END
        -- A caller gets its own source back: it must have one.
        IF (refusal IS NULL) THEN
        BEGIN
            src = NULL;
            kind_name = DECODE(kind, 1, 'view', 2, 'trigger', 5, 'procedure', 15, 'function',
                               19, 'package body');
            IF (kind = 1) THEN
                SELECT RDB$VIEW_SOURCE FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :what INTO src;
            ELSE IF (kind = 2) THEN
                SELECT RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = :what INTO src;
            ELSE IF (kind = 5) THEN
                SELECT RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = :what
                    AND RDB$PACKAGE_NAME IS NULL INTO src;
            ELSE IF (kind = 15) THEN
                SELECT RDB$FUNCTION_SOURCE FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = :what
                    AND RDB$PACKAGE_NAME IS NULL INTO src;
            ELSE
                SELECT RDB$PACKAGE_BODY_SOURCE FROM RDB$PACKAGES WHERE RDB$PACKAGE_NAME = :what
                    INTO src;
            IF (src IS NULL) THEN
                refusal = 'the ' || kind_name || ' ' || what || ' (calls ' || TRIM(f) ||
                          '; its source text is not kept in the database)';
        END
        SUSPEND;
    END
END^

-- Turns f back, its callers set aside one at a time: each level of this recursion keeps one
-- caller's source while the next levels set aside the rest, and gives it back on the way out.
-- KAVRO$REGRANT, at the bottom, does the same for the grants and then turns the function.
CREATE OR ALTER PROCEDURE KAVRO$REGRANT (f VARCHAR(63) CHARACTER SET UTF8,
                                         ddl BLOB SUB_TYPE TEXT CHARACTER SET UTF8,
                                         after VARCHAR(1000) CHARACTER SET UTF8) AS
BEGIN
END^
CREATE OR ALTER PROCEDURE KAVRO$REGRANT (f VARCHAR(63) CHARACTER SET UTF8,
                                         ddl BLOB SUB_TYPE TEXT CHARACTER SET UTF8,
                                         after VARCHAR(1000) CHARACTER SET UTF8) AS
    DECLARE g VARCHAR(1000) CHARACTER SET UTF8;
    DECLARE descr BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
BEGIN
    -- The next grant after `after`, as the statement that gives it again; the owner's own
    -- right comes with the declaration.
    g = NULL;
    SELECT FIRST 1 x.g FROM (
        SELECT DISTINCT 'GRANT EXECUTE ON FUNCTION ' || KAVRO$Q(p.RDB$RELATION_NAME) || ' TO ' ||
            KAVRO$GRANTEE(p.RDB$USER, p.RDB$USER_TYPE) || IIF(p.RDB$GRANT_OPTION = 1, ' WITH GRANT OPTION', '') AS g
        FROM RDB$USER_PRIVILEGES p
        JOIN RDB$FUNCTIONS fn ON fn.RDB$FUNCTION_NAME = p.RDB$RELATION_NAME
            AND fn.RDB$PACKAGE_NAME IS NULL
        WHERE p.RDB$RELATION_NAME = :f AND p.RDB$OBJECT_TYPE = 15 AND p.RDB$PRIVILEGE = 'X'
            AND NOT (p.RDB$USER_TYPE = 8 AND p.RDB$USER = fn.RDB$OWNER_NAME)) x
        WHERE x.g > :after ORDER BY x.g INTO g;
    IF (g IS NOT NULL) THEN
    BEGIN
        EXECUTE PROCEDURE KAVRO$REGRANT(f, ddl, g);
        EXECUTE STATEMENT g;
        EXIT;
    END
    -- Every grant is noted on the levels above: the function itself, with its comment.
    SELECT RDB$DESCRIPTION FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = :f
        AND RDB$PACKAGE_NAME IS NULL INTO descr;
    EXECUTE STATEMENT 'DROP FUNCTION ' || KAVRO$Q(f);
    EXECUTE STATEMENT ddl;
    IF (descr IS NOT NULL) THEN
        EXECUTE STATEMENT 'COMMENT ON EXTERNAL FUNCTION ' || KAVRO$Q(f) || ' IS ''' ||
                          REPLACE(descr, '''', '''''') || '''';
END^

CREATE OR ALTER PROCEDURE KAVRO$SET_ASIDE (f VARCHAR(63) CHARACTER SET UTF8,
                                           ddl BLOB SUB_TYPE TEXT CHARACTER SET UTF8,
                                           done VARCHAR(8000) CHARACTER SET UTF8) AS
BEGIN
END^
CREATE OR ALTER PROCEDURE KAVRO$SET_ASIDE (f VARCHAR(63) CHARACTER SET UTF8,
                                           ddl BLOB SUB_TYPE TEXT CHARACTER SET UTF8,
                                           done VARCHAR(8000) CHARACTER SET UTF8) AS
    DECLARE what VARCHAR(63) CHARACTER SET UTF8;
    DECLARE kind SMALLINT;
    DECLARE refusal VARCHAR(1000) CHARACTER SET UTF8;
    DECLARE head BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
    DECLARE body BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
    DECLARE stub BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
    DECLARE cols VARCHAR(8000) CHARACTER SET UTF8;
    DECLARE nulls VARCHAR(8000) CHARACTER SET UTF8;
    DECLARE pname VARCHAR(63) CHARACTER SET UTF8;
    DECLARE src VARCHAR(63) CHARACTER SET UTF8;
BEGIN
    -- The engine brings a routine's dependencies up to date only when the transaction commits,
    -- so the callers already set aside are skipped by name: `done` lists them as ",kind:name,".
    what = NULL;
    SELECT FIRST 1 what, kind, refusal FROM KAVRO$CALLERS(:f)
        WHERE POSITION(',' || kind || ':' || what || ',' IN :done) = 0 INTO what, kind, refusal;
    IF (what IS NULL) THEN
    BEGIN
        EXECUTE PROCEDURE KAVRO$REGRANT(f, ddl, '');
        EXIT;
    END
    IF (refusal IS NOT NULL) THEN
        EXCEPTION KAVRO$MIGRATION_REFUSED 'kavro: the way back to the UDFs cannot keep ' ||
            refusal || '. Nothing was changed.';
    IF (kind = 1) THEN
    BEGIN
        cols = '';
        nulls = '';
        FOR SELECT RDB$FIELD_NAME, RDB$FIELD_SOURCE FROM RDB$RELATION_FIELDS
            WHERE RDB$RELATION_NAME = :what ORDER BY RDB$FIELD_POSITION INTO pname, src DO
        BEGIN
            cols = cols || IIF(cols = '', '', ', ') || KAVRO$Q(pname);
            nulls = nulls || IIF(nulls = '', '', ', ') || 'CAST(NULL AS ' || KAVRO$FIELD_TYPE(src) || ')';
        END
        IF (EXISTS (SELECT 1 FROM RDB$DEPENDENCIES WHERE RDB$DEPENDENT_NAME = :what
            AND RDB$DEPENDENT_TYPE = 1 AND RDB$DEPENDED_ON_NAME = :f AND RDB$DEPENDED_ON_TYPE = 15)) THEN
        BEGIN
            stub = 'DROP VIEW ' || KAVRO$Q(what);
            body = KAVRO$REMAKE_VIEW(what, 'CREATE VIEW ' || KAVRO$Q(what) || ' (' || cols || ')');
        END
        ELSE
        BEGIN
            SELECT RDB$VIEW_SOURCE FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :what INTO body;
            stub = 'CREATE OR ALTER VIEW ' || KAVRO$Q(what) || ' (' || cols || ') AS SELECT ' ||
                   nulls || ' FROM RDB$DATABASE';
            body = 'CREATE OR ALTER VIEW ' || KAVRO$Q(what) || ' (' || cols || ') AS ' || body;
        END
    END
    ELSE IF (kind = 2) THEN
    BEGIN
        SELECT RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = :what INTO body;
        stub = 'ALTER TRIGGER ' || KAVRO$Q(what) || ' AS BEGIN END';
        body = 'ALTER TRIGGER ' || KAVRO$Q(what) || ' ' || body;
    END
    ELSE IF (kind = 5) THEN
    BEGIN
        head = KAVRO$PROC_HEAD(what);
        SELECT RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = :what
            AND RDB$PACKAGE_NAME IS NULL INTO body;
        stub = 'ALTER PROCEDURE ' || KAVRO$Q(what) || ' ' || head || ' AS BEGIN EXIT; END';
        body = 'ALTER PROCEDURE ' || KAVRO$Q(what) || ' ' || head || ' AS ' || body;
    END
    ELSE IF (kind = 15) THEN
    BEGIN
        head = KAVRO$FUNC_HEAD(what);
        SELECT RDB$FUNCTION_SOURCE FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = :what
            AND RDB$PACKAGE_NAME IS NULL INTO body;
        stub = 'ALTER FUNCTION ' || KAVRO$Q(what) || ' ' || head || ' AS BEGIN RETURN NULL; END';
        body = 'ALTER FUNCTION ' || KAVRO$Q(what) || ' ' || head || ' AS ' || body;
    END
    ELSE
    BEGIN
        SELECT RDB$PACKAGE_BODY_SOURCE FROM RDB$PACKAGES WHERE RDB$PACKAGE_NAME = :what INTO body;
        stub = 'DROP PACKAGE BODY ' || KAVRO$Q(what);
        body = 'RECREATE PACKAGE BODY ' || KAVRO$Q(what) || ' AS ' || body;
    END
    EXECUTE STATEMENT stub;
    EXECUTE PROCEDURE KAVRO$SET_ASIDE(f, ddl, done || kind || ':' || what || ',');
    EXECUTE STATEMENT body;
END^

-- Nothing is changed while anything calls a kavro UDR in a way that cannot be set aside: every
-- such caller is named, with the function it calls.
EXECUTE BLOCK AS
    DECLARE names VARCHAR(8000) CHARACTER SET UTF8;
    DECLARE fn VARCHAR(63) CHARACTER SET UTF8;
    DECLARE refusal VARCHAR(1000) CHARACTER SET UTF8;
    DECLARE refused VARCHAR(8000) CHARACTER SET UTF8 = '';
BEGIN
    EXECUTE PROCEDURE KAVRO$CHECKED;
    -- The manifest's functions.
    names = ',AGEINYEARS,AGEINYEARSNULL,AGEINYEARSTHRESHOLD,AGEINYEARSTHRESHOLDNULL,' ||
        'YEARSBETWEEN,AGEINMONTHS,AGEINMONTHSNULL,AGEINMONTHSTHRESHOLD,AGEINMONTHSTHRESHOLDNULL,' ||
        'MONTHSBETWEEN,AGEINWEEKS,AGEINWEEKSNULL,AGEINWEEKSTHRESHOLD,AGEINWEEKSTHRESHOLDNULL,' ||
        'WEEKSBETWEEN,AGEINWEEKSISO,AGEINWEEKSNULLISO,AGEINWEEKSTHRESHOLDISO,' ||
        'AGEINWEEKSTHRESHOLDNULLISO,WEEKSBETWEENISO,AGEINDAYS,AGEINDAYSNULL,AGEINDAYSTHRESHOLD,' ||
        'AGEINDAYSTHRESHOLDNULL,DAYSBETWEEN,AGEINHOURS,AGEINHOURSNULL,AGEINHOURSTHRESHOLD,' ||
        'AGEINHOURSTHRESHOLDNULL,HOURSBETWEEN,AGEINMINUTES,AGEINMINUTESNULL,' ||
        'AGEINMINUTESTHRESHOLD,AGEINMINUTESTHRESHOLDNULL,MINUTESBETWEEN,AGEINSECONDS,' ||
        'AGEINSECONDSNULL,AGEINSECONDSTHRESHOLD,AGEINSECONDSTHRESHOLDNULL,SECONDSBETWEEN,' ||
        'AGEINWORKINGDAYS,AGEINWORKINGDAYSTHRESHOLD,WORKINGDAYSBETWEEN,DTIME,COUNTWEEKDAYS,' ||
        'ZEITDIFFERENZ,CONVERTFROMBASE,CONVERTTOBASE,CONVERTFROM33,CONVERTTO33,INTTOHEX,' ||
        'HEXTOINT,ROMAN2ARABIC,ARABIC2ROMAN,BLOBASPCHAR,BLOBMID,R_BLOBMID,BLOBLEFT,BLOBRIGHT,' ||
        'BLOBSIZE,BLOBMAXSEGMENTLENGTH,BLOBSEGMENTCOUNT,BLOBLINE,BLOBCOMPARE,B_STRCMP,' ||
        'BLOBLINECOUNT,BLOBWORDCOUNT,STRBLOB,BLOBCAT,BLOBCATSTR,BLOBSUBSTR,B_STRPOS,B_TEXTPOS,' ||
        'EXCELBLOB,BLOBREPLACESTRING,BLOB_LOAD,KV_UPPER,KV_LOWER,RUPPER,RLOWER,RLATIN,' ||
        'PROPERCASE,COLLATEBR,KEYUP,ROT13,CONVERTSYMBOLS,STRIPSTRING,STRIPSTRINGHOLD,DIGITS,' ||
        'TELEFONNR,GTIN8CHECK,GTIN8,UPC12CHECK,UPC12,GTIN13CHECK,GTIN13,GTIN14CHECK,GTIN14,' ||
        'NVE18CHECK,NVE18,ISBN13CHECK,ISBN13,ISBN10CHECK,ISBN10,ISSN8CHECK,ISSN8,UPSTNCHECK,' ||
        'UPSTN,TWOOFFIVECHECK,TWOOFFIVE,CODE39CHECK,CODE39,AIF,SNVL,SNVL2,INVL,INVL2,DNVL,DNVL2,' ||
        'KV_PI,EULER,C,G,K,DEGTORAD,RADTODEG,ADDYEAR,ADDMONTH,ADDWEEK,ADDDAY,ADDHOUR,ADDMINUTE,' ||
        'ADDSECOND,INCDATE,INCDATETIME,CDOWLONGLANG,CDOWLONG,CDOWSHORTLANG,CDOWSHORT,' ||
        'CMONTHLONGLANG,CMONTHLONG,CMONTHSHORTLANG,CMONTHSHORT,GFORMATD,DATETOSTR,DATETOSTRLANG,' ||
        'STRTOTIME,DAYOFMONTH,DAYOFWEEK,R_WEEKDAY,R_DOW,DAYOFYEAR,R_YEARDAY,KV_MONTH,KV_QUARTER,' ||
        'QUARTER,KV_YEAR,KV_HOUR,KV_MINUTE,KV_SECOND,KV_MILLISECOND,ISLEAPYEAR,R_ISLEAPYEAR,' ||
        'DAYSOFMONTH,LASTDAY,MAXDATE,MINDATE,STRIPDATE,STRIPTIME,FIRSTDAYMONTH,LASTDAYMONTH,' ||
        'FIRSTDAYQUARTER,LASTDAYQUARTER,FIRSTDAYWEEK,LASTDAYWEEK,FIRSTDAYWEEKISO,LASTDAYWEEKISO,' ||
        'CROSSSUM,CROSSDIFF,WEIGHTCROSSSUM,ITERATECROSSSUM,OSTERDATUM,WEIBERFASTNACHT,' ||
        'ROSENMONTAG,KARNEVALSDIENSTAG,ASCHERMITTWOCH,PALMSONNTAG,GRUENDONNERSTAG,KARFREITAG,' ||
        'OSTERSAMSTAG,OSTERMONTAG,HIMMELFAHRT,PFINGSTSONNTAG,PFINGSTMONTAG,FRONLEICHNAM,' ||
        'EQUALDATE,EQUALDATETIME,ENCODEDATE,ENCODEDATENULL,R_ENCODEDATE,ENCODETIME,' ||
        'ENCODETIMENULL,ENCODETIMESTAMP,R_ENCODEDATETIME,PERIOD2SECONDS,SECONDS2PERIOD,' ||
        'ADDPERIOD,SUBPERIOD,TIMETODOUBLE,DATETODOUBLE,DOUBLETODATE,DOUBLETOTIME,VERSION,' ||
        'INDMINUTESBETWEEN,INDMINUTESBETWEENTHR,INDMINUTESBETWEENTHRIB,TIME2DECTIME,' ||
        'DECTIME2TIME,TIME2INDTIME,INDTIME2TIME,INTEGERABS,MAXNUM,MINNUM,MODULO,ISDIVISIBLEBY,' ||
        'R_DIV,EVENODD,FACT,EQUALFLOAT,EQUALINTEGER,R_Z,R_DIVIDEZERO,F_SIGN,F_SQRT,F_LN,F_LOG,' ||
        'F_LOG10,F_EXP,F_POWER,F_FLOOR,F_CEILING,F_FRAC,SIN_RAD,COS_RAD,TAN_RAD,COT_RAD,' ||
        'ARCSIN_RAD,ARCCOS_RAD,ARCTAN_RAD,ARCTAN2_RAD,ARCCOT_RAD,SIN_DEG,COS_DEG,TAN_DEG,' ||
        'COT_DEG,ARCSIN_DEG,ARCCOS_DEG,ARCTAN_DEG,ARCCOT_DEG,SINHYP,COSHYP,TANHYP,COTHYP,ARSINH,' ||
        'ARCOSH,ARTANH,ARCOTH,F_BIN_AND,F_BIN_OR,F_BIN_XOR,F_BIN_NOT,F_BIN_SHL,F_BIN_SHR,' ||
        'R_GETBIT,R_SETBIT,INTRANDOM,GETRANDOM,DOUBLERANDOM,F_RAND,ENCRYPTMD5,FLOATTOSTR,' ||
        'INTTOSTR,NUMINWORDS,KV_LTRIM,LTRIM,KV_RTRIM,RTRIM,LRTRIM,PADLEFT,R_PADLEFT,PADRIGHT,' ||
        'R_PADRIGHT,PADCENTER,LINEWRAP,STROFCHAR,KV_SPACE,STRREPEAT,REPEATTRIM,SOUNDEX,GSOUNDEX,' ||
        'ZAHLRUNDEN,ROUNDTOEVEN,SOFTROUND,ROUNDFLOAT,F_ROUND,F_TRUNCATE,DOUBLEABS,PROZENTE,' ||
        'DOLLARVAL,EUROVAL,FIXEDPOINT,FIXEDPOINTLANG,SUBSTR,SUBSTRNULL,STRSUB,STRSUBNULL,STRPOS,' ||
        'STRINGCOUNT,R_STRINGCOUNT,EQUALSTRING,R_STRCMP,KV_REPLACE,REPLACESTRING,KV_LEFT,' ||
        'KV_RIGHT,MID,MID1,STRCOPY,STRSTUFF,STRRM,KV_REVERSE,STRINGLENGTH,KV_CHARACTER,ORD,' ||
        'PREDECESSOR,SUCCESSOR,CRLF,LF,TAB,NBSP,DQM,SQM,R_C,IN2M,M2IN,FT2M,M2FT,YD2M,M2YD,' ||
        'MILE2KM,KM2MILE,FM2M,M2FM,FUR2M,M2FUR,CH2M,M2CH,RD2M,M2RD,LI2M,M2LI,LEA2KM,KM2LEA,' ||
        'SM2KM,KM2SM,SHOT2M,M2SHOT,CBL2M,M2CBL,NL2M,M2NL,NM2M,M2NM,P2MM,MM2P,AR2SQM,SQM2AR,' ||
        'HA2SQM,SQM2HA,MORGEN2SQM,SQM2MORGEN,SQFT2SQM,SQM2SQFT,AC2SQM,SQM2AC,SQYD2SQM,SQM2SQYD,' ||
        'BBL2L,L2BBL,GBFLOZ2ML,ML2GBFLOZ,USFLOZ2ML,ML2USFLOZ,GBPT2L,L2GBPT,USPT2L,L2USPT,GBQT2L,' ||
        'L2GBQT,USQT2L,L2USQT,GBGAL2L,L2GBGAL,USGAL2L,L2USGAL,CUIN2CUM,CUM2CUIN,CUFT2CUM,' ||
        'CUM2CUFT,CUYD2CUM,CUM2CUYD,CUP2ML,ML2CUP,RT2CBM,CBM2RT,CT2G,G2CT,OZ2G,G2OZ,OZTR2G,' ||
        'G2OZTR,LB2KG,KG2LB,ST2G,G2ST,CWT2G,G2CWT,C2F,F2C,T2G,G2T,BAR2TORR,TORR2BAR,BAR2PA,' ||
        'PA2BAR,PSI2PA,PA2PSI,TORR2PA,PA2TORR,CAL2J,J2CAL,LBFT2NM,NM2LBFT,PS2KW,KW2PS,BHP2KW,' ||
        'KW2BHP,MPH2KMPH,KMPH2MPH,FPS2MPS,MPS2FPS,SMPH2KMPH,KMPH2SMPH,OBU2G,G2OBU,DRA2G,G2DRA,' ||
        'GBBU2L,L2GBBU,USBU2L,L2USBU,MPUSGAL2LP100KM,MPGBGAL2LP100KM,UUID1MAC,UUID1MACCOMPR,' ||
        'UUID1RAND,UUID1RANDCOMPR,UUID4,UUID4COMPR,COMPRESSUUID,EXPANDUUIDCOMPR,UUID1TIMESTAMP,' ||
        'UUID1COMPRTIMESTAMP,UUID1MACMAC,UUID1MACCOMPRMAC,UUIDVERSION,CHECK_UUID,' ||
        'CHECK_UUIDCOMPR,KV_WEEK,WEEKOFYEAR,YEAROFYEAR,WOY,KALENDERWOCHE,WOYISO,FIRSTDAYKW,' ||
        'LASTDAYKW,FIRSTDAYWOY,LASTDAYWOY,WORDCOUNT,R_WORDCOUNT,WORDNUM,FINDWORD,FINDNTHWORD,' ||
        'FINDWORDINDEX,FINDWORDINDEXNULL,STRINGLISTITEM,EXCELSTRING,DOMAINFROMEMAIL,';
    FOR SELECT TRIM(RDB$FUNCTION_NAME) FROM RDB$FUNCTIONS WHERE RDB$PACKAGE_NAME IS NULL
        AND RDB$ENGINE_NAME = 'UDR' AND RDB$ENTRYPOINT STARTING WITH 'kavro_udr!'
        INTO fn DO
        IF (POSITION(',' || fn || ',' IN names) > 0) THEN
            FOR SELECT refusal FROM KAVRO$CALLERS(:fn) WHERE refusal IS NOT NULL INTO refusal DO
                -- A check constraint is two triggers, and says so once.
                IF (POSITION('; ' || refusal || ';' IN refused || ';') = 0) THEN
                    refused = refused || '; ' || refusal;
    refused = SUBSTRING(refused FROM 3);
    IF (refused <> '') THEN
        EXCEPTION KAVRO$MIGRATION_REFUSED 'kavro: the way back to the UDFs is refused: it cannot ' ||
            'keep ' || IIF(CHAR_LENGTH(refused) > 700, LEFT(refused, 700) || '...', refused) ||
            '. Change or drop these first. Nothing was changed.';
END^

-- One function: turned back when the database has it as a kavro UDR.
CREATE OR ALTER PROCEDURE KAVRO$TURN_BACK (f VARCHAR(63) CHARACTER SET UTF8,
                                           ddl BLOB SUB_TYPE TEXT CHARACTER SET UTF8) AS
BEGIN
    EXECUTE PROCEDURE KAVRO$CHECKED;
    IF (EXISTS (SELECT 1 FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = :f
        AND RDB$PACKAGE_NAME IS NULL AND RDB$ENGINE_NAME = 'UDR'
        AND RDB$ENTRYPOINT STARTING WITH 'kavro_udr!')) THEN
        EXECUTE PROCEDURE KAVRO$SET_ASIDE(f, ddl, ',');
END^

-- ==== ages

EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINYEARS', 'DECLARE EXTERNAL FUNCTION ageinyears
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinyears'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINYEARSNULL', 'DECLARE EXTERNAL FUNCTION ageinyearsnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinyearsnull'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINYEARSTHRESHOLD', 'DECLARE EXTERNAL FUNCTION ageinyearsthreshold
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinyearsthreshold'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINYEARSTHRESHOLDNULL', 'DECLARE EXTERNAL FUNCTION ageinyearsthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinyearsthresholdnull'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('YEARSBETWEEN', 'DECLARE EXTERNAL FUNCTION yearsbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''yearsbetween'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINMONTHS', 'DECLARE EXTERNAL FUNCTION ageinmonths
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinmonths'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINMONTHSNULL', 'DECLARE EXTERNAL FUNCTION ageinmonthsnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinmonthsnull'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINMONTHSTHRESHOLD', 'DECLARE EXTERNAL FUNCTION ageinmonthsthreshold
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinmonthsthreshold'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINMONTHSTHRESHOLDNULL', 'DECLARE EXTERNAL FUNCTION ageinmonthsthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinmonthsthresholdnull'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('MONTHSBETWEEN', 'DECLARE EXTERNAL FUNCTION monthsbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''monthsbetween'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINWEEKS', 'DECLARE EXTERNAL FUNCTION ageinweeks
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinweeks'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINWEEKSNULL', 'DECLARE EXTERNAL FUNCTION ageinweeksnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinweeksnull'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINWEEKSTHRESHOLD', 'DECLARE EXTERNAL FUNCTION ageinweeksthreshold
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinweeksthreshold'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINWEEKSTHRESHOLDNULL', 'DECLARE EXTERNAL FUNCTION ageinweeksthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinweeksthresholdnull'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('WEEKSBETWEEN', 'DECLARE EXTERNAL FUNCTION weeksbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''weeksbetween'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINWEEKSISO', 'DECLARE EXTERNAL FUNCTION ageinweeksiso
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinweeksiso'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINWEEKSNULLISO', 'DECLARE EXTERNAL FUNCTION ageinweeksnulliso
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinweeksnulliso'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINWEEKSTHRESHOLDISO', 'DECLARE EXTERNAL FUNCTION ageinweeksthresholdiso
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinweeksthresholdiso'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINWEEKSTHRESHOLDNULLISO', 'DECLARE EXTERNAL FUNCTION ageinweeksthresholdnulliso
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinweeksthresholdnulliso'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('WEEKSBETWEENISO', 'DECLARE EXTERNAL FUNCTION weeksbetweeniso
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''weeksbetweeniso'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINDAYS', 'DECLARE EXTERNAL FUNCTION ageindays
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageindays'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINDAYSNULL', 'DECLARE EXTERNAL FUNCTION ageindaysnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageindaysnull'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINDAYSTHRESHOLD', 'DECLARE EXTERNAL FUNCTION ageindaysthreshold
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageindaysthreshold'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINDAYSTHRESHOLDNULL', 'DECLARE EXTERNAL FUNCTION ageindaysthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageindaysthresholdnull'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('DAYSBETWEEN', 'DECLARE EXTERNAL FUNCTION daysbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''daysbetween'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINHOURS', 'DECLARE EXTERNAL FUNCTION ageinhours
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinhours'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINHOURSNULL', 'DECLARE EXTERNAL FUNCTION ageinhoursnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinhoursnull'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINHOURSTHRESHOLD', 'DECLARE EXTERNAL FUNCTION ageinhoursthreshold
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinhoursthreshold'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINHOURSTHRESHOLDNULL', 'DECLARE EXTERNAL FUNCTION ageinhoursthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinhoursthresholdnull'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('HOURSBETWEEN', 'DECLARE EXTERNAL FUNCTION hoursbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''hoursbetween'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINMINUTES', 'DECLARE EXTERNAL FUNCTION ageinminutes
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinminutes'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINMINUTESNULL', 'DECLARE EXTERNAL FUNCTION ageinminutesnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinminutesnull'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINMINUTESTHRESHOLD', 'DECLARE EXTERNAL FUNCTION ageinminutesthreshold
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinminutesthreshold'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINMINUTESTHRESHOLDNULL', 'DECLARE EXTERNAL FUNCTION ageinminutesthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinminutesthresholdnull'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('MINUTESBETWEEN', 'DECLARE EXTERNAL FUNCTION minutesbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''minutesbetween'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINSECONDS', 'DECLARE EXTERNAL FUNCTION ageinseconds
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinseconds'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINSECONDSNULL', 'DECLARE EXTERNAL FUNCTION ageinsecondsnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinsecondsnull'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINSECONDSTHRESHOLD', 'DECLARE EXTERNAL FUNCTION ageinsecondsthreshold
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinsecondsthreshold'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINSECONDSTHRESHOLDNULL', 'DECLARE EXTERNAL FUNCTION ageinsecondsthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinsecondsthresholdnull'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('SECONDSBETWEEN', 'DECLARE EXTERNAL FUNCTION secondsbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''secondsbetween'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINWORKINGDAYS', 'DECLARE EXTERNAL FUNCTION ageinworkingdays
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinworkingdays'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AGEINWORKINGDAYSTHRESHOLD', 'DECLARE EXTERNAL FUNCTION ageinworkingdaysthreshold
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL,
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''ageinworkingdaysthreshold'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('WORKINGDAYSBETWEEN', 'DECLARE EXTERNAL FUNCTION workingdaysbetween
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''workingdaysbetween'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('DTIME', 'DECLARE EXTERNAL FUNCTION dtime
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''dtime'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('COUNTWEEKDAYS', 'DECLARE EXTERNAL FUNCTION countweekdays
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''countweekdays'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ZEITDIFFERENZ', 'DECLARE EXTERNAL FUNCTION zeitdifferenz
    TIMESTAMP NULL, TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''zeitdifferenz'' MODULE_NAME ''kavro''')^

-- ==== bases

EXECUTE PROCEDURE KAVRO$TURN_BACK('CONVERTFROMBASE', 'DECLARE EXTERNAL FUNCTION convertfrombase
    CSTRING(256) CHARACTER SET WIN1252 NULL, INTEGER NULL, CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''convertfrombase'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CONVERTTOBASE', 'DECLARE EXTERNAL FUNCTION converttobase
    INTEGER NULL, INTEGER NULL, CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''converttobase'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CONVERTFROM33', 'DECLARE EXTERNAL FUNCTION convertfrom33
    CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''convertfrom33'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CONVERTTO33', 'DECLARE EXTERNAL FUNCTION convertto33
    INTEGER NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''convertto33'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('INTTOHEX', 'DECLARE EXTERNAL FUNCTION inttohex
    INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''inttohex'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('HEXTOINT', 'DECLARE EXTERNAL FUNCTION hextoint
    CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''hextoint'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ROMAN2ARABIC', 'DECLARE EXTERNAL FUNCTION roman2arabic
    CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''roman2arabic'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ARABIC2ROMAN', 'DECLARE EXTERNAL FUNCTION arabic2roman
    INTEGER NULL
    RETURNS CSTRING(249) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''arabic2roman'' MODULE_NAME ''kavro''')^

-- ==== blobs

EXECUTE PROCEDURE KAVRO$TURN_BACK('BLOBASPCHAR', 'DECLARE EXTERNAL FUNCTION blobaspchar
    BLOB
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT ''blobaspchar'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('BLOBMID', 'DECLARE EXTERNAL FUNCTION blobmid
    BLOB, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT ''blobmid'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('R_BLOBMID', 'DECLARE EXTERNAL FUNCTION r_blobmid
    BLOB, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT ''r_blobmid'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('BLOBLEFT', 'DECLARE EXTERNAL FUNCTION blobleft
    BLOB, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT ''blobleft'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('BLOBRIGHT', 'DECLARE EXTERNAL FUNCTION blobright
    BLOB, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT ''blobright'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('BLOBSIZE', 'DECLARE EXTERNAL FUNCTION blobsize
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''blobsize'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('BLOBMAXSEGMENTLENGTH', 'DECLARE EXTERNAL FUNCTION blobmaxsegmentlength
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''blobmaxsegmentlength'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('BLOBSEGMENTCOUNT', 'DECLARE EXTERNAL FUNCTION blobsegmentcount
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''blobsegmentcount'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('BLOBLINE', 'DECLARE EXTERNAL FUNCTION blobline
    BLOB, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT ''blobline'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('BLOBCOMPARE', 'DECLARE EXTERNAL FUNCTION blobcompare
    BLOB, BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''blobcompare'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('B_STRCMP', 'DECLARE EXTERNAL FUNCTION b_strcmp
    BLOB, BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''b_strcmp'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('BLOBLINECOUNT', 'DECLARE EXTERNAL FUNCTION bloblinecount
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''bloblinecount'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('BLOBWORDCOUNT', 'DECLARE EXTERNAL FUNCTION blobwordcount
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''blobwordcount'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('STRBLOB', 'DECLARE EXTERNAL FUNCTION strblob
    CSTRING(8191) NULL, BLOB
    RETURNS PARAMETER 2
    ENTRY_POINT ''strblob'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('BLOBCAT', 'DECLARE EXTERNAL FUNCTION blobcat
    BLOB, BLOB, BLOB
    RETURNS PARAMETER 3
    ENTRY_POINT ''blobcat'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('BLOBCATSTR', 'DECLARE EXTERNAL FUNCTION blobcatstr
    BLOB, CSTRING(8191) NULL, BLOB
    RETURNS PARAMETER 3
    ENTRY_POINT ''blobcatstr'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('BLOBSUBSTR', 'DECLARE EXTERNAL FUNCTION blobsubstr
    BLOB, CSTRING(8191) NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''blobsubstr'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('B_STRPOS', 'DECLARE EXTERNAL FUNCTION b_strpos
    CSTRING(8191) NULL, BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''b_strpos'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('B_TEXTPOS', 'DECLARE EXTERNAL FUNCTION b_textpos
    CSTRING(8191) NULL, BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''b_textpos'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('EXCELBLOB', 'DECLARE EXTERNAL FUNCTION excelblob
    BLOB
    RETURNS CSTRING(32000) CHARACTER SET NONE FREE_IT
    ENTRY_POINT ''excelblob'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('BLOBREPLACESTRING', 'DECLARE EXTERNAL FUNCTION blobreplacestring
    BLOB, CSTRING(8191) NULL, CSTRING(8191) NULL, INTEGER NULL, INTEGER NULL, BLOB
    RETURNS PARAMETER 6
    ENTRY_POINT ''blobreplacestring'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('BLOB_LOAD', 'DECLARE EXTERNAL FUNCTION blob_load
    CSTRING(1024) CHARACTER SET NONE NULL, BLOB
    RETURNS PARAMETER 2
    ENTRY_POINT ''blob_load'' MODULE_NAME ''kavro''')^

-- ==== case_tables

EXECUTE PROCEDURE KAVRO$TURN_BACK('KV_UPPER', 'DECLARE EXTERNAL FUNCTION KV_UPPER
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''upper'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KV_LOWER', 'DECLARE EXTERNAL FUNCTION KV_LOWER
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''lower'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('RUPPER', 'DECLARE EXTERNAL FUNCTION rupper
    CSTRING(32767) CHARACTER SET WIN1251 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1251 FREE_IT
    ENTRY_POINT ''rupper'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('RLOWER', 'DECLARE EXTERNAL FUNCTION rlower
    CSTRING(32767) CHARACTER SET WIN1251 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1251 FREE_IT
    ENTRY_POINT ''rlower'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('RLATIN', 'DECLARE EXTERNAL FUNCTION rlatin
    CSTRING(32767) CHARACTER SET WIN1251 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1251 FREE_IT
    ENTRY_POINT ''rlatin'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('PROPERCASE', 'DECLARE EXTERNAL FUNCTION propercase
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''propercase'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('COLLATEBR', 'DECLARE EXTERNAL FUNCTION collatebr
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''collatebr'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KEYUP', 'DECLARE EXTERNAL FUNCTION keyup
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''keyup'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ROT13', 'DECLARE EXTERNAL FUNCTION rot13
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''rot13'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CONVERTSYMBOLS', 'DECLARE EXTERNAL FUNCTION convertsymbols
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''convertsymbols'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('STRIPSTRING', 'DECLARE EXTERNAL FUNCTION stripstring
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''stripstring'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('STRIPSTRINGHOLD', 'DECLARE EXTERNAL FUNCTION stripstringhold
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''stripstringhold'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('DIGITS', 'DECLARE EXTERNAL FUNCTION digits
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''digits'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('TELEFONNR', 'DECLARE EXTERNAL FUNCTION telefonnr
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''telefonnr'' MODULE_NAME ''kavro''')^

-- ==== check_digits

EXECUTE PROCEDURE KAVRO$TURN_BACK('GTIN8CHECK', 'DECLARE EXTERNAL FUNCTION gtin8check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''gtin8check'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('GTIN8', 'DECLARE EXTERNAL FUNCTION gtin8
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(8) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''gtin8'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('UPC12CHECK', 'DECLARE EXTERNAL FUNCTION upc12check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''upc12check'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('UPC12', 'DECLARE EXTERNAL FUNCTION upc12
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(12) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''upc12'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('GTIN13CHECK', 'DECLARE EXTERNAL FUNCTION gtin13check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''gtin13check'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('GTIN13', 'DECLARE EXTERNAL FUNCTION gtin13
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(13) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''gtin13'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('GTIN14CHECK', 'DECLARE EXTERNAL FUNCTION gtin14check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''gtin14check'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('GTIN14', 'DECLARE EXTERNAL FUNCTION gtin14
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(14) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''gtin14'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('NVE18CHECK', 'DECLARE EXTERNAL FUNCTION nve18check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''nve18check'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('NVE18', 'DECLARE EXTERNAL FUNCTION nve18
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(18) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''nve18'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ISBN13CHECK', 'DECLARE EXTERNAL FUNCTION isbn13check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''isbn13check'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ISBN13', 'DECLARE EXTERNAL FUNCTION isbn13
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(17) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''isbn13'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ISBN10CHECK', 'DECLARE EXTERNAL FUNCTION isbn10check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''isbn10check'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ISBN10', 'DECLARE EXTERNAL FUNCTION isbn10
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(13) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''isbn10'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ISSN8CHECK', 'DECLARE EXTERNAL FUNCTION issn8check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''issn8check'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ISSN8', 'DECLARE EXTERNAL FUNCTION issn8
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(9) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''issn8'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('UPSTNCHECK', 'DECLARE EXTERNAL FUNCTION upstncheck
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''upstncheck'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('UPSTN', 'DECLARE EXTERNAL FUNCTION upstn
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(21) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''upstn'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('TWOOFFIVECHECK', 'DECLARE EXTERNAL FUNCTION twooffivecheck
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''twooffivecheck'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('TWOOFFIVE', 'DECLARE EXTERNAL FUNCTION twooffive
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''twooffive'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CODE39CHECK', 'DECLARE EXTERNAL FUNCTION code39check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''code39check'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CODE39', 'DECLARE EXTERNAL FUNCTION code39
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''code39'' MODULE_NAME ''kavro''')^

-- ==== conditional

EXECUTE PROCEDURE KAVRO$TURN_BACK('AIF', 'DECLARE EXTERNAL FUNCTION aif
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(255) CHARACTER SET WIN1252 NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''aif'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('SNVL', 'DECLARE EXTERNAL FUNCTION snvl
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''snvl'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('SNVL2', 'DECLARE EXTERNAL FUNCTION snvl2
    CSTRING(32767) CHARACTER SET OCTETS NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''snvl2'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('INVL', 'DECLARE EXTERNAL FUNCTION invl
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''invl'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('INVL2', 'DECLARE EXTERNAL FUNCTION invl2
    CSTRING(32767) CHARACTER SET OCTETS NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''invl2'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('DNVL', 'DECLARE EXTERNAL FUNCTION dnvl
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''dnvl'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('DNVL2', 'DECLARE EXTERNAL FUNCTION dnvl2
    CSTRING(32767) CHARACTER SET OCTETS NULL, TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''dnvl2'' MODULE_NAME ''kavro''')^

-- ==== constants

EXECUTE PROCEDURE KAVRO$TURN_BACK('KV_PI', 'DECLARE EXTERNAL FUNCTION KV_PI
    RETURNS DOUBLE PRECISION BY VALUE
    ENTRY_POINT ''pi'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('EULER', 'DECLARE EXTERNAL FUNCTION euler
    RETURNS DOUBLE PRECISION BY VALUE
    ENTRY_POINT ''euler'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('C', 'DECLARE EXTERNAL FUNCTION c
    RETURNS INTEGER BY VALUE
    ENTRY_POINT ''c'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('G', 'DECLARE EXTERNAL FUNCTION g
    RETURNS DOUBLE PRECISION BY VALUE
    ENTRY_POINT ''g'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('K', 'DECLARE EXTERNAL FUNCTION k
    RETURNS DOUBLE PRECISION BY VALUE
    ENTRY_POINT ''k'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('DEGTORAD', 'DECLARE EXTERNAL FUNCTION degtorad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''degtorad'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('RADTODEG', 'DECLARE EXTERNAL FUNCTION radtodeg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''radtodeg'' MODULE_NAME ''kavro''')^

-- ==== date_arithmetic

EXECUTE PROCEDURE KAVRO$TURN_BACK('ADDYEAR', 'DECLARE EXTERNAL FUNCTION addyear
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''addyear'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ADDMONTH', 'DECLARE EXTERNAL FUNCTION addmonth
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''addmonth'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ADDWEEK', 'DECLARE EXTERNAL FUNCTION addweek
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''addweek'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ADDDAY', 'DECLARE EXTERNAL FUNCTION addday
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''addday'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ADDHOUR', 'DECLARE EXTERNAL FUNCTION addhour
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''addhour'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ADDMINUTE', 'DECLARE EXTERNAL FUNCTION addminute
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''addminute'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ADDSECOND', 'DECLARE EXTERNAL FUNCTION addsecond
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''addsecond'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('INCDATE', 'DECLARE EXTERNAL FUNCTION incdate
    TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''incdate'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('INCDATETIME', 'DECLARE EXTERNAL FUNCTION incdatetime
    TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL,
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''incdatetime'' MODULE_NAME ''kavro''')^

-- ==== date_names

EXECUTE PROCEDURE KAVRO$TURN_BACK('CDOWLONGLANG', 'DECLARE EXTERNAL FUNCTION cdowlonglang
    TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''cdowlonglang'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CDOWLONG', 'DECLARE EXTERNAL FUNCTION cdowlong
    TIMESTAMP NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''cdowlong'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CDOWSHORTLANG', 'DECLARE EXTERNAL FUNCTION cdowshortlang
    TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''cdowshortlang'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CDOWSHORT', 'DECLARE EXTERNAL FUNCTION cdowshort
    TIMESTAMP NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''cdowshort'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CMONTHLONGLANG', 'DECLARE EXTERNAL FUNCTION cmonthlonglang
    TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''cmonthlonglang'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CMONTHLONG', 'DECLARE EXTERNAL FUNCTION cmonthlong
    TIMESTAMP NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''cmonthlong'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CMONTHSHORTLANG', 'DECLARE EXTERNAL FUNCTION cmonthshortlang
    TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''cmonthshortlang'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CMONTHSHORT', 'DECLARE EXTERNAL FUNCTION cmonthshort
    TIMESTAMP NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''cmonthshort'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('GFORMATD', 'DECLARE EXTERNAL FUNCTION gformatd
    CSTRING(255) CHARACTER SET WIN1252 NULL, TIMESTAMP NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''gformatd'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('DATETOSTR', 'DECLARE EXTERNAL FUNCTION datetostr
    TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''datetostr'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('DATETOSTRLANG', 'DECLARE EXTERNAL FUNCTION datetostrlang
    TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''datetostrlang'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('STRTOTIME', 'DECLARE EXTERNAL FUNCTION strtotime
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS TIME FREE_IT
    ENTRY_POINT ''strtotime'' MODULE_NAME ''kavro''')^

-- ==== date_parts

EXECUTE PROCEDURE KAVRO$TURN_BACK('DAYOFMONTH', 'DECLARE EXTERNAL FUNCTION dayofmonth
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''dayofmonth'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('DAYOFWEEK', 'DECLARE EXTERNAL FUNCTION dayofweek
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''dayofweek'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('R_WEEKDAY', 'DECLARE EXTERNAL FUNCTION r_weekday
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''r_weekday'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('R_DOW', 'DECLARE EXTERNAL FUNCTION r_dow
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''r_dow'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('DAYOFYEAR', 'DECLARE EXTERNAL FUNCTION dayofyear
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''dayofyear'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('R_YEARDAY', 'DECLARE EXTERNAL FUNCTION r_yearday
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''r_yearday'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KV_MONTH', 'DECLARE EXTERNAL FUNCTION KV_MONTH
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''month'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KV_QUARTER', 'DECLARE EXTERNAL FUNCTION KV_QUARTER
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''quarter'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('QUARTER', 'DECLARE EXTERNAL FUNCTION "QUARTER"
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''quarter'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KV_YEAR', 'DECLARE EXTERNAL FUNCTION KV_YEAR
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''year'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KV_HOUR', 'DECLARE EXTERNAL FUNCTION KV_HOUR
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''hour'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KV_MINUTE', 'DECLARE EXTERNAL FUNCTION KV_MINUTE
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''minute'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KV_SECOND', 'DECLARE EXTERNAL FUNCTION KV_SECOND
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''second'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KV_MILLISECOND', 'DECLARE EXTERNAL FUNCTION KV_MILLISECOND
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''millisecond'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ISLEAPYEAR', 'DECLARE EXTERNAL FUNCTION isleapyear
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''isleapyear'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('R_ISLEAPYEAR', 'DECLARE EXTERNAL FUNCTION r_isleapyear
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''r_isleapyear'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('DAYSOFMONTH', 'DECLARE EXTERNAL FUNCTION daysofmonth
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''daysofmonth'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('LASTDAY', 'DECLARE EXTERNAL FUNCTION lastday
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''lastday'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('MAXDATE', 'DECLARE EXTERNAL FUNCTION maxdate
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''maxdate'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('MINDATE', 'DECLARE EXTERNAL FUNCTION mindate
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''mindate'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('STRIPDATE', 'DECLARE EXTERNAL FUNCTION stripdate
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''stripdate'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('STRIPTIME', 'DECLARE EXTERNAL FUNCTION striptime
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''striptime'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('FIRSTDAYMONTH', 'DECLARE EXTERNAL FUNCTION firstdaymonth
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''firstdaymonth'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('LASTDAYMONTH', 'DECLARE EXTERNAL FUNCTION lastdaymonth
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''lastdaymonth'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('FIRSTDAYQUARTER', 'DECLARE EXTERNAL FUNCTION firstdayquarter
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''firstdayquarter'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('LASTDAYQUARTER', 'DECLARE EXTERNAL FUNCTION lastdayquarter
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''lastdayquarter'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('FIRSTDAYWEEK', 'DECLARE EXTERNAL FUNCTION firstdayweek
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''firstdayweek'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('LASTDAYWEEK', 'DECLARE EXTERNAL FUNCTION lastdayweek
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''lastdayweek'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('FIRSTDAYWEEKISO', 'DECLARE EXTERNAL FUNCTION firstdayweekiso
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''firstdayweekiso'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('LASTDAYWEEKISO', 'DECLARE EXTERNAL FUNCTION lastdayweekiso
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''lastdayweekiso'' MODULE_NAME ''kavro''')^

-- ==== digit_sums

EXECUTE PROCEDURE KAVRO$TURN_BACK('CROSSSUM', 'DECLARE EXTERNAL FUNCTION crosssum
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''crosssum'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CROSSDIFF', 'DECLARE EXTERNAL FUNCTION crossdiff
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''crossdiff'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('WEIGHTCROSSSUM', 'DECLARE EXTERNAL FUNCTION weightcrosssum
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''weightcrosssum'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ITERATECROSSSUM', 'DECLARE EXTERNAL FUNCTION iteratecrosssum
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''iteratecrosssum'' MODULE_NAME ''kavro''')^

-- ==== easter

EXECUTE PROCEDURE KAVRO$TURN_BACK('OSTERDATUM', 'DECLARE EXTERNAL FUNCTION osterdatum
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''osterdatum'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('WEIBERFASTNACHT', 'DECLARE EXTERNAL FUNCTION weiberfastnacht
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''weiberfastnacht'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ROSENMONTAG', 'DECLARE EXTERNAL FUNCTION rosenmontag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''rosenmontag'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KARNEVALSDIENSTAG', 'DECLARE EXTERNAL FUNCTION karnevalsdienstag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''karnevalsdienstag'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ASCHERMITTWOCH', 'DECLARE EXTERNAL FUNCTION aschermittwoch
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''aschermittwoch'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('PALMSONNTAG', 'DECLARE EXTERNAL FUNCTION palmsonntag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''palmsonntag'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('GRUENDONNERSTAG', 'DECLARE EXTERNAL FUNCTION gruendonnerstag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''gruendonnerstag'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KARFREITAG', 'DECLARE EXTERNAL FUNCTION karfreitag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''karfreitag'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('OSTERSAMSTAG', 'DECLARE EXTERNAL FUNCTION ostersamstag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''ostersamstag'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('OSTERMONTAG', 'DECLARE EXTERNAL FUNCTION ostermontag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''ostermontag'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('HIMMELFAHRT', 'DECLARE EXTERNAL FUNCTION himmelfahrt
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''himmelfahrt'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('PFINGSTSONNTAG', 'DECLARE EXTERNAL FUNCTION pfingstsonntag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''pfingstsonntag'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('PFINGSTMONTAG', 'DECLARE EXTERNAL FUNCTION pfingstmontag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''pfingstmontag'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('FRONLEICHNAM', 'DECLARE EXTERNAL FUNCTION fronleichnam
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''fronleichnam'' MODULE_NAME ''kavro''')^

-- ==== encoding

EXECUTE PROCEDURE KAVRO$TURN_BACK('EQUALDATE', 'DECLARE EXTERNAL FUNCTION equaldate
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''equaldate'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('EQUALDATETIME', 'DECLARE EXTERNAL FUNCTION equaldatetime
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''equaldatetime'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ENCODEDATE', 'DECLARE EXTERNAL FUNCTION encodedate
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS DATE FREE_IT
    ENTRY_POINT ''encodedate'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ENCODEDATENULL', 'DECLARE EXTERNAL FUNCTION encodedatenull
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS DATE FREE_IT
    ENTRY_POINT ''encodedatenull'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('R_ENCODEDATE', 'DECLARE EXTERNAL FUNCTION r_encodedate
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''r_encodedate'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ENCODETIME', 'DECLARE EXTERNAL FUNCTION encodetime
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIME FREE_IT
    ENTRY_POINT ''encodetime'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ENCODETIMENULL', 'DECLARE EXTERNAL FUNCTION encodetimenull
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIME FREE_IT
    ENTRY_POINT ''encodetimenull'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ENCODETIMESTAMP', 'DECLARE EXTERNAL FUNCTION encodetimestamp
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''encodetimestamp'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('R_ENCODEDATETIME', 'DECLARE EXTERNAL FUNCTION r_encodedatetime
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''r_encodedatetime'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('PERIOD2SECONDS', 'DECLARE EXTERNAL FUNCTION period2seconds
    CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''period2seconds'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('SECONDS2PERIOD', 'DECLARE EXTERNAL FUNCTION seconds2period
    INTEGER NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''seconds2period'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ADDPERIOD', 'DECLARE EXTERNAL FUNCTION addperiod
    CSTRING(256) CHARACTER SET WIN1252 NULL, CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''addperiod'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('SUBPERIOD', 'DECLARE EXTERNAL FUNCTION subperiod
    CSTRING(256) CHARACTER SET WIN1252 NULL, CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''subperiod'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('TIMETODOUBLE', 'DECLARE EXTERNAL FUNCTION timetodouble
    TIMESTAMP NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''timetodouble'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('DATETODOUBLE', 'DECLARE EXTERNAL FUNCTION datetodouble
    TIMESTAMP NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''datetodouble'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('DOUBLETODATE', 'DECLARE EXTERNAL FUNCTION doubletodate
    DOUBLE PRECISION NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''doubletodate'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('DOUBLETOTIME', 'DECLARE EXTERNAL FUNCTION doubletotime
    DOUBLE PRECISION NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''doubletotime'' MODULE_NAME ''kavro''')^

-- ==== frame

EXECUTE PROCEDURE KAVRO$TURN_BACK('VERSION', 'DECLARE EXTERNAL FUNCTION version
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''version'' MODULE_NAME ''kavro''')^

-- ==== industrial_time

EXECUTE PROCEDURE KAVRO$TURN_BACK('INDMINUTESBETWEEN', 'DECLARE EXTERNAL FUNCTION indminutesbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''indminutesbetween'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('INDMINUTESBETWEENTHR', 'DECLARE EXTERNAL FUNCTION indminutesbetweenthr
    TIMESTAMP NULL, TIMESTAMP NULL, TIME NULL, INTEGER NULL, TIME NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''indminutesbetweenthr'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('INDMINUTESBETWEENTHRIB', 'DECLARE EXTERNAL FUNCTION indminutesbetweenthrib
    TIMESTAMP NULL, TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, TIMESTAMP NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''indminutesbetweenthrib'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('TIME2DECTIME', 'DECLARE EXTERNAL FUNCTION time2dectime
    TIMESTAMP NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''time2dectime'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('DECTIME2TIME', 'DECLARE EXTERNAL FUNCTION dectime2time
    DOUBLE PRECISION NULL
    RETURNS TIME FREE_IT
    ENTRY_POINT ''dectime2time'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('TIME2INDTIME', 'DECLARE EXTERNAL FUNCTION time2indtime
    TIMESTAMP NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''time2indtime'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('INDTIME2TIME', 'DECLARE EXTERNAL FUNCTION indtime2time
    DOUBLE PRECISION NULL
    RETURNS TIME FREE_IT
    ENTRY_POINT ''indtime2time'' MODULE_NAME ''kavro''')^

-- ==== maths

EXECUTE PROCEDURE KAVRO$TURN_BACK('INTEGERABS', 'DECLARE EXTERNAL FUNCTION integerabs
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''integerabs'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('MAXNUM', 'DECLARE EXTERNAL FUNCTION maxnum
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''maxnum'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('MINNUM', 'DECLARE EXTERNAL FUNCTION minnum
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''minnum'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('MODULO', 'DECLARE EXTERNAL FUNCTION modulo
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''modulo'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ISDIVISIBLEBY', 'DECLARE EXTERNAL FUNCTION isdivisibleby
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''isdivisibleby'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('R_DIV', 'DECLARE EXTERNAL FUNCTION r_div
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''r_div'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('EVENODD', 'DECLARE EXTERNAL FUNCTION evenodd
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''evenodd'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('FACT', 'DECLARE EXTERNAL FUNCTION fact
    INTEGER NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''fact'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('EQUALFLOAT', 'DECLARE EXTERNAL FUNCTION equalfloat
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''equalfloat'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('EQUALINTEGER', 'DECLARE EXTERNAL FUNCTION equalinteger
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''equalinteger'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('R_Z', 'DECLARE EXTERNAL FUNCTION r_z
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION BY VALUE
    ENTRY_POINT ''r_z'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('R_DIVIDEZERO', 'DECLARE EXTERNAL FUNCTION r_dividezero
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION BY VALUE
    ENTRY_POINT ''r_dividezero'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('F_SIGN', 'DECLARE EXTERNAL FUNCTION f_sign
    DOUBLE PRECISION NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''f_sign'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('F_SQRT', 'DECLARE EXTERNAL FUNCTION f_sqrt
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''f_sqrt'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('F_LN', 'DECLARE EXTERNAL FUNCTION f_ln
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''f_ln'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('F_LOG', 'DECLARE EXTERNAL FUNCTION f_log
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''f_log'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('F_LOG10', 'DECLARE EXTERNAL FUNCTION f_log10
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''f_log10'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('F_EXP', 'DECLARE EXTERNAL FUNCTION f_exp
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''f_exp'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('F_POWER', 'DECLARE EXTERNAL FUNCTION f_power
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''f_power'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('F_FLOOR', 'DECLARE EXTERNAL FUNCTION f_floor
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''f_floor'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('F_CEILING', 'DECLARE EXTERNAL FUNCTION f_ceiling
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''f_ceiling'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('F_FRAC', 'DECLARE EXTERNAL FUNCTION f_frac
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''f_frac'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('SIN_RAD', 'DECLARE EXTERNAL FUNCTION sin_rad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''sin_rad'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('COS_RAD', 'DECLARE EXTERNAL FUNCTION cos_rad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''cos_rad'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('TAN_RAD', 'DECLARE EXTERNAL FUNCTION tan_rad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''tan_rad'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('COT_RAD', 'DECLARE EXTERNAL FUNCTION cot_rad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''cot_rad'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ARCSIN_RAD', 'DECLARE EXTERNAL FUNCTION arcsin_rad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''arcsin_rad'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ARCCOS_RAD', 'DECLARE EXTERNAL FUNCTION arccos_rad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''arccos_rad'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ARCTAN_RAD', 'DECLARE EXTERNAL FUNCTION arctan_rad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''arctan_rad'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ARCTAN2_RAD', 'DECLARE EXTERNAL FUNCTION arctan2_rad
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''arctan2_rad'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ARCCOT_RAD', 'DECLARE EXTERNAL FUNCTION arccot_rad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''arccot_rad'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('SIN_DEG', 'DECLARE EXTERNAL FUNCTION sin_deg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''sin_deg'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('COS_DEG', 'DECLARE EXTERNAL FUNCTION cos_deg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''cos_deg'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('TAN_DEG', 'DECLARE EXTERNAL FUNCTION tan_deg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''tan_deg'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('COT_DEG', 'DECLARE EXTERNAL FUNCTION cot_deg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''cot_deg'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ARCSIN_DEG', 'DECLARE EXTERNAL FUNCTION arcsin_deg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''arcsin_deg'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ARCCOS_DEG', 'DECLARE EXTERNAL FUNCTION arccos_deg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''arccos_deg'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ARCTAN_DEG', 'DECLARE EXTERNAL FUNCTION arctan_deg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''arctan_deg'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ARCCOT_DEG', 'DECLARE EXTERNAL FUNCTION arccot_deg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''arccot_deg'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('SINHYP', 'DECLARE EXTERNAL FUNCTION sinhyp
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''sinhyp'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('COSHYP', 'DECLARE EXTERNAL FUNCTION coshyp
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''coshyp'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('TANHYP', 'DECLARE EXTERNAL FUNCTION tanhyp
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''tanhyp'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('COTHYP', 'DECLARE EXTERNAL FUNCTION cothyp
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''cothyp'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ARSINH', 'DECLARE EXTERNAL FUNCTION arsinh
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''arsinh'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ARCOSH', 'DECLARE EXTERNAL FUNCTION arcosh
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''arcosh'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ARTANH', 'DECLARE EXTERNAL FUNCTION artanh
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''artanh'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ARCOTH', 'DECLARE EXTERNAL FUNCTION arcoth
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''arcoth'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('F_BIN_AND', 'DECLARE EXTERNAL FUNCTION f_bin_and
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''f_bin_and'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('F_BIN_OR', 'DECLARE EXTERNAL FUNCTION f_bin_or
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''f_bin_or'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('F_BIN_XOR', 'DECLARE EXTERNAL FUNCTION f_bin_xor
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''f_bin_xor'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('F_BIN_NOT', 'DECLARE EXTERNAL FUNCTION f_bin_not
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''f_bin_not'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('F_BIN_SHL', 'DECLARE EXTERNAL FUNCTION f_bin_shl
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''f_bin_shl'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('F_BIN_SHR', 'DECLARE EXTERNAL FUNCTION f_bin_shr
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''f_bin_shr'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('R_GETBIT', 'DECLARE EXTERNAL FUNCTION r_getbit
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''r_getbit'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('R_SETBIT', 'DECLARE EXTERNAL FUNCTION r_setbit
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''r_setbit'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('INTRANDOM', 'DECLARE EXTERNAL FUNCTION intrandom
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''intrandom'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('GETRANDOM', 'DECLARE EXTERNAL FUNCTION getrandom
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''getrandom'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('DOUBLERANDOM', 'DECLARE EXTERNAL FUNCTION doublerandom
    INTEGER NULL, INTEGER NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''doublerandom'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('F_RAND', 'DECLARE EXTERNAL FUNCTION f_rand
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''f_rand'' MODULE_NAME ''kavro''')^

-- ==== md5

EXECUTE PROCEDURE KAVRO$TURN_BACK('ENCRYPTMD5', 'DECLARE EXTERNAL FUNCTION encryptmd5
    CSTRING(8191) NULL
    RETURNS CSTRING(32) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''encryptmd5'' MODULE_NAME ''kavro''')^

-- ==== number_format

EXECUTE PROCEDURE KAVRO$TURN_BACK('FLOATTOSTR', 'DECLARE EXTERNAL FUNCTION floattostr
    DOUBLE PRECISION NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(63) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''floattostr'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('INTTOSTR', 'DECLARE EXTERNAL FUNCTION inttostr
    INTEGER NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(31) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''inttostr'' MODULE_NAME ''kavro''')^

-- ==== number_words

EXECUTE PROCEDURE KAVRO$TURN_BACK('NUMINWORDS', 'DECLARE EXTERNAL FUNCTION numinwords
    DOUBLE PRECISION NULL, INTEGER NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(400) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''numinwords'' MODULE_NAME ''kavro''')^

-- ==== padding

EXECUTE PROCEDURE KAVRO$TURN_BACK('KV_LTRIM', 'DECLARE EXTERNAL FUNCTION KV_LTRIM
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''ltrim'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('LTRIM', 'DECLARE EXTERNAL FUNCTION "LTRIM"
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''ltrim'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KV_RTRIM', 'DECLARE EXTERNAL FUNCTION KV_RTRIM
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''rtrim'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('RTRIM', 'DECLARE EXTERNAL FUNCTION "RTRIM"
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''rtrim'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('LRTRIM', 'DECLARE EXTERNAL FUNCTION lrtrim
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''lrtrim'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('PADLEFT', 'DECLARE EXTERNAL FUNCTION padleft
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL,
    INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''padleft'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('R_PADLEFT', 'DECLARE EXTERNAL FUNCTION r_padleft
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''r_padleft'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('PADRIGHT', 'DECLARE EXTERNAL FUNCTION padright
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL,
    INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''padright'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('R_PADRIGHT', 'DECLARE EXTERNAL FUNCTION r_padright
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''r_padright'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('PADCENTER', 'DECLARE EXTERNAL FUNCTION padcenter
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL,
    INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''padcenter'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('LINEWRAP', 'DECLARE EXTERNAL FUNCTION linewrap
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''linewrap'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('STROFCHAR', 'DECLARE EXTERNAL FUNCTION strofchar
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''strofchar'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KV_SPACE', 'DECLARE EXTERNAL FUNCTION KV_SPACE
    INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''space'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('STRREPEAT', 'DECLARE EXTERNAL FUNCTION strrepeat
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''strrepeat'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('REPEATTRIM', 'DECLARE EXTERNAL FUNCTION repeattrim
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''repeattrim'' MODULE_NAME ''kavro''')^

-- ==== phonetic

EXECUTE PROCEDURE KAVRO$TURN_BACK('SOUNDEX', 'DECLARE EXTERNAL FUNCTION soundex
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(5) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''soundex'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('GSOUNDEX', 'DECLARE EXTERNAL FUNCTION gsoundex
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''gsoundex'' MODULE_NAME ''kavro''')^

-- ==== rounding

EXECUTE PROCEDURE KAVRO$TURN_BACK('ZAHLRUNDEN', 'DECLARE EXTERNAL FUNCTION zahlrunden
    DOUBLE PRECISION NULL, INTEGER NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''zahlrunden'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ROUNDTOEVEN', 'DECLARE EXTERNAL FUNCTION roundtoeven
    DOUBLE PRECISION NULL, INTEGER NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''roundtoeven'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('SOFTROUND', 'DECLARE EXTERNAL FUNCTION softround
    DOUBLE PRECISION NULL, INTEGER NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''softround'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ROUNDFLOAT', 'DECLARE EXTERNAL FUNCTION roundfloat
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''roundfloat'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('F_ROUND', 'DECLARE EXTERNAL FUNCTION f_round
    DOUBLE PRECISION NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''f_round'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('F_TRUNCATE', 'DECLARE EXTERNAL FUNCTION f_truncate
    DOUBLE PRECISION NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''f_truncate'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('DOUBLEABS', 'DECLARE EXTERNAL FUNCTION doubleabs
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''doubleabs'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('PROZENTE', 'DECLARE EXTERNAL FUNCTION prozente
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''prozente'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('DOLLARVAL', 'DECLARE EXTERNAL FUNCTION dollarval
    DOUBLE PRECISION NULL
    RETURNS CSTRING(34) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''dollarval'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('EUROVAL', 'DECLARE EXTERNAL FUNCTION euroval
    DOUBLE PRECISION NULL
    RETURNS CSTRING(34) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''euroval'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('FIXEDPOINT', 'DECLARE EXTERNAL FUNCTION fixedpoint
    DOUBLE PRECISION NULL, INTEGER NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''fixedpoint'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('FIXEDPOINTLANG', 'DECLARE EXTERNAL FUNCTION fixedpointlang
    DOUBLE PRECISION NULL, INTEGER NULL, CSTRING(256) CHARACTER SET WIN1252 NULL,
    CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''fixedpointlang'' MODULE_NAME ''kavro''')^

-- ==== searching

EXECUTE PROCEDURE KAVRO$TURN_BACK('SUBSTR', 'DECLARE EXTERNAL FUNCTION substr
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''substr'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('SUBSTRNULL', 'DECLARE EXTERNAL FUNCTION substrnull
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''substrnull'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('STRSUB', 'DECLARE EXTERNAL FUNCTION strsub
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''strsub'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('STRSUBNULL', 'DECLARE EXTERNAL FUNCTION strsubnull
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''strsubnull'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('STRPOS', 'DECLARE EXTERNAL FUNCTION strpos
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''strpos'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('STRINGCOUNT', 'DECLARE EXTERNAL FUNCTION stringcount
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''stringcount'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('R_STRINGCOUNT', 'DECLARE EXTERNAL FUNCTION r_stringcount
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''r_stringcount'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('EQUALSTRING', 'DECLARE EXTERNAL FUNCTION equalstring
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''equalstring'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('R_STRCMP', 'DECLARE EXTERNAL FUNCTION r_strcmp
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''r_strcmp'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KV_REPLACE', 'DECLARE EXTERNAL FUNCTION KV_REPLACE
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''replace'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('REPLACESTRING', 'DECLARE EXTERNAL FUNCTION replacestring
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''replacestring'' MODULE_NAME ''kavro''')^

-- ==== substrings

EXECUTE PROCEDURE KAVRO$TURN_BACK('KV_LEFT', 'DECLARE EXTERNAL FUNCTION KV_LEFT
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''left'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KV_RIGHT', 'DECLARE EXTERNAL FUNCTION KV_RIGHT
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''right'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('MID', 'DECLARE EXTERNAL FUNCTION mid
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''mid'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('MID1', 'DECLARE EXTERNAL FUNCTION mid1
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''mid1'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('STRCOPY', 'DECLARE EXTERNAL FUNCTION strcopy
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''strcopy'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('STRSTUFF', 'DECLARE EXTERNAL FUNCTION strstuff
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL, INTEGER NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''strstuff'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('STRRM', 'DECLARE EXTERNAL FUNCTION strrm
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''strrm'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KV_REVERSE', 'DECLARE EXTERNAL FUNCTION KV_REVERSE
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''reverse'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('STRINGLENGTH', 'DECLARE EXTERNAL FUNCTION stringlength
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''stringlength'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KV_CHARACTER', 'DECLARE EXTERNAL FUNCTION KV_CHARACTER
    INTEGER NULL
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''character'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ORD', 'DECLARE EXTERNAL FUNCTION ord
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS SMALLINT FREE_IT
    ENTRY_POINT ''ord'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('PREDECESSOR', 'DECLARE EXTERNAL FUNCTION predecessor
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''predecessor'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('SUCCESSOR', 'DECLARE EXTERNAL FUNCTION successor
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''successor'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CRLF', 'DECLARE EXTERNAL FUNCTION crlf
    RETURNS CSTRING(2) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''crlf'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('LF', 'DECLARE EXTERNAL FUNCTION lf
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''lf'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('TAB', 'DECLARE EXTERNAL FUNCTION tab
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''tab'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('NBSP', 'DECLARE EXTERNAL FUNCTION nbsp
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''nbsp'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('DQM', 'DECLARE EXTERNAL FUNCTION dqm
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''dqm'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('SQM', 'DECLARE EXTERNAL FUNCTION sqm
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''sqm'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('R_C', 'DECLARE EXTERNAL FUNCTION r_c
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252
    ENTRY_POINT ''r_c'' MODULE_NAME ''kavro''')^

-- ==== units

EXECUTE PROCEDURE KAVRO$TURN_BACK('IN2M', 'DECLARE EXTERNAL FUNCTION in2m
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''in2m'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('M2IN', 'DECLARE EXTERNAL FUNCTION m2in
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''m2in'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('FT2M', 'DECLARE EXTERNAL FUNCTION ft2m
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''ft2m'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('M2FT', 'DECLARE EXTERNAL FUNCTION m2ft
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''m2ft'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('YD2M', 'DECLARE EXTERNAL FUNCTION yd2m
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''yd2m'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('M2YD', 'DECLARE EXTERNAL FUNCTION m2yd
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''m2yd'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('MILE2KM', 'DECLARE EXTERNAL FUNCTION mile2km
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''mile2km'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KM2MILE', 'DECLARE EXTERNAL FUNCTION km2mile
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''km2mile'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('FM2M', 'DECLARE EXTERNAL FUNCTION fm2m
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''fm2m'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('M2FM', 'DECLARE EXTERNAL FUNCTION m2fm
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''m2fm'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('FUR2M', 'DECLARE EXTERNAL FUNCTION fur2m
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''fur2m'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('M2FUR', 'DECLARE EXTERNAL FUNCTION m2fur
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''m2fur'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CH2M', 'DECLARE EXTERNAL FUNCTION ch2m
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''ch2m'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('M2CH', 'DECLARE EXTERNAL FUNCTION m2ch
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''m2ch'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('RD2M', 'DECLARE EXTERNAL FUNCTION rd2m
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''rd2m'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('M2RD', 'DECLARE EXTERNAL FUNCTION m2rd
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''m2rd'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('LI2M', 'DECLARE EXTERNAL FUNCTION li2m
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''li2m'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('M2LI', 'DECLARE EXTERNAL FUNCTION m2li
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''m2li'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('LEA2KM', 'DECLARE EXTERNAL FUNCTION lea2km
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''lea2km'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KM2LEA', 'DECLARE EXTERNAL FUNCTION km2lea
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''km2lea'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('SM2KM', 'DECLARE EXTERNAL FUNCTION sm2km
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''sm2km'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KM2SM', 'DECLARE EXTERNAL FUNCTION km2sm
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''km2sm'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('SHOT2M', 'DECLARE EXTERNAL FUNCTION shot2m
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''shot2m'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('M2SHOT', 'DECLARE EXTERNAL FUNCTION m2shot
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''m2shot'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CBL2M', 'DECLARE EXTERNAL FUNCTION cbl2m
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''cbl2m'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('M2CBL', 'DECLARE EXTERNAL FUNCTION m2cbl
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''m2cbl'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('NL2M', 'DECLARE EXTERNAL FUNCTION nl2m
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''nl2m'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('M2NL', 'DECLARE EXTERNAL FUNCTION m2nl
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''m2nl'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('NM2M', 'DECLARE EXTERNAL FUNCTION nm2m
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''nm2m'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('M2NM', 'DECLARE EXTERNAL FUNCTION m2nm
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''m2nm'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('P2MM', 'DECLARE EXTERNAL FUNCTION p2mm
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''p2mm'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('MM2P', 'DECLARE EXTERNAL FUNCTION mm2p
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''mm2p'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AR2SQM', 'DECLARE EXTERNAL FUNCTION ar2sqm
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''ar2sqm'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('SQM2AR', 'DECLARE EXTERNAL FUNCTION sqm2ar
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''sqm2ar'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('HA2SQM', 'DECLARE EXTERNAL FUNCTION ha2sqm
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''ha2sqm'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('SQM2HA', 'DECLARE EXTERNAL FUNCTION sqm2ha
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''sqm2ha'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('MORGEN2SQM', 'DECLARE EXTERNAL FUNCTION morgen2sqm
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''morgen2sqm'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('SQM2MORGEN', 'DECLARE EXTERNAL FUNCTION sqm2morgen
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''sqm2morgen'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('SQFT2SQM', 'DECLARE EXTERNAL FUNCTION sqft2sqm
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''sqft2sqm'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('SQM2SQFT', 'DECLARE EXTERNAL FUNCTION sqm2sqft
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''sqm2sqft'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('AC2SQM', 'DECLARE EXTERNAL FUNCTION ac2sqm
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''ac2sqm'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('SQM2AC', 'DECLARE EXTERNAL FUNCTION sqm2ac
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''sqm2ac'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('SQYD2SQM', 'DECLARE EXTERNAL FUNCTION sqyd2sqm
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''sqyd2sqm'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('SQM2SQYD', 'DECLARE EXTERNAL FUNCTION sqm2sqyd
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''sqm2sqyd'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('BBL2L', 'DECLARE EXTERNAL FUNCTION bbl2l
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''bbl2l'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('L2BBL', 'DECLARE EXTERNAL FUNCTION l2bbl
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''l2bbl'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('GBFLOZ2ML', 'DECLARE EXTERNAL FUNCTION gbfloz2ml
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''gbfloz2ml'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ML2GBFLOZ', 'DECLARE EXTERNAL FUNCTION ml2gbfloz
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''ml2gbfloz'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('USFLOZ2ML', 'DECLARE EXTERNAL FUNCTION usfloz2ml
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''usfloz2ml'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ML2USFLOZ', 'DECLARE EXTERNAL FUNCTION ml2usfloz
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''ml2usfloz'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('GBPT2L', 'DECLARE EXTERNAL FUNCTION gbpt2l
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''gbpt2l'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('L2GBPT', 'DECLARE EXTERNAL FUNCTION l2gbpt
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''l2gbpt'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('USPT2L', 'DECLARE EXTERNAL FUNCTION uspt2l
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''uspt2l'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('L2USPT', 'DECLARE EXTERNAL FUNCTION l2uspt
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''l2uspt'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('GBQT2L', 'DECLARE EXTERNAL FUNCTION gbqt2l
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''gbqt2l'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('L2GBQT', 'DECLARE EXTERNAL FUNCTION l2gbqt
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''l2gbqt'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('USQT2L', 'DECLARE EXTERNAL FUNCTION usqt2l
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''usqt2l'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('L2USQT', 'DECLARE EXTERNAL FUNCTION l2usqt
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''l2usqt'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('GBGAL2L', 'DECLARE EXTERNAL FUNCTION gbgal2l
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''gbgal2l'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('L2GBGAL', 'DECLARE EXTERNAL FUNCTION l2gbgal
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''l2gbgal'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('USGAL2L', 'DECLARE EXTERNAL FUNCTION usgal2l
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''usgal2l'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('L2USGAL', 'DECLARE EXTERNAL FUNCTION l2usgal
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''l2usgal'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CUIN2CUM', 'DECLARE EXTERNAL FUNCTION cuin2cum
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''cuin2cum'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CUM2CUIN', 'DECLARE EXTERNAL FUNCTION cum2cuin
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''cum2cuin'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CUFT2CUM', 'DECLARE EXTERNAL FUNCTION cuft2cum
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''cuft2cum'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CUM2CUFT', 'DECLARE EXTERNAL FUNCTION cum2cuft
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''cum2cuft'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CUYD2CUM', 'DECLARE EXTERNAL FUNCTION cuyd2cum
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''cuyd2cum'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CUM2CUYD', 'DECLARE EXTERNAL FUNCTION cum2cuyd
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''cum2cuyd'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CUP2ML', 'DECLARE EXTERNAL FUNCTION cup2ml
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''cup2ml'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ML2CUP', 'DECLARE EXTERNAL FUNCTION ml2cup
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''ml2cup'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('RT2CBM', 'DECLARE EXTERNAL FUNCTION rt2cbm
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''rt2cbm'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CBM2RT', 'DECLARE EXTERNAL FUNCTION cbm2rt
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''cbm2rt'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CT2G', 'DECLARE EXTERNAL FUNCTION ct2g
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''ct2g'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('G2CT', 'DECLARE EXTERNAL FUNCTION g2ct
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''g2ct'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('OZ2G', 'DECLARE EXTERNAL FUNCTION oz2g
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''oz2g'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('G2OZ', 'DECLARE EXTERNAL FUNCTION g2oz
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''g2oz'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('OZTR2G', 'DECLARE EXTERNAL FUNCTION oztr2g
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''oztr2g'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('G2OZTR', 'DECLARE EXTERNAL FUNCTION g2oztr
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''g2oztr'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('LB2KG', 'DECLARE EXTERNAL FUNCTION lb2kg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''lb2kg'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KG2LB', 'DECLARE EXTERNAL FUNCTION kg2lb
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''kg2lb'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('ST2G', 'DECLARE EXTERNAL FUNCTION st2g
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''st2g'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('G2ST', 'DECLARE EXTERNAL FUNCTION g2st
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''g2st'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CWT2G', 'DECLARE EXTERNAL FUNCTION cwt2g
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''cwt2g'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('G2CWT', 'DECLARE EXTERNAL FUNCTION g2cwt
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''g2cwt'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('C2F', 'DECLARE EXTERNAL FUNCTION c2f
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''c2f'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('F2C', 'DECLARE EXTERNAL FUNCTION f2c
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''f2c'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('T2G', 'DECLARE EXTERNAL FUNCTION t2g
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''t2g'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('G2T', 'DECLARE EXTERNAL FUNCTION g2t
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''g2t'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('BAR2TORR', 'DECLARE EXTERNAL FUNCTION bar2torr
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''bar2torr'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('TORR2BAR', 'DECLARE EXTERNAL FUNCTION torr2bar
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''torr2bar'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('BAR2PA', 'DECLARE EXTERNAL FUNCTION bar2pa
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''bar2pa'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('PA2BAR', 'DECLARE EXTERNAL FUNCTION pa2bar
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''pa2bar'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('PSI2PA', 'DECLARE EXTERNAL FUNCTION psi2pa
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''psi2pa'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('PA2PSI', 'DECLARE EXTERNAL FUNCTION pa2psi
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''pa2psi'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('TORR2PA', 'DECLARE EXTERNAL FUNCTION torr2pa
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''torr2pa'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('PA2TORR', 'DECLARE EXTERNAL FUNCTION pa2torr
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''pa2torr'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CAL2J', 'DECLARE EXTERNAL FUNCTION cal2j
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''cal2j'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('J2CAL', 'DECLARE EXTERNAL FUNCTION j2cal
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''j2cal'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('LBFT2NM', 'DECLARE EXTERNAL FUNCTION lbft2nm
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''lbft2nm'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('NM2LBFT', 'DECLARE EXTERNAL FUNCTION nm2lbft
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''nm2lbft'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('PS2KW', 'DECLARE EXTERNAL FUNCTION ps2kw
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''ps2kw'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KW2PS', 'DECLARE EXTERNAL FUNCTION kw2ps
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''kw2ps'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('BHP2KW', 'DECLARE EXTERNAL FUNCTION bhp2kw
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''bhp2kw'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KW2BHP', 'DECLARE EXTERNAL FUNCTION kw2bhp
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''kw2bhp'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('MPH2KMPH', 'DECLARE EXTERNAL FUNCTION mph2kmph
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''mph2kmph'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KMPH2MPH', 'DECLARE EXTERNAL FUNCTION kmph2mph
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''kmph2mph'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('FPS2MPS', 'DECLARE EXTERNAL FUNCTION fps2mps
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''fps2mps'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('MPS2FPS', 'DECLARE EXTERNAL FUNCTION mps2fps
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''mps2fps'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('SMPH2KMPH', 'DECLARE EXTERNAL FUNCTION smph2kmph
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''smph2kmph'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KMPH2SMPH', 'DECLARE EXTERNAL FUNCTION kmph2smph
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''kmph2smph'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('OBU2G', 'DECLARE EXTERNAL FUNCTION obu2g
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''obu2g'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('G2OBU', 'DECLARE EXTERNAL FUNCTION g2obu
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''g2obu'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('DRA2G', 'DECLARE EXTERNAL FUNCTION dra2g
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''dra2g'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('G2DRA', 'DECLARE EXTERNAL FUNCTION g2dra
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''g2dra'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('GBBU2L', 'DECLARE EXTERNAL FUNCTION gbbu2l
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''gbbu2l'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('L2GBBU', 'DECLARE EXTERNAL FUNCTION l2gbbu
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''l2gbbu'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('USBU2L', 'DECLARE EXTERNAL FUNCTION usbu2l
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''usbu2l'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('L2USBU', 'DECLARE EXTERNAL FUNCTION l2usbu
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''l2usbu'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('MPUSGAL2LP100KM', 'DECLARE EXTERNAL FUNCTION mpusgal2lp100km
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''mpusgal2lp100km'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('MPGBGAL2LP100KM', 'DECLARE EXTERNAL FUNCTION mpgbgal2lp100km
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT ''mpgbgal2lp100km'' MODULE_NAME ''kavro''')^

-- ==== uuid

EXECUTE PROCEDURE KAVRO$TURN_BACK('UUID1MAC', 'DECLARE EXTERNAL FUNCTION uuid1mac
    RETURNS CSTRING(36) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''uuid1mac'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('UUID1MACCOMPR', 'DECLARE EXTERNAL FUNCTION uuid1maccompr
    RETURNS CSTRING(22) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''uuid1maccompr'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('UUID1RAND', 'DECLARE EXTERNAL FUNCTION uuid1rand
    RETURNS CSTRING(36) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''uuid1rand'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('UUID1RANDCOMPR', 'DECLARE EXTERNAL FUNCTION uuid1randcompr
    RETURNS CSTRING(22) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''uuid1randcompr'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('UUID4', 'DECLARE EXTERNAL FUNCTION uuid4
    RETURNS CSTRING(36) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''uuid4'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('UUID4COMPR', 'DECLARE EXTERNAL FUNCTION uuid4compr
    RETURNS CSTRING(22) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''uuid4compr'' MODULE_NAME ''kavro''')^

-- ==== uuid_text

EXECUTE PROCEDURE KAVRO$TURN_BACK('COMPRESSUUID', 'DECLARE EXTERNAL FUNCTION compressuuid
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(22) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''compressuuid'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('EXPANDUUIDCOMPR', 'DECLARE EXTERNAL FUNCTION expanduuidcompr
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(36) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''expanduuidcompr'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('UUID1TIMESTAMP', 'DECLARE EXTERNAL FUNCTION uuid1timestamp
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''uuid1timestamp'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('UUID1COMPRTIMESTAMP', 'DECLARE EXTERNAL FUNCTION uuid1comprtimestamp
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''uuid1comprtimestamp'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('UUID1MACMAC', 'DECLARE EXTERNAL FUNCTION uuid1macmac
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(17) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''uuid1macmac'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('UUID1MACCOMPRMAC', 'DECLARE EXTERNAL FUNCTION uuid1maccomprmac
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(17) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''uuid1maccomprmac'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('UUIDVERSION', 'DECLARE EXTERNAL FUNCTION uuidversion
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(253) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''uuidversion'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CHECK_UUID', 'DECLARE EXTERNAL FUNCTION check_uuid
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS INTEGER BY VALUE
    ENTRY_POINT ''check_uuid'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('CHECK_UUIDCOMPR', 'DECLARE EXTERNAL FUNCTION check_uuidcompr
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS INTEGER BY VALUE
    ENTRY_POINT ''check_uuidcompr'' MODULE_NAME ''kavro''')^

-- ==== week_numbers

EXECUTE PROCEDURE KAVRO$TURN_BACK('KV_WEEK', 'DECLARE EXTERNAL FUNCTION KV_WEEK
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''week'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('WEEKOFYEAR', 'DECLARE EXTERNAL FUNCTION weekofyear
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''weekofyear'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('YEAROFYEAR', 'DECLARE EXTERNAL FUNCTION yearofyear
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''yearofyear'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('WOY', 'DECLARE EXTERNAL FUNCTION woy
    TIMESTAMP NULL
    RETURNS CSTRING(16) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''woy'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('KALENDERWOCHE', 'DECLARE EXTERNAL FUNCTION kalenderwoche
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''kalenderwoche'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('WOYISO', 'DECLARE EXTERNAL FUNCTION woyiso
    TIMESTAMP NULL
    RETURNS CSTRING(16) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''woyiso'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('FIRSTDAYKW', 'DECLARE EXTERNAL FUNCTION firstdaykw
    INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''firstdaykw'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('LASTDAYKW', 'DECLARE EXTERNAL FUNCTION lastdaykw
    INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''lastdaykw'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('FIRSTDAYWOY', 'DECLARE EXTERNAL FUNCTION firstdaywoy
    INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''firstdaywoy'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('LASTDAYWOY', 'DECLARE EXTERNAL FUNCTION lastdaywoy
    INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT ''lastdaywoy'' MODULE_NAME ''kavro''')^

-- ==== words

EXECUTE PROCEDURE KAVRO$TURN_BACK('WORDCOUNT', 'DECLARE EXTERNAL FUNCTION wordcount
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''wordcount'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('R_WORDCOUNT', 'DECLARE EXTERNAL FUNCTION r_wordcount
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(255) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''r_wordcount'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('WORDNUM', 'DECLARE EXTERNAL FUNCTION wordnum
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL,
    CSTRING(255) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''wordnum'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('FINDWORD', 'DECLARE EXTERNAL FUNCTION findword
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''findword'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('FINDNTHWORD', 'DECLARE EXTERNAL FUNCTION findnthword
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''findnthword'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('FINDWORDINDEX', 'DECLARE EXTERNAL FUNCTION findwordindex
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''findwordindex'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('FINDWORDINDEXNULL', 'DECLARE EXTERNAL FUNCTION findwordindexnull
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''findwordindexnull'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('STRINGLISTITEM', 'DECLARE EXTERNAL FUNCTION stringlistitem
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''stringlistitem'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('EXCELSTRING', 'DECLARE EXTERNAL FUNCTION excelstring
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(31999) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''excelstring'' MODULE_NAME ''kavro''')^
EXECUTE PROCEDURE KAVRO$TURN_BACK('DOMAINFROMEMAIL', 'DECLARE EXTERNAL FUNCTION domainfromemail
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''domainfromemail'' MODULE_NAME ''kavro''')^
-- The helpers go with the transaction that made them. The recursive ones lose their bodies
-- first, which hold their references to themselves.
ALTER PROCEDURE KAVRO$SET_ASIDE (f VARCHAR(63) CHARACTER SET UTF8,
                                 ddl BLOB SUB_TYPE TEXT CHARACTER SET UTF8,
                                 done VARCHAR(8000) CHARACTER SET UTF8) AS
BEGIN
END^
ALTER PROCEDURE KAVRO$REGRANT (f VARCHAR(63) CHARACTER SET UTF8,
                               ddl BLOB SUB_TYPE TEXT CHARACTER SET UTF8,
                               after VARCHAR(1000) CHARACTER SET UTF8) AS
BEGIN
END^
DROP PROCEDURE KAVRO$TURN_BACK^
DROP PROCEDURE KAVRO$SET_ASIDE^
DROP PROCEDURE KAVRO$REGRANT^
DROP PROCEDURE KAVRO$CALLERS^
DROP FUNCTION KAVRO$REMAKE_VIEW^
DROP FUNCTION KAVRO$LITERAL^
DROP FUNCTION KAVRO$GRANTEE^
DROP FUNCTION KAVRO$FUNC_HEAD^
DROP FUNCTION KAVRO$PROC_HEAD^
DROP FUNCTION KAVRO$PARAM_TYPE^
DROP FUNCTION KAVRO$FIELD_TYPE^
DROP FUNCTION KAVRO$Q^

-- A last look before the commit: nobody came in while the script ran.
EXECUTE PROCEDURE KAVRO$CHECKED^
EXECUTE PROCEDURE KAVRO$ALONE^
DROP PROCEDURE KAVRO$CHECKED^
DROP PROCEDURE KAVRO$ALONE^
DROP EXCEPTION KAVRO$MIGRATION_REFUSED^

SET TERM ; ^

COMMIT;
