-- Easter Sunday of a year (Gauss's algorithm, Gregorian) and the movable feasts around it.
-- The year is an INTEGER; 81 to 99 mean 1981 to 1999, 80 and below 2000 plus the value.

-- Easter Sunday
DECLARE EXTERNAL FUNCTION osterdatum
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'osterdatum' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION osterdatum IS 'Easter Sunday';

-- Thursday before Shrove Monday
DECLARE EXTERNAL FUNCTION weiberfastnacht
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'weiberfastnacht' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION weiberfastnacht IS 'Thursday before Shrove Monday (women''s carnival day)';

-- Shrove Monday
DECLARE EXTERNAL FUNCTION rosenmontag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'rosenmontag' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION rosenmontag IS 'Shrove Monday (Rose Monday)';

-- Shrove Tuesday
DECLARE EXTERNAL FUNCTION karnevalsdienstag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'karnevalsdienstag' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION karnevalsdienstag IS 'Shrove Tuesday';

-- Ash Wednesday
DECLARE EXTERNAL FUNCTION aschermittwoch
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'aschermittwoch' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION aschermittwoch IS 'Ash Wednesday';

-- Palm Sunday
DECLARE EXTERNAL FUNCTION palmsonntag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'palmsonntag' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION palmsonntag IS 'Palm Sunday';

-- Maundy Thursday
DECLARE EXTERNAL FUNCTION gruendonnerstag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'gruendonnerstag' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION gruendonnerstag IS 'Maundy Thursday';

-- Good Friday
DECLARE EXTERNAL FUNCTION karfreitag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'karfreitag' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION karfreitag IS 'Good Friday';

-- Holy Saturday
DECLARE EXTERNAL FUNCTION ostersamstag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'ostersamstag' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ostersamstag IS 'Holy Saturday';

-- Easter Monday
DECLARE EXTERNAL FUNCTION ostermontag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'ostermontag' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ostermontag IS 'Easter Monday';

-- Ascension Day
DECLARE EXTERNAL FUNCTION himmelfahrt
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'himmelfahrt' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION himmelfahrt IS 'Ascension Day';

-- Whit Sunday
DECLARE EXTERNAL FUNCTION pfingstsonntag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'pfingstsonntag' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION pfingstsonntag IS 'Whit Sunday';

-- Whit Monday
DECLARE EXTERNAL FUNCTION pfingstmontag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'pfingstmontag' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION pfingstmontag IS 'Whit Monday';

-- Corpus Christi
DECLARE EXTERNAL FUNCTION fronleichnam
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'fronleichnam' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION fronleichnam IS 'Corpus Christi';
