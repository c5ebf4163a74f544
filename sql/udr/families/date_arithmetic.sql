-- kavro: declares the family date_arithmetic as UDRs of libkavro_udr.so in the current database,
-- and grants its functions to PUBLIC. The declarations are those of udr/kavro.sql, whose rules
-- hold for them; the family's own notes are in families/date_arithmetic.sql. Generated from
-- manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/families/date_arithmetic.sql <database>

SET AUTODDL OFF;

CREATE FUNCTION addyear (a1 TIMESTAMP, a2 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!addyear' ENGINE UDR;
COMMENT ON FUNCTION addyear IS 'Moves a timestamp by n years; 29 February becomes 1 March in a year without one; fraction dropped.';
CREATE FUNCTION addmonth (a1 TIMESTAMP, a2 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!addmonth' ENGINE UDR;
COMMENT ON FUNCTION addmonth IS 'Moves a timestamp by n months; a day past the end of a shorter month becomes its last day.';
CREATE FUNCTION addweek (a1 TIMESTAMP, a2 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!addweek' ENGINE UDR;
COMMENT ON FUNCTION addweek IS 'Moves a timestamp by n weeks of seven days; the time of day is kept, the fraction of a second dropped.';
CREATE FUNCTION addday (a1 TIMESTAMP, a2 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!addday' ENGINE UDR;
COMMENT ON FUNCTION addday IS 'Moves a timestamp by n days; the time of day is kept, the fraction of a second dropped.';
CREATE FUNCTION addhour (a1 TIMESTAMP, a2 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!addhour' ENGINE UDR;
COMMENT ON FUNCTION addhour IS 'Moves a timestamp by n hours, across days and months; the fraction of a second is dropped.';
CREATE FUNCTION addminute (a1 TIMESTAMP, a2 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!addminute' ENGINE UDR;
COMMENT ON FUNCTION addminute IS 'Moves a timestamp by n minutes, across days and months; the fraction of a second is dropped.';
CREATE FUNCTION addsecond (a1 TIMESTAMP, a2 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!addsecond' ENGINE UDR;
COMMENT ON FUNCTION addsecond IS 'Moves a timestamp by n seconds, across days and months; the fraction of a second is dropped.';
CREATE FUNCTION incdate (a1 TIMESTAMP, a2 INTEGER, a3 INTEGER, a4 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!incdate' ENGINE UDR;
COMMENT ON FUNCTION incdate IS 'incdate(t, days, months, years): months first, then years (29 February becomes 28), then days.';
CREATE FUNCTION incdatetime (a1 TIMESTAMP, a2 INTEGER, a3 INTEGER, a4 INTEGER, a5 INTEGER,
    a6 INTEGER, a7 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!incdatetime' ENGINE UDR;
COMMENT ON FUNCTION incdatetime IS 'incdatetime(t, days, months, years, hours, minutes, seconds): months, years, then days and time at once.';

COMMIT;

-- ==== rights: the functions above are granted to PUBLIC (remove these lines, or REVOKE,
-- to choose who may call what).

GRANT EXECUTE ON FUNCTION addyear TO PUBLIC;
GRANT EXECUTE ON FUNCTION addmonth TO PUBLIC;
GRANT EXECUTE ON FUNCTION addweek TO PUBLIC;
GRANT EXECUTE ON FUNCTION addday TO PUBLIC;
GRANT EXECUTE ON FUNCTION addhour TO PUBLIC;
GRANT EXECUTE ON FUNCTION addminute TO PUBLIC;
GRANT EXECUTE ON FUNCTION addsecond TO PUBLIC;
GRANT EXECUTE ON FUNCTION incdate TO PUBLIC;
GRANT EXECUTE ON FUNCTION incdatetime TO PUBLIC;

COMMIT;
