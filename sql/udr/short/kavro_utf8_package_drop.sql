-- kavro: drops the package that udr/short/kavro_utf8_package.sql declares.

DROP PACKAGE BODY KAVRO_UTF8;
DROP PACKAGE KAVRO_UTF8;

COMMIT;
