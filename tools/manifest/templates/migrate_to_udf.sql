-- kavro: turns the UDRs of udr/kavro.sql in a database back into the UDF declarations of
-- kavro.sql. Generated from manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/migrate_to_udf.sql <database>
--
-- The engine cannot turn a UDR into a UDF in place (ALTER EXTERNAL FUNCTION refuses a "new
-- style" function), so each function is dropped and declared again, and what depends on it is
-- kept working around that:
-- * views, procedures, PSQL functions, triggers and package bodies that call a kavro UDR are
--   first altered to stand-ins that call nothing (the same columns and parameters, so nothing
--   that uses them breaks), and after the UDFs are declared they get their own source back;
-- * every EXECUTE grant on a function is noted and granted again (by the user who runs this);
-- * a table column, check constraint or index whose expression calls a kavro UDR cannot be
--   kept that way: the script stops before it changes anything and names it.
-- The work list is the table KAVRO$MIGRATION, dropped at the end; if a step fails, it holds
-- what is still to be restored. udr/migrate_to_udr.sql is the way there.

CREATE TABLE KAVRO$MIGRATION (
    NAME VARCHAR(63) CHARACTER SET UTF8,
    PHASE SMALLINT,
    SEQ INTEGER,
    DDL BLOB SUB_TYPE TEXT CHARACTER SET UTF8);
CREATE EXCEPTION KAVRO$MIGRATION_FAILS 'kavro';
COMMIT;

SET TERM ^ ;

-- The manifest's functions.
SET TERM ; ^
{{functions}}
COMMIT;
SET TERM ^ ;

-- Helpers that write a type or a routine's header out, dropped at the end.
CREATE FUNCTION KAVRO$Q (s VARCHAR(63) CHARACTER SET UTF8) RETURNS VARCHAR(130) CHARACTER SET UTF8 AS
BEGIN
    RETURN '"' || REPLACE(TRIM(s), '"', '""') || '"';
END^

-- The type of a field (a domain of RDB$FIELDS) written out.
CREATE FUNCTION KAVRO$FIELD_TYPE (f VARCHAR(63) CHARACTER SET UTF8) RETURNS VARCHAR(200) CHARACTER SET UTF8 AS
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
        WHEN t IN (7, 8, 16) AND st = 1 THEN 'NUMERIC(' || pr || ', ' || (-sc) || ')'
        WHEN t IN (7, 8, 16) AND st = 2 THEN 'DECIMAL(' || pr || ', ' || (-sc) || ')'
        WHEN t IN (7, 8, 16) AND sc < 0 THEN
            'NUMERIC(' || DECODE(t, 7, 4, 8, 9, 18) || ', ' || (-sc) || ')'
        WHEN t = 7 THEN 'SMALLINT'
        WHEN t = 8 THEN 'INTEGER'
        WHEN t = 16 THEN 'BIGINT'
        WHEN t = 10 THEN 'FLOAT'
        WHEN t = 27 THEN 'DOUBLE PRECISION'
        WHEN t = 12 THEN 'DATE'
        WHEN t = 13 THEN 'TIME'
        WHEN t = 35 THEN 'TIMESTAMP'
        WHEN t = 23 THEN 'BOOLEAN'
        WHEN t = 14 THEN 'CHAR(' || cl || ')'
        WHEN t = 37 THEN 'VARCHAR(' || cl || ')'
        WHEN t = 261 THEN 'BLOB SUB_TYPE ' || st
    END;
    IF (r IS NULL) THEN
        EXCEPTION KAVRO$MIGRATION_FAILS 'kavro: a field of type ' || t || ' (' || TRIM(f) || ') cannot be written out';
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
CREATE FUNCTION KAVRO$PARAM_TYPE (f VARCHAR(63) CHARACTER SET UTF8, mech SMALLINT,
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
CREATE FUNCTION KAVRO$PROC_HEAD (p VARCHAR(63) CHARACTER SET UTF8) RETURNS BLOB SUB_TYPE TEXT CHARACTER SET UTF8 AS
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
CREATE FUNCTION KAVRO$FUNC_HEAD (p VARCHAR(63) CHARACTER SET UTF8) RETURNS BLOB SUB_TYPE TEXT CHARACTER SET UTF8 AS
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

COMMIT^

EXECUTE BLOCK AS
    DECLARE seq INTEGER = 0;
    DECLARE dep VARCHAR(63) CHARACTER SET UTF8;
    DECLARE typ SMALLINT;
    DECLARE owner_of VARCHAR(63) CHARACTER SET UTF8;
    DECLARE refused VARCHAR(8000) CHARACTER SET UTF8 = '';
    DECLARE head BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
    DECLARE body BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
    DECLARE stub BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
    DECLARE cols VARCHAR(8000) CHARACTER SET UTF8;
    DECLARE nulls VARCHAR(8000) CHARACTER SET UTF8;
    DECLARE pname VARCHAR(63) CHARACTER SET UTF8;
    DECLARE src VARCHAR(63) CHARACTER SET UTF8;
    DECLARE uname VARCHAR(63) CHARACTER SET UTF8;
    DECLARE utype SMALLINT;
    DECLARE gopt SMALLINT;
BEGIN
    -- The functions to turn back: the manifest's, where the database has them as kavro UDRs.
    UPDATE KAVRO$MIGRATION m SET PHASE = 2 WHERE PHASE = 0 AND EXISTS (
        SELECT 1 FROM RDB$FUNCTIONS f WHERE f.RDB$FUNCTION_NAME = m.NAME AND f.RDB$PACKAGE_NAME IS NULL
        AND f.RDB$ENGINE_NAME = 'UDR' AND f.RDB$ENTRYPOINT STARTING WITH 'kavro_udr!');
    DELETE FROM KAVRO$MIGRATION WHERE PHASE = 0;

    -- What calls them. A view's columns depend through their fields (type 3).
    FOR SELECT DISTINCT
            COALESCE(IIF(d.RDB$DEPENDENT_TYPE = 3, rf.RDB$RELATION_NAME, NULL), d.RDB$DEPENDENT_NAME),
            IIF(d.RDB$DEPENDENT_TYPE = 3, IIF(r.RDB$VIEW_BLR IS NULL, 3, 1), d.RDB$DEPENDENT_TYPE)
        FROM RDB$DEPENDENCIES d
        JOIN KAVRO$MIGRATION m ON m.PHASE = 2 AND m.NAME = d.RDB$DEPENDED_ON_NAME
        LEFT JOIN RDB$RELATION_FIELDS rf ON d.RDB$DEPENDENT_TYPE = 3 AND rf.RDB$FIELD_SOURCE = d.RDB$DEPENDENT_NAME
        LEFT JOIN RDB$RELATIONS r ON r.RDB$RELATION_NAME = rf.RDB$RELATION_NAME
        WHERE d.RDB$DEPENDED_ON_TYPE = 15 AND d.RDB$PACKAGE_NAME IS NULL
        INTO dep, typ DO
    BEGIN
        seq = seq + 1;
        IF (typ = 1) THEN
        BEGIN
            cols = '';
            nulls = '';
            FOR SELECT RDB$FIELD_NAME, RDB$FIELD_SOURCE FROM RDB$RELATION_FIELDS
                WHERE RDB$RELATION_NAME = :dep ORDER BY RDB$FIELD_POSITION INTO pname, src DO
            BEGIN
                cols = cols || IIF(cols = '', '', ', ') || KAVRO$Q(pname);
                nulls = nulls || IIF(nulls = '', '', ', ') || 'CAST(NULL AS ' || KAVRO$FIELD_TYPE(src) || ')';
            END
            SELECT RDB$VIEW_SOURCE FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :dep INTO body;
            stub = 'CREATE OR ALTER VIEW ' || KAVRO$Q(dep) || ' (' || cols || ') AS SELECT ' || nulls || ' FROM RDB$DATABASE';
            body = 'CREATE OR ALTER VIEW ' || KAVRO$Q(dep) || ' (' || cols || ') AS ' || body;
        END
        ELSE IF (typ = 2) THEN
        BEGIN
            SELECT RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = :dep INTO body;
            stub = 'ALTER TRIGGER ' || KAVRO$Q(dep) || ' AS BEGIN END';
            body = 'ALTER TRIGGER ' || KAVRO$Q(dep) || ' ' || body;
        END
        ELSE IF (typ = 5) THEN
        BEGIN
            head = KAVRO$PROC_HEAD(dep);
            SELECT RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = :dep
                AND RDB$PACKAGE_NAME IS NULL INTO body;
            stub = 'ALTER PROCEDURE ' || KAVRO$Q(dep) || ' ' || head || ' AS BEGIN EXIT; END';
            body = 'ALTER PROCEDURE ' || KAVRO$Q(dep) || ' ' || head || ' AS ' || body;
        END
        ELSE IF (typ = 15) THEN
        BEGIN
            head = KAVRO$FUNC_HEAD(dep);
            SELECT RDB$FUNCTION_SOURCE FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = :dep
                AND RDB$PACKAGE_NAME IS NULL INTO body;
            stub = 'ALTER FUNCTION ' || KAVRO$Q(dep) || ' ' || head || ' AS BEGIN RETURN NULL; END';
            body = 'ALTER FUNCTION ' || KAVRO$Q(dep) || ' ' || head || ' AS ' || body;
        END
        ELSE IF (typ = 19) THEN
        BEGIN
            SELECT RDB$PACKAGE_BODY_SOURCE FROM RDB$PACKAGES WHERE RDB$PACKAGE_NAME = :dep INTO body;
            stub = 'DROP PACKAGE BODY ' || KAVRO$Q(dep);
            body = 'RECREATE PACKAGE BODY ' || KAVRO$Q(dep) || ' AS ' || body;
        END
        ELSE
            refused = refused || ' ' || TRIM(dep) || ' (type ' || typ || ')';
        IF (typ IN (1, 2, 5, 15, 19)) THEN
        BEGIN
            INSERT INTO KAVRO$MIGRATION (NAME, PHASE, SEQ, DDL) VALUES (:dep, 1, :seq, :stub);
            INSERT INTO KAVRO$MIGRATION (NAME, PHASE, SEQ, DDL) VALUES (:dep, 3, :seq, :body);
        END
    END
    IF (refused <> '') THEN
        EXCEPTION KAVRO$MIGRATION_FAILS 'kavro: these objects call kavro functions in a way this script cannot keep; change them first:' || refused;

    -- The grants, to give again; the owner's own right comes with the declaration.
    FOR SELECT p.RDB$RELATION_NAME, p.RDB$USER, p.RDB$USER_TYPE, p.RDB$GRANT_OPTION, f.RDB$OWNER_NAME
        FROM RDB$USER_PRIVILEGES p
        JOIN KAVRO$MIGRATION m ON m.PHASE = 2 AND m.NAME = p.RDB$RELATION_NAME
        JOIN RDB$FUNCTIONS f ON f.RDB$FUNCTION_NAME = p.RDB$RELATION_NAME AND f.RDB$PACKAGE_NAME IS NULL
        WHERE p.RDB$OBJECT_TYPE = 15 AND p.RDB$PRIVILEGE = 'X'
        INTO dep, uname, utype, gopt, owner_of DO
    BEGIN
        IF (NOT (utype = 8 AND uname = owner_of)) THEN
        BEGIN
            seq = seq + 1;
            INSERT INTO KAVRO$MIGRATION (NAME, PHASE, SEQ, DDL) VALUES (:dep, 4, :seq,
                'GRANT EXECUTE ON FUNCTION ' || KAVRO$Q(:dep) || ' TO ' ||
                CASE
                    WHEN :utype = 8 AND :uname = 'PUBLIC' THEN 'PUBLIC'
                    WHEN :utype = 8 THEN 'USER ' || KAVRO$Q(:uname)
                    WHEN :utype = 13 THEN 'ROLE ' || KAVRO$Q(:uname)
                    WHEN :utype = 5 THEN 'PROCEDURE ' || KAVRO$Q(:uname)
                    WHEN :utype = 2 THEN 'TRIGGER ' || KAVRO$Q(:uname)
                    WHEN :utype = 15 THEN 'FUNCTION ' || KAVRO$Q(:uname)
                    WHEN :utype = 18 THEN 'PACKAGE ' || KAVRO$Q(:uname)
                    ELSE 'VIEW ' || KAVRO$Q(:uname)
                END || IIF(:gopt = 1, ' WITH GRANT OPTION', ''));
        END
    END
END^

COMMIT^

-- Stand-ins first, so that nothing depends on the functions any more.
EXECUTE BLOCK AS
    DECLARE ddl BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
BEGIN
    FOR SELECT DDL FROM KAVRO$MIGRATION WHERE PHASE = 1 ORDER BY SEQ INTO ddl DO
        EXECUTE STATEMENT ddl;
END^

COMMIT^

EXECUTE BLOCK AS
    DECLARE n VARCHAR(63) CHARACTER SET UTF8;
BEGIN
    FOR SELECT NAME FROM KAVRO$MIGRATION WHERE PHASE = 2 INTO n DO
        EXECUTE STATEMENT 'DROP FUNCTION "' || REPLACE(TRIM(n), '"', '""') || '"';
END^

COMMIT^

-- Each function dropped above declared again from kavro.so.
{{declarations}}

COMMIT^

-- The callers' own sources again, then the grants.
EXECUTE BLOCK AS
    DECLARE ddl BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
BEGIN
    FOR SELECT DDL FROM KAVRO$MIGRATION WHERE PHASE IN (3, 4) ORDER BY PHASE, SEQ INTO ddl DO
        EXECUTE STATEMENT ddl;
END^

COMMIT^

SET TERM ; ^

DROP FUNCTION KAVRO$FUNC_HEAD;
DROP FUNCTION KAVRO$PROC_HEAD;
DROP FUNCTION KAVRO$PARAM_TYPE;
DROP FUNCTION KAVRO$FIELD_TYPE;
DROP FUNCTION KAVRO$Q;
DROP TABLE KAVRO$MIGRATION;
DROP EXCEPTION KAVRO$MIGRATION_FAILS;
COMMIT;
