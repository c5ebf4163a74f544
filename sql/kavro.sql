-- kavro: declares every function of the library in the current database.
-- Generated from manifest/ (cmake --build <build> --target manifest): edit the manifest.
--
--   isql-fb -i kavro.sql <database>
--
-- Rules that hold for every declaration:
-- * Names: a function is declared under its entry-point name. Where that name is a reserved
--   word, a keyword or the name of a built-in function of any engine from Firebird 3.0 to 6.0
--   (LEFT, UPPER, REPLACE, PI, QUARTER, LTRIM, ...), it is declared as KV_<name> instead
--   (KV_LEFT, KV_UPPER), so that no built-in is ever shadowed. The names that newer engines
--   took (quarter, ltrim, rtrim) are declared as well on the engines that still parse them.
-- * Engines: Firebird 3.0 to 5.0. Firebird 6.0 cannot run legacy UDFs, and this script refuses
--   to run there: udr/kavro.sql declares the same functions as UDRs.
-- * NULL: every argument that the library tests is declared with the keyword NULL, so an SQL
--   NULL reaches the function as NULL; the functions answer NULL for it unless their family
--   says otherwise. Results come from the engine's allocator and are FREE_IT.
-- * Character sets: the library works on single-byte Windows-1252 text, so text arguments and
--   results are declared CHARACTER SET WIN1252 (the Cyrillic functions WIN1251). The engine
--   converts between that and the database's and client's character sets: in a UTF8 database
--   'ä' reaches a function as one byte and its result returns to the client as UTF-8. Functions
--   that treat text as raw bytes say so in their family's script. No argument that a function
--   reads is declared NONE or OCTETS, which would hand it a literal in the client's bytes: no
--   answer depends on the connection's character set.
-- * Lengths: a declared CSTRING length covers the longest result the function can give.
-- * Descriptions: each function carries a COMMENT saying what it does, for tools that show it.
-- * Rights: the engine lets only the owner and administrators call a function until EXECUTE is
--   granted; every function here is granted to PUBLIC at the end (remove those lines, or
--   REVOKE, to choose who may call what).
--
-- The file reader blob_load is not declared here: see extra/blob_load.sql for what
-- declaring it grants.

