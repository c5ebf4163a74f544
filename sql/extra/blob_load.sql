-- blob_load: reads a file of the database server into a blob.
--
-- Declaring it grants every SQL user of this database the power to read any file that the
-- server process may read (configuration, other databases' files, keys), with the server's
-- rights and on the server's machine. It is therefore not part of kavro.sql: declare it only
-- in a database whose users may have that power, and consider restricting it with GRANT
-- EXECUTE rights on the procedures that use it. Drop it with
--   DROP EXTERNAL FUNCTION blob_load;
-- Only regular files are read; a name that cannot be opened gives an empty blob.

DECLARE EXTERNAL FUNCTION blob_load
    CSTRING(1024) CHARACTER SET NONE NULL, BLOB
    RETURNS PARAMETER 2
    ENTRY_POINT 'blob_load' MODULE_NAME 'kavro';

COMMIT;
