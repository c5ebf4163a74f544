-- kavro: drops the package that udr/kavro_package.sql declares.

DROP PACKAGE BODY KAVRO;
DROP PACKAGE KAVRO;

COMMIT;
