-- kavro: turns kavro's UDF declarations in a database into the UDRs of udr/kavro.sql, in
-- place. Generated from manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/migrate_to_udr.sql <database>
--
-- Each function that the database declares from kavro.so under its kavro name becomes, by
-- CREATE OR ALTER FUNCTION, the UDR of the same name. Nothing else changes: its grants stay
-- (nobody loses or gains EXECUTE), and so do the views, procedures, functions, triggers and
-- package bodies that call it, which call the UDR from then on. A function the database does
-- not declare is not added, and functions declared from kavro.so under names of their own
-- stay UDFs. The library's rules for UDR lengths apply from then on (udr/kavro.sql).
-- udr/migrate_to_udf.sql is the way back.

SET TERM ^ ;
{{functions}}

SET TERM ; ^

COMMIT;
