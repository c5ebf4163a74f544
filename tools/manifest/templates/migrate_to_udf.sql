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

{{guard}}
{{checks}}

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
{{names}}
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
{{functions}}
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

{{end}}
