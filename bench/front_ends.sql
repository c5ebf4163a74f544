-- PSQL functions that do what some of kavro's functions do, written as a user would, for
-- bench/front_ends.sh to compare with both front ends.

SET TERM ^ ;

CREATE FUNCTION p_invl (a INTEGER, b INTEGER) RETURNS INTEGER AS
BEGIN
    RETURN COALESCE(a, b, 0);
END^

CREATE FUNCTION p_addday (t TIMESTAMP, n INTEGER) RETURNS TIMESTAMP AS
BEGIN
    RETURN DATEADD(n DAY TO t);
END^

CREATE FUNCTION p_f2c (x DOUBLE PRECISION) RETURNS DOUBLE PRECISION AS
BEGIN
    RETURN (x - 32) * 5 / 9;
END^

-- Easter Sunday of the Gregorian calendar (the anonymous algorithm).
CREATE FUNCTION p_osterdatum (y INTEGER) RETURNS TIMESTAMP AS
    DECLARE a INTEGER;
    DECLARE b INTEGER;
    DECLARE c INTEGER;
    DECLARE h INTEGER;
    DECLARE l INTEGER;
    DECLARE m INTEGER;
BEGIN
    a = MOD(y, 19);
    b = y / 100;
    c = MOD(y, 100);
    h = MOD(19 * a + b - b / 4 - (b - (b + 8) / 25 + 1) / 3 + 15, 30);
    l = MOD(32 + 2 * MOD(b, 4) + 2 * (c / 4) - h - MOD(c, 4), 7);
    m = (a + 11 * h + 22 * l) / 451;
    RETURN DATEADD(MOD(h + l - 7 * m + 114, 31) DAY TO
                   DATEADD((h + l - 7 * m + 114) / 31 - 1 MONTH TO
                           CAST(LPAD(y, 4, '0') || '-01-01' AS TIMESTAMP)));
END^

-- The Soundex code: the first letter and three digits for the consonants that follow.
CREATE FUNCTION p_soundex (s VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(5) CHARACTER SET WIN1252 AS
    DECLARE r VARCHAR(5) CHARACTER SET WIN1252;
    DECLARE i INTEGER = 2;
    DECLARE ch CHAR(1) CHARACTER SET WIN1252;
    DECLARE code VARCHAR(1);
    DECLARE last VARCHAR(1) = '';
BEGIN
    s = UPPER(s);
    r = SUBSTRING(s FROM 1 FOR 1);
    WHILE (i <= CHAR_LENGTH(s) AND CHAR_LENGTH(r) < 4) DO
    BEGIN
        ch = SUBSTRING(s FROM i FOR 1);
        code = CASE
            WHEN ch IN ('B', 'F', 'P', 'V') THEN '1'
            WHEN ch IN ('C', 'G', 'J', 'K', 'Q', 'S', 'X', 'Z') THEN '2'
            WHEN ch IN ('D', 'T') THEN '3'
            WHEN ch = 'L' THEN '4'
            WHEN ch IN ('M', 'N') THEN '5'
            WHEN ch = 'R' THEN '6'
            ELSE '' END;
        IF (code <> '' AND code <> last) THEN
            r = r || code;
        IF (ch NOT IN ('H', 'W')) THEN
            last = code;
        i = i + 1;
    END
    RETURN RPAD(r, 4, '0');
END^

CREATE FUNCTION p_cdowlonglang (t TIMESTAMP, lang VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(31) CHARACTER SET WIN1252 AS
BEGIN
    IF (lang = 'de') THEN
        RETURN DECODE(EXTRACT(WEEKDAY FROM t), 0, 'Sonntag', 1, 'Montag', 2, 'Dienstag',
                      3, 'Mittwoch', 4, 'Donnerstag', 5, 'Freitag', 'Samstag');
    RETURN DECODE(EXTRACT(WEEKDAY FROM t), 0, 'Sunday', 1, 'Monday', 2, 'Tuesday',
                  3, 'Wednesday', 4, 'Thursday', 5, 'Friday', 'Saturday');
END^

CREATE FUNCTION p_padleft (s VARCHAR(32765) CHARACTER SET WIN1252, f VARCHAR(255) CHARACTER SET WIN1252,
                           n INTEGER)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 AS
BEGIN
    RETURN IIF(CHAR_LENGTH(s) >= n, s, LPAD(s, n, f));
END^

CREATE FUNCTION p_ltrim (s VARCHAR(32765) CHARACTER SET WIN1252)
    RETURNS VARCHAR(32765) CHARACTER SET WIN1252 AS
BEGIN
    RETURN TRIM(LEADING FROM s);
END^

SET TERM ; ^

COMMIT;
