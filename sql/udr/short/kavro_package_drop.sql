-- kavro: drops the package that udr/short/kavro_package.sql declares.

DROP PACKAGE BODY KAVRO;
DROP PACKAGE KAVRO;

COMMIT;
