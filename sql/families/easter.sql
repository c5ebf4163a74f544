-- Easter Sunday of a year (Gauss's algorithm, Gregorian) and the movable feasts around it.
-- The year is an INTEGER; 81 to 99 mean 1981 to 1999, 80 and below 2000 plus the value.

-- Easter Sunday
DECLARE EXTERNAL FUNCTION osterdatum
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'osterdatum' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION osterdatum IS 'Easter Sunday of a year at 00:00:00 (Gregorian, by Gauss); 81 to 99 mean 1981-1999, 80 and below 2000 on.';

-- Thursday before Shrove Monday
DECLARE EXTERNAL FUNCTION weiberfastnacht
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'weiberfastnacht' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION weiberfastnacht IS 'Women''s Carnival Day (Weiberfastnacht), the Thursday 52 days before Easter Sunday; 00:00:00.';

-- Shrove Monday
DECLARE EXTERNAL FUNCTION rosenmontag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'rosenmontag' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION rosenmontag IS 'Rose Monday (Rosenmontag), 48 days before Easter Sunday of the year; 00:00:00.';

-- Shrove Tuesday
DECLARE EXTERNAL FUNCTION karnevalsdienstag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'karnevalsdienstag' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION karnevalsdienstag IS 'Shrove Tuesday, 47 days before Easter Sunday of the year; 00:00:00.';

-- Ash Wednesday
DECLARE EXTERNAL FUNCTION aschermittwoch
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'aschermittwoch' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION aschermittwoch IS 'Ash Wednesday, 46 days before Easter Sunday of the year; 00:00:00.';

-- Palm Sunday
DECLARE EXTERNAL FUNCTION palmsonntag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'palmsonntag' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION palmsonntag IS 'Palm Sunday, one week before Easter Sunday of the year; 00:00:00.';

-- Maundy Thursday
DECLARE EXTERNAL FUNCTION gruendonnerstag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'gruendonnerstag' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION gruendonnerstag IS 'Maundy Thursday, 3 days before Easter Sunday of the year; 00:00:00.';

-- Good Friday
DECLARE EXTERNAL FUNCTION karfreitag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'karfreitag' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION karfreitag IS 'Good Friday, 2 days before Easter Sunday of the year; 00:00:00.';

-- Holy Saturday
DECLARE EXTERNAL FUNCTION ostersamstag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'ostersamstag' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ostersamstag IS 'Holy Saturday, the day before Easter Sunday of the year; 00:00:00.';

-- Easter Monday
DECLARE EXTERNAL FUNCTION ostermontag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'ostermontag' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ostermontag IS 'Easter Monday, the day after Easter Sunday of the year; 00:00:00.';

-- Ascension Day
DECLARE EXTERNAL FUNCTION himmelfahrt
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'himmelfahrt' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION himmelfahrt IS 'Ascension Day, 39 days after Easter Sunday of the year; 00:00:00.';

-- Whit Sunday
DECLARE EXTERNAL FUNCTION pfingstsonntag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'pfingstsonntag' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION pfingstsonntag IS 'Whit Sunday (Pentecost), 49 days after Easter Sunday of the year; 00:00:00.';

-- Whit Monday
DECLARE EXTERNAL FUNCTION pfingstmontag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'pfingstmontag' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION pfingstmontag IS 'Whit Monday, 50 days after Easter Sunday of the year; 00:00:00.';

-- Corpus Christi
DECLARE EXTERNAL FUNCTION fronleichnam
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'fronleichnam' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION fronleichnam IS 'Corpus Christi, 60 days after Easter Sunday of the year; 00:00:00.';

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
