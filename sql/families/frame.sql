-- The library's own version text.

DECLARE EXTERNAL FUNCTION version
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'version' MODULE_NAME 'kavro';
