
-- blob_load: reads a file of the database server into a blob.
--
-- Whoever may call it can read every file that the server process may read (configuration,
-- the files of other databases, keys), with the server's rights and on the server's machine.
-- It is therefore not part of kavro.sql. Who may call it once it is declared depends on the
-- engine:
-- * Engines that check EXECUTE rights on functions (Firebird 3.0 and later): the user who
--   declares it, and the administrators, and nobody else until it is granted. Grant it to the
--   users who may read the server's files, or only to a procedure that reads the files you
--   choose, and grant that procedure instead:
--     GRANT EXECUTE ON FUNCTION blob_load TO USER clerk;
--     GRANT EXECUTE ON FUNCTION blob_load TO PROCEDURE load_invoice;
--   A grant TO PUBLIC hands the power to every user of the database.
-- * Engines without EXECUTE rights on functions (Firebird 2.5 and older): every user of the
--   database may call it. Declare it there only where every user may read the server's files.
-- Drop it with
--   DROP EXTERNAL FUNCTION blob_load;
-- Only regular files are read; a name that cannot be opened gives an empty blob.

--
-- Through the UDR module: the same function, with the same rights to choose.

CREATE FUNCTION blob_load (a1 VARCHAR(1000) CHARACTER SET NONE)
    RETURNS BLOB
    EXTERNAL NAME 'kavro_udr!blob_load' ENGINE UDR;
COMMENT ON FUNCTION blob_load IS 'A blob of the bytes of a regular file of the database server, read with the server''s rights.';

COMMIT;
