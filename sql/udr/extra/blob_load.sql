
-- blob_load: reads a file of the database server into a blob.
--
-- It reads only files that the server's administrator allows: kavro.conf, in the engine's
-- folder beside firebird.conf, names the folders (BlobLoadAccess = Restrict <folder>;<folder>)
-- and the largest file (BlobLoadMaxSize, 16M unless set). Without that file nothing is read.
-- Links, ".." and /proc lead nowhere outside the folders; only regular files are read. Every
-- refusal fails the statement: "not allowed", "not a regular file", "cannot read", "too large".
-- See docs/blob_load.md.
-- Whoever may call it can read every file in those folders, with the server's rights. It is
-- therefore not part of kavro.sql. Who may call it once it is declared depends on the engine:
-- * Engines that check EXECUTE rights on functions (Firebird 3.0 and later): the user who
--   declares it, and the administrators, and nobody else until it is granted. Grant it to the
--   users who may read those files, or only to a procedure that reads the files you choose,
--   and grant that procedure instead:
--     GRANT EXECUTE ON FUNCTION blob_load TO USER clerk;
--     GRANT EXECUTE ON FUNCTION blob_load TO PROCEDURE load_invoice;
--   A grant TO PUBLIC hands the power to every user of the database.
-- * Engines without EXECUTE rights on functions (Firebird 2.5 and older): every user of the
--   database may call it.
-- Drop it with
--   DROP EXTERNAL FUNCTION blob_load;

--
-- Through the UDR module: the same function, with the same rights to choose.

CREATE FUNCTION blob_load (a1 VARCHAR(1024) CHARACTER SET NONE)
    RETURNS BLOB
    EXTERNAL NAME 'kavro_udr!blob_load' ENGINE UDR;
COMMENT ON FUNCTION blob_load IS 'A blob of the bytes of a file of the database server, from the folders that the server''s kavro.conf allows.';

COMMIT;
