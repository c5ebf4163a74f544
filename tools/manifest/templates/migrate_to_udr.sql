-- kavro: turns kavro's UDF declarations in a database into the UDRs of udr/kavro.sql, in
-- place. Generated from manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/migrate_to_udr.sql <database>
--
-- Run it as SYSDBA or as the database's owner while nobody else is attached: it refuses, and
-- changes nothing, while other attachments are there, and when the UDR module libkavro_udr
-- does not answer a call (docs/migration.md).
--
-- Each function that the database declares from kavro.so under its kavro name becomes, by
-- CREATE OR ALTER FUNCTION, the UDR of the same name. Nothing else changes: its grants stay
-- (nobody loses or gains EXECUTE), and so do its comment and the views, procedures, functions,
-- triggers and package bodies that call it, which call the UDR from then on. A function the
-- database does not declare is not added, and functions declared from kavro.so under names of
-- their own stay UDFs. The library's rules for UDR lengths apply from then on (udr/kavro.sql).
-- udr/migrate_to_udf.sql is the way back. Run twice, the second run finds nothing to turn.

{{checks}}
-- One function: turned when the database has it from kavro.so.
CREATE OR ALTER PROCEDURE KAVRO$TURN (f VARCHAR(63) CHARACTER SET UTF8,
                                      ddl BLOB SUB_TYPE TEXT CHARACTER SET UTF8) AS
BEGIN
    EXECUTE PROCEDURE KAVRO$CHECKED;
    IF (EXISTS (SELECT 1 FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = :f
        AND RDB$PACKAGE_NAME IS NULL AND RDB$MODULE_NAME = 'kavro')) THEN
        EXECUTE STATEMENT ddl;
END^
{{functions}}
DROP PROCEDURE KAVRO$TURN^

{{end}}
