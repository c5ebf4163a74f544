-- kavro: declares the family easter as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/easter.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/families/easter.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION osterdatum (a1 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!osterdatum' ENGINE UDR;
COMMENT ON FUNCTION osterdatum IS 'Easter Sunday of a year at 00:00:00 (Gregorian, by Gauss); 81 to 99 mean 1981-1999, 80 and below 2000 on.';
CREATE FUNCTION weiberfastnacht (a1 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!weiberfastnacht' ENGINE UDR;
COMMENT ON FUNCTION weiberfastnacht IS 'Women''s Carnival Day (Weiberfastnacht), the Thursday 52 days before Easter Sunday; 00:00:00.';
CREATE FUNCTION rosenmontag (a1 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!rosenmontag' ENGINE UDR;
COMMENT ON FUNCTION rosenmontag IS 'Rose Monday (Rosenmontag), 48 days before Easter Sunday of the year; 00:00:00.';
CREATE FUNCTION karnevalsdienstag (a1 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!karnevalsdienstag' ENGINE UDR;
COMMENT ON FUNCTION karnevalsdienstag IS 'Shrove Tuesday, 47 days before Easter Sunday of the year; 00:00:00.';
CREATE FUNCTION aschermittwoch (a1 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!aschermittwoch' ENGINE UDR;
COMMENT ON FUNCTION aschermittwoch IS 'Ash Wednesday, 46 days before Easter Sunday of the year; 00:00:00.';
CREATE FUNCTION palmsonntag (a1 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!palmsonntag' ENGINE UDR;
COMMENT ON FUNCTION palmsonntag IS 'Palm Sunday, one week before Easter Sunday of the year; 00:00:00.';
CREATE FUNCTION gruendonnerstag (a1 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!gruendonnerstag' ENGINE UDR;
COMMENT ON FUNCTION gruendonnerstag IS 'Maundy Thursday, 3 days before Easter Sunday of the year; 00:00:00.';
CREATE FUNCTION karfreitag (a1 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!karfreitag' ENGINE UDR;
COMMENT ON FUNCTION karfreitag IS 'Good Friday, 2 days before Easter Sunday of the year; 00:00:00.';
CREATE FUNCTION ostersamstag (a1 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ostersamstag' ENGINE UDR;
COMMENT ON FUNCTION ostersamstag IS 'Holy Saturday, the day before Easter Sunday of the year; 00:00:00.';
CREATE FUNCTION ostermontag (a1 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ostermontag' ENGINE UDR;
COMMENT ON FUNCTION ostermontag IS 'Easter Monday, the day after Easter Sunday of the year; 00:00:00.';
CREATE FUNCTION himmelfahrt (a1 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!himmelfahrt' ENGINE UDR;
COMMENT ON FUNCTION himmelfahrt IS 'Ascension Day, 39 days after Easter Sunday of the year; 00:00:00.';
CREATE FUNCTION pfingstsonntag (a1 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!pfingstsonntag' ENGINE UDR;
COMMENT ON FUNCTION pfingstsonntag IS 'Whit Sunday (Pentecost), 49 days after Easter Sunday of the year; 00:00:00.';
CREATE FUNCTION pfingstmontag (a1 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!pfingstmontag' ENGINE UDR;
COMMENT ON FUNCTION pfingstmontag IS 'Whit Monday, 50 days after Easter Sunday of the year; 00:00:00.';
CREATE FUNCTION fronleichnam (a1 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!fronleichnam' ENGINE UDR;
COMMENT ON FUNCTION fronleichnam IS 'Corpus Christi, 60 days after Easter Sunday of the year; 00:00:00.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION osterdatum TO PUBLIC;
GRANT EXECUTE ON FUNCTION weiberfastnacht TO PUBLIC;
GRANT EXECUTE ON FUNCTION rosenmontag TO PUBLIC;
GRANT EXECUTE ON FUNCTION karnevalsdienstag TO PUBLIC;
GRANT EXECUTE ON FUNCTION aschermittwoch TO PUBLIC;
GRANT EXECUTE ON FUNCTION palmsonntag TO PUBLIC;
GRANT EXECUTE ON FUNCTION gruendonnerstag TO PUBLIC;
GRANT EXECUTE ON FUNCTION karfreitag TO PUBLIC;
GRANT EXECUTE ON FUNCTION ostersamstag TO PUBLIC;
GRANT EXECUTE ON FUNCTION ostermontag TO PUBLIC;
GRANT EXECUTE ON FUNCTION himmelfahrt TO PUBLIC;
GRANT EXECUTE ON FUNCTION pfingstsonntag TO PUBLIC;
GRANT EXECUTE ON FUNCTION pfingstmontag TO PUBLIC;
GRANT EXECUTE ON FUNCTION fronleichnam TO PUBLIC;

COMMIT;