-- Firebird 6.0 and later cannot run legacy UDFs (the first call can kill the server
-- process): there this script stops here, before it declares or changes anything.
SET BAIL ON;
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE refused DATE;
BEGIN
    IF (CAST(SUBSTRING(RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM 1 FOR POSITION('.' IN RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION')) - 1) AS INTEGER) >= 6) THEN
        refused = CAST('kavro: Firebird 6+ cannot run the UDFs of kavro.so, nothing was changed: use udr/kavro.sql' AS DATE);
END^
SET TERM ; ^

SET AUTODDL OFF;

-- ==== ages.sql

-- Ages and differences: end minus start in years, months, weeks, days, hours, minutes, seconds
-- and working days. Each measure has five members: plain; ...null, SQL NULL when negative;
-- ...threshold (start, end, minimum, minimum switch, maximum, maximum switch), clamped to the
-- bounds whose switch is exactly 1; ...thresholdnull, clamped and then SQL NULL when negative;
-- ...between, the absolute value. Every argument is tested for NULL, the bounds and switches
-- included. A result outside the INTEGER range is SQL NULL.

-- years

DECLARE EXTERNAL FUNCTION ageinyears
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinyears' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinyears IS 'Years from start to end by calendar year alone: 2000-12-31 to 2001-01-01 is 1; negative when end is earlier.';

DECLARE EXTERNAL FUNCTION ageinyearsnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinyearsnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinyearsnull IS 'As ageinyears, but NULL when the value is negative (end before start).';

DECLARE EXTERNAL FUNCTION ageinyearsthreshold
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinyearsthreshold' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinyearsthreshold IS 'ageinyears clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';

DECLARE EXTERNAL FUNCTION ageinyearsthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinyearsthresholdnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinyearsthresholdnull IS 'As ageinyearsthreshold, then NULL when the clamped value is negative.';

DECLARE EXTERNAL FUNCTION yearsbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'yearsbetween' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION yearsbetween IS 'The absolute value of ageinyears: the years between two timestamps in either order.';

-- months

DECLARE EXTERNAL FUNCTION ageinmonths
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinmonths' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinmonths IS 'Months from start to end by calendar month alone (the day plays no part); negative when end is earlier.';

DECLARE EXTERNAL FUNCTION ageinmonthsnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinmonthsnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinmonthsnull IS 'As ageinmonths, but NULL when the value is negative (end before start).';

DECLARE EXTERNAL FUNCTION ageinmonthsthreshold
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinmonthsthreshold' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinmonthsthreshold IS 'ageinmonths clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';

DECLARE EXTERNAL FUNCTION ageinmonthsthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinmonthsthresholdnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinmonthsthresholdnull IS 'As ageinmonthsthreshold, then NULL when the clamped value is negative.';

DECLARE EXTERNAL FUNCTION monthsbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'monthsbetween' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION monthsbetween IS 'The absolute value of ageinmonths: the months between two timestamps in either order.';

-- weeks (Sunday to Saturday)

DECLARE EXTERNAL FUNCTION ageinweeks
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinweeks' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinweeks IS 'Sunday-to-Saturday weeks from the week of start to the week of end: a Saturday to the next Sunday is 1.';

DECLARE EXTERNAL FUNCTION ageinweeksnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinweeksnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinweeksnull IS 'As ageinweeks, but NULL when the value is negative (end before start).';

DECLARE EXTERNAL FUNCTION ageinweeksthreshold
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinweeksthreshold' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinweeksthreshold IS 'ageinweeks clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';

DECLARE EXTERNAL FUNCTION ageinweeksthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinweeksthresholdnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinweeksthresholdnull IS 'As ageinweeksthreshold, then NULL when the clamped value is negative.';

DECLARE EXTERNAL FUNCTION weeksbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'weeksbetween' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION weeksbetween IS 'The absolute value of ageinweeks: the weeks between two timestamps in either order.';

-- whole seven-day spans

DECLARE EXTERNAL FUNCTION ageinweeksiso
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinweeksiso' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinweeksiso IS 'Whole seven-day spans from the date of start to the date of end, truncated toward zero.';

DECLARE EXTERNAL FUNCTION ageinweeksnulliso
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinweeksnulliso' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinweeksnulliso IS 'As ageinweeksiso, but NULL when the value is negative (end before start).';

DECLARE EXTERNAL FUNCTION ageinweeksthresholdiso
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinweeksthresholdiso' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinweeksthresholdiso IS 'ageinweeksiso clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';

DECLARE EXTERNAL FUNCTION ageinweeksthresholdnulliso
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinweeksthresholdnulliso' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinweeksthresholdnulliso IS 'As ageinweeksthresholdiso, then NULL when the clamped value is negative.';

DECLARE EXTERNAL FUNCTION weeksbetweeniso
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'weeksbetweeniso' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION weeksbetweeniso IS 'The absolute value of ageinweeksiso: the whole weeks between two timestamps in either order.';

-- days

DECLARE EXTERNAL FUNCTION ageindays
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageindays' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageindays IS 'Days from the date of start to the date of end; the time of day plays no part.';

DECLARE EXTERNAL FUNCTION ageindaysnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageindaysnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageindaysnull IS 'As ageindays, but NULL when the value is negative (end before start).';

DECLARE EXTERNAL FUNCTION ageindaysthreshold
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageindaysthreshold' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageindaysthreshold IS 'ageindays clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';

DECLARE EXTERNAL FUNCTION ageindaysthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageindaysthresholdnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageindaysthresholdnull IS 'As ageindaysthreshold, then NULL when the clamped value is negative.';

DECLARE EXTERNAL FUNCTION daysbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'daysbetween' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION daysbetween IS 'The absolute value of ageindays: the days between two timestamps in either order.';

-- hours

DECLARE EXTERNAL FUNCTION ageinhours
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinhours' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinhours IS 'Whole hours from start to end, truncated toward zero: one second short of a day is 23.';

DECLARE EXTERNAL FUNCTION ageinhoursnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinhoursnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinhoursnull IS 'As ageinhours, but NULL when the value is negative (end before start).';

DECLARE EXTERNAL FUNCTION ageinhoursthreshold
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinhoursthreshold' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinhoursthreshold IS 'ageinhours clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';

DECLARE EXTERNAL FUNCTION ageinhoursthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinhoursthresholdnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinhoursthresholdnull IS 'As ageinhoursthreshold, then NULL when the clamped value is negative.';

DECLARE EXTERNAL FUNCTION hoursbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'hoursbetween' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION hoursbetween IS 'The absolute value of ageinhours: the hours between two timestamps in either order.';

-- minutes

DECLARE EXTERNAL FUNCTION ageinminutes
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinminutes' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinminutes IS 'Whole minutes from start to end, truncated toward zero; the fractions of a second play no part.';

DECLARE EXTERNAL FUNCTION ageinminutesnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinminutesnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinminutesnull IS 'As ageinminutes, but NULL when the value is negative (end before start).';

DECLARE EXTERNAL FUNCTION ageinminutesthreshold
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinminutesthreshold' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinminutesthreshold IS 'ageinminutes clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';

DECLARE EXTERNAL FUNCTION ageinminutesthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinminutesthresholdnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinminutesthresholdnull IS 'As ageinminutesthreshold, then NULL when the clamped value is negative.';

DECLARE EXTERNAL FUNCTION minutesbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'minutesbetween' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION minutesbetween IS 'The absolute value of ageinminutes: the minutes between two timestamps in either order.';

-- seconds

DECLARE EXTERNAL FUNCTION ageinseconds
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinseconds' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinseconds IS 'Whole seconds from start to end; the fractions of a second play no part.';

DECLARE EXTERNAL FUNCTION ageinsecondsnull
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinsecondsnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinsecondsnull IS 'As ageinseconds, but NULL when the value is negative (end before start).';

DECLARE EXTERNAL FUNCTION ageinsecondsthreshold
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinsecondsthreshold' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinsecondsthreshold IS 'ageinseconds clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';

DECLARE EXTERNAL FUNCTION ageinsecondsthresholdnull
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinsecondsthresholdnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinsecondsthresholdnull IS 'As ageinsecondsthreshold, then NULL when the clamped value is negative.';

DECLARE EXTERNAL FUNCTION secondsbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'secondsbetween' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION secondsbetween IS 'The absolute value of ageinseconds: the seconds between two timestamps in either order.';

-- working days: the last argument holds the ISO weekday numbers (1 = Monday) of the days
-- that do not count, as decimal digits (67 for Saturday and Sunday).

DECLARE EXTERNAL FUNCTION ageinworkingdays
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinworkingdays' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinworkingdays IS 'Days from start to end less the dates on the ISO weekdays named by the digits of w (67: Saturday, Sunday).';

DECLARE EXTERNAL FUNCTION ageinworkingdaysthreshold
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL,
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'ageinworkingdaysthreshold' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ageinworkingdaysthreshold IS 'ageinworkingdays clamped: start, end, min, min switch, max, max switch, w; a bound counts if switch is 1.';

DECLARE EXTERNAL FUNCTION workingdaysbetween
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'workingdaysbetween' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION workingdaysbetween IS 'The absolute value of ageinworkingdays(start, end, w): working days in either order.';

-- the day count from 1 January 1900, the dates on one ISO weekday from the earlier to the
-- later of two timestamps, and the first minus the second in 'h', 'm', 's' or 't' (days).

DECLARE EXTERNAL FUNCTION dtime
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'dtime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION dtime IS 'Days from 1 January 1900 to the date of t: 0 on that day, negative before; the time plays no part.';

DECLARE EXTERNAL FUNCTION countweekdays
    TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'countweekdays' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION countweekdays IS 'Dates on ISO weekday w (1 Monday to 7 Sunday) from the earlier to the later of a and b, both counted.';

DECLARE EXTERNAL FUNCTION zeitdifferenz
    TIMESTAMP NULL, TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'zeitdifferenz' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION zeitdifferenz IS 'a minus b in the unit ''h'' hours, ''m'' minutes, ''s'' seconds or ''t'' days; 0 for any other unit text.';

-- ==== bases.sql

-- Number bases and Roman numerals: integers as digit strings over an alphabet, in base 33, in
-- hexadecimal and in Roman numerals, and back. Each character is one Windows-1252 byte, so an
-- alphabet may hold letters such as 'ä'.

DECLARE EXTERNAL FUNCTION convertfrombase
    CSTRING(256) CHARACTER SET WIN1252 NULL, INTEGER NULL, CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'convertfrombase' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION convertfrombase IS 'The digit string read in base, the alphabet''s i-th character (from 0) being digit i; wraps at 32 bits.';

DECLARE EXTERNAL FUNCTION converttobase
    INTEGER NULL, INTEGER NULL, CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'converttobase' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION converttobase IS 'The value as a digit string in base, the alphabet''s i-th character (from 0) being digit i.';

DECLARE EXTERNAL FUNCTION convertfrom33
    CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'convertfrom33' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION convertfrom33 IS 'A base-33 digit string read as an integer; the digits are 1 to 9 and A to Z without O, 1 standing for zero.';

DECLARE EXTERNAL FUNCTION convertto33
    INTEGER NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'convertto33' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION convertto33 IS 'The value in base 33 with the digits 1 to 9 and A to Z without O (1 for zero, Y for 32).';

DECLARE EXTERNAL FUNCTION inttohex
    INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'inttohex' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION inttohex IS 'The value as an unsigned 32-bit lower-case hexadecimal number, zero-filled on the left to width digits.';

DECLARE EXTERNAL FUNCTION hextoint
    CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'hextoint' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION hextoint IS 'The hexadecimal text, in either case, as a 32-bit integer (''ffffffff'' is -1); only its last 8 digits count.';

DECLARE EXTERNAL FUNCTION roman2arabic
    CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'roman2arabic' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION roman2arabic IS 'The value of a Roman numeral in either case, also out of order (IIX is 10); -1 for any other character.';

DECLARE EXTERNAL FUNCTION arabic2roman
    INTEGER NULL
    RETURNS CSTRING(249) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'arabic2roman' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arabic2roman IS 'The value as a Roman numeral, thousands as repeated M; the empty text outside 1 to 200000.';

-- ==== blobs.sql

-- Blobs: text functions over blobs, and functions whose result is a blob.
--
-- Character sets: a blob holds the database's own text bytes (UTF-8 in a UTF8 database), and
-- the engine does not convert blobs handed to a function. So the text arguments of this family
-- are declared without a character set, which is the database's default: the engine converts a
-- literal, a parameter or a column to it, so that a search text or a text to store is the same
-- bytes from every connection and meets the blob's bytes (a text blob column of another
-- character set than the database's holds other bytes). They take up to 8191 characters, the
-- most a UTF8 text may have. Text results are declared CHARACTER SET NONE: the blob's bytes
-- pass unchanged, the same to every client, and a piece cut inside a character of several
-- bytes cannot fail the statement. In a UTF8 database blobaspchar of a text column gives the
-- text and strblob stores UTF-8. Positions, lengths and counts are in bytes.
-- A text result is at most 32767 bytes, the longest CSTRING the engine has; a longer text
-- fails the statement with "string right truncation" rather than being cut silently.
-- A function with a blob result is called with one argument fewer: the engine supplies the
-- output blob (RETURNS PARAMETER n).

DECLARE EXTERNAL FUNCTION blobaspchar
    BLOB
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'blobaspchar' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobaspchar IS 'The blob''s text without its trailing white space; a NUL byte in the blob ends the text.';

DECLARE EXTERNAL FUNCTION blobmid
    BLOB, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'blobmid' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobmid IS 'Up to count bytes of the blob from start (0-based, below 0 counts as 0); trailing white space is left out.';

DECLARE EXTERNAL FUNCTION r_blobmid
    BLOB, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'r_blobmid' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_blobmid IS 'As blobmid with start counted from 1: up to count bytes from the start-th; a start below 1 counts as 1.';

DECLARE EXTERNAL FUNCTION blobleft
    BLOB, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'blobleft' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobleft IS 'The first n bytes of the blob; trailing white space is left out.';

DECLARE EXTERNAL FUNCTION blobright
    BLOB, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'blobright' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobright IS 'The last n bytes of the blob; trailing white space counts in n but is left out of the answer.';

DECLARE EXTERNAL FUNCTION blobsize
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobsize' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobsize IS 'The blob''s length in bytes (UTF-8 bytes for the text of a UTF8 database).';

DECLARE EXTERNAL FUNCTION blobmaxsegmentlength
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobmaxsegmentlength' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobmaxsegmentlength IS 'The length in bytes of the blob''s longest segment.';

DECLARE EXTERNAL FUNCTION blobsegmentcount
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobsegmentcount' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobsegmentcount IS 'The number of segments the blob is stored in.';

DECLARE EXTERNAL FUNCTION blobline
    BLOB, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'blobline' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobline IS 'Line n (1-based) of the blob''s text, whose lines end in CR LF: the byte before each LF is dropped as its CR.';

DECLARE EXTERNAL FUNCTION blobcompare
    BLOB, BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobcompare' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobcompare IS '1 if the two blobs hold the same text, trailing white space aside, else 0.';

DECLARE EXTERNAL FUNCTION b_strcmp
    BLOB, BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'b_strcmp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION b_strcmp IS '-1, 0 or 1 as the second blob''s text sorts before, equal to or after the first one''s, byte by byte.';

DECLARE EXTERNAL FUNCTION bloblinecount
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'bloblinecount' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION bloblinecount IS 'The number of lines of the blob''s text: its line feeds, plus 1 for a last line without one.';

DECLARE EXTERNAL FUNCTION blobwordcount
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobwordcount' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobwordcount IS 'The number of words of the blob''s text, words being separated by spaces, tabs and line feeds.';

DECLARE EXTERNAL FUNCTION strblob
    CSTRING(8191) NULL, BLOB
    RETURNS PARAMETER 2
    ENTRY_POINT 'strblob' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION strblob IS 'A blob holding the text without its trailing white space.';

DECLARE EXTERNAL FUNCTION blobcat
    BLOB, BLOB, BLOB
    RETURNS PARAMETER 3
    ENTRY_POINT 'blobcat' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobcat IS 'Blob a, then CR LF, then blob b.';

DECLARE EXTERNAL FUNCTION blobcatstr
    BLOB, CSTRING(8191) NULL, BLOB
    RETURNS PARAMETER 3
    ENTRY_POINT 'blobcatstr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobcatstr IS 'The blob, then CR LF, then the text without its trailing white space.';

DECLARE EXTERNAL FUNCTION blobsubstr
    BLOB, CSTRING(8191) NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'blobsubstr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobsubstr IS 'The 0-based position in bytes of the first occurrence of pattern in the blob''s text, -1 if there is none.';

DECLARE EXTERNAL FUNCTION b_strpos
    CSTRING(8191) NULL, BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'b_strpos' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION b_strpos IS 'The 1-based position in bytes of the first occurrence of the pattern in the blob''s text, 0 if there is none.';

DECLARE EXTERNAL FUNCTION b_textpos
    CSTRING(8191) NULL, BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'b_textpos' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION b_textpos IS 'As b_strpos, ignoring letter case (in UTF-8 text only the case of a to z).';

DECLARE EXTERNAL FUNCTION excelblob
    BLOB
    RETURNS CSTRING(32000) CHARACTER SET NONE FREE_IT
    ENTRY_POINT 'excelblob' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION excelblob IS 'The blob''s text quoted for a CSV file: in double quotes, inner quotes doubled, carriage returns dropped.';

DECLARE EXTERNAL FUNCTION blobreplacestring
    BLOB, CSTRING(8191) NULL, CSTRING(8191) NULL, INTEGER NULL, INTEGER NULL, BLOB
    RETURNS PARAMETER 6
    ENTRY_POINT 'blobreplacestring' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION blobreplacestring IS 'A blob of the blob''s text with search replaced, by the flags all and ignorecase as in replacestring.';

-- ==== case_tables.sql

-- Case tables and character mappings. The Cyrillic functions (rupper, rlower, rlatin) read and
-- write Windows-1251 text, all others Windows-1252, so that in a UTF8 database
-- KV_UPPER('straße') is 'STRAßE' and rupper('ёж') is 'ЁЖ'. A result longer than 32767 bytes
-- (the key of keyup can be twice its text) fails as string right truncation.

DECLARE EXTERNAL FUNCTION KV_UPPER
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'upper' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_UPPER IS 'Upper case of Western European text: a to z and the accented Latin-1 letters; sharp s stays as it is.';

DECLARE EXTERNAL FUNCTION KV_LOWER
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'lower' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_LOWER IS 'Lower case of Western European text: A to Z and the accented Latin-1 capitals.';

DECLARE EXTERNAL FUNCTION rupper
    CSTRING(32767) CHARACTER SET WIN1251 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1251 FREE_IT
    ENTRY_POINT 'rupper' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION rupper IS 'Upper case of Cyrillic text (Windows-1251): a to z, the Russian letters, and Ukrainian i, ie and yi.';

DECLARE EXTERNAL FUNCTION rlower
    CSTRING(32767) CHARACTER SET WIN1251 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1251 FREE_IT
    ENTRY_POINT 'rlower' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION rlower IS 'Lower case of Cyrillic text (Windows-1251): A to Z, the Russian letters, and Ukrainian I, Ie and Yi.';

DECLARE EXTERNAL FUNCTION rlatin
    CSTRING(32767) CHARACTER SET WIN1251 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1251 FREE_IT
    ENTRY_POINT 'rlatin' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION rlatin IS 'Cyrillic text (Windows-1251) in Latin letters, one for each (Zh, Y and Ya as J; hard and soft sign as _).';

DECLARE EXTERNAL FUNCTION propercase
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'propercase' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION propercase IS 'Each word with its first letter in upper case and the rest in lower case; apostrophes and hyphens end words.';

DECLARE EXTERNAL FUNCTION collatebr
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'collatebr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION collatebr IS 'Accented Latin-1 letters of either case as their plain capital, for sorting; every other character stays.';

DECLARE EXTERNAL FUNCTION keyup
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'keyup' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION keyup IS 'A search key of at most n capitals and digits: accents dropped, sharp s as SS, blanks and signs removed.';

DECLARE EXTERNAL FUNCTION rot13
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'rot13' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION rot13 IS 'ASCII letters moved 13 places through the alphabet, so that applying it twice gives the text back.';

DECLARE EXTERNAL FUNCTION convertsymbols
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'convertsymbols' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION convertsymbols IS 'Each character found in from replaced by the character at the same position in to.';

DECLARE EXTERNAL FUNCTION stripstring
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'stripstring' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION stripstring IS 'The text without any of the given characters.';

DECLARE EXTERNAL FUNCTION stripstringhold
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'stripstringhold' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION stripstringhold IS 'Only the characters of the text that are among the given ones, in their order.';

DECLARE EXTERNAL FUNCTION digits
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'digits' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION digits IS 'Only the digits 0 to 9 of the text.';

DECLARE EXTERNAL FUNCTION telefonnr
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'telefonnr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION telefonnr IS 'The digits of a phone number (and a leading +) with the last hidden ones as *; all * if hidden is more.';

-- ==== check_digits.sql

-- Check digits of article, book, serial, shipping and parcel numbers. Each kind has a ...check
-- function (the check value as an INTEGER) and a completing function (the number with its check
-- part). Characters that do not belong to the number are skipped; the modulo-11 value 10 of
-- isbn10 and issn8 is written X. twooffive answers NULL for more than 254 digits.

DECLARE EXTERNAL FUNCTION gtin8check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'gtin8check' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION gtin8check IS 'The GS1 check digit of the first 7 digits of a text (GTIN-8); other characters are skipped.';

DECLARE EXTERNAL FUNCTION gtin8
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(8) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'gtin8' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION gtin8 IS 'The first 7 digits of a text with their GS1 check digit appended: a GTIN-8 (EAN-8) number.';

DECLARE EXTERNAL FUNCTION upc12check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'upc12check' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION upc12check IS 'The GS1 check digit of the first 11 digits of a text (UPC-A); other characters are skipped.';

DECLARE EXTERNAL FUNCTION upc12
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(12) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'upc12' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION upc12 IS 'The first 11 digits of a text with their GS1 check digit appended: a UPC-A number.';

DECLARE EXTERNAL FUNCTION gtin13check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'gtin13check' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION gtin13check IS 'The GS1 check digit of the first 12 digits of a text (GTIN-13, EAN-13); other characters are skipped.';

DECLARE EXTERNAL FUNCTION gtin13
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(13) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'gtin13' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION gtin13 IS 'The first 12 digits of a text with their GS1 check digit appended: a GTIN-13 (EAN-13) number.';

DECLARE EXTERNAL FUNCTION gtin14check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'gtin14check' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION gtin14check IS 'The GS1 check digit of the first 13 digits of a text (GTIN-14); other characters are skipped.';

DECLARE EXTERNAL FUNCTION gtin14
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(14) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'gtin14' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION gtin14 IS 'The first 13 digits of a text with their GS1 check digit appended: a GTIN-14 number.';

DECLARE EXTERNAL FUNCTION nve18check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'nve18check' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION nve18check IS 'The GS1 check digit of the first 17 digits of a text (SSCC, NVE); other characters are skipped.';

DECLARE EXTERNAL FUNCTION nve18
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(18) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'nve18' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION nve18 IS 'The first 17 digits of a text with their GS1 check digit appended: an 18-digit SSCC (NVE).';

DECLARE EXTERNAL FUNCTION isbn13check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'isbn13check' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION isbn13check IS 'The ISBN-13 check digit (GS1) of the first 12 digits of a text; other characters are skipped.';

DECLARE EXTERNAL FUNCTION isbn13
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(17) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'isbn13' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION isbn13 IS 'An ISBN-13 from the first 12 digits of a text: the groups 3-1-5-3, a hyphen and the check digit.';

DECLARE EXTERNAL FUNCTION isbn10check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'isbn10check' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION isbn10check IS 'The ISBN-10 check value, modulo 11 (0 to 10), of the first 9 digits of a text; other characters are skipped.';

DECLARE EXTERNAL FUNCTION isbn10
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(13) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'isbn10' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION isbn10 IS 'An ISBN-10 from the first 9 digits of a text: the groups 1-5-3, a hyphen and the check character, X for 10.';

DECLARE EXTERNAL FUNCTION issn8check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'issn8check' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION issn8check IS 'The ISSN check value, modulo 11 (0 to 10), of the first 7 digits of a text; other characters are skipped.';

DECLARE EXTERNAL FUNCTION issn8
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(9) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'issn8' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION issn8 IS 'An ISSN from the first 7 digits of a text: dddd-ddd and the check character, X for 10.';

DECLARE EXTERNAL FUNCTION upstncheck
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'upstncheck' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION upstncheck IS 'The UPS check digit of up to 15 digits and capitals after an optional leading ''1Z''; others are skipped.';

DECLARE EXTERNAL FUNCTION upstn
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(21) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'upstn' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION upstn IS 'A UPS tracking number: ''1Z '', up to 15 digits and capitals in groups of 6, 2 and 7, and the check digit.';

DECLARE EXTERNAL FUNCTION twooffivecheck
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'twooffivecheck' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION twooffivecheck IS 'The GS1 check digit of all digits of a text, for a 2-of-5 bar code; other characters are skipped.';

DECLARE EXTERNAL FUNCTION twooffive
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'twooffive' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION twooffive IS 'All digits of a text with their GS1 check digit appended, for a 2-of-5 bar code.';

DECLARE EXTERNAL FUNCTION code39check
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'code39check' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION code39check IS 'The Code 39 check character (sum modulo 43) of the digits, capitals and - . $ / + % and blanks of a text.';

DECLARE EXTERNAL FUNCTION code39
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'code39' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION code39 IS 'The Code 39 characters of a text (digits, capitals, - . $ / + % and blanks) with their check character.';

-- ==== conditional.sql

-- Conditional and NULL-substitution functions.
--
-- The ...nvl functions take SQL NULL as an input: every argument is declared NULL and they never
-- answer NULL. The selector of the ...nvl2 variants is only tested for NULL, never read; it is
-- declared as a text of raw bytes so that a value of any type that converts to text (numbers,
-- dates, texts in any character set) can be passed.
--
-- dnvl and dnvl2 copy eight bytes unchanged and serve TIMESTAMP and DOUBLE PRECISION alike; they
-- are declared here for TIMESTAMP. For DOUBLE PRECISION, declare the same entry points under a
-- name of your own:
--
--   DECLARE EXTERNAL FUNCTION dnvl_double
--       DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
--       RETURNS DOUBLE PRECISION FREE_IT
--       ENTRY_POINT 'dnvl' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION aif
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(255) CHARACTER SET WIN1252 NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'aif' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION aif IS 'aif(l, op, r, a, b): a if l op r holds, else b; = <> < > <= >= compare texts, n= n<> n< n> n<= n>= numbers.';

DECLARE EXTERNAL FUNCTION snvl
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'snvl' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION snvl IS 'The first of two texts that is not NULL; the empty text when both are NULL.';

DECLARE EXTERNAL FUNCTION snvl2
    CSTRING(32767) CHARACTER SET OCTETS NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'snvl2' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION snvl2 IS 'a when the selector is not NULL, else b; the empty text for a NULL a or b. The selector is only tested.';

DECLARE EXTERNAL FUNCTION invl
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'invl' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION invl IS 'The first of two INTEGERs that is not NULL; 0 when both are NULL.';

DECLARE EXTERNAL FUNCTION invl2
    CSTRING(32767) CHARACTER SET OCTETS NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'invl2' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION invl2 IS 'a when the selector is not NULL, else b; 0 for a NULL a or b. The selector is only tested.';

DECLARE EXTERNAL FUNCTION dnvl
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'dnvl' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION dnvl IS 'The first of two timestamps that is not NULL; day 0 (1858-11-17 00:00:00) when both are NULL.';

DECLARE EXTERNAL FUNCTION dnvl2
    CSTRING(32767) CHARACTER SET OCTETS NULL, TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'dnvl2' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION dnvl2 IS 'a when the selector is not NULL, else b; day 0 (1858-11-17 00:00:00) for a NULL a or b.';

-- ==== constants.sql

-- Constants and angles. The constants return their value directly (BY VALUE, nothing to free);
-- pi is declared as KV_PI because PI is a built-in function of the engine.

DECLARE EXTERNAL FUNCTION KV_PI
    RETURNS DOUBLE PRECISION BY VALUE
    ENTRY_POINT 'pi' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_PI IS 'Pi, the double nearest to 3.141592653589793.';

DECLARE EXTERNAL FUNCTION euler
    RETURNS DOUBLE PRECISION BY VALUE
    ENTRY_POINT 'euler' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION euler IS 'Euler''s number e, the double nearest to 2.718281828459045.';

DECLARE EXTERNAL FUNCTION c
    RETURNS INTEGER BY VALUE
    ENTRY_POINT 'c' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION c IS 'The speed of light in metres per second, 299792458.';

DECLARE EXTERNAL FUNCTION g
    RETURNS DOUBLE PRECISION BY VALUE
    ENTRY_POINT 'g' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION g IS 'Standard gravity in metres per second squared, the double nearest to 9.80665.';

DECLARE EXTERNAL FUNCTION k
    RETURNS DOUBLE PRECISION BY VALUE
    ENTRY_POINT 'k' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION k IS 'Absolute zero in degrees Celsius, the double nearest to -273.15 (negative: it is not an offset).';

DECLARE EXTERNAL FUNCTION degtorad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'degtorad' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION degtorad IS 'Degrees converted to radians: x / 180 * pi.';

DECLARE EXTERNAL FUNCTION radtodeg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'radtodeg' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION radtodeg IS 'Radians converted to degrees: x / pi * 180.';

-- ==== date_arithmetic.sql

-- Date arithmetic: timestamps moved by years, months, weeks, days, hours, minutes and seconds.

DECLARE EXTERNAL FUNCTION addyear
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'addyear' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION addyear IS 'Moves a timestamp by n years; 29 February becomes 1 March in a year without one; fraction dropped.';

DECLARE EXTERNAL FUNCTION addmonth
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'addmonth' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION addmonth IS 'Moves a timestamp by n months; a day past the end of a shorter month becomes its last day.';

DECLARE EXTERNAL FUNCTION addweek
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'addweek' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION addweek IS 'Moves a timestamp by n weeks of seven days; the time of day is kept, the fraction of a second dropped.';

DECLARE EXTERNAL FUNCTION addday
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'addday' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION addday IS 'Moves a timestamp by n days; the time of day is kept, the fraction of a second dropped.';

DECLARE EXTERNAL FUNCTION addhour
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'addhour' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION addhour IS 'Moves a timestamp by n hours, across days and months; the fraction of a second is dropped.';

DECLARE EXTERNAL FUNCTION addminute
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'addminute' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION addminute IS 'Moves a timestamp by n minutes, across days and months; the fraction of a second is dropped.';

DECLARE EXTERNAL FUNCTION addsecond
    TIMESTAMP NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'addsecond' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION addsecond IS 'Moves a timestamp by n seconds, across days and months; the fraction of a second is dropped.';

DECLARE EXTERNAL FUNCTION incdate
    TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'incdate' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION incdate IS 'incdate(t, days, months, years): months first, then years (29 February becomes 28), then days.';

DECLARE EXTERNAL FUNCTION incdatetime
    TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL,
    INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'incdatetime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION incdatetime IS 'incdatetime(t, days, months, years, hours, minutes, seconds): months, years, then days and time at once.';

-- ==== date_names.sql

-- Day and month names in 29 languages, date pictures with German names, strftime formatting
-- (datetostr in the server's locale; datetostrlang in the C locale with the English names
-- translated), and 12-hour clock text read as a TIME. Names are Windows-1252 text: in a UTF8
-- database they reach the client as UTF-8 ('März', 'Lunedì'). Text results hold at most 255
-- characters.

DECLARE EXTERNAL FUNCTION cdowlonglang
    TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'cdowlonglang' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cdowlonglang IS 'The weekday name of t in the language of a two-letter code (de, fr, it, uk or us ...); ''???'' for others.';

DECLARE EXTERNAL FUNCTION cdowlong
    TIMESTAMP NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'cdowlong' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cdowlong IS 'The English weekday name of t, Sunday to Saturday.';

DECLARE EXTERNAL FUNCTION cdowshortlang
    TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'cdowshortlang' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cdowshortlang IS 'The short weekday name of t in a language, cut to 4 characters (Dutch ''Zond''); ''???'' for an unknown code.';

DECLARE EXTERNAL FUNCTION cdowshort
    TIMESTAMP NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'cdowshort' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cdowshort IS 'The English short weekday name of t, Sun to Sat.';

DECLARE EXTERNAL FUNCTION cmonthlonglang
    TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'cmonthlonglang' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cmonthlonglang IS 'The month name of t in the language of a two-letter code; ''???'' for an unknown code.';

DECLARE EXTERNAL FUNCTION cmonthlong
    TIMESTAMP NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'cmonthlong' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cmonthlong IS 'The English month name of t, January to December.';

DECLARE EXTERNAL FUNCTION cmonthshortlang
    TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'cmonthshortlang' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cmonthshortlang IS 'The first 3 characters of the month name of t in a language (code fr: Jun, Jul); ''???'' for an unknown code.';

DECLARE EXTERNAL FUNCTION cmonthshort
    TIMESTAMP NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'cmonthshort' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cmonthshort IS 'The English month abbreviation of t, Jan to Dec.';

DECLARE EXTERNAL FUNCTION gformatd
    CSTRING(255) CHARACTER SET WIN1252 NULL, TIMESTAMP NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'gformatd' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION gformatd IS 't laid out by a picture of d dd, m mm, yy yyyy, h hh, n nn (minutes), s ss; ddd dddd mmm mmmm: German names.';

DECLARE EXTERNAL FUNCTION datetostr
    TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'datetostr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION datetostr IS 't formatted by the C library''s strftime directives (%Y, %m, %d, %H ...), names in the server''s locale.';

DECLARE EXTERNAL FUNCTION datetostrlang
    TIMESTAMP NULL, CSTRING(255) CHARACTER SET WIN1252 NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'datetostrlang' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION datetostrlang IS 't formatted by strftime, its English day and month names translated by a language code; ''???'' if unknown.';

DECLARE EXTERNAL FUNCTION strtotime
    CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS TIME FREE_IT
    ENTRY_POINT 'strtotime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION strtotime IS 'A 12-hour clock text ''h:mm[:ss] AM'' or ''PM'' as a TIME; a text not ending in capital AM counts as PM.';

-- ==== date_parts.sql

-- Date parts and calendar queries: fields of a timestamp, leap years, month lengths, the earlier
-- or later of two timestamps, and the first and last days of weeks, months and quarters.
-- MONTH, YEAR, HOUR, MINUTE, SECOND and MILLISECOND are keywords of the engine: they are declared
-- as KV_MONTH and so on.

DECLARE EXTERNAL FUNCTION dayofmonth
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'dayofmonth' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION dayofmonth IS 'The day of the month of t, 1 to 31.';

DECLARE EXTERNAL FUNCTION dayofweek
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'dayofweek' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION dayofweek IS 'The weekday of t, 1 = Sunday to 7 = Saturday.';

DECLARE EXTERNAL FUNCTION r_weekday
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_weekday' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_weekday IS 'The weekday of t, 0 = Sunday to 6 = Saturday.';

DECLARE EXTERNAL FUNCTION r_dow
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_dow' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_dow IS 'The ISO weekday of t, 1 = Monday to 7 = Sunday.';

DECLARE EXTERNAL FUNCTION dayofyear
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'dayofyear' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION dayofyear IS 'The day of the year of t, 1 (1 January) to 366.';

DECLARE EXTERNAL FUNCTION r_yearday
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_yearday' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_yearday IS 'The day of the year of t counted from 0 (1 January) to 365.';

DECLARE EXTERNAL FUNCTION KV_MONTH
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'month' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_MONTH IS 'The month of t, 1 to 12.';

DECLARE EXTERNAL FUNCTION KV_QUARTER
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'quarter' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_QUARTER IS 'The quarter of the year of t, 1 (January to March) to 4 (October to December).';
-- quarter, KV_QUARTER's name in earlier releases, is declared as well where the engine still
-- parses it (before Firebird 5.0), for the databases that call it.
SET TERM ^ ;
EXECUTE BLOCK AS BEGIN
    IF (CAST(SUBSTRING(RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM 1 FOR POSITION('.' IN RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION')) - 1) AS INTEGER) < 5) THEN
    BEGIN
        EXECUTE STATEMENT 'DECLARE EXTERNAL FUNCTION quarter
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT ''quarter'' MODULE_NAME ''kavro''';
        EXECUTE STATEMENT 'COMMENT ON EXTERNAL FUNCTION quarter IS ''The quarter of the year of t, 1 (January to March) to 4 (October to December).''';
    END
END^
SET TERM ; ^

DECLARE EXTERNAL FUNCTION KV_YEAR
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'year' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_YEAR IS 'The year of t.';

DECLARE EXTERNAL FUNCTION KV_HOUR
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'hour' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_HOUR IS 'The hour of t, 0 to 23.';

DECLARE EXTERNAL FUNCTION KV_MINUTE
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'minute' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_MINUTE IS 'The minute of t, 0 to 59.';

DECLARE EXTERNAL FUNCTION KV_SECOND
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'second' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_SECOND IS 'The whole second of t, 0 to 59; the fraction of a second is dropped.';

DECLARE EXTERNAL FUNCTION KV_MILLISECOND
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'millisecond' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_MILLISECOND IS 'The fraction of the second of t in units of 1/10000 s, 0 to 9999 (ten-thousandths, not thousandths).';

DECLARE EXTERNAL FUNCTION isleapyear
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'isleapyear' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION isleapyear IS '1 when the year of t is a leap year of the Gregorian calendar, else 0.';

DECLARE EXTERNAL FUNCTION r_isleapyear
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_isleapyear' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_isleapyear IS '1 when the year is a Gregorian leap year (divisible by 4, but by 100 only if also by 400), else 0.';

DECLARE EXTERNAL FUNCTION daysofmonth
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'daysofmonth' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION daysofmonth IS 'daysofmonth(month, year): the number of days of the month (1 to 12) in that year; 31 for other months.';

DECLARE EXTERNAL FUNCTION lastday
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'lastday' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION lastday IS 'lastday(year, month): the number of days of the month (1 to 12) in that year; 31 for other months.';

DECLARE EXTERNAL FUNCTION maxdate
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'maxdate' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION maxdate IS 'The later of two timestamps, the fraction of a second included.';

DECLARE EXTERNAL FUNCTION mindate
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'mindate' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION mindate IS 'The earlier of two timestamps, the fraction of a second included.';

DECLARE EXTERNAL FUNCTION stripdate
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'stripdate' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION stripdate IS 'The time of day of t on 31 December 1899; the fraction of a second is dropped.';

DECLARE EXTERNAL FUNCTION striptime
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'striptime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION striptime IS 'The date of t at 00:00:00.';

DECLARE EXTERNAL FUNCTION firstdaymonth
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'firstdaymonth' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION firstdaymonth IS 'The first day of the month of t, at 00:00:00.';

DECLARE EXTERNAL FUNCTION lastdaymonth
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'lastdaymonth' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION lastdaymonth IS 'The last day of the month of t, at 00:00:00.';

DECLARE EXTERNAL FUNCTION firstdayquarter
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'firstdayquarter' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION firstdayquarter IS 'The first day of the quarter of t (1 January, 1 April, 1 July or 1 October), at 00:00:00.';

DECLARE EXTERNAL FUNCTION lastdayquarter
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'lastdayquarter' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION lastdayquarter IS 'The last day of the quarter of t (31 March, 30 June, 30 September or 31 December), at 00:00:00.';

DECLARE EXTERNAL FUNCTION firstdayweek
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'firstdayweek' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION firstdayweek IS 'The Sunday on or before t, at 00:00:00: the first day of its Sunday-to-Saturday week.';

DECLARE EXTERNAL FUNCTION lastdayweek
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'lastdayweek' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION lastdayweek IS 'The Saturday on or after t, at 00:00:00: the last day of its Sunday-to-Saturday week.';

DECLARE EXTERNAL FUNCTION firstdayweekiso
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'firstdayweekiso' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION firstdayweekiso IS 'The Monday on or before t, at 00:00:00: the first day of its ISO week.';

DECLARE EXTERNAL FUNCTION lastdayweekiso
    TIMESTAMP NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'lastdayweekiso' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION lastdayweekiso IS 'The Sunday on or after t, at 00:00:00: the last day of its ISO week.';

-- ==== digit_sums.sql

-- Digit sums of positive integers; 0 and negative numbers give 0.

DECLARE EXTERNAL FUNCTION crosssum
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'crosssum' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION crosssum IS 'The sum of the decimal digits of n: 1234 gives 10; 0 for n of 0 or below.';

DECLARE EXTERNAL FUNCTION crossdiff
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'crossdiff' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION crossdiff IS 'The alternating digit sum of n from the units digit, units - tens + hundreds ...: 1234 gives 2; 0 for n <= 0.';

DECLARE EXTERNAL FUNCTION weightcrosssum
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'weightcrosssum' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION weightcrosssum IS 'The digits of n times their positions from the units digit (1), summed: 1234 gives 20; 0 for n <= 0.';

DECLARE EXTERNAL FUNCTION iteratecrosssum
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'iteratecrosssum' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION iteratecrosssum IS 'The digit sum of n taken again until one digit is left (the digital root, 1 to 9); 0 for n of 0 or below.';

-- ==== easter.sql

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

-- ==== encoding.sql

-- Encoding, comparing and periods: dates, times and timestamps from their parts, timestamps
-- compared by their fields and as numbers of days, and periods as text ([-][days:]hh:mm:ss).

DECLARE EXTERNAL FUNCTION equaldate
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'equaldate' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION equaldate IS '1 when two timestamps fall on the same date, else 0; the time of day plays no part.';

DECLARE EXTERNAL FUNCTION equaldatetime
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'equaldatetime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION equaldatetime IS '1 when two timestamps agree to the whole second, else 0; the fraction of a second is ignored.';

-- encodedate(year, month, day); a day past the month's end counts on into the next month.
DECLARE EXTERNAL FUNCTION encodedate
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS DATE FREE_IT
    ENTRY_POINT 'encodedate' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION encodedate IS 'encodedate(year, month, day) as a DATE; a day past the end of the month counts on (31 April is 1 May).';

-- As encodedate, and NULL for a day that the month does not have.
DECLARE EXTERNAL FUNCTION encodedatenull
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS DATE FREE_IT
    ENTRY_POINT 'encodedatenull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION encodedatenull IS 'encodedatenull(year, month, day) as a DATE; NULL for a day that the month does not have.';

-- r_encodedate(day, month, year)
DECLARE EXTERNAL FUNCTION r_encodedate
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'r_encodedate' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_encodedate IS 'r_encodedate(day, month, year) as a TIMESTAMP at 00:00:00; a day past the month''s end counts on.';

-- encodetime(hour, minute, second)
DECLARE EXTERNAL FUNCTION encodetime
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIME FREE_IT
    ENTRY_POINT 'encodetime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION encodetime IS 'encodetime(hour, minute, second) as a TIME.';

DECLARE EXTERNAL FUNCTION encodetimenull
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIME FREE_IT
    ENTRY_POINT 'encodetimenull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION encodetimenull IS 'encodetimenull(hour, minute, second) as a TIME, the same as encodetime.';

-- encodetimestamp(year, month, day, hour, minute, second)
DECLARE EXTERNAL FUNCTION encodetimestamp
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'encodetimestamp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION encodetimestamp IS 'encodetimestamp(year, month, day, hour, minute, second); a day past the month''s end counts on.';

-- r_encodedatetime(day, month, year, hour, minute, second)
DECLARE EXTERNAL FUNCTION r_encodedatetime
    INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'r_encodedatetime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_encodedatetime IS 'r_encodedatetime(day, month, year, hour, minute, second); a day past the month''s end counts on.';

-- NULL for a text that is not a period, and for a period beyond the INTEGER range of seconds.
DECLARE EXTERNAL FUNCTION period2seconds
    CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'period2seconds' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION period2seconds IS 'The seconds of a period text [-][days:]hours:minutes:seconds; fields may exceed 23 or 59 (''0:90:00'').';

DECLARE EXTERNAL FUNCTION seconds2period
    INTEGER NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'seconds2period' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION seconds2period IS 'Seconds as a period text: [-]hh:mm:ss, or [-]dd:hh:mm:ss from one day on, each field at least two digits.';

-- Sums and differences are exact, also beyond the INTEGER range of seconds.
DECLARE EXTERNAL FUNCTION addperiod
    CSTRING(256) CHARACTER SET WIN1252 NULL, CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'addperiod' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION addperiod IS 'The sum of two period texts ([-][days:]hh:mm:ss) as a period text, exact beyond the INTEGER range.';

DECLARE EXTERNAL FUNCTION subperiod
    CSTRING(256) CHARACTER SET WIN1252 NULL, CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'subperiod' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION subperiod IS 'The first period text minus the second ([-][days:]hh:mm:ss) as a period text.';

-- Timestamps as numbers of days: the day number plus the time of day as a fraction.
DECLARE EXTERNAL FUNCTION timetodouble
    TIMESTAMP NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'timetodouble' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION timetodouble IS 'The time of day of t as a fraction of a day (06:00:00 is 0.25); the date plays no part.';

DECLARE EXTERNAL FUNCTION datetodouble
    TIMESTAMP NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'datetodouble' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION datetodouble IS 't as a number of days: the engine''s day number (0 = 17 November 1858) plus the time as a fraction.';

DECLARE EXTERNAL FUNCTION doubletodate
    DOUBLE PRECISION NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'doubletodate' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION doubletodate IS 'A number of days since 17 November 1858 as a TIMESTAMP, the fraction as the time to 1/10000 s.';

DECLARE EXTERNAL FUNCTION doubletotime
    DOUBLE PRECISION NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'doubletotime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION doubletotime IS 'The fraction of a number of days as a time of day (to 1/10000 s) on day 0, 17 November 1858.';

-- ==== frame.sql

-- The library's own version text.

DECLARE EXTERNAL FUNCTION version
    RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'version' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION version IS 'The version text of this library build.';

-- ==== industrial_time.sql

-- Industrial minutes (hundredths of an hour), decimal time (13.5 for 13:30:00) and industrial
-- time (13.50 for 13:30, hundredths of an hour after the point).
--
-- The thr variants cut the earlier timestamp to a daily start and the later one to a daily end
-- (hour and minute), each only when its switch is exactly 1; a NULL bound stands for 00:00 and
-- a NULL switch is off. A decimal or industrial time that names no time of day (negative, or
-- 24:00 or more once rounded) gives NULL.

DECLARE EXTERNAL FUNCTION indminutesbetween
    TIMESTAMP NULL, TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'indminutesbetween' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION indminutesbetween IS 'The span between two timestamps in industrial minutes (1/100 hour), its minutes rounded first; never negative.';

DECLARE EXTERNAL FUNCTION indminutesbetweenthr
    TIMESTAMP NULL, TIMESTAMP NULL, TIME NULL, INTEGER NULL, TIME NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'indminutesbetweenthr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION indminutesbetweenthr IS 'indminutesbetween, the earlier cut up to a start TIME, the later down to an end TIME, each if its switch is 1.';

DECLARE EXTERNAL FUNCTION indminutesbetweenthrib
    TIMESTAMP NULL, TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, TIMESTAMP NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'indminutesbetweenthrib' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION indminutesbetweenthrib IS 'As indminutesbetweenthr with the daily start and end given as TIMESTAMPs, whose dates play no part.';

DECLARE EXTERNAL FUNCTION time2dectime
    TIMESTAMP NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'time2dectime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION time2dectime IS 'The time of day of t in decimal hours, 13:30:00 is 13.5; the fraction of a second counts, the date does not.';

DECLARE EXTERNAL FUNCTION dectime2time
    DOUBLE PRECISION NULL
    RETURNS TIME FREE_IT
    ENTRY_POINT 'dectime2time' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION dectime2time IS 'Decimal hours as a TIME to the nearest second: 7.25 is 07:15:00, 7.33 is 07:19:48.';

DECLARE EXTERNAL FUNCTION time2indtime
    TIMESTAMP NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'time2indtime' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION time2indtime IS 'The time of day of t in industrial time: hours and hundredths (13:30 is 13.5), the minute rounded at 30 s.';

DECLARE EXTERNAL FUNCTION indtime2time
    DOUBLE PRECISION NULL
    RETURNS TIME FREE_IT
    ENTRY_POINT 'indtime2time' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION indtime2time IS 'Industrial time, hours and hundredths of an hour, as a TIME to the nearest minute: 7.5 is 07:30:00.';

-- ==== maths.sql

-- Elementary maths, bit operations and random numbers.

-- Integer arithmetic and comparisons. Division by zero answers 0; -2147483648 by -1 answers a
-- remainder of 0 and the quotient -2147483648 (wrapped), where the processor would trap.

DECLARE EXTERNAL FUNCTION integerabs
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'integerabs' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION integerabs IS 'The absolute value of an INTEGER; -2147483648 has none and stays -2147483648.';

DECLARE EXTERNAL FUNCTION maxnum
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'maxnum' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION maxnum IS 'The larger of two numbers.';

DECLARE EXTERNAL FUNCTION minnum
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'minnum' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION minnum IS 'The smaller of two numbers.';

DECLARE EXTERNAL FUNCTION modulo
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'modulo' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION modulo IS 'The remainder of a divided by b, with the sign of a (-7 by 3 gives -1); 0 when b is 0.';

DECLARE EXTERNAL FUNCTION isdivisibleby
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'isdivisibleby' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION isdivisibleby IS '1 when a is divisible by b without remainder, else 0; 0 when b is 0.';

DECLARE EXTERNAL FUNCTION r_div
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_div' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_div IS 'The quotient of a by b truncated toward zero (-7 by 2 gives -3); 0 when b is 0.';

DECLARE EXTERNAL FUNCTION evenodd
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'evenodd' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION evenodd IS '1 when n is even, 0 when it is odd.';

DECLARE EXTERNAL FUNCTION fact
    INTEGER NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'fact' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION fact IS 'n factorial as a DOUBLE for n from 1 to 100; 0 for any other n, 0 included.';

DECLARE EXTERNAL FUNCTION equalfloat
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'equalfloat' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION equalfloat IS '1 when two DOUBLE values are exactly equal, else 0.';

DECLARE EXTERNAL FUNCTION equalinteger
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'equalinteger' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION equalinteger IS '1 when two INTEGERs are equal, else 0.';

-- By value: these two cannot answer NULL, and give 0 when an argument is NULL.

DECLARE EXTERNAL FUNCTION r_z
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION BY VALUE
    ENTRY_POINT 'r_z' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_z IS 'x itself, passed by value.';

DECLARE EXTERNAL FUNCTION r_dividezero
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION BY VALUE
    ENTRY_POINT 'r_dividezero' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_dividezero IS 'r_dividezero(a, b, c): a divided by b, or c when b is 0.';

-- Floating point: IEEE infinities and NaN pass through; f_sign of NaN is NULL.

DECLARE EXTERNAL FUNCTION f_sign
    DOUBLE PRECISION NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'f_sign' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_sign IS 'The sign of x: 1 when positive, 0 for zero, -1 when negative.';

DECLARE EXTERNAL FUNCTION f_sqrt
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'f_sqrt' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_sqrt IS 'The square root of x.';

DECLARE EXTERNAL FUNCTION f_ln
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'f_ln' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_ln IS 'The natural logarithm of x.';

DECLARE EXTERNAL FUNCTION f_log
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'f_log' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_log IS 'f_log(a, b): the logarithm of a to the base b, ln a / ln b.';

DECLARE EXTERNAL FUNCTION f_log10
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'f_log10' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_log10 IS 'The decimal logarithm of x.';

DECLARE EXTERNAL FUNCTION f_exp
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'f_exp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_exp IS 'e to the power x.';

DECLARE EXTERNAL FUNCTION f_power
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'f_power' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_power IS 'f_power(x, y): x to the power y.';

DECLARE EXTERNAL FUNCTION f_floor
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'f_floor' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_floor IS 'The largest whole number not above x.';

DECLARE EXTERNAL FUNCTION f_ceiling
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'f_ceiling' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_ceiling IS 'The smallest whole number not below x.';

DECLARE EXTERNAL FUNCTION f_frac
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'f_frac' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_frac IS 'The fractional part of x with the sign of x: 2.75 gives 0.75, -2.75 gives -0.75.';

-- Trigonometry in radians and degrees; the inverse functions answer NULL outside -1 to 1.

DECLARE EXTERNAL FUNCTION sin_rad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'sin_rad' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION sin_rad IS 'The sine of x radians.';

DECLARE EXTERNAL FUNCTION cos_rad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'cos_rad' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cos_rad IS 'The cosine of x radians.';

DECLARE EXTERNAL FUNCTION tan_rad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'tan_rad' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION tan_rad IS 'The tangent of x radians.';

DECLARE EXTERNAL FUNCTION cot_rad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'cot_rad' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cot_rad IS 'The cotangent of x radians, 1 / tan x.';

DECLARE EXTERNAL FUNCTION arcsin_rad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'arcsin_rad' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arcsin_rad IS 'The arc sine of x in radians, -pi/2 to pi/2.';

DECLARE EXTERNAL FUNCTION arccos_rad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'arccos_rad' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arccos_rad IS 'The arc cosine of x in radians, 0 to pi.';

DECLARE EXTERNAL FUNCTION arctan_rad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'arctan_rad' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arctan_rad IS 'The arc tangent of x in radians, -pi/2 to pi/2.';

DECLARE EXTERNAL FUNCTION arctan2_rad
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'arctan2_rad' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arctan2_rad IS 'arctan2_rad(y, x): the angle of the point (x, y) in radians, -pi to pi.';

DECLARE EXTERNAL FUNCTION arccot_rad
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'arccot_rad' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arccot_rad IS 'The reciprocal of the arc tangent of x, 1 / atan x, in radians (not the arc cotangent atan(1/x)).';

DECLARE EXTERNAL FUNCTION sin_deg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'sin_deg' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION sin_deg IS 'The sine of x degrees.';

DECLARE EXTERNAL FUNCTION cos_deg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'cos_deg' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cos_deg IS 'The cosine of x degrees.';

DECLARE EXTERNAL FUNCTION tan_deg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'tan_deg' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION tan_deg IS 'The tangent of x degrees.';

DECLARE EXTERNAL FUNCTION cot_deg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'cot_deg' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cot_deg IS 'The cotangent of x degrees, 1 / tan x.';

DECLARE EXTERNAL FUNCTION arcsin_deg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'arcsin_deg' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arcsin_deg IS 'The arc sine of x in degrees, -90 to 90.';

DECLARE EXTERNAL FUNCTION arccos_deg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'arccos_deg' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arccos_deg IS 'The arc cosine of x in degrees, 0 to 180.';

DECLARE EXTERNAL FUNCTION arctan_deg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'arctan_deg' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arctan_deg IS 'The arc tangent of x in degrees, -90 to 90.';

DECLARE EXTERNAL FUNCTION arccot_deg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'arccot_deg' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arccot_deg IS 'The reciprocal of the arc tangent of x, 1 / atan x in radians, converted to degrees.';

-- Hyperbolic and area-hyperbolic functions; cothyp and the inverse ones answer NULL outside
-- their domain.

DECLARE EXTERNAL FUNCTION sinhyp
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'sinhyp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION sinhyp IS 'The hyperbolic sine of x.';

DECLARE EXTERNAL FUNCTION coshyp
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'coshyp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION coshyp IS 'The hyperbolic cosine of x.';

DECLARE EXTERNAL FUNCTION tanhyp
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'tanhyp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION tanhyp IS 'The hyperbolic tangent of x.';

DECLARE EXTERNAL FUNCTION cothyp
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'cothyp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cothyp IS 'The hyperbolic cotangent of x, 1 / tanh x.';

DECLARE EXTERNAL FUNCTION arsinh
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'arsinh' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arsinh IS 'The area hyperbolic sine of x, ln(x + sqrt(x*x + 1)).';

DECLARE EXTERNAL FUNCTION arcosh
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'arcosh' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arcosh IS 'The area hyperbolic cosine of x, ln(x + sqrt(x*x - 1)).';

DECLARE EXTERNAL FUNCTION artanh
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'artanh' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION artanh IS 'The area hyperbolic tangent of x, ln((1 + x) / (1 - x)) / 2.';

DECLARE EXTERNAL FUNCTION arcoth
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'arcoth' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION arcoth IS 'The area hyperbolic cotangent of x, ln((x + 1) / (x - 1)) / 2.';

-- Bit operations on 32-bit integers; shift counts are taken modulo 32.

DECLARE EXTERNAL FUNCTION f_bin_and
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'f_bin_and' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_bin_and IS 'The bitwise AND of two INTEGERs.';

DECLARE EXTERNAL FUNCTION f_bin_or
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'f_bin_or' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_bin_or IS 'The bitwise OR of two INTEGERs.';

DECLARE EXTERNAL FUNCTION f_bin_xor
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'f_bin_xor' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_bin_xor IS 'The bitwise exclusive OR of two INTEGERs.';

DECLARE EXTERNAL FUNCTION f_bin_not
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'f_bin_not' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_bin_not IS 'The bitwise complement of an INTEGER, -n - 1.';

DECLARE EXTERNAL FUNCTION f_bin_shl
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'f_bin_shl' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_bin_shl IS 'f_bin_shl(a, n): a shifted left by n bits, n taken modulo 32.';

DECLARE EXTERNAL FUNCTION f_bin_shr
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'f_bin_shr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_bin_shr IS 'f_bin_shr(a, n): a shifted right by n bits, n taken modulo 32; the sign bit is copied in.';

DECLARE EXTERNAL FUNCTION r_getbit
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_getbit' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_getbit IS 'r_getbit(a, n): bit n of a, 0 or 1, bit 0 the lowest; -1 for n outside 0 to 31.';

DECLARE EXTERNAL FUNCTION r_setbit
    INTEGER NULL, INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_setbit' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_setbit IS 'r_setbit(a, n, v): a with bit n set (v = 1) or cleared (v = 0); a unchanged for n outside 0-31 or other v.';

-- Random numbers from the library's shared pseudo-random generator.

DECLARE EXTERNAL FUNCTION intrandom
    INTEGER NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'intrandom' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION intrandom IS 'intrandom(lo, hi): a pseudo-random INTEGER from lo to hi, both included.';

DECLARE EXTERNAL FUNCTION getrandom
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'getrandom' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION getrandom IS 'getrandom(n): a pseudo-random INTEGER from 0 to n, both included.';

DECLARE EXTERNAL FUNCTION doublerandom
    INTEGER NULL, INTEGER NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'doublerandom' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION doublerandom IS 'doublerandom(lo, hi): a pseudo-random DOUBLE from lo (included) up to hi + 1 (excluded).';

DECLARE EXTERNAL FUNCTION f_rand
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'f_rand' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_rand IS 'A pseudo-random DOUBLE from 0 to 1, both included.';

-- ==== md5.sql

-- MD5 digests. encryptmd5 hashes a text as the database's own character set writes it: its
-- argument is declared without a character set, which is the database's default, so the engine
-- converts a literal, a parameter or a column to it before the call and the digest is the same
-- from every connection. In a UTF8 database it is the digest of the text's UTF-8 bytes (the one
-- md5sum gives for the text there), in a WIN1252 database that of its Windows-1252 bytes; a
-- database of character set NONE has nothing to convert to and hashes the bytes as they come.
-- Texts of up to 8191 characters, the most a UTF8 text may have. The result is 32 lower-case
-- hexadecimal digits.
--
-- To hash the bytes a column holds exactly as they are (a column of another character set than
-- the database's, or binary data), declare the same entry point with an argument of CHARACTER
-- SET OCTETS under a name of your own, and give it columns only: a literal or a parameter
-- reaches an OCTETS argument in the connection's character set, so its digest would differ
-- from one connection to another.
--
--   DECLARE EXTERNAL FUNCTION encryptmd5_octets
--       CSTRING(32767) CHARACTER SET OCTETS NULL
--       RETURNS CSTRING(32) CHARACTER SET WIN1252 FREE_IT
--       ENTRY_POINT 'encryptmd5' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION encryptmd5
    CSTRING(8191) NULL
    RETURNS CSTRING(32) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'encryptmd5' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION encryptmd5 IS 'The MD5 digest of the text''s bytes as 32 lower-case hexadecimal digits (a digest: nothing is encrypted).';

-- ==== number_format.sql

-- Numbers formatted by a printf-style format text: literal text with at most one conversion
-- (flags "+- #0", width, precision, one of diouxX, and for floattostr also eEfFgGaA).

DECLARE EXTERNAL FUNCTION floattostr
    DOUBLE PRECISION NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(63) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'floattostr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION floattostr IS 'The number in a printf-style format with one conversion at most; d, i, o, u, x, X round it, halves to even.';

DECLARE EXTERNAL FUNCTION inttostr
    INTEGER NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(31) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'inttostr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION inttostr IS 'The integer in a printf-style format of at most one integer conversion (d, i, o, u, x or X); others give ''''.';

-- ==== number_words.sql

-- A number spelled digit by digit in one of the 29 languages, framed by three asterisks on each
-- side; "???" for an unknown language code, NULL for a negative number, for infinities and NaN
-- and for 1e20 and more. The longest result (20 digits, the separator and ten decimals in
-- words of up to 10 characters) is 346 characters.

DECLARE EXTERNAL FUNCTION numinwords
    DOUBLE PRECISION NULL, INTEGER NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(400) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'numinwords' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION numinwords IS 'x spelled digit by digit in the language of a code, cut to 0-10 decimals, framed by ***; ''???'' if unknown.';

-- ==== padding.sql

-- Trimming, padding, wrapping and repetition. White space is tab, line feed, vertical tab, form
-- feed, carriage return and space (not the no-break space). A result longer than 32767
-- characters, such as a width beyond it, fails as string right truncation.

DECLARE EXTERNAL FUNCTION KV_LTRIM
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'ltrim' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_LTRIM IS 'The text without its leading white space; the no-break space does not count as white space.';
-- ltrim, KV_LTRIM's name in earlier releases, is declared as well where the engine still
-- parses it (before Firebird 6.0), for the databases that call it.
SET TERM ^ ;
EXECUTE BLOCK AS BEGIN
    IF (CAST(SUBSTRING(RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM 1 FOR POSITION('.' IN RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION')) - 1) AS INTEGER) < 6) THEN
    BEGIN
        EXECUTE STATEMENT 'DECLARE EXTERNAL FUNCTION ltrim
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''ltrim'' MODULE_NAME ''kavro''';
        EXECUTE STATEMENT 'COMMENT ON EXTERNAL FUNCTION ltrim IS ''The text without its leading white space; the no-break space does not count as white space.''';
    END
END^
SET TERM ; ^

DECLARE EXTERNAL FUNCTION KV_RTRIM
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'rtrim' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_RTRIM IS 'The text without its trailing white space.';
-- rtrim, KV_RTRIM's name in earlier releases, is declared as well where the engine still
-- parses it (before Firebird 6.0), for the databases that call it.
SET TERM ^ ;
EXECUTE BLOCK AS BEGIN
    IF (CAST(SUBSTRING(RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM 1 FOR POSITION('.' IN RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION')) - 1) AS INTEGER) < 6) THEN
    BEGIN
        EXECUTE STATEMENT 'DECLARE EXTERNAL FUNCTION rtrim
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT ''rtrim'' MODULE_NAME ''kavro''';
        EXECUTE STATEMENT 'COMMENT ON EXTERNAL FUNCTION rtrim IS ''The text without its trailing white space.''';
    END
END^
SET TERM ; ^

DECLARE EXTERNAL FUNCTION lrtrim
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'lrtrim' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION lrtrim IS 'The text without leading and trailing white space.';

DECLARE EXTERNAL FUNCTION padleft
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL,
    INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'padleft' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION padleft IS 'The text filled on the left to width characters with fill, aligned at the text; a longer text is never cut.';

DECLARE EXTERNAL FUNCTION r_padleft
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'r_padleft' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_padleft IS 'padleft with width and fill swapped: the text filled on the left to width characters.';

DECLARE EXTERNAL FUNCTION padright
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL,
    INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'padright' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION padright IS 'The text filled on the right to width characters with fill, repeated; a longer text is never cut.';

DECLARE EXTERNAL FUNCTION r_padright
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'r_padright' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_padright IS 'padright with width and fill swapped: the text filled on the right to width characters.';

DECLARE EXTERNAL FUNCTION padcenter
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL,
    INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'padcenter' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION padcenter IS 'The text centred in width characters, each side filled from the fill''s start; an odd extra goes to the left.';

DECLARE EXTERNAL FUNCTION linewrap
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'linewrap' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION linewrap IS 'The next line from start (0-based), at most width characters, broken after the last white space that fits.';

DECLARE EXTERNAL FUNCTION strofchar
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'strofchar' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION strofchar IS 'The first character of the text, n times; n below 1 gives the empty text.';

DECLARE EXTERNAL FUNCTION KV_SPACE
    INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'space' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_SPACE IS 'n spaces; n below 1 gives the empty text.';

DECLARE EXTERNAL FUNCTION strrepeat
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'strrepeat' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION strrepeat IS 'The text n times in a row; n below 1 gives the empty text.';

DECLARE EXTERNAL FUNCTION repeattrim
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'repeattrim' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION repeattrim IS 'Every run of the character (the first of the second argument) reduced to one; other characters stay.';

-- ==== phonetic.sql

-- Phonetic codes of names: a Soundex (a letter and four digits) and a code tuned to German
-- spelling. The codes are meant to be stored: their rules never change.

DECLARE EXTERNAL FUNCTION soundex
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(5) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'soundex' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION soundex IS 'The Soundex code of a name: its first letter in upper case and four digits for the consonants that follow.';

DECLARE EXTERNAL FUNCTION gsoundex
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'gsoundex' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION gsoundex IS 'A phonetic code of letters for German names (umlauts, sch, ph, ei and the like): names that sound alike agree.';

-- ==== rounding.sql

-- Rounding and number texts: decimal places by three tie rules, steps, integers, money and
-- fixed-point texts.

DECLARE EXTERNAL FUNCTION zahlrunden
    DOUBLE PRECISION NULL, INTEGER NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'zahlrunden' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION zahlrunden IS 'x rounded to n decimals (n below 0 counts as 0), halves away from zero: 2.675 to 2 gives 2.68, -2.5 gives -3.';

DECLARE EXTERNAL FUNCTION roundtoeven
    DOUBLE PRECISION NULL, INTEGER NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'roundtoeven' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION roundtoeven IS 'x rounded to n decimals (n below 0 counts as 0), halves to the even neighbour: 2.5 gives 2, 3.5 gives 4.';

DECLARE EXTERNAL FUNCTION softround
    DOUBLE PRECISION NULL, INTEGER NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'softround' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION softround IS 'As zahlrunden, but x comes back unchanged when it is too small to reach one unit of the n-th decimal.';

DECLARE EXTERNAL FUNCTION roundfloat
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'roundfloat' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION roundfloat IS 'x rounded to the nearest multiple of step, halves upward (-2.5 by 1 gives -2); 0 when step is 0.';

DECLARE EXTERNAL FUNCTION f_round
    DOUBLE PRECISION NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'f_round' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_round IS 'x rounded to an INTEGER, halves away from zero; -2147483648 outside the INTEGER range.';

DECLARE EXTERNAL FUNCTION f_truncate
    DOUBLE PRECISION NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'f_truncate' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f_truncate IS 'x truncated toward zero to an INTEGER; -2147483648 outside the INTEGER range.';

DECLARE EXTERNAL FUNCTION doubleabs
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'doubleabs' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION doubleabs IS 'The absolute value of x.';

DECLARE EXTERNAL FUNCTION prozente
    DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'prozente' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION prozente IS 'prozente(a, b): the percentage by which a exceeds b, 100 / b * a - 100 (110 and 100 give 10).';

-- Money texts hold 34 characters: an amount whose text would be longer is NULL.
DECLARE EXTERNAL FUNCTION dollarval
    DOUBLE PRECISION NULL
    RETURNS CSTRING(34) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'dollarval' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION dollarval IS 'x as a dollar amount with two decimals, rounded as printf rounds: $1234.50, $-3.00; no thousands separators.';

DECLARE EXTERNAL FUNCTION euroval
    DOUBLE PRECISION NULL
    RETURNS CSTRING(34) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'euroval' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION euroval IS 'x as a euro amount with two decimals and '' EUR'', rounded as printf rounds: 2.50 EUR; no thousands separators.';

-- Fixed-point texts hold 256 characters: a longer text is NULL.
DECLARE EXTERNAL FUNCTION fixedpoint
    DOUBLE PRECISION NULL, INTEGER NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'fixedpoint' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION fixedpoint IS 'x as text with n decimals (n below 0: six), rounded as printf rounds, exact halves to even: 0.125 is 0.12.';

-- fixedpointlang(x, decimals, decimal separator, thousands separator)
DECLARE EXTERNAL FUNCTION fixedpointlang
    DOUBLE PRECISION NULL, INTEGER NULL, CSTRING(256) CHARACTER SET WIN1252 NULL,
    CSTRING(256) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(256) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'fixedpointlang' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION fixedpointlang IS 'fixedpointlang(x, n, point, group): x rounded half away from zero to n decimals, with separators of choice.';

-- ==== searching.sql

-- Searching, comparing and replacing. Positions count Windows-1252 characters; case-insensitive
-- matching folds through the library's table, accented letters included. A replacement result
-- longer than 32767 characters fails as string right truncation instead of being cut.

DECLARE EXTERNAL FUNCTION substr
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'substr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION substr IS 'The 0-based position of the first occurrence of pattern in the text, -1 if there is none.';

DECLARE EXTERNAL FUNCTION substrnull
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'substrnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION substrnull IS 'The 0-based position of the first occurrence of pattern in the text.';

DECLARE EXTERNAL FUNCTION strsub
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'strsub' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION strsub IS 'As substr with the arguments the other way round: the pattern first, then the text.';

DECLARE EXTERNAL FUNCTION strsubnull
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'strsubnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION strsubnull IS 'As substrnull with the arguments the other way round: the pattern first, then the text.';

DECLARE EXTERNAL FUNCTION strpos
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'strpos' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION strpos IS 'The 1-based position of the first occurrence of the pattern (first argument) in the text, 0 if there is none.';

DECLARE EXTERNAL FUNCTION stringcount
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'stringcount' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION stringcount IS 'The number of occurrences of pattern in the text, counted without overlap.';

DECLARE EXTERNAL FUNCTION r_stringcount
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_stringcount' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_stringcount IS 'As stringcount with the arguments the other way round: the pattern first, then the text.';

DECLARE EXTERNAL FUNCTION equalstring
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'equalstring' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION equalstring IS '1 if the two texts are equal character for character, letter case included, else 0.';

DECLARE EXTERNAL FUNCTION r_strcmp
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_strcmp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_strcmp IS '-1, 0 or 1 as a sorts before, equal to or after b by Windows-1252 codes (accented letters after z).';

DECLARE EXTERNAL FUNCTION KV_REPLACE
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'replace' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_REPLACE IS 'The text with every occurrence of search replaced, matched exactly; an empty search changes nothing.';

DECLARE EXTERNAL FUNCTION replacestring
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'replacestring' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION replacestring IS 'Replaces search in the text: every occurrence if all is not 0, else the first; ignorecase not 0 ignores case.';

-- ==== substrings.sql

-- Substrings and single characters. Positions are 0-based except in mid1 and strstuff, which
-- count from 1. r_c hands back its own argument and is therefore not FREE_IT.

DECLARE EXTERNAL FUNCTION KV_LEFT
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'left' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_LEFT IS 'The first n characters of the text; n below 0 gives the empty text, n beyond its length the whole text.';

DECLARE EXTERNAL FUNCTION KV_RIGHT
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'right' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_RIGHT IS 'The last n characters of the text; n below 0 gives the empty text, n beyond its length the whole text.';

DECLARE EXTERNAL FUNCTION mid
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'mid' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION mid IS 'Up to count characters from start (0-based); a start outside the text or a count below 1 gives the empty text.';

DECLARE EXTERNAL FUNCTION mid1
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'mid1' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION mid1 IS 'Up to count characters from start, counted from 1; a start below 1 or past the end gives the empty text.';

DECLARE EXTERNAL FUNCTION strcopy
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'strcopy' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION strcopy IS 'The same as mid: up to count characters from start (0-based).';

DECLARE EXTERNAL FUNCTION strstuff
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL, INTEGER NULL,
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'strstuff' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION strstuff IS 'Puts insert in place of count characters at start (1-based); a start past the end appends to the text.';

DECLARE EXTERNAL FUNCTION strrm
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'strrm' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION strrm IS 'The text without the character at position (0-based); a position outside the text removes the last character.';

DECLARE EXTERNAL FUNCTION KV_REVERSE
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'reverse' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_REVERSE IS 'The characters of the text in reverse order.';

DECLARE EXTERNAL FUNCTION stringlength
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'stringlength' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION stringlength IS 'The number of characters of the text (each one Windows-1252 byte).';

DECLARE EXTERNAL FUNCTION KV_CHARACTER
    INTEGER NULL
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'character' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_CHARACTER IS 'The character whose Windows-1252 code is the low 8 bits of code (321 gives ''A''); code 0 gives the empty text.';

DECLARE EXTERNAL FUNCTION ord
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS SMALLINT FREE_IT
    ENTRY_POINT 'ord' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ord IS 'The Windows-1252 code (0 to 255) of the first character; 0 for the empty text.';

DECLARE EXTERNAL FUNCTION predecessor
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'predecessor' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION predecessor IS 'One character: the first character''s code plus step, wrapping at 256 (it steps up, despite its name).';

DECLARE EXTERNAL FUNCTION successor
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'successor' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION successor IS 'One character: the first character''s code minus step, wrapping at 256 (it steps down, despite its name).';

DECLARE EXTERNAL FUNCTION crlf
    RETURNS CSTRING(2) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'crlf' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION crlf IS 'Carriage return and line feed (codes 13 and 10).';

DECLARE EXTERNAL FUNCTION lf
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'lf' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION lf IS 'A line feed (code 10).';

DECLARE EXTERNAL FUNCTION tab
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'tab' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION tab IS 'A horizontal tab (code 9).';

DECLARE EXTERNAL FUNCTION nbsp
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'nbsp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION nbsp IS 'A no-break space (code 160).';

DECLARE EXTERNAL FUNCTION dqm
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'dqm' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION dqm IS 'A double quotation mark (code 34).';

DECLARE EXTERNAL FUNCTION sqm
    RETURNS CSTRING(1) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'sqm' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION sqm IS 'An apostrophe (code 39).';

DECLARE EXTERNAL FUNCTION r_c
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252
    ENTRY_POINT 'r_c' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_c IS 'Its argument, unchanged: the caller''s own text is handed back without a copy.';

-- ==== units.sql

-- Unit conversions: one DOUBLE PRECISION argument, converted by a fixed factor. Every
-- function of src/convert/units.hpp is declared here, and a unit test checks this script
-- against that table.

DECLARE EXTERNAL FUNCTION in2m
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'in2m' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION in2m IS 'Inches to metres: x * 2.54 / 100.';

DECLARE EXTERNAL FUNCTION m2in
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'm2in' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION m2in IS 'Metres to inches: x / 2.54 * 100.';

DECLARE EXTERNAL FUNCTION ft2m
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'ft2m' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ft2m IS 'Feet to metres: x * 0.3048.';

DECLARE EXTERNAL FUNCTION m2ft
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'm2ft' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION m2ft IS 'Metres to feet: x / 0.3048.';

DECLARE EXTERNAL FUNCTION yd2m
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'yd2m' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION yd2m IS 'Yards to metres: x * 0.9144.';

DECLARE EXTERNAL FUNCTION m2yd
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'm2yd' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION m2yd IS 'Metres to yards: x / 0.9144.';

DECLARE EXTERNAL FUNCTION mile2km
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'mile2km' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION mile2km IS 'Miles to kilometres: x * 1.609344.';

DECLARE EXTERNAL FUNCTION km2mile
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'km2mile' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION km2mile IS 'Kilometres to miles: x / 1.609344.';

DECLARE EXTERNAL FUNCTION fm2m
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'fm2m' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION fm2m IS 'Fathoms to metres: x * 1.829.';

DECLARE EXTERNAL FUNCTION m2fm
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'm2fm' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION m2fm IS 'Metres to fathoms: x / 1.829.';

DECLARE EXTERNAL FUNCTION fur2m
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'fur2m' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION fur2m IS 'Furlongs to metres: x * 201.168.';

DECLARE EXTERNAL FUNCTION m2fur
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'm2fur' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION m2fur IS 'Metres to furlongs: x / 201.168.';

DECLARE EXTERNAL FUNCTION ch2m
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'ch2m' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ch2m IS 'Chains to metres: x * 20.1168.';

DECLARE EXTERNAL FUNCTION m2ch
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'm2ch' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION m2ch IS 'Metres to chains: x / 20.1168.';

DECLARE EXTERNAL FUNCTION rd2m
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'rd2m' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION rd2m IS 'Rods to metres: x * 5.0292.';

DECLARE EXTERNAL FUNCTION m2rd
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'm2rd' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION m2rd IS 'Metres to rods: x / 5.0292.';

DECLARE EXTERNAL FUNCTION li2m
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'li2m' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION li2m IS 'Links to metres: x * 0.201168.';

DECLARE EXTERNAL FUNCTION m2li
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'm2li' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION m2li IS 'Metres to links: x / 0.201168.';

DECLARE EXTERNAL FUNCTION lea2km
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'lea2km' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION lea2km IS 'Leagues to kilometres: x * 4.828032.';

DECLARE EXTERNAL FUNCTION km2lea
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'km2lea' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION km2lea IS 'Kilometres to leagues: x / 4.828032.';

DECLARE EXTERNAL FUNCTION sm2km
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'sm2km' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION sm2km IS 'Sea miles to kilometres: x * 1.852.';

DECLARE EXTERNAL FUNCTION km2sm
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'km2sm' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION km2sm IS 'Kilometres to sea miles: x / 1.852.';

DECLARE EXTERNAL FUNCTION shot2m
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'shot2m' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION shot2m IS 'Shots (15 fathoms of anchor chain) to metres: x * 27.432.';

DECLARE EXTERNAL FUNCTION m2shot
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'm2shot' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION m2shot IS 'Metres to shots: x / 27.432.';

DECLARE EXTERNAL FUNCTION cbl2m
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'cbl2m' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cbl2m IS 'Cable lengths to metres: x * 185.3184.';

DECLARE EXTERNAL FUNCTION m2cbl
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'm2cbl' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION m2cbl IS 'Metres to cable lengths: x / 185.3184.';

DECLARE EXTERNAL FUNCTION nl2m
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'nl2m' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION nl2m IS 'Nautical leagues to metres: x * 5559.552.';

DECLARE EXTERNAL FUNCTION m2nl
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'm2nl' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION m2nl IS 'Metres to nautical leagues: x / 5559.552.';

DECLARE EXTERNAL FUNCTION nm2m
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'nm2m' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION nm2m IS 'Nautical miles to metres: x * 1853.184.';

DECLARE EXTERNAL FUNCTION m2nm
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'm2nm' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION m2nm IS 'Metres to nautical miles: x / 1853.184.';

DECLARE EXTERNAL FUNCTION p2mm
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'p2mm' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION p2mm IS 'Typographic points to millimetres: x * 0.376065.';

DECLARE EXTERNAL FUNCTION mm2p
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'mm2p' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION mm2p IS 'Millimetres to typographic points: x / 0.376065.';

DECLARE EXTERNAL FUNCTION ar2sqm
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'ar2sqm' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ar2sqm IS 'Ares to square metres: x * 100.';

DECLARE EXTERNAL FUNCTION sqm2ar
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'sqm2ar' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION sqm2ar IS 'Square metres to ares: x / 100.';

DECLARE EXTERNAL FUNCTION ha2sqm
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'ha2sqm' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ha2sqm IS 'Hectares to square metres: x * 10000.';

DECLARE EXTERNAL FUNCTION sqm2ha
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'sqm2ha' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION sqm2ha IS 'Square metres to hectares: x / 10000.';

DECLARE EXTERNAL FUNCTION morgen2sqm
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'morgen2sqm' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION morgen2sqm IS 'Morgen (German land measure) to square metres: x * 2500.';

DECLARE EXTERNAL FUNCTION sqm2morgen
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'sqm2morgen' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION sqm2morgen IS 'Square metres to Morgen: x / 2500.';

DECLARE EXTERNAL FUNCTION sqft2sqm
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'sqft2sqm' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION sqft2sqm IS 'Square feet to square metres: x * 0.09290306.';

DECLARE EXTERNAL FUNCTION sqm2sqft
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'sqm2sqft' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION sqm2sqft IS 'Square metres to square feet: x / 0.09290306.';

DECLARE EXTERNAL FUNCTION ac2sqm
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'ac2sqm' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ac2sqm IS 'Acres to square metres: x * 4046.856.';

DECLARE EXTERNAL FUNCTION sqm2ac
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'sqm2ac' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION sqm2ac IS 'Square metres to acres: x / 4046.856.';

DECLARE EXTERNAL FUNCTION sqyd2sqm
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'sqyd2sqm' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION sqyd2sqm IS 'Square yards to square metres: x * 0.8361.';

DECLARE EXTERNAL FUNCTION sqm2sqyd
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'sqm2sqyd' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION sqm2sqyd IS 'Square metres to square yards: x / 0.8361.';

DECLARE EXTERNAL FUNCTION bbl2l
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'bbl2l' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION bbl2l IS 'Barrels to litres: x * 158.988.';

DECLARE EXTERNAL FUNCTION l2bbl
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'l2bbl' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION l2bbl IS 'Litres to barrels: x / 158.988.';

DECLARE EXTERNAL FUNCTION gbfloz2ml
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'gbfloz2ml' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION gbfloz2ml IS 'Imperial fluid ounces to millilitres: x * 28.4131.';

DECLARE EXTERNAL FUNCTION ml2gbfloz
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'ml2gbfloz' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ml2gbfloz IS 'Millilitres to imperial fluid ounces: x / 28.4131.';

DECLARE EXTERNAL FUNCTION usfloz2ml
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'usfloz2ml' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION usfloz2ml IS 'US fluid ounces to millilitres: x * 29.5735.';

DECLARE EXTERNAL FUNCTION ml2usfloz
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'ml2usfloz' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ml2usfloz IS 'Millilitres to US fluid ounces: x / 29.5735.';

DECLARE EXTERNAL FUNCTION gbpt2l
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'gbpt2l' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION gbpt2l IS 'Imperial pints to litres: x * 0.568262.';

DECLARE EXTERNAL FUNCTION l2gbpt
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'l2gbpt' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION l2gbpt IS 'Litres to imperial pints: x / 0.568262.';

DECLARE EXTERNAL FUNCTION uspt2l
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'uspt2l' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uspt2l IS 'US pints to litres: x * 0.473176.';

DECLARE EXTERNAL FUNCTION l2uspt
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'l2uspt' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION l2uspt IS 'Litres to US pints: x / 0.473176.';

DECLARE EXTERNAL FUNCTION gbqt2l
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'gbqt2l' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION gbqt2l IS 'Imperial quarts to litres: x * 1.136521.';

DECLARE EXTERNAL FUNCTION l2gbqt
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'l2gbqt' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION l2gbqt IS 'Litres to imperial quarts: x / 1.136521.';

DECLARE EXTERNAL FUNCTION usqt2l
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'usqt2l' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION usqt2l IS 'US quarts to litres: x * 0.9463531.';

DECLARE EXTERNAL FUNCTION l2usqt
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'l2usqt' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION l2usqt IS 'Litres to US quarts: x / 0.9463531.';

DECLARE EXTERNAL FUNCTION gbgal2l
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'gbgal2l' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION gbgal2l IS 'Imperial gallons to litres: x * 4.546091.';

DECLARE EXTERNAL FUNCTION l2gbgal
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'l2gbgal' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION l2gbgal IS 'Litres to imperial gallons: x / 4.546091.';

DECLARE EXTERNAL FUNCTION usgal2l
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'usgal2l' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION usgal2l IS 'US gallons to litres: x * 3.785411.';

DECLARE EXTERNAL FUNCTION l2usgal
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'l2usgal' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION l2usgal IS 'Litres to US gallons: x / 3.785411.';

DECLARE EXTERNAL FUNCTION cuin2cum
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'cuin2cum' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cuin2cum IS 'Cubic inches to cubic metres: x * 0.000016387064.';

DECLARE EXTERNAL FUNCTION cum2cuin
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'cum2cuin' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cum2cuin IS 'Cubic metres to cubic inches: x / 0.000016387064.';

DECLARE EXTERNAL FUNCTION cuft2cum
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'cuft2cum' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cuft2cum IS 'Cubic feet to cubic metres: x * 0.028316846592.';

DECLARE EXTERNAL FUNCTION cum2cuft
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'cum2cuft' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cum2cuft IS 'Cubic metres to cubic feet: x / 0.028316846592.';

DECLARE EXTERNAL FUNCTION cuyd2cum
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'cuyd2cum' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cuyd2cum IS 'Cubic yards to cubic metres: x * 0.764554857984.';

DECLARE EXTERNAL FUNCTION cum2cuyd
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'cum2cuyd' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cum2cuyd IS 'Cubic metres to cubic yards: x / 0.764554857984.';

DECLARE EXTERNAL FUNCTION cup2ml
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'cup2ml' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cup2ml IS 'Cups to millilitres: x * 236.56.';

DECLARE EXTERNAL FUNCTION ml2cup
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'ml2cup' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ml2cup IS 'Millilitres to cups: x / 236.56.';

DECLARE EXTERNAL FUNCTION rt2cbm
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'rt2cbm' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION rt2cbm IS 'Register tons to cubic metres: x * 2.83168.';

DECLARE EXTERNAL FUNCTION cbm2rt
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'cbm2rt' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cbm2rt IS 'Cubic metres to register tons: x / 2.83168.';

DECLARE EXTERNAL FUNCTION ct2g
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'ct2g' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ct2g IS 'Carats to grams: x * 0.2.';

DECLARE EXTERNAL FUNCTION g2ct
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'g2ct' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION g2ct IS 'Grams to carats: x / 0.2.';

DECLARE EXTERNAL FUNCTION oz2g
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'oz2g' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION oz2g IS 'Ounces to grams: x * 28.3495.';

DECLARE EXTERNAL FUNCTION g2oz
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'g2oz' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION g2oz IS 'Grams to ounces: x / 28.3495.';

DECLARE EXTERNAL FUNCTION oztr2g
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'oztr2g' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION oztr2g IS 'Troy ounces to grams: x * 31.1.';

DECLARE EXTERNAL FUNCTION g2oztr
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'g2oztr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION g2oztr IS 'Grams to troy ounces: x / 31.1.';

DECLARE EXTERNAL FUNCTION lb2kg
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'lb2kg' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION lb2kg IS 'Pounds to kilograms: x * 0.45359237.';

DECLARE EXTERNAL FUNCTION kg2lb
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'kg2lb' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION kg2lb IS 'Kilograms to pounds: x / 0.45359237.';

DECLARE EXTERNAL FUNCTION st2g
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'st2g' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION st2g IS 'Stones to grams: x * 6350.29318.';

DECLARE EXTERNAL FUNCTION g2st
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'g2st' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION g2st IS 'Grams to stones: x / 6350.29318.';

DECLARE EXTERNAL FUNCTION cwt2g
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'cwt2g' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cwt2g IS 'Hundredweights to grams: x * 5359.237.';

DECLARE EXTERNAL FUNCTION g2cwt
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'g2cwt' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION g2cwt IS 'Grams to hundredweights: x / 5359.237.';

DECLARE EXTERNAL FUNCTION c2f
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'c2f' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION c2f IS 'Degrees Celsius to degrees Fahrenheit: x * 1.8 + 32.';

DECLARE EXTERNAL FUNCTION f2c
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'f2c' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION f2c IS 'Degrees Fahrenheit to degrees Celsius: (x - 32) / 1.8.';

DECLARE EXTERNAL FUNCTION t2g
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 't2g' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION t2g IS 'Tesla to gauss: x * 10000.';

DECLARE EXTERNAL FUNCTION g2t
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'g2t' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION g2t IS 'Gauss to tesla: x / 10000.';

DECLARE EXTERNAL FUNCTION bar2torr
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'bar2torr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION bar2torr IS 'Bar to torr: x * 750.0638.';

DECLARE EXTERNAL FUNCTION torr2bar
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'torr2bar' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION torr2bar IS 'Torr to bar: x / 750.0638.';

DECLARE EXTERNAL FUNCTION bar2pa
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'bar2pa' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION bar2pa IS 'Bar to pascals: x * 100000.';

DECLARE EXTERNAL FUNCTION pa2bar
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'pa2bar' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION pa2bar IS 'Pascals to bar: x / 100000.';

DECLARE EXTERNAL FUNCTION psi2pa
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'psi2pa' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION psi2pa IS 'Pounds per square inch to pascals: x * 6894.757.';

DECLARE EXTERNAL FUNCTION pa2psi
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'pa2psi' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION pa2psi IS 'Pascals to pounds per square inch: x / 6894.757.';

DECLARE EXTERNAL FUNCTION torr2pa
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'torr2pa' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION torr2pa IS 'Torr to pascals: x * 133.322.';

DECLARE EXTERNAL FUNCTION pa2torr
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'pa2torr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION pa2torr IS 'Pascals to torr: x / 133.322.';

DECLARE EXTERNAL FUNCTION cal2j
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'cal2j' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION cal2j IS 'Calories to joules: x * 4.1868.';

DECLARE EXTERNAL FUNCTION j2cal
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'j2cal' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION j2cal IS 'Joules to calories: x / 4.1868.';

DECLARE EXTERNAL FUNCTION lbft2nm
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'lbft2nm' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION lbft2nm IS 'Pound-feet to newton-metres: x * 1.3562811.';

DECLARE EXTERNAL FUNCTION nm2lbft
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'nm2lbft' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION nm2lbft IS 'Newton-metres to pound-feet: x / 1.3562811.';

DECLARE EXTERNAL FUNCTION ps2kw
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'ps2kw' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION ps2kw IS 'Metric horsepower to kilowatts: x * 0.73549875.';

DECLARE EXTERNAL FUNCTION kw2ps
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'kw2ps' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION kw2ps IS 'Kilowatts to metric horsepower: x / 0.73549875.';

DECLARE EXTERNAL FUNCTION bhp2kw
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'bhp2kw' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION bhp2kw IS 'Brake horsepower to kilowatts: x * 0.745699.';

DECLARE EXTERNAL FUNCTION kw2bhp
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'kw2bhp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION kw2bhp IS 'Kilowatts to brake horsepower: x / 0.745699.';

DECLARE EXTERNAL FUNCTION mph2kmph
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'mph2kmph' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION mph2kmph IS 'Miles per hour to kilometres per hour: x * 1.609344.';

DECLARE EXTERNAL FUNCTION kmph2mph
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'kmph2mph' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION kmph2mph IS 'Kilometres per hour to miles per hour: x / 1.609344.';

DECLARE EXTERNAL FUNCTION fps2mps
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'fps2mps' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION fps2mps IS 'Feet per second to metres per second: x * 0.3048.';

DECLARE EXTERNAL FUNCTION mps2fps
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'mps2fps' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION mps2fps IS 'Metres per second to feet per second: x / 0.3048.';

DECLARE EXTERNAL FUNCTION smph2kmph
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'smph2kmph' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION smph2kmph IS 'Sea miles per hour to kilometres per hour: x * 1.852.';

DECLARE EXTERNAL FUNCTION kmph2smph
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'kmph2smph' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION kmph2smph IS 'Kilometres per hour to sea miles per hour: x / 1.852.';

DECLARE EXTERNAL FUNCTION obu2g
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'obu2g' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION obu2g IS 'Oboli (ancient Greek weight) to grams: x * 0.72.';

DECLARE EXTERNAL FUNCTION g2obu
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'g2obu' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION g2obu IS 'Grams to oboli: x / 0.72.';

DECLARE EXTERNAL FUNCTION dra2g
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'dra2g' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION dra2g IS 'Drachmae (ancient Greek weight) to grams: x * 4.4.';

DECLARE EXTERNAL FUNCTION g2dra
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'g2dra' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION g2dra IS 'Grams to drachmae: x / 4.4.';

DECLARE EXTERNAL FUNCTION gbbu2l
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'gbbu2l' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION gbbu2l IS 'Imperial bushels to litres: x * 36.349.';

DECLARE EXTERNAL FUNCTION l2gbbu
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'l2gbbu' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION l2gbbu IS 'Litres to imperial bushels: x / 36.349.';

DECLARE EXTERNAL FUNCTION usbu2l
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'usbu2l' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION usbu2l IS 'US bushels to litres: x * 35.239.';

DECLARE EXTERNAL FUNCTION l2usbu
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'l2usbu' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION l2usbu IS 'Litres to US bushels: x / 35.239.';

DECLARE EXTERNAL FUNCTION mpusgal2lp100km
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'mpusgal2lp100km' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION mpusgal2lp100km IS 'Miles per US gallon to litres per 100 km: 235.2145968 / x.';

DECLARE EXTERNAL FUNCTION mpgbgal2lp100km
    DOUBLE PRECISION NULL
    RETURNS DOUBLE PRECISION FREE_IT
    ENTRY_POINT 'mpgbgal2lp100km' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION mpgbgal2lp100km IS 'Miles per imperial gallon to litres per 100 km: 282.4809363 / x.';

-- ==== uuid.sql

-- UUID generation: version-1 UUIDs with the hardware address of "eth0" (uuid1mac...) or a
-- random node (uuid1rand...), and random version-4 UUIDs, each in the standard form (36
-- characters) or the compressed form (22 characters, ...compr). They never answer NULL.
-- Version-1 UUIDs stay unique between the engine's processes through the state file uuid.state
-- in the folder named by TMP, else TEMP, else /tmp. The file also keeps the machine's one clock
-- sequence, shared by both nodes and moved on whenever the clock was set back, so that neither a
-- restart nor a clock set back repeats a UUID (as long as the file is kept).

DECLARE EXTERNAL FUNCTION uuid1mac
    RETURNS CSTRING(36) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid1mac' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid1mac IS 'A new time-based (version 1) UUID in the standard form; its node is the hardware address of eth0, else random.';

DECLARE EXTERNAL FUNCTION uuid1maccompr
    RETURNS CSTRING(22) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid1maccompr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid1maccompr IS 'A new time-based UUID as uuid1mac makes it, in the 22-character compressed form.';

DECLARE EXTERNAL FUNCTION uuid1rand
    RETURNS CSTRING(36) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid1rand' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid1rand IS 'A new time-based (version 1) UUID in the standard form, with a random node that is kept for the process.';

DECLARE EXTERNAL FUNCTION uuid1randcompr
    RETURNS CSTRING(22) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid1randcompr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid1randcompr IS 'A new time-based UUID as uuid1rand makes it, in the 22-character compressed form.';

DECLARE EXTERNAL FUNCTION uuid4
    RETURNS CSTRING(36) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid4' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid4 IS 'A new random (version 4) UUID in the standard 36-character form.';

DECLARE EXTERNAL FUNCTION uuid4compr
    RETURNS CSTRING(22) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid4compr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid4compr IS 'A new random (version 4) UUID in the 22-character compressed form.';

-- ==== uuid_text.sql

-- UUID text forms: the standard form (36 characters) and the compressed form (22 characters),
-- conversions between them, and the time, hardware address and version of a UUID.
-- Arguments are declared CHARACTER SET UTF8: the engine converts every text to UTF-8 before the
-- call, so a text reads the same from every connection and in every database. A UUID text is
-- ASCII, the same in UTF-8; any other text reaches the checks as its UTF-8 bytes (and fails
-- them) instead of failing the statement on a character that a single-byte set lacks. The check
-- functions answer 1 or 0, and 0 for NULL.

DECLARE EXTERNAL FUNCTION compressuuid
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(22) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'compressuuid' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION compressuuid IS 'The 22-character compressed form of a UUID in the standard form; other text gives ''Input no RFC4122 UUID''.';

DECLARE EXTERNAL FUNCTION expanduuidcompr
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(36) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'expanduuidcompr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION expanduuidcompr IS 'The standard form, in lower case, of a compressed UUID; other text gives ''Input no compressed UUID''.';

DECLARE EXTERNAL FUNCTION uuid1timestamp
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'uuid1timestamp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid1timestamp IS 'The time of a version-1 UUID in the server''s local time zone, in whole seconds, from all 60 bits of it.';

DECLARE EXTERNAL FUNCTION uuid1comprtimestamp
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'uuid1comprtimestamp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid1comprtimestamp IS 'The time of a compressed time-based UUID, as uuid1timestamp gives it for the standard form.';

DECLARE EXTERNAL FUNCTION uuid1macmac
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(17) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid1macmac' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid1macmac IS 'The hardware address in the node of a version-1 UUID, as six lower-case hex pairs joined by colons.';

DECLARE EXTERNAL FUNCTION uuid1maccomprmac
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(17) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuid1maccomprmac' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuid1maccomprmac IS 'The hardware address in the node of a compressed time-based UUID, as six lower-case hex pairs with colons.';

DECLARE EXTERNAL FUNCTION uuidversion
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(253) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'uuidversion' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION uuidversion IS 'V and the version digit of a standard-form UUID; for version 1 V1a (hardware node) or V1b (random node).';

DECLARE EXTERNAL FUNCTION check_uuid
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS INTEGER BY VALUE
    ENTRY_POINT 'check_uuid' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION check_uuid IS '1 if the text begins with a run of exactly 36 hex digits and hyphens, else 0 (hyphen places are not checked).';

DECLARE EXTERNAL FUNCTION check_uuidcompr
    CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS INTEGER BY VALUE
    ENTRY_POINT 'check_uuidcompr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION check_uuidcompr IS '1 if the text begins with a run of exactly 22 ASCII letters, digits, ! and *, else 0.';

-- ==== week_numbers.sql

-- Week numbers by three rules: simple Sunday weeks (week), Sunday weeks with the four-day rule
-- and their week-year (weekofyear, yearofyear, woy), ISO 8601 weeks (kalenderwoche, woyiso);
-- and the first and last days of numbered weeks.

DECLARE EXTERNAL FUNCTION KV_WEEK
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'week' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION KV_WEEK IS 'Simple Sunday week of t, 1 to 54: weeks run Sunday to Saturday and the week of 1 January is week 1.';

DECLARE EXTERNAL FUNCTION weekofyear
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'weekofyear' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION weekofyear IS 'Sunday-to-Saturday week of t, 1 to 53, week 1 holding 4 January; early or late days may fall in another year.';

DECLARE EXTERNAL FUNCTION yearofyear
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'yearofyear' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION yearofyear IS 'The year that the weekofyear week of t belongs to: 2009 for Friday 1 January 2010.';

DECLARE EXTERNAL FUNCTION woy
    TIMESTAMP NULL
    RETURNS CSTRING(16) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'woy' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION woy IS 'The yearofyear year and the weekofyear week of t as one text, ''200952'' for Friday 1 January 2010.';

DECLARE EXTERNAL FUNCTION kalenderwoche
    TIMESTAMP NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'kalenderwoche' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION kalenderwoche IS 'The ISO 8601 week of t, 1 to 53: weeks run Monday to Sunday, week 1 holds the first Thursday of the year.';

DECLARE EXTERNAL FUNCTION woyiso
    TIMESTAMP NULL
    RETURNS CSTRING(16) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'woyiso' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION woyiso IS 'The ISO 8601 week-year (4 digits) and week (2 digits) of t as one text, ''200953'' for Friday 1 January 2010.';

DECLARE EXTERNAL FUNCTION firstdaykw
    INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'firstdaykw' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION firstdaykw IS 'firstdaykw(week, year): the Monday of that ISO 8601 week, 00:00:00; other weeks count on into other years.';

DECLARE EXTERNAL FUNCTION lastdaykw
    INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'lastdaykw' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION lastdaykw IS 'lastdaykw(week, year): the Sunday of that ISO 8601 week, 00:00:00.';

DECLARE EXTERNAL FUNCTION firstdaywoy
    INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'firstdaywoy' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION firstdaywoy IS 'firstdaywoy(week, year): the Sunday starting that week of the KV_WEEK count (1 January in week 1), 00:00:00.';

DECLARE EXTERNAL FUNCTION lastdaywoy
    INTEGER NULL, INTEGER NULL
    RETURNS TIMESTAMP FREE_IT
    ENTRY_POINT 'lastdaywoy' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION lastdaywoy IS 'lastdaywoy(week, year): the Saturday that ends that week of the KV_WEEK count (1 January in week 1), 00:00:00.';

-- ==== words.sql

-- Words, lists and quoted text. Each function has its own separators: white space (wordcount),
-- the blank alone (findword, findnthword), a delimiter set of the caller's (r_wordcount,
-- wordnum); findwordindex looks for the next ASCII letter or digit.

DECLARE EXTERNAL FUNCTION wordcount
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'wordcount' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION wordcount IS 'The number of words: runs of characters that are not white space.';

DECLARE EXTERNAL FUNCTION r_wordcount
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(255) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'r_wordcount' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION r_wordcount IS 'Mode 0: the number of words between runs of delimiters; any other mode: the number of fields, empty ones too.';

DECLARE EXTERNAL FUNCTION wordnum
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL,
    CSTRING(255) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'wordnum' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION wordnum IS 'Word n (1-based) between runs of delimiters in mode 0, else field n between single delimiters; '''' if none.';

DECLARE EXTERNAL FUNCTION findword
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'findword' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION findword IS 'The word at or after position (0-based) up to the next blank; from inside a word, the rest of it.';

DECLARE EXTERNAL FUNCTION findnthword
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'findnthword' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION findnthword IS 'Word n, counted from 0, of a text whose words are separated by blanks.';

DECLARE EXTERNAL FUNCTION findwordindex
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'findwordindex' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION findwordindex IS 'The position (0-based, from start on) where the next word begins, at an ASCII letter or digit; -1 if none.';

DECLARE EXTERNAL FUNCTION findwordindexnull
    CSTRING(32767) CHARACTER SET WIN1252 NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'findwordindexnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION findwordindexnull IS 'The position (0-based, from start on) where the next word begins, at an ASCII letter or digit.';

DECLARE EXTERNAL FUNCTION stringlistitem
    CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(255) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'stringlistitem' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION stringlistitem IS 'The item name=value, found by its name, of a list of items each in double quotation marks.';

DECLARE EXTERNAL FUNCTION excelstring
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(31999) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'excelstring' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION excelstring IS 'The text quoted for a CSV file: in double quotes, inner quotes doubled, CRs dropped; cut at 31999 characters.';

DECLARE EXTERNAL FUNCTION domainfromemail
    CSTRING(32767) CHARACTER SET WIN1252 NULL
    RETURNS CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    ENTRY_POINT 'domainfromemail' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION domainfromemail IS 'The part of an e-mail address after the first @, without trailing white space; '''' if there is no @.';

COMMIT;

-- ==== rights

GRANT EXECUTE ON FUNCTION ageinyears TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinyearsnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinyearsthreshold TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinyearsthresholdnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION yearsbetween TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinmonths TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinmonthsnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinmonthsthreshold TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinmonthsthresholdnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION monthsbetween TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinweeks TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinweeksnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinweeksthreshold TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinweeksthresholdnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION weeksbetween TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinweeksiso TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinweeksnulliso TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinweeksthresholdiso TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinweeksthresholdnulliso TO PUBLIC;
GRANT EXECUTE ON FUNCTION weeksbetweeniso TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageindays TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageindaysnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageindaysthreshold TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageindaysthresholdnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION daysbetween TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinhours TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinhoursnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinhoursthreshold TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinhoursthresholdnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION hoursbetween TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinminutes TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinminutesnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinminutesthreshold TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinminutesthresholdnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION minutesbetween TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinseconds TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinsecondsnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinsecondsthreshold TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinsecondsthresholdnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION secondsbetween TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinworkingdays TO PUBLIC;
GRANT EXECUTE ON FUNCTION ageinworkingdaysthreshold TO PUBLIC;
GRANT EXECUTE ON FUNCTION workingdaysbetween TO PUBLIC;
GRANT EXECUTE ON FUNCTION dtime TO PUBLIC;
GRANT EXECUTE ON FUNCTION countweekdays TO PUBLIC;
GRANT EXECUTE ON FUNCTION zeitdifferenz TO PUBLIC;
GRANT EXECUTE ON FUNCTION convertfrombase TO PUBLIC;
GRANT EXECUTE ON FUNCTION converttobase TO PUBLIC;
GRANT EXECUTE ON FUNCTION convertfrom33 TO PUBLIC;
GRANT EXECUTE ON FUNCTION convertto33 TO PUBLIC;
GRANT EXECUTE ON FUNCTION inttohex TO PUBLIC;
GRANT EXECUTE ON FUNCTION hextoint TO PUBLIC;
GRANT EXECUTE ON FUNCTION roman2arabic TO PUBLIC;
GRANT EXECUTE ON FUNCTION arabic2roman TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobaspchar TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobmid TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_blobmid TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobleft TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobright TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobsize TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobmaxsegmentlength TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobsegmentcount TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobline TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobcompare TO PUBLIC;
GRANT EXECUTE ON FUNCTION b_strcmp TO PUBLIC;
GRANT EXECUTE ON FUNCTION bloblinecount TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobwordcount TO PUBLIC;
GRANT EXECUTE ON FUNCTION strblob TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobcat TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobcatstr TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobsubstr TO PUBLIC;
GRANT EXECUTE ON FUNCTION b_strpos TO PUBLIC;
GRANT EXECUTE ON FUNCTION b_textpos TO PUBLIC;
GRANT EXECUTE ON FUNCTION excelblob TO PUBLIC;
GRANT EXECUTE ON FUNCTION blobreplacestring TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_UPPER TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_LOWER TO PUBLIC;
GRANT EXECUTE ON FUNCTION rupper TO PUBLIC;
GRANT EXECUTE ON FUNCTION rlower TO PUBLIC;
GRANT EXECUTE ON FUNCTION rlatin TO PUBLIC;
GRANT EXECUTE ON FUNCTION propercase TO PUBLIC;
GRANT EXECUTE ON FUNCTION collatebr TO PUBLIC;
GRANT EXECUTE ON FUNCTION keyup TO PUBLIC;
GRANT EXECUTE ON FUNCTION rot13 TO PUBLIC;
GRANT EXECUTE ON FUNCTION convertsymbols TO PUBLIC;
GRANT EXECUTE ON FUNCTION stripstring TO PUBLIC;
GRANT EXECUTE ON FUNCTION stripstringhold TO PUBLIC;
GRANT EXECUTE ON FUNCTION digits TO PUBLIC;
GRANT EXECUTE ON FUNCTION telefonnr TO PUBLIC;
GRANT EXECUTE ON FUNCTION gtin8check TO PUBLIC;
GRANT EXECUTE ON FUNCTION gtin8 TO PUBLIC;
GRANT EXECUTE ON FUNCTION upc12check TO PUBLIC;
GRANT EXECUTE ON FUNCTION upc12 TO PUBLIC;
GRANT EXECUTE ON FUNCTION gtin13check TO PUBLIC;
GRANT EXECUTE ON FUNCTION gtin13 TO PUBLIC;
GRANT EXECUTE ON FUNCTION gtin14check TO PUBLIC;
GRANT EXECUTE ON FUNCTION gtin14 TO PUBLIC;
GRANT EXECUTE ON FUNCTION nve18check TO PUBLIC;
GRANT EXECUTE ON FUNCTION nve18 TO PUBLIC;
GRANT EXECUTE ON FUNCTION isbn13check TO PUBLIC;
GRANT EXECUTE ON FUNCTION isbn13 TO PUBLIC;
GRANT EXECUTE ON FUNCTION isbn10check TO PUBLIC;
GRANT EXECUTE ON FUNCTION isbn10 TO PUBLIC;
GRANT EXECUTE ON FUNCTION issn8check TO PUBLIC;
GRANT EXECUTE ON FUNCTION issn8 TO PUBLIC;
GRANT EXECUTE ON FUNCTION upstncheck TO PUBLIC;
GRANT EXECUTE ON FUNCTION upstn TO PUBLIC;
GRANT EXECUTE ON FUNCTION twooffivecheck TO PUBLIC;
GRANT EXECUTE ON FUNCTION twooffive TO PUBLIC;
GRANT EXECUTE ON FUNCTION code39check TO PUBLIC;
GRANT EXECUTE ON FUNCTION code39 TO PUBLIC;
GRANT EXECUTE ON FUNCTION aif TO PUBLIC;
GRANT EXECUTE ON FUNCTION snvl TO PUBLIC;
GRANT EXECUTE ON FUNCTION snvl2 TO PUBLIC;
GRANT EXECUTE ON FUNCTION invl TO PUBLIC;
GRANT EXECUTE ON FUNCTION invl2 TO PUBLIC;
GRANT EXECUTE ON FUNCTION dnvl TO PUBLIC;
GRANT EXECUTE ON FUNCTION dnvl2 TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_PI TO PUBLIC;
GRANT EXECUTE ON FUNCTION euler TO PUBLIC;
GRANT EXECUTE ON FUNCTION c TO PUBLIC;
GRANT EXECUTE ON FUNCTION g TO PUBLIC;
GRANT EXECUTE ON FUNCTION k TO PUBLIC;
GRANT EXECUTE ON FUNCTION degtorad TO PUBLIC;
GRANT EXECUTE ON FUNCTION radtodeg TO PUBLIC;
GRANT EXECUTE ON FUNCTION addyear TO PUBLIC;
GRANT EXECUTE ON FUNCTION addmonth TO PUBLIC;
GRANT EXECUTE ON FUNCTION addweek TO PUBLIC;
GRANT EXECUTE ON FUNCTION addday TO PUBLIC;
GRANT EXECUTE ON FUNCTION addhour TO PUBLIC;
GRANT EXECUTE ON FUNCTION addminute TO PUBLIC;
GRANT EXECUTE ON FUNCTION addsecond TO PUBLIC;
GRANT EXECUTE ON FUNCTION incdate TO PUBLIC;
GRANT EXECUTE ON FUNCTION incdatetime TO PUBLIC;
GRANT EXECUTE ON FUNCTION cdowlonglang TO PUBLIC;
GRANT EXECUTE ON FUNCTION cdowlong TO PUBLIC;
GRANT EXECUTE ON FUNCTION cdowshortlang TO PUBLIC;
GRANT EXECUTE ON FUNCTION cdowshort TO PUBLIC;
GRANT EXECUTE ON FUNCTION cmonthlonglang TO PUBLIC;
GRANT EXECUTE ON FUNCTION cmonthlong TO PUBLIC;
GRANT EXECUTE ON FUNCTION cmonthshortlang TO PUBLIC;
GRANT EXECUTE ON FUNCTION cmonthshort TO PUBLIC;
GRANT EXECUTE ON FUNCTION gformatd TO PUBLIC;
GRANT EXECUTE ON FUNCTION datetostr TO PUBLIC;
GRANT EXECUTE ON FUNCTION datetostrlang TO PUBLIC;
GRANT EXECUTE ON FUNCTION strtotime TO PUBLIC;
GRANT EXECUTE ON FUNCTION dayofmonth TO PUBLIC;
GRANT EXECUTE ON FUNCTION dayofweek TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_weekday TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_dow TO PUBLIC;
GRANT EXECUTE ON FUNCTION dayofyear TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_yearday TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_MONTH TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_QUARTER TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_YEAR TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_HOUR TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_MINUTE TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_SECOND TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_MILLISECOND TO PUBLIC;
GRANT EXECUTE ON FUNCTION isleapyear TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_isleapyear TO PUBLIC;
GRANT EXECUTE ON FUNCTION daysofmonth TO PUBLIC;
GRANT EXECUTE ON FUNCTION lastday TO PUBLIC;
GRANT EXECUTE ON FUNCTION maxdate TO PUBLIC;
GRANT EXECUTE ON FUNCTION mindate TO PUBLIC;
GRANT EXECUTE ON FUNCTION stripdate TO PUBLIC;
GRANT EXECUTE ON FUNCTION striptime TO PUBLIC;
GRANT EXECUTE ON FUNCTION firstdaymonth TO PUBLIC;
GRANT EXECUTE ON FUNCTION lastdaymonth TO PUBLIC;
GRANT EXECUTE ON FUNCTION firstdayquarter TO PUBLIC;
GRANT EXECUTE ON FUNCTION lastdayquarter TO PUBLIC;
GRANT EXECUTE ON FUNCTION firstdayweek TO PUBLIC;
GRANT EXECUTE ON FUNCTION lastdayweek TO PUBLIC;
GRANT EXECUTE ON FUNCTION firstdayweekiso TO PUBLIC;
GRANT EXECUTE ON FUNCTION lastdayweekiso TO PUBLIC;
GRANT EXECUTE ON FUNCTION crosssum TO PUBLIC;
GRANT EXECUTE ON FUNCTION crossdiff TO PUBLIC;
GRANT EXECUTE ON FUNCTION weightcrosssum TO PUBLIC;
GRANT EXECUTE ON FUNCTION iteratecrosssum TO PUBLIC;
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
GRANT EXECUTE ON FUNCTION equaldate TO PUBLIC;
GRANT EXECUTE ON FUNCTION equaldatetime TO PUBLIC;
GRANT EXECUTE ON FUNCTION encodedate TO PUBLIC;
GRANT EXECUTE ON FUNCTION encodedatenull TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_encodedate TO PUBLIC;
GRANT EXECUTE ON FUNCTION encodetime TO PUBLIC;
GRANT EXECUTE ON FUNCTION encodetimenull TO PUBLIC;
GRANT EXECUTE ON FUNCTION encodetimestamp TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_encodedatetime TO PUBLIC;
GRANT EXECUTE ON FUNCTION period2seconds TO PUBLIC;
GRANT EXECUTE ON FUNCTION seconds2period TO PUBLIC;
GRANT EXECUTE ON FUNCTION addperiod TO PUBLIC;
GRANT EXECUTE ON FUNCTION subperiod TO PUBLIC;
GRANT EXECUTE ON FUNCTION timetodouble TO PUBLIC;
GRANT EXECUTE ON FUNCTION datetodouble TO PUBLIC;
GRANT EXECUTE ON FUNCTION doubletodate TO PUBLIC;
GRANT EXECUTE ON FUNCTION doubletotime TO PUBLIC;
GRANT EXECUTE ON FUNCTION version TO PUBLIC;
GRANT EXECUTE ON FUNCTION indminutesbetween TO PUBLIC;
GRANT EXECUTE ON FUNCTION indminutesbetweenthr TO PUBLIC;
GRANT EXECUTE ON FUNCTION indminutesbetweenthrib TO PUBLIC;
GRANT EXECUTE ON FUNCTION time2dectime TO PUBLIC;
GRANT EXECUTE ON FUNCTION dectime2time TO PUBLIC;
GRANT EXECUTE ON FUNCTION time2indtime TO PUBLIC;
GRANT EXECUTE ON FUNCTION indtime2time TO PUBLIC;
GRANT EXECUTE ON FUNCTION integerabs TO PUBLIC;
GRANT EXECUTE ON FUNCTION maxnum TO PUBLIC;
GRANT EXECUTE ON FUNCTION minnum TO PUBLIC;
GRANT EXECUTE ON FUNCTION modulo TO PUBLIC;
GRANT EXECUTE ON FUNCTION isdivisibleby TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_div TO PUBLIC;
GRANT EXECUTE ON FUNCTION evenodd TO PUBLIC;
GRANT EXECUTE ON FUNCTION fact TO PUBLIC;
GRANT EXECUTE ON FUNCTION equalfloat TO PUBLIC;
GRANT EXECUTE ON FUNCTION equalinteger TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_z TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_dividezero TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_sign TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_sqrt TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_ln TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_log TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_log10 TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_exp TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_power TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_floor TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_ceiling TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_frac TO PUBLIC;
GRANT EXECUTE ON FUNCTION sin_rad TO PUBLIC;
GRANT EXECUTE ON FUNCTION cos_rad TO PUBLIC;
GRANT EXECUTE ON FUNCTION tan_rad TO PUBLIC;
GRANT EXECUTE ON FUNCTION cot_rad TO PUBLIC;
GRANT EXECUTE ON FUNCTION arcsin_rad TO PUBLIC;
GRANT EXECUTE ON FUNCTION arccos_rad TO PUBLIC;
GRANT EXECUTE ON FUNCTION arctan_rad TO PUBLIC;
GRANT EXECUTE ON FUNCTION arctan2_rad TO PUBLIC;
GRANT EXECUTE ON FUNCTION arccot_rad TO PUBLIC;
GRANT EXECUTE ON FUNCTION sin_deg TO PUBLIC;
GRANT EXECUTE ON FUNCTION cos_deg TO PUBLIC;
GRANT EXECUTE ON FUNCTION tan_deg TO PUBLIC;
GRANT EXECUTE ON FUNCTION cot_deg TO PUBLIC;
GRANT EXECUTE ON FUNCTION arcsin_deg TO PUBLIC;
GRANT EXECUTE ON FUNCTION arccos_deg TO PUBLIC;
GRANT EXECUTE ON FUNCTION arctan_deg TO PUBLIC;
GRANT EXECUTE ON FUNCTION arccot_deg TO PUBLIC;
GRANT EXECUTE ON FUNCTION sinhyp TO PUBLIC;
GRANT EXECUTE ON FUNCTION coshyp TO PUBLIC;
GRANT EXECUTE ON FUNCTION tanhyp TO PUBLIC;
GRANT EXECUTE ON FUNCTION cothyp TO PUBLIC;
GRANT EXECUTE ON FUNCTION arsinh TO PUBLIC;
GRANT EXECUTE ON FUNCTION arcosh TO PUBLIC;
GRANT EXECUTE ON FUNCTION artanh TO PUBLIC;
GRANT EXECUTE ON FUNCTION arcoth TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_bin_and TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_bin_or TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_bin_xor TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_bin_not TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_bin_shl TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_bin_shr TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_getbit TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_setbit TO PUBLIC;
GRANT EXECUTE ON FUNCTION intrandom TO PUBLIC;
GRANT EXECUTE ON FUNCTION getrandom TO PUBLIC;
GRANT EXECUTE ON FUNCTION doublerandom TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_rand TO PUBLIC;
GRANT EXECUTE ON FUNCTION encryptmd5 TO PUBLIC;
GRANT EXECUTE ON FUNCTION floattostr TO PUBLIC;
GRANT EXECUTE ON FUNCTION inttostr TO PUBLIC;
GRANT EXECUTE ON FUNCTION numinwords TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_LTRIM TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_RTRIM TO PUBLIC;
GRANT EXECUTE ON FUNCTION lrtrim TO PUBLIC;
GRANT EXECUTE ON FUNCTION padleft TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_padleft TO PUBLIC;
GRANT EXECUTE ON FUNCTION padright TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_padright TO PUBLIC;
GRANT EXECUTE ON FUNCTION padcenter TO PUBLIC;
GRANT EXECUTE ON FUNCTION linewrap TO PUBLIC;
GRANT EXECUTE ON FUNCTION strofchar TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_SPACE TO PUBLIC;
GRANT EXECUTE ON FUNCTION strrepeat TO PUBLIC;
GRANT EXECUTE ON FUNCTION repeattrim TO PUBLIC;
GRANT EXECUTE ON FUNCTION soundex TO PUBLIC;
GRANT EXECUTE ON FUNCTION gsoundex TO PUBLIC;
GRANT EXECUTE ON FUNCTION zahlrunden TO PUBLIC;
GRANT EXECUTE ON FUNCTION roundtoeven TO PUBLIC;
GRANT EXECUTE ON FUNCTION softround TO PUBLIC;
GRANT EXECUTE ON FUNCTION roundfloat TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_round TO PUBLIC;
GRANT EXECUTE ON FUNCTION f_truncate TO PUBLIC;
GRANT EXECUTE ON FUNCTION doubleabs TO PUBLIC;
GRANT EXECUTE ON FUNCTION prozente TO PUBLIC;
GRANT EXECUTE ON FUNCTION dollarval TO PUBLIC;
GRANT EXECUTE ON FUNCTION euroval TO PUBLIC;
GRANT EXECUTE ON FUNCTION fixedpoint TO PUBLIC;
GRANT EXECUTE ON FUNCTION fixedpointlang TO PUBLIC;
GRANT EXECUTE ON FUNCTION substr TO PUBLIC;
GRANT EXECUTE ON FUNCTION substrnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION strsub TO PUBLIC;
GRANT EXECUTE ON FUNCTION strsubnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION strpos TO PUBLIC;
GRANT EXECUTE ON FUNCTION stringcount TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_stringcount TO PUBLIC;
GRANT EXECUTE ON FUNCTION equalstring TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_strcmp TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_REPLACE TO PUBLIC;
GRANT EXECUTE ON FUNCTION replacestring TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_LEFT TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_RIGHT TO PUBLIC;
GRANT EXECUTE ON FUNCTION mid TO PUBLIC;
GRANT EXECUTE ON FUNCTION mid1 TO PUBLIC;
GRANT EXECUTE ON FUNCTION strcopy TO PUBLIC;
GRANT EXECUTE ON FUNCTION strstuff TO PUBLIC;
GRANT EXECUTE ON FUNCTION strrm TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_REVERSE TO PUBLIC;
GRANT EXECUTE ON FUNCTION stringlength TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_CHARACTER TO PUBLIC;
GRANT EXECUTE ON FUNCTION ord TO PUBLIC;
GRANT EXECUTE ON FUNCTION predecessor TO PUBLIC;
GRANT EXECUTE ON FUNCTION successor TO PUBLIC;
GRANT EXECUTE ON FUNCTION crlf TO PUBLIC;
GRANT EXECUTE ON FUNCTION lf TO PUBLIC;
GRANT EXECUTE ON FUNCTION tab TO PUBLIC;
GRANT EXECUTE ON FUNCTION nbsp TO PUBLIC;
GRANT EXECUTE ON FUNCTION dqm TO PUBLIC;
GRANT EXECUTE ON FUNCTION sqm TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_c TO PUBLIC;
GRANT EXECUTE ON FUNCTION in2m TO PUBLIC;
GRANT EXECUTE ON FUNCTION m2in TO PUBLIC;
GRANT EXECUTE ON FUNCTION ft2m TO PUBLIC;
GRANT EXECUTE ON FUNCTION m2ft TO PUBLIC;
GRANT EXECUTE ON FUNCTION yd2m TO PUBLIC;
GRANT EXECUTE ON FUNCTION m2yd TO PUBLIC;
GRANT EXECUTE ON FUNCTION mile2km TO PUBLIC;
GRANT EXECUTE ON FUNCTION km2mile TO PUBLIC;
GRANT EXECUTE ON FUNCTION fm2m TO PUBLIC;
GRANT EXECUTE ON FUNCTION m2fm TO PUBLIC;
GRANT EXECUTE ON FUNCTION fur2m TO PUBLIC;
GRANT EXECUTE ON FUNCTION m2fur TO PUBLIC;
GRANT EXECUTE ON FUNCTION ch2m TO PUBLIC;
GRANT EXECUTE ON FUNCTION m2ch TO PUBLIC;
GRANT EXECUTE ON FUNCTION rd2m TO PUBLIC;
GRANT EXECUTE ON FUNCTION m2rd TO PUBLIC;
GRANT EXECUTE ON FUNCTION li2m TO PUBLIC;
GRANT EXECUTE ON FUNCTION m2li TO PUBLIC;
GRANT EXECUTE ON FUNCTION lea2km TO PUBLIC;
GRANT EXECUTE ON FUNCTION km2lea TO PUBLIC;
GRANT EXECUTE ON FUNCTION sm2km TO PUBLIC;
GRANT EXECUTE ON FUNCTION km2sm TO PUBLIC;
GRANT EXECUTE ON FUNCTION shot2m TO PUBLIC;
GRANT EXECUTE ON FUNCTION m2shot TO PUBLIC;
GRANT EXECUTE ON FUNCTION cbl2m TO PUBLIC;
GRANT EXECUTE ON FUNCTION m2cbl TO PUBLIC;
GRANT EXECUTE ON FUNCTION nl2m TO PUBLIC;
GRANT EXECUTE ON FUNCTION m2nl TO PUBLIC;
GRANT EXECUTE ON FUNCTION nm2m TO PUBLIC;
GRANT EXECUTE ON FUNCTION m2nm TO PUBLIC;
GRANT EXECUTE ON FUNCTION p2mm TO PUBLIC;
GRANT EXECUTE ON FUNCTION mm2p TO PUBLIC;
GRANT EXECUTE ON FUNCTION ar2sqm TO PUBLIC;
GRANT EXECUTE ON FUNCTION sqm2ar TO PUBLIC;
GRANT EXECUTE ON FUNCTION ha2sqm TO PUBLIC;
GRANT EXECUTE ON FUNCTION sqm2ha TO PUBLIC;
GRANT EXECUTE ON FUNCTION morgen2sqm TO PUBLIC;
GRANT EXECUTE ON FUNCTION sqm2morgen TO PUBLIC;
GRANT EXECUTE ON FUNCTION sqft2sqm TO PUBLIC;
GRANT EXECUTE ON FUNCTION sqm2sqft TO PUBLIC;
GRANT EXECUTE ON FUNCTION ac2sqm TO PUBLIC;
GRANT EXECUTE ON FUNCTION sqm2ac TO PUBLIC;
GRANT EXECUTE ON FUNCTION sqyd2sqm TO PUBLIC;
GRANT EXECUTE ON FUNCTION sqm2sqyd TO PUBLIC;
GRANT EXECUTE ON FUNCTION bbl2l TO PUBLIC;
GRANT EXECUTE ON FUNCTION l2bbl TO PUBLIC;
GRANT EXECUTE ON FUNCTION gbfloz2ml TO PUBLIC;
GRANT EXECUTE ON FUNCTION ml2gbfloz TO PUBLIC;
GRANT EXECUTE ON FUNCTION usfloz2ml TO PUBLIC;
GRANT EXECUTE ON FUNCTION ml2usfloz TO PUBLIC;
GRANT EXECUTE ON FUNCTION gbpt2l TO PUBLIC;
GRANT EXECUTE ON FUNCTION l2gbpt TO PUBLIC;
GRANT EXECUTE ON FUNCTION uspt2l TO PUBLIC;
GRANT EXECUTE ON FUNCTION l2uspt TO PUBLIC;
GRANT EXECUTE ON FUNCTION gbqt2l TO PUBLIC;
GRANT EXECUTE ON FUNCTION l2gbqt TO PUBLIC;
GRANT EXECUTE ON FUNCTION usqt2l TO PUBLIC;
GRANT EXECUTE ON FUNCTION l2usqt TO PUBLIC;
GRANT EXECUTE ON FUNCTION gbgal2l TO PUBLIC;
GRANT EXECUTE ON FUNCTION l2gbgal TO PUBLIC;
GRANT EXECUTE ON FUNCTION usgal2l TO PUBLIC;
GRANT EXECUTE ON FUNCTION l2usgal TO PUBLIC;
GRANT EXECUTE ON FUNCTION cuin2cum TO PUBLIC;
GRANT EXECUTE ON FUNCTION cum2cuin TO PUBLIC;
GRANT EXECUTE ON FUNCTION cuft2cum TO PUBLIC;
GRANT EXECUTE ON FUNCTION cum2cuft TO PUBLIC;
GRANT EXECUTE ON FUNCTION cuyd2cum TO PUBLIC;
GRANT EXECUTE ON FUNCTION cum2cuyd TO PUBLIC;
GRANT EXECUTE ON FUNCTION cup2ml TO PUBLIC;
GRANT EXECUTE ON FUNCTION ml2cup TO PUBLIC;
GRANT EXECUTE ON FUNCTION rt2cbm TO PUBLIC;
GRANT EXECUTE ON FUNCTION cbm2rt TO PUBLIC;
GRANT EXECUTE ON FUNCTION ct2g TO PUBLIC;
GRANT EXECUTE ON FUNCTION g2ct TO PUBLIC;
GRANT EXECUTE ON FUNCTION oz2g TO PUBLIC;
GRANT EXECUTE ON FUNCTION g2oz TO PUBLIC;
GRANT EXECUTE ON FUNCTION oztr2g TO PUBLIC;
GRANT EXECUTE ON FUNCTION g2oztr TO PUBLIC;
GRANT EXECUTE ON FUNCTION lb2kg TO PUBLIC;
GRANT EXECUTE ON FUNCTION kg2lb TO PUBLIC;
GRANT EXECUTE ON FUNCTION st2g TO PUBLIC;
GRANT EXECUTE ON FUNCTION g2st TO PUBLIC;
GRANT EXECUTE ON FUNCTION cwt2g TO PUBLIC;
GRANT EXECUTE ON FUNCTION g2cwt TO PUBLIC;
GRANT EXECUTE ON FUNCTION c2f TO PUBLIC;
GRANT EXECUTE ON FUNCTION f2c TO PUBLIC;
GRANT EXECUTE ON FUNCTION t2g TO PUBLIC;
GRANT EXECUTE ON FUNCTION g2t TO PUBLIC;
GRANT EXECUTE ON FUNCTION bar2torr TO PUBLIC;
GRANT EXECUTE ON FUNCTION torr2bar TO PUBLIC;
GRANT EXECUTE ON FUNCTION bar2pa TO PUBLIC;
GRANT EXECUTE ON FUNCTION pa2bar TO PUBLIC;
GRANT EXECUTE ON FUNCTION psi2pa TO PUBLIC;
GRANT EXECUTE ON FUNCTION pa2psi TO PUBLIC;
GRANT EXECUTE ON FUNCTION torr2pa TO PUBLIC;
GRANT EXECUTE ON FUNCTION pa2torr TO PUBLIC;
GRANT EXECUTE ON FUNCTION cal2j TO PUBLIC;
GRANT EXECUTE ON FUNCTION j2cal TO PUBLIC;
GRANT EXECUTE ON FUNCTION lbft2nm TO PUBLIC;
GRANT EXECUTE ON FUNCTION nm2lbft TO PUBLIC;
GRANT EXECUTE ON FUNCTION ps2kw TO PUBLIC;
GRANT EXECUTE ON FUNCTION kw2ps TO PUBLIC;
GRANT EXECUTE ON FUNCTION bhp2kw TO PUBLIC;
GRANT EXECUTE ON FUNCTION kw2bhp TO PUBLIC;
GRANT EXECUTE ON FUNCTION mph2kmph TO PUBLIC;
GRANT EXECUTE ON FUNCTION kmph2mph TO PUBLIC;
GRANT EXECUTE ON FUNCTION fps2mps TO PUBLIC;
GRANT EXECUTE ON FUNCTION mps2fps TO PUBLIC;
GRANT EXECUTE ON FUNCTION smph2kmph TO PUBLIC;
GRANT EXECUTE ON FUNCTION kmph2smph TO PUBLIC;
GRANT EXECUTE ON FUNCTION obu2g TO PUBLIC;
GRANT EXECUTE ON FUNCTION g2obu TO PUBLIC;
GRANT EXECUTE ON FUNCTION dra2g TO PUBLIC;
GRANT EXECUTE ON FUNCTION g2dra TO PUBLIC;
GRANT EXECUTE ON FUNCTION gbbu2l TO PUBLIC;
GRANT EXECUTE ON FUNCTION l2gbbu TO PUBLIC;
GRANT EXECUTE ON FUNCTION usbu2l TO PUBLIC;
GRANT EXECUTE ON FUNCTION l2usbu TO PUBLIC;
GRANT EXECUTE ON FUNCTION mpusgal2lp100km TO PUBLIC;
GRANT EXECUTE ON FUNCTION mpgbgal2lp100km TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid1mac TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid1maccompr TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid1rand TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid1randcompr TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid4 TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid4compr TO PUBLIC;
GRANT EXECUTE ON FUNCTION compressuuid TO PUBLIC;
GRANT EXECUTE ON FUNCTION expanduuidcompr TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid1timestamp TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid1comprtimestamp TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid1macmac TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuid1maccomprmac TO PUBLIC;
GRANT EXECUTE ON FUNCTION uuidversion TO PUBLIC;
GRANT EXECUTE ON FUNCTION check_uuid TO PUBLIC;
GRANT EXECUTE ON FUNCTION check_uuidcompr TO PUBLIC;
GRANT EXECUTE ON FUNCTION KV_WEEK TO PUBLIC;
GRANT EXECUTE ON FUNCTION weekofyear TO PUBLIC;
GRANT EXECUTE ON FUNCTION yearofyear TO PUBLIC;
GRANT EXECUTE ON FUNCTION woy TO PUBLIC;
GRANT EXECUTE ON FUNCTION kalenderwoche TO PUBLIC;
GRANT EXECUTE ON FUNCTION woyiso TO PUBLIC;
GRANT EXECUTE ON FUNCTION firstdaykw TO PUBLIC;
GRANT EXECUTE ON FUNCTION lastdaykw TO PUBLIC;
GRANT EXECUTE ON FUNCTION firstdaywoy TO PUBLIC;
GRANT EXECUTE ON FUNCTION lastdaywoy TO PUBLIC;
GRANT EXECUTE ON FUNCTION wordcount TO PUBLIC;
GRANT EXECUTE ON FUNCTION r_wordcount TO PUBLIC;
GRANT EXECUTE ON FUNCTION wordnum TO PUBLIC;
GRANT EXECUTE ON FUNCTION findword TO PUBLIC;
GRANT EXECUTE ON FUNCTION findnthword TO PUBLIC;
GRANT EXECUTE ON FUNCTION findwordindex TO PUBLIC;
GRANT EXECUTE ON FUNCTION findwordindexnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION stringlistitem TO PUBLIC;
GRANT EXECUTE ON FUNCTION excelstring TO PUBLIC;
GRANT EXECUTE ON FUNCTION domainfromemail TO PUBLIC;
SET TERM ^ ;
EXECUTE BLOCK AS BEGIN
    IF (CAST(SUBSTRING(RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM 1 FOR POSITION('.' IN RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION')) - 1) AS INTEGER) < 5) THEN
        EXECUTE STATEMENT 'GRANT EXECUTE ON FUNCTION quarter TO PUBLIC';
END^
SET TERM ; ^
SET TERM ^ ;
EXECUTE BLOCK AS BEGIN
    IF (CAST(SUBSTRING(RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM 1 FOR POSITION('.' IN RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION')) - 1) AS INTEGER) < 6) THEN
        EXECUTE STATEMENT 'GRANT EXECUTE ON FUNCTION ltrim TO PUBLIC';
END^
SET TERM ; ^
SET TERM ^ ;
EXECUTE BLOCK AS BEGIN
    IF (CAST(SUBSTRING(RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM 1 FOR POSITION('.' IN RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION')) - 1) AS INTEGER) < 6) THEN
        EXECUTE STATEMENT 'GRANT EXECUTE ON FUNCTION rtrim TO PUBLIC';
END^
SET TERM ; ^

COMMIT;
