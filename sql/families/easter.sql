-- Easter Sunday of a year (Gauss's algorithm, Gregorian) and the movable feasts around it.
-- The year is an INTEGER; 81 to 99 mean 1981 to 1999, 80 and below 2000 plus the value.

-- Easter Sunday
DECLARE EXTERNAL FUNCTION osterdatum
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'osterdatum' MODULE_NAME 'kavro';

-- Thursday before Shrove Monday
DECLARE EXTERNAL FUNCTION weiberfastnacht
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'weiberfastnacht' MODULE_NAME 'kavro';

-- Shrove Monday
DECLARE EXTERNAL FUNCTION rosenmontag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'rosenmontag' MODULE_NAME 'kavro';

-- Shrove Tuesday
DECLARE EXTERNAL FUNCTION karnevalsdienstag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'karnevalsdienstag' MODULE_NAME 'kavro';

-- Ash Wednesday
DECLARE EXTERNAL FUNCTION aschermittwoch
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'aschermittwoch' MODULE_NAME 'kavro';

-- Palm Sunday
DECLARE EXTERNAL FUNCTION palmsonntag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'palmsonntag' MODULE_NAME 'kavro';

-- Maundy Thursday
DECLARE EXTERNAL FUNCTION gruendonnerstag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'gruendonnerstag' MODULE_NAME 'kavro';

-- Good Friday
DECLARE EXTERNAL FUNCTION karfreitag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'karfreitag' MODULE_NAME 'kavro';

-- Holy Saturday
DECLARE EXTERNAL FUNCTION ostersamstag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'ostersamstag' MODULE_NAME 'kavro';

-- Easter Monday
DECLARE EXTERNAL FUNCTION ostermontag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'ostermontag' MODULE_NAME 'kavro';

-- Ascension Day
DECLARE EXTERNAL FUNCTION himmelfahrt
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'himmelfahrt' MODULE_NAME 'kavro';

-- Whit Sunday
DECLARE EXTERNAL FUNCTION pfingstsonntag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'pfingstsonntag' MODULE_NAME 'kavro';

-- Whit Monday
DECLARE EXTERNAL FUNCTION pfingstmontag
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'pfingstmontag' MODULE_NAME 'kavro';

-- Corpus Christi
DECLARE EXTERNAL FUNCTION fronleichnam
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'fronleichnam' MODULE_NAME 'kavro';
