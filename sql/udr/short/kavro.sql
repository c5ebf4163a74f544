-- kavro: declares every function of the library in the current database, as UDRs: the
-- functions of the UDR module libkavro_udr.so in the engine's plugins/udr folder, which needs
-- no UdfAccess. Generated from manifest/ (cmake --build <build> --target manifest).
--
--   isql-fb -i udr/short/kavro.sql <database>
--
-- * The same names, NULL behaviour and answers as the UDF declarations (../../kavro.sql) and
--   the full UDR set (../kavro.sql), and the same character sets. The module checks each
--   declaration against its entry point when the declaration is made: one that differs in a
--   type, or declares a text longer than the module takes, fails, naming the function.
-- * The short set: texts are declared short, so that a call costs little more than a trivial
--   one (the engine copies and clears every text at its declared length on each call;
--   docs/lengths.md). No text or result is longer than 1,000 bytes: 1,000 characters of WIN1252 or
--   WIN1251; a UTF8 text, the database's character set counted as UTF8, takes 400 bytes,
--   100 characters (its declared bytes cost the engine more); a text the full set
--   declares shorter keeps that length. A text longer than its declaration fails the
--   statement with "string right truncation" (trailing blanks are cut to fit without a word,
--   as for the UDFs), as does a longer result; docs/functions.md gives every function's
--   lengths in each set.
-- * Deterministic functions are declared DETERMINISTIC.
-- * Rights: every function is granted to PUBLIC at the end, as in ../../kavro.sql.
--
-- The file reader blob_load is not declared here: see extra/blob_load.sql.

SET AUTODDL OFF;

-- ==== ages

CREATE FUNCTION ageinyears (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinyears' ENGINE UDR;
COMMENT ON FUNCTION ageinyears IS 'Years from start to end by calendar year alone: 2000-12-31 to 2001-01-01 is 1; negative when end is earlier.';
CREATE FUNCTION ageinyearsnull (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinyearsnull' ENGINE UDR;
COMMENT ON FUNCTION ageinyearsnull IS 'As ageinyears, but NULL when the value is negative (end before start).';
CREATE FUNCTION ageinyearsthreshold (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER, a5 INTEGER,
    a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinyearsthreshold' ENGINE UDR;
COMMENT ON FUNCTION ageinyearsthreshold IS 'ageinyears clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';
CREATE FUNCTION ageinyearsthresholdnull (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinyearsthresholdnull' ENGINE UDR;
COMMENT ON FUNCTION ageinyearsthresholdnull IS 'As ageinyearsthreshold, then NULL when the clamped value is negative.';
CREATE FUNCTION yearsbetween (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!yearsbetween' ENGINE UDR;
COMMENT ON FUNCTION yearsbetween IS 'The absolute value of ageinyears: the years between two timestamps in either order.';
CREATE FUNCTION ageinmonths (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinmonths' ENGINE UDR;
COMMENT ON FUNCTION ageinmonths IS 'Months from start to end by calendar month alone (the day plays no part); negative when end is earlier.';
CREATE FUNCTION ageinmonthsnull (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinmonthsnull' ENGINE UDR;
COMMENT ON FUNCTION ageinmonthsnull IS 'As ageinmonths, but NULL when the value is negative (end before start).';
CREATE FUNCTION ageinmonthsthreshold (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinmonthsthreshold' ENGINE UDR;
COMMENT ON FUNCTION ageinmonthsthreshold IS 'ageinmonths clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';
CREATE FUNCTION ageinmonthsthresholdnull (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinmonthsthresholdnull' ENGINE UDR;
COMMENT ON FUNCTION ageinmonthsthresholdnull IS 'As ageinmonthsthreshold, then NULL when the clamped value is negative.';
CREATE FUNCTION monthsbetween (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!monthsbetween' ENGINE UDR;
COMMENT ON FUNCTION monthsbetween IS 'The absolute value of ageinmonths: the months between two timestamps in either order.';
CREATE FUNCTION ageinweeks (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinweeks' ENGINE UDR;
COMMENT ON FUNCTION ageinweeks IS 'Sunday-to-Saturday weeks from the week of start to the week of end: a Saturday to the next Sunday is 1.';
CREATE FUNCTION ageinweeksnull (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinweeksnull' ENGINE UDR;
COMMENT ON FUNCTION ageinweeksnull IS 'As ageinweeks, but NULL when the value is negative (end before start).';
CREATE FUNCTION ageinweeksthreshold (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER, a5 INTEGER,
    a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinweeksthreshold' ENGINE UDR;
COMMENT ON FUNCTION ageinweeksthreshold IS 'ageinweeks clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';
CREATE FUNCTION ageinweeksthresholdnull (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinweeksthresholdnull' ENGINE UDR;
COMMENT ON FUNCTION ageinweeksthresholdnull IS 'As ageinweeksthreshold, then NULL when the clamped value is negative.';
CREATE FUNCTION weeksbetween (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!weeksbetween' ENGINE UDR;
COMMENT ON FUNCTION weeksbetween IS 'The absolute value of ageinweeks: the weeks between two timestamps in either order.';
CREATE FUNCTION ageinweeksiso (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinweeksiso' ENGINE UDR;
COMMENT ON FUNCTION ageinweeksiso IS 'Whole seven-day spans from the date of start to the date of end, truncated toward zero.';
CREATE FUNCTION ageinweeksnulliso (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinweeksnulliso' ENGINE UDR;
COMMENT ON FUNCTION ageinweeksnulliso IS 'As ageinweeksiso, but NULL when the value is negative (end before start).';
CREATE FUNCTION ageinweeksthresholdiso (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinweeksthresholdiso' ENGINE UDR;
COMMENT ON FUNCTION ageinweeksthresholdiso IS 'ageinweeksiso clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';
CREATE FUNCTION ageinweeksthresholdnulliso (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinweeksthresholdnulliso' ENGINE UDR;
COMMENT ON FUNCTION ageinweeksthresholdnulliso IS 'As ageinweeksthresholdiso, then NULL when the clamped value is negative.';
CREATE FUNCTION weeksbetweeniso (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!weeksbetweeniso' ENGINE UDR;
COMMENT ON FUNCTION weeksbetweeniso IS 'The absolute value of ageinweeksiso: the whole weeks between two timestamps in either order.';
CREATE FUNCTION ageindays (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageindays' ENGINE UDR;
COMMENT ON FUNCTION ageindays IS 'Days from the date of start to the date of end; the time of day plays no part.';
CREATE FUNCTION ageindaysnull (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageindaysnull' ENGINE UDR;
COMMENT ON FUNCTION ageindaysnull IS 'As ageindays, but NULL when the value is negative (end before start).';
CREATE FUNCTION ageindaysthreshold (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER, a5 INTEGER,
    a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageindaysthreshold' ENGINE UDR;
COMMENT ON FUNCTION ageindaysthreshold IS 'ageindays clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';
CREATE FUNCTION ageindaysthresholdnull (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageindaysthresholdnull' ENGINE UDR;
COMMENT ON FUNCTION ageindaysthresholdnull IS 'As ageindaysthreshold, then NULL when the clamped value is negative.';
CREATE FUNCTION daysbetween (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!daysbetween' ENGINE UDR;
COMMENT ON FUNCTION daysbetween IS 'The absolute value of ageindays: the days between two timestamps in either order.';
CREATE FUNCTION ageinhours (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinhours' ENGINE UDR;
COMMENT ON FUNCTION ageinhours IS 'Whole hours from start to end, truncated toward zero: one second short of a day is 23.';
CREATE FUNCTION ageinhoursnull (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinhoursnull' ENGINE UDR;
COMMENT ON FUNCTION ageinhoursnull IS 'As ageinhours, but NULL when the value is negative (end before start).';
CREATE FUNCTION ageinhoursthreshold (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER, a5 INTEGER,
    a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinhoursthreshold' ENGINE UDR;
COMMENT ON FUNCTION ageinhoursthreshold IS 'ageinhours clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';
CREATE FUNCTION ageinhoursthresholdnull (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinhoursthresholdnull' ENGINE UDR;
COMMENT ON FUNCTION ageinhoursthresholdnull IS 'As ageinhoursthreshold, then NULL when the clamped value is negative.';
CREATE FUNCTION hoursbetween (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!hoursbetween' ENGINE UDR;
COMMENT ON FUNCTION hoursbetween IS 'The absolute value of ageinhours: the hours between two timestamps in either order.';
CREATE FUNCTION ageinminutes (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinminutes' ENGINE UDR;
COMMENT ON FUNCTION ageinminutes IS 'Whole minutes from start to end, truncated toward zero; the fractions of a second play no part.';
CREATE FUNCTION ageinminutesnull (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinminutesnull' ENGINE UDR;
COMMENT ON FUNCTION ageinminutesnull IS 'As ageinminutes, but NULL when the value is negative (end before start).';
CREATE FUNCTION ageinminutesthreshold (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinminutesthreshold' ENGINE UDR;
COMMENT ON FUNCTION ageinminutesthreshold IS 'ageinminutes clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';
CREATE FUNCTION ageinminutesthresholdnull (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinminutesthresholdnull' ENGINE UDR;
COMMENT ON FUNCTION ageinminutesthresholdnull IS 'As ageinminutesthreshold, then NULL when the clamped value is negative.';
CREATE FUNCTION minutesbetween (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!minutesbetween' ENGINE UDR;
COMMENT ON FUNCTION minutesbetween IS 'The absolute value of ageinminutes: the minutes between two timestamps in either order.';
CREATE FUNCTION ageinseconds (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinseconds' ENGINE UDR;
COMMENT ON FUNCTION ageinseconds IS 'Whole seconds from start to end; the fractions of a second play no part.';
CREATE FUNCTION ageinsecondsnull (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinsecondsnull' ENGINE UDR;
COMMENT ON FUNCTION ageinsecondsnull IS 'As ageinseconds, but NULL when the value is negative (end before start).';
CREATE FUNCTION ageinsecondsthreshold (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinsecondsthreshold' ENGINE UDR;
COMMENT ON FUNCTION ageinsecondsthreshold IS 'ageinseconds clamped by min, min switch, max, max switch; a bound counts only when its switch is 1.';
CREATE FUNCTION ageinsecondsthresholdnull (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinsecondsthresholdnull' ENGINE UDR;
COMMENT ON FUNCTION ageinsecondsthresholdnull IS 'As ageinsecondsthreshold, then NULL when the clamped value is negative.';
CREATE FUNCTION secondsbetween (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!secondsbetween' ENGINE UDR;
COMMENT ON FUNCTION secondsbetween IS 'The absolute value of ageinseconds: the seconds between two timestamps in either order.';
CREATE FUNCTION ageinworkingdays (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinworkingdays' ENGINE UDR;
COMMENT ON FUNCTION ageinworkingdays IS 'Days from start to end less the dates on the ISO weekdays named by the digits of w (67: Saturday, Sunday).';
CREATE FUNCTION ageinworkingdaysthreshold (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER, a4 INTEGER,
    a5 INTEGER, a6 INTEGER, a7 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ageinworkingdaysthreshold' ENGINE UDR;
COMMENT ON FUNCTION ageinworkingdaysthreshold IS 'ageinworkingdays clamped: start, end, min, min switch, max, max switch, w; a bound counts if switch is 1.';
CREATE FUNCTION workingdaysbetween (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!workingdaysbetween' ENGINE UDR;
COMMENT ON FUNCTION workingdaysbetween IS 'The absolute value of ageinworkingdays(start, end, w): working days in either order.';
CREATE FUNCTION dtime (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!dtime' ENGINE UDR;
COMMENT ON FUNCTION dtime IS 'Days from 1 January 1900 to the date of t: 0 on that day, negative before; the time plays no part.';
CREATE FUNCTION countweekdays (a1 TIMESTAMP, a2 TIMESTAMP, a3 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!countweekdays' ENGINE UDR;
COMMENT ON FUNCTION countweekdays IS 'Dates on ISO weekday w (1 Monday to 7 Sunday) from the earlier to the later of a and b, both counted.';
CREATE FUNCTION zeitdifferenz (a1 TIMESTAMP, a2 TIMESTAMP, a3 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!zeitdifferenz' ENGINE UDR;
COMMENT ON FUNCTION zeitdifferenz IS 'a minus b in the unit ''h'' hours, ''m'' minutes, ''s'' seconds or ''t'' days; 0 for any other unit text.';

-- ==== bases

CREATE FUNCTION convertfrombase (a1 VARCHAR(256) CHARACTER SET WIN1252, a2 INTEGER,
    a3 VARCHAR(256) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!convertfrombase' ENGINE UDR;
COMMENT ON FUNCTION convertfrombase IS 'The digit string read in base, the alphabet''s i-th character (from 0) being digit i; wraps at 32 bits.';
CREATE FUNCTION converttobase (a1 INTEGER, a2 INTEGER, a3 VARCHAR(256) CHARACTER SET WIN1252)
    RETURNS VARCHAR(256) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!converttobase' ENGINE UDR;
COMMENT ON FUNCTION converttobase IS 'The value as a digit string in base, the alphabet''s i-th character (from 0) being digit i.';
CREATE FUNCTION convertfrom33 (a1 VARCHAR(256) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!convertfrom33' ENGINE UDR;
COMMENT ON FUNCTION convertfrom33 IS 'A base-33 digit string read as an integer; the digits are 1 to 9 and A to Z without O, 1 standing for zero.';
CREATE FUNCTION convertto33 (a1 INTEGER)
    RETURNS VARCHAR(256) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!convertto33' ENGINE UDR;
COMMENT ON FUNCTION convertto33 IS 'The value in base 33 with the digits 1 to 9 and A to Z without O (1 for zero, Y for 32).';
CREATE FUNCTION inttohex (a1 INTEGER, a2 INTEGER)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!inttohex' ENGINE UDR;
COMMENT ON FUNCTION inttohex IS 'The value as an unsigned 32-bit lower-case hexadecimal number, zero-filled on the left to width digits.';
CREATE FUNCTION hextoint (a1 VARCHAR(256) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!hextoint' ENGINE UDR;
COMMENT ON FUNCTION hextoint IS 'The hexadecimal text, in either case, as a 32-bit integer (''ffffffff'' is -1); only its last 8 digits count.';
CREATE FUNCTION roman2arabic (a1 VARCHAR(256) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!roman2arabic' ENGINE UDR;
COMMENT ON FUNCTION roman2arabic IS 'The value of a Roman numeral in either case, also out of order (IIX is 10); -1 for any other character.';
CREATE FUNCTION arabic2roman (a1 INTEGER)
    RETURNS VARCHAR(249) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arabic2roman' ENGINE UDR;
COMMENT ON FUNCTION arabic2roman IS 'The value as a Roman numeral, thousands as repeated M; the empty text outside 1 to 200000.';

-- ==== blobs

CREATE FUNCTION blobaspchar (a1 BLOB)
    RETURNS VARCHAR(1000) CHARACTER SET NONE DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobaspchar' ENGINE UDR;
COMMENT ON FUNCTION blobaspchar IS 'The blob''s text without its trailing white space; a NUL byte in the blob ends the text.';
CREATE FUNCTION blobmid (a1 BLOB, a2 INTEGER, a3 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET NONE DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobmid' ENGINE UDR;
COMMENT ON FUNCTION blobmid IS 'Up to count bytes of the blob from start (0-based, below 0 counts as 0); trailing white space is left out.';
CREATE FUNCTION r_blobmid (a1 BLOB, a2 INTEGER, a3 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET NONE DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_blobmid' ENGINE UDR;
COMMENT ON FUNCTION r_blobmid IS 'As blobmid with start counted from 1: up to count bytes from the start-th; a start below 1 counts as 1.';
CREATE FUNCTION blobleft (a1 BLOB, a2 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET NONE DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobleft' ENGINE UDR;
COMMENT ON FUNCTION blobleft IS 'The first n bytes of the blob; trailing white space is left out.';
CREATE FUNCTION blobright (a1 BLOB, a2 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET NONE DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobright' ENGINE UDR;
COMMENT ON FUNCTION blobright IS 'The last n bytes of the blob; trailing white space counts in n but is left out of the answer.';
CREATE FUNCTION blobsize (a1 BLOB)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobsize' ENGINE UDR;
COMMENT ON FUNCTION blobsize IS 'The blob''s length in bytes (UTF-8 bytes for the text of a UTF8 database).';
CREATE FUNCTION blobmaxsegmentlength (a1 BLOB)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobmaxsegmentlength' ENGINE UDR;
COMMENT ON FUNCTION blobmaxsegmentlength IS 'The length in bytes of the blob''s longest segment.';
CREATE FUNCTION blobsegmentcount (a1 BLOB)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobsegmentcount' ENGINE UDR;
COMMENT ON FUNCTION blobsegmentcount IS 'The number of segments the blob is stored in.';
CREATE FUNCTION blobline (a1 BLOB, a2 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET NONE DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobline' ENGINE UDR;
COMMENT ON FUNCTION blobline IS 'Line n (1-based) of the blob''s text, whose lines end in CR LF: the byte before each LF is dropped as its CR.';
CREATE FUNCTION blobcompare (a1 BLOB, a2 BLOB)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobcompare' ENGINE UDR;
COMMENT ON FUNCTION blobcompare IS '1 if the two blobs hold the same text, trailing white space aside, else 0.';
CREATE FUNCTION b_strcmp (a1 BLOB, a2 BLOB)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!b_strcmp' ENGINE UDR;
COMMENT ON FUNCTION b_strcmp IS '-1, 0 or 1 as the second blob''s text sorts before, equal to or after the first one''s, byte by byte.';
CREATE FUNCTION bloblinecount (a1 BLOB)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!bloblinecount' ENGINE UDR;
COMMENT ON FUNCTION bloblinecount IS 'The number of lines of the blob''s text: its line feeds, plus 1 for a last line without one.';
CREATE FUNCTION blobwordcount (a1 BLOB)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobwordcount' ENGINE UDR;
COMMENT ON FUNCTION blobwordcount IS 'The number of words of the blob''s text, words being separated by spaces, tabs and line feeds.';
CREATE FUNCTION strblob (a1 VARCHAR(100))
    RETURNS BLOB DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!strblob' ENGINE UDR;
COMMENT ON FUNCTION strblob IS 'A blob holding the text without its trailing white space.';
CREATE FUNCTION blobcat (a1 BLOB, a2 BLOB)
    RETURNS BLOB DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobcat' ENGINE UDR;
COMMENT ON FUNCTION blobcat IS 'Blob a, then CR LF, then blob b.';
CREATE FUNCTION blobcatstr (a1 BLOB, a2 VARCHAR(100))
    RETURNS BLOB DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobcatstr' ENGINE UDR;
COMMENT ON FUNCTION blobcatstr IS 'The blob, then CR LF, then the text without its trailing white space.';
CREATE FUNCTION blobsubstr (a1 BLOB, a2 VARCHAR(100))
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobsubstr' ENGINE UDR;
COMMENT ON FUNCTION blobsubstr IS 'The 0-based position in bytes of the first occurrence of pattern in the blob''s text, -1 if there is none.';
CREATE FUNCTION b_strpos (a1 VARCHAR(100), a2 BLOB)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!b_strpos' ENGINE UDR;
COMMENT ON FUNCTION b_strpos IS 'The 1-based position in bytes of the first occurrence of the pattern in the blob''s text, 0 if there is none.';
CREATE FUNCTION b_textpos (a1 VARCHAR(100), a2 BLOB)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!b_textpos' ENGINE UDR;
COMMENT ON FUNCTION b_textpos IS 'As b_strpos, ignoring letter case (in UTF-8 text only the case of a to z).';
CREATE FUNCTION excelblob (a1 BLOB)
    RETURNS VARCHAR(1000) CHARACTER SET NONE DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!excelblob' ENGINE UDR;
COMMENT ON FUNCTION excelblob IS 'The blob''s text quoted for a CSV file: in double quotes, inner quotes doubled, carriage returns dropped.';
CREATE FUNCTION blobreplacestring (a1 BLOB, a2 VARCHAR(100), a3 VARCHAR(100), a4 INTEGER,
    a5 INTEGER)
    RETURNS BLOB DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!blobreplacestring' ENGINE UDR;
COMMENT ON FUNCTION blobreplacestring IS 'A blob of the blob''s text with search replaced, by the flags all and ignorecase as in replacestring.';

-- ==== case_tables

CREATE FUNCTION KV_UPPER (a1 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!upper' ENGINE UDR;
COMMENT ON FUNCTION KV_UPPER IS 'Upper case of Western European text: a to z and the accented Latin-1 letters; sharp s stays as it is.';
CREATE FUNCTION KV_LOWER (a1 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!lower' ENGINE UDR;
COMMENT ON FUNCTION KV_LOWER IS 'Lower case of Western European text: A to Z and the accented Latin-1 capitals.';
CREATE FUNCTION rupper (a1 VARCHAR(1000) CHARACTER SET WIN1251)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1251 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!rupper' ENGINE UDR;
COMMENT ON FUNCTION rupper IS 'Upper case of Cyrillic text (Windows-1251): a to z, the Russian letters, and Ukrainian i, ie and yi.';
CREATE FUNCTION rlower (a1 VARCHAR(1000) CHARACTER SET WIN1251)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1251 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!rlower' ENGINE UDR;
COMMENT ON FUNCTION rlower IS 'Lower case of Cyrillic text (Windows-1251): A to Z, the Russian letters, and Ukrainian I, Ie and Yi.';
CREATE FUNCTION rlatin (a1 VARCHAR(1000) CHARACTER SET WIN1251)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1251 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!rlatin' ENGINE UDR;
COMMENT ON FUNCTION rlatin IS 'Cyrillic text (Windows-1251) in Latin letters, one for each (Zh, Y and Ya as J; hard and soft sign as _).';
CREATE FUNCTION propercase (a1 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!propercase' ENGINE UDR;
COMMENT ON FUNCTION propercase IS 'Each word with its first letter in upper case and the rest in lower case; apostrophes and hyphens end words.';
CREATE FUNCTION collatebr (a1 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!collatebr' ENGINE UDR;
COMMENT ON FUNCTION collatebr IS 'Accented Latin-1 letters of either case as their plain capital, for sorting; every other character stays.';
CREATE FUNCTION keyup (a1 VARCHAR(1000) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!keyup' ENGINE UDR;
COMMENT ON FUNCTION keyup IS 'A search key of at most n capitals and digits: accents dropped, sharp s as SS, blanks and signs removed.';
CREATE FUNCTION rot13 (a1 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!rot13' ENGINE UDR;
COMMENT ON FUNCTION rot13 IS 'ASCII letters moved 13 places through the alphabet, so that applying it twice gives the text back.';
CREATE FUNCTION convertsymbols (a1 VARCHAR(1000) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252, a3 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!convertsymbols' ENGINE UDR;
COMMENT ON FUNCTION convertsymbols IS 'Each character found in from replaced by the character at the same position in to.';
CREATE FUNCTION stripstring (a1 VARCHAR(1000) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!stripstring' ENGINE UDR;
COMMENT ON FUNCTION stripstring IS 'The text without any of the given characters.';
CREATE FUNCTION stripstringhold (a1 VARCHAR(1000) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!stripstringhold' ENGINE UDR;
COMMENT ON FUNCTION stripstringhold IS 'Only the characters of the text that are among the given ones, in their order.';
CREATE FUNCTION digits (a1 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!digits' ENGINE UDR;
COMMENT ON FUNCTION digits IS 'Only the digits 0 to 9 of the text.';
CREATE FUNCTION telefonnr (a1 VARCHAR(255) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!telefonnr' ENGINE UDR;
COMMENT ON FUNCTION telefonnr IS 'The digits of a phone number (and a leading +) with the last hidden ones as *; all * if hidden is more.';

-- ==== check_digits

CREATE FUNCTION gtin8check (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!gtin8check' ENGINE UDR;
COMMENT ON FUNCTION gtin8check IS 'The GS1 check digit of the first 7 digits of a text (GTIN-8); other characters are skipped.';
CREATE FUNCTION gtin8 (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(8) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!gtin8' ENGINE UDR;
COMMENT ON FUNCTION gtin8 IS 'The first 7 digits of a text with their GS1 check digit appended: a GTIN-8 (EAN-8) number.';
CREATE FUNCTION upc12check (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!upc12check' ENGINE UDR;
COMMENT ON FUNCTION upc12check IS 'The GS1 check digit of the first 11 digits of a text (UPC-A); other characters are skipped.';
CREATE FUNCTION upc12 (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(12) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!upc12' ENGINE UDR;
COMMENT ON FUNCTION upc12 IS 'The first 11 digits of a text with their GS1 check digit appended: a UPC-A number.';
CREATE FUNCTION gtin13check (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!gtin13check' ENGINE UDR;
COMMENT ON FUNCTION gtin13check IS 'The GS1 check digit of the first 12 digits of a text (GTIN-13, EAN-13); other characters are skipped.';
CREATE FUNCTION gtin13 (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(13) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!gtin13' ENGINE UDR;
COMMENT ON FUNCTION gtin13 IS 'The first 12 digits of a text with their GS1 check digit appended: a GTIN-13 (EAN-13) number.';
CREATE FUNCTION gtin14check (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!gtin14check' ENGINE UDR;
COMMENT ON FUNCTION gtin14check IS 'The GS1 check digit of the first 13 digits of a text (GTIN-14); other characters are skipped.';
CREATE FUNCTION gtin14 (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(14) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!gtin14' ENGINE UDR;
COMMENT ON FUNCTION gtin14 IS 'The first 13 digits of a text with their GS1 check digit appended: a GTIN-14 number.';
CREATE FUNCTION nve18check (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!nve18check' ENGINE UDR;
COMMENT ON FUNCTION nve18check IS 'The GS1 check digit of the first 17 digits of a text (SSCC, NVE); other characters are skipped.';
CREATE FUNCTION nve18 (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(18) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!nve18' ENGINE UDR;
COMMENT ON FUNCTION nve18 IS 'The first 17 digits of a text with their GS1 check digit appended: an 18-digit SSCC (NVE).';
CREATE FUNCTION isbn13check (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!isbn13check' ENGINE UDR;
COMMENT ON FUNCTION isbn13check IS 'The ISBN-13 check digit (GS1) of the first 12 digits of a text; other characters are skipped.';
CREATE FUNCTION isbn13 (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(17) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!isbn13' ENGINE UDR;
COMMENT ON FUNCTION isbn13 IS 'An ISBN-13 from the first 12 digits of a text: the groups 3-1-5-3, a hyphen and the check digit.';
CREATE FUNCTION isbn10check (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!isbn10check' ENGINE UDR;
COMMENT ON FUNCTION isbn10check IS 'The ISBN-10 check value, modulo 11 (0 to 10), of the first 9 digits of a text; other characters are skipped.';
CREATE FUNCTION isbn10 (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(13) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!isbn10' ENGINE UDR;
COMMENT ON FUNCTION isbn10 IS 'An ISBN-10 from the first 9 digits of a text: the groups 1-5-3, a hyphen and the check character, X for 10.';
CREATE FUNCTION issn8check (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!issn8check' ENGINE UDR;
COMMENT ON FUNCTION issn8check IS 'The ISSN check value, modulo 11 (0 to 10), of the first 7 digits of a text; other characters are skipped.';
CREATE FUNCTION issn8 (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(9) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!issn8' ENGINE UDR;
COMMENT ON FUNCTION issn8 IS 'An ISSN from the first 7 digits of a text: dddd-ddd and the check character, X for 10.';
CREATE FUNCTION upstncheck (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!upstncheck' ENGINE UDR;
COMMENT ON FUNCTION upstncheck IS 'The UPS check digit of up to 15 digits and capitals after an optional leading ''1Z''; others are skipped.';
CREATE FUNCTION upstn (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(21) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!upstn' ENGINE UDR;
COMMENT ON FUNCTION upstn IS 'A UPS tracking number: ''1Z '', up to 15 digits and capitals in groups of 6, 2 and 7, and the check digit.';
CREATE FUNCTION twooffivecheck (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!twooffivecheck' ENGINE UDR;
COMMENT ON FUNCTION twooffivecheck IS 'The GS1 check digit of all digits of a text, for a 2-of-5 bar code; other characters are skipped.';
CREATE FUNCTION twooffive (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!twooffive' ENGINE UDR;
COMMENT ON FUNCTION twooffive IS 'All digits of a text with their GS1 check digit appended, for a 2-of-5 bar code.';
CREATE FUNCTION code39check (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!code39check' ENGINE UDR;
COMMENT ON FUNCTION code39check IS 'The Code 39 check character (sum modulo 43) of the digits, capitals and - . $ / + % and blanks of a text.';
CREATE FUNCTION code39 (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(256) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!code39' ENGINE UDR;
COMMENT ON FUNCTION code39 IS 'The Code 39 characters of a text (digits, capitals, - . $ / + % and blanks) with their check character.';

-- ==== conditional

CREATE FUNCTION aif (a1 VARCHAR(1000) CHARACTER SET WIN1252, a2 VARCHAR(255) CHARACTER SET WIN1252,
    a3 VARCHAR(1000) CHARACTER SET WIN1252, a4 VARCHAR(1000) CHARACTER SET WIN1252,
    a5 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!aif' ENGINE UDR;
COMMENT ON FUNCTION aif IS 'aif(l, op, r, a, b): a if l op r holds, else b; = <> < > <= >= compare texts, n= n<> n< n> n<= n>= numbers.';
CREATE FUNCTION snvl (a1 VARCHAR(1000) CHARACTER SET WIN1252,
    a2 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!snvl' ENGINE UDR;
COMMENT ON FUNCTION snvl IS 'The first of two texts that is not NULL; the empty text when both are NULL.';
CREATE FUNCTION snvl2 (a1 VARCHAR(1000) CHARACTER SET OCTETS,
    a2 VARCHAR(1000) CHARACTER SET WIN1252, a3 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!snvl2' ENGINE UDR;
COMMENT ON FUNCTION snvl2 IS 'a when the selector is not NULL, else b; the empty text for a NULL a or b. The selector is only tested.';
CREATE FUNCTION invl (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!invl' ENGINE UDR;
COMMENT ON FUNCTION invl IS 'The first of two INTEGERs that is not NULL; 0 when both are NULL.';
CREATE FUNCTION invl2 (a1 VARCHAR(1000) CHARACTER SET OCTETS, a2 INTEGER, a3 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!invl2' ENGINE UDR;
COMMENT ON FUNCTION invl2 IS 'a when the selector is not NULL, else b; 0 for a NULL a or b. The selector is only tested.';
CREATE FUNCTION dnvl (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!dnvl' ENGINE UDR;
COMMENT ON FUNCTION dnvl IS 'The first of two timestamps that is not NULL; day 0 (1858-11-17 00:00:00) when both are NULL.';
CREATE FUNCTION dnvl2 (a1 VARCHAR(1000) CHARACTER SET OCTETS, a2 TIMESTAMP, a3 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!dnvl2' ENGINE UDR;
COMMENT ON FUNCTION dnvl2 IS 'a when the selector is not NULL, else b; day 0 (1858-11-17 00:00:00) for a NULL a or b.';

-- ==== constants

CREATE FUNCTION KV_PI ()
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!pi' ENGINE UDR;
COMMENT ON FUNCTION KV_PI IS 'Pi, the double nearest to 3.141592653589793.';
CREATE FUNCTION euler ()
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!euler' ENGINE UDR;
COMMENT ON FUNCTION euler IS 'Euler''s number e, the double nearest to 2.718281828459045.';
CREATE FUNCTION c ()
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!c' ENGINE UDR;
COMMENT ON FUNCTION c IS 'The speed of light in metres per second, 299792458.';
CREATE FUNCTION g ()
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!g' ENGINE UDR;
COMMENT ON FUNCTION g IS 'Standard gravity in metres per second squared, the double nearest to 9.80665.';
CREATE FUNCTION k ()
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!k' ENGINE UDR;
COMMENT ON FUNCTION k IS 'Absolute zero in degrees Celsius, the double nearest to -273.15 (negative: it is not an offset).';
CREATE FUNCTION degtorad (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!degtorad' ENGINE UDR;
COMMENT ON FUNCTION degtorad IS 'Degrees converted to radians: x / 180 * pi.';
CREATE FUNCTION radtodeg (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!radtodeg' ENGINE UDR;
COMMENT ON FUNCTION radtodeg IS 'Radians converted to degrees: x / pi * 180.';

-- ==== date_arithmetic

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

-- ==== date_names

CREATE FUNCTION cdowlonglang (a1 TIMESTAMP, a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cdowlonglang' ENGINE UDR;
COMMENT ON FUNCTION cdowlonglang IS 'The weekday name of t in the language of a two-letter code (de, fr, it, uk or us ...); ''???'' for others.';
CREATE FUNCTION cdowlong (a1 TIMESTAMP)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cdowlong' ENGINE UDR;
COMMENT ON FUNCTION cdowlong IS 'The English weekday name of t, Sunday to Saturday.';
CREATE FUNCTION cdowshortlang (a1 TIMESTAMP, a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cdowshortlang' ENGINE UDR;
COMMENT ON FUNCTION cdowshortlang IS 'The short weekday name of t in a language, cut to 4 characters (Dutch ''Zond''); ''???'' for an unknown code.';
CREATE FUNCTION cdowshort (a1 TIMESTAMP)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cdowshort' ENGINE UDR;
COMMENT ON FUNCTION cdowshort IS 'The English short weekday name of t, Sun to Sat.';
CREATE FUNCTION cmonthlonglang (a1 TIMESTAMP, a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cmonthlonglang' ENGINE UDR;
COMMENT ON FUNCTION cmonthlonglang IS 'The month name of t in the language of a two-letter code; ''???'' for an unknown code.';
CREATE FUNCTION cmonthlong (a1 TIMESTAMP)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cmonthlong' ENGINE UDR;
COMMENT ON FUNCTION cmonthlong IS 'The English month name of t, January to December.';
CREATE FUNCTION cmonthshortlang (a1 TIMESTAMP, a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cmonthshortlang' ENGINE UDR;
COMMENT ON FUNCTION cmonthshortlang IS 'The first 3 characters of the month name of t in a language (code fr: Jun, Jul); ''???'' for an unknown code.';
CREATE FUNCTION cmonthshort (a1 TIMESTAMP)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cmonthshort' ENGINE UDR;
COMMENT ON FUNCTION cmonthshort IS 'The English month abbreviation of t, Jan to Dec.';
CREATE FUNCTION gformatd (a1 VARCHAR(255) CHARACTER SET WIN1252, a2 TIMESTAMP)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!gformatd' ENGINE UDR;
COMMENT ON FUNCTION gformatd IS 't laid out by a picture of d dd, m mm, yy yyyy, h hh, n nn (minutes), s ss; ddd dddd mmm mmmm: German names.';
CREATE FUNCTION datetostr (a1 TIMESTAMP, a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!datetostr' ENGINE UDR;
COMMENT ON FUNCTION datetostr IS 't formatted by the C library''s strftime directives (%Y, %m, %d, %H ...), names in the server''s locale.';
CREATE FUNCTION datetostrlang (a1 TIMESTAMP, a2 VARCHAR(255) CHARACTER SET WIN1252,
    a3 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!datetostrlang' ENGINE UDR;
COMMENT ON FUNCTION datetostrlang IS 't formatted by strftime, its English day and month names translated by a language code; ''???'' if unknown.';
CREATE FUNCTION strtotime (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS TIME DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!strtotime' ENGINE UDR;
COMMENT ON FUNCTION strtotime IS 'A 12-hour clock text ''h:mm[:ss] AM'' or ''PM'' as a TIME; a text not ending in capital AM counts as PM.';

-- ==== date_parts

CREATE FUNCTION dayofmonth (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!dayofmonth' ENGINE UDR;
COMMENT ON FUNCTION dayofmonth IS 'The day of the month of t, 1 to 31.';
CREATE FUNCTION dayofweek (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!dayofweek' ENGINE UDR;
COMMENT ON FUNCTION dayofweek IS 'The weekday of t, 1 = Sunday to 7 = Saturday.';
CREATE FUNCTION r_weekday (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_weekday' ENGINE UDR;
COMMENT ON FUNCTION r_weekday IS 'The weekday of t, 0 = Sunday to 6 = Saturday.';
CREATE FUNCTION r_dow (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_dow' ENGINE UDR;
COMMENT ON FUNCTION r_dow IS 'The ISO weekday of t, 1 = Monday to 7 = Sunday.';
CREATE FUNCTION dayofyear (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!dayofyear' ENGINE UDR;
COMMENT ON FUNCTION dayofyear IS 'The day of the year of t, 1 (1 January) to 366.';
CREATE FUNCTION r_yearday (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_yearday' ENGINE UDR;
COMMENT ON FUNCTION r_yearday IS 'The day of the year of t counted from 0 (1 January) to 365.';
CREATE FUNCTION KV_MONTH (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!month' ENGINE UDR;
COMMENT ON FUNCTION KV_MONTH IS 'The month of t, 1 to 12.';
CREATE FUNCTION KV_QUARTER (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!quarter' ENGINE UDR;
COMMENT ON FUNCTION KV_QUARTER IS 'The quarter of the year of t, 1 (January to March) to 4 (October to December).';
-- quarter, KV_QUARTER's name in earlier releases, is declared as well where the engine still
-- parses it (before Firebird 5.0), for the databases that call it.
SET TERM ^ ;
EXECUTE BLOCK AS BEGIN
    IF (CAST(SUBSTRING(RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM 1 FOR POSITION('.' IN RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION')) - 1) AS INTEGER) < 5) THEN
    BEGIN
        EXECUTE STATEMENT 'CREATE FUNCTION quarter (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME ''kavro_udr!quarter'' ENGINE UDR';
        EXECUTE STATEMENT 'COMMENT ON FUNCTION quarter IS ''The quarter of the year of t, 1 (January to March) to 4 (October to December).''';
    END
END^
SET TERM ; ^
CREATE FUNCTION KV_YEAR (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!year' ENGINE UDR;
COMMENT ON FUNCTION KV_YEAR IS 'The year of t.';
CREATE FUNCTION KV_HOUR (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!hour' ENGINE UDR;
COMMENT ON FUNCTION KV_HOUR IS 'The hour of t, 0 to 23.';
CREATE FUNCTION KV_MINUTE (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!minute' ENGINE UDR;
COMMENT ON FUNCTION KV_MINUTE IS 'The minute of t, 0 to 59.';
CREATE FUNCTION KV_SECOND (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!second' ENGINE UDR;
COMMENT ON FUNCTION KV_SECOND IS 'The whole second of t, 0 to 59; the fraction of a second is dropped.';
CREATE FUNCTION KV_MILLISECOND (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!millisecond' ENGINE UDR;
COMMENT ON FUNCTION KV_MILLISECOND IS 'The fraction of the second of t in units of 1/10000 s, 0 to 9999 (ten-thousandths, not thousandths).';
CREATE FUNCTION isleapyear (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!isleapyear' ENGINE UDR;
COMMENT ON FUNCTION isleapyear IS '1 when the year of t is a leap year of the Gregorian calendar, else 0.';
CREATE FUNCTION r_isleapyear (a1 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_isleapyear' ENGINE UDR;
COMMENT ON FUNCTION r_isleapyear IS '1 when the year is a Gregorian leap year (divisible by 4, but by 100 only if also by 400), else 0.';
CREATE FUNCTION daysofmonth (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!daysofmonth' ENGINE UDR;
COMMENT ON FUNCTION daysofmonth IS 'daysofmonth(month, year): the number of days of the month (1 to 12) in that year; 31 for other months.';
CREATE FUNCTION lastday (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!lastday' ENGINE UDR;
COMMENT ON FUNCTION lastday IS 'lastday(year, month): the number of days of the month (1 to 12) in that year; 31 for other months.';
CREATE FUNCTION maxdate (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!maxdate' ENGINE UDR;
COMMENT ON FUNCTION maxdate IS 'The later of two timestamps, the fraction of a second included.';
CREATE FUNCTION mindate (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!mindate' ENGINE UDR;
COMMENT ON FUNCTION mindate IS 'The earlier of two timestamps, the fraction of a second included.';
CREATE FUNCTION stripdate (a1 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!stripdate' ENGINE UDR;
COMMENT ON FUNCTION stripdate IS 'The time of day of t on 31 December 1899; the fraction of a second is dropped.';
CREATE FUNCTION striptime (a1 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!striptime' ENGINE UDR;
COMMENT ON FUNCTION striptime IS 'The date of t at 00:00:00.';
CREATE FUNCTION firstdaymonth (a1 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!firstdaymonth' ENGINE UDR;
COMMENT ON FUNCTION firstdaymonth IS 'The first day of the month of t, at 00:00:00.';
CREATE FUNCTION lastdaymonth (a1 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!lastdaymonth' ENGINE UDR;
COMMENT ON FUNCTION lastdaymonth IS 'The last day of the month of t, at 00:00:00.';
CREATE FUNCTION firstdayquarter (a1 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!firstdayquarter' ENGINE UDR;
COMMENT ON FUNCTION firstdayquarter IS 'The first day of the quarter of t (1 January, 1 April, 1 July or 1 October), at 00:00:00.';
CREATE FUNCTION lastdayquarter (a1 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!lastdayquarter' ENGINE UDR;
COMMENT ON FUNCTION lastdayquarter IS 'The last day of the quarter of t (31 March, 30 June, 30 September or 31 December), at 00:00:00.';
CREATE FUNCTION firstdayweek (a1 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!firstdayweek' ENGINE UDR;
COMMENT ON FUNCTION firstdayweek IS 'The Sunday on or before t, at 00:00:00: the first day of its Sunday-to-Saturday week.';
CREATE FUNCTION lastdayweek (a1 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!lastdayweek' ENGINE UDR;
COMMENT ON FUNCTION lastdayweek IS 'The Saturday on or after t, at 00:00:00: the last day of its Sunday-to-Saturday week.';
CREATE FUNCTION firstdayweekiso (a1 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!firstdayweekiso' ENGINE UDR;
COMMENT ON FUNCTION firstdayweekiso IS 'The Monday on or before t, at 00:00:00: the first day of its ISO week.';
CREATE FUNCTION lastdayweekiso (a1 TIMESTAMP)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!lastdayweekiso' ENGINE UDR;
COMMENT ON FUNCTION lastdayweekiso IS 'The Sunday on or after t, at 00:00:00: the last day of its ISO week.';

-- ==== digit_sums

CREATE FUNCTION crosssum (a1 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!crosssum' ENGINE UDR;
COMMENT ON FUNCTION crosssum IS 'The sum of the decimal digits of n: 1234 gives 10; 0 for n of 0 or below.';
CREATE FUNCTION crossdiff (a1 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!crossdiff' ENGINE UDR;
COMMENT ON FUNCTION crossdiff IS 'The alternating digit sum of n from the units digit, units - tens + hundreds ...: 1234 gives 2; 0 for n <= 0.';
CREATE FUNCTION weightcrosssum (a1 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!weightcrosssum' ENGINE UDR;
COMMENT ON FUNCTION weightcrosssum IS 'The digits of n times their positions from the units digit (1), summed: 1234 gives 20; 0 for n <= 0.';
CREATE FUNCTION iteratecrosssum (a1 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!iteratecrosssum' ENGINE UDR;
COMMENT ON FUNCTION iteratecrosssum IS 'The digit sum of n taken again until one digit is left (the digital root, 1 to 9); 0 for n of 0 or below.';

-- ==== easter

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

-- ==== encoding

CREATE FUNCTION equaldate (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!equaldate' ENGINE UDR;
COMMENT ON FUNCTION equaldate IS '1 when two timestamps fall on the same date, else 0; the time of day plays no part.';
CREATE FUNCTION equaldatetime (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!equaldatetime' ENGINE UDR;
COMMENT ON FUNCTION equaldatetime IS '1 when two timestamps agree to the whole second, else 0; the fraction of a second is ignored.';
CREATE FUNCTION encodedate (a1 INTEGER, a2 INTEGER, a3 INTEGER)
    RETURNS DATE DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!encodedate' ENGINE UDR;
COMMENT ON FUNCTION encodedate IS 'encodedate(year, month, day) as a DATE; a day past the end of the month counts on (31 April is 1 May).';
CREATE FUNCTION encodedatenull (a1 INTEGER, a2 INTEGER, a3 INTEGER)
    RETURNS DATE DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!encodedatenull' ENGINE UDR;
COMMENT ON FUNCTION encodedatenull IS 'encodedatenull(year, month, day) as a DATE; NULL for a day that the month does not have.';
CREATE FUNCTION r_encodedate (a1 INTEGER, a2 INTEGER, a3 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_encodedate' ENGINE UDR;
COMMENT ON FUNCTION r_encodedate IS 'r_encodedate(day, month, year) as a TIMESTAMP at 00:00:00; a day past the month''s end counts on.';
CREATE FUNCTION encodetime (a1 INTEGER, a2 INTEGER, a3 INTEGER)
    RETURNS TIME DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!encodetime' ENGINE UDR;
COMMENT ON FUNCTION encodetime IS 'encodetime(hour, minute, second) as a TIME.';
CREATE FUNCTION encodetimenull (a1 INTEGER, a2 INTEGER, a3 INTEGER)
    RETURNS TIME DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!encodetimenull' ENGINE UDR;
COMMENT ON FUNCTION encodetimenull IS 'encodetimenull(hour, minute, second) as a TIME, the same as encodetime.';
CREATE FUNCTION encodetimestamp (a1 INTEGER, a2 INTEGER, a3 INTEGER, a4 INTEGER, a5 INTEGER,
    a6 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!encodetimestamp' ENGINE UDR;
COMMENT ON FUNCTION encodetimestamp IS 'encodetimestamp(year, month, day, hour, minute, second); a day past the month''s end counts on.';
CREATE FUNCTION r_encodedatetime (a1 INTEGER, a2 INTEGER, a3 INTEGER, a4 INTEGER, a5 INTEGER,
    a6 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_encodedatetime' ENGINE UDR;
COMMENT ON FUNCTION r_encodedatetime IS 'r_encodedatetime(day, month, year, hour, minute, second); a day past the month''s end counts on.';
CREATE FUNCTION period2seconds (a1 VARCHAR(256) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!period2seconds' ENGINE UDR;
COMMENT ON FUNCTION period2seconds IS 'The seconds of a period text [-][days:]hours:minutes:seconds; fields may exceed 23 or 59 (''0:90:00'').';
CREATE FUNCTION seconds2period (a1 INTEGER)
    RETURNS VARCHAR(256) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!seconds2period' ENGINE UDR;
COMMENT ON FUNCTION seconds2period IS 'Seconds as a period text: [-]hh:mm:ss, or [-]dd:hh:mm:ss from one day on, each field at least two digits.';
CREATE FUNCTION addperiod (a1 VARCHAR(256) CHARACTER SET WIN1252,
    a2 VARCHAR(256) CHARACTER SET WIN1252)
    RETURNS VARCHAR(256) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!addperiod' ENGINE UDR;
COMMENT ON FUNCTION addperiod IS 'The sum of two period texts ([-][days:]hh:mm:ss) as a period text, exact beyond the INTEGER range.';
CREATE FUNCTION subperiod (a1 VARCHAR(256) CHARACTER SET WIN1252,
    a2 VARCHAR(256) CHARACTER SET WIN1252)
    RETURNS VARCHAR(256) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!subperiod' ENGINE UDR;
COMMENT ON FUNCTION subperiod IS 'The first period text minus the second ([-][days:]hh:mm:ss) as a period text.';
CREATE FUNCTION timetodouble (a1 TIMESTAMP)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!timetodouble' ENGINE UDR;
COMMENT ON FUNCTION timetodouble IS 'The time of day of t as a fraction of a day (06:00:00 is 0.25); the date plays no part.';
CREATE FUNCTION datetodouble (a1 TIMESTAMP)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!datetodouble' ENGINE UDR;
COMMENT ON FUNCTION datetodouble IS 't as a number of days: the engine''s day number (0 = 17 November 1858) plus the time as a fraction.';
CREATE FUNCTION doubletodate (a1 DOUBLE PRECISION)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!doubletodate' ENGINE UDR;
COMMENT ON FUNCTION doubletodate IS 'A number of days since 17 November 1858 as a TIMESTAMP, the fraction as the time to 1/10000 s.';
CREATE FUNCTION doubletotime (a1 DOUBLE PRECISION)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!doubletotime' ENGINE UDR;
COMMENT ON FUNCTION doubletotime IS 'The fraction of a number of days as a time of day (to 1/10000 s) on day 0, 17 November 1858.';

-- ==== frame

CREATE FUNCTION version ()
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!version' ENGINE UDR;
COMMENT ON FUNCTION version IS 'The version text of this library build.';

-- ==== industrial_time

CREATE FUNCTION indminutesbetween (a1 TIMESTAMP, a2 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!indminutesbetween' ENGINE UDR;
COMMENT ON FUNCTION indminutesbetween IS 'The span between two timestamps in industrial minutes (1/100 hour), its minutes rounded first; never negative.';
CREATE FUNCTION indminutesbetweenthr (a1 TIMESTAMP, a2 TIMESTAMP, a3 TIME, a4 INTEGER, a5 TIME,
    a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!indminutesbetweenthr' ENGINE UDR;
COMMENT ON FUNCTION indminutesbetweenthr IS 'indminutesbetween, the earlier cut up to a start TIME, the later down to an end TIME, each if its switch is 1.';
CREATE FUNCTION indminutesbetweenthrib (a1 TIMESTAMP, a2 TIMESTAMP, a3 TIMESTAMP, a4 INTEGER,
    a5 TIMESTAMP, a6 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!indminutesbetweenthrib' ENGINE UDR;
COMMENT ON FUNCTION indminutesbetweenthrib IS 'As indminutesbetweenthr with the daily start and end given as TIMESTAMPs, whose dates play no part.';
CREATE FUNCTION time2dectime (a1 TIMESTAMP)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!time2dectime' ENGINE UDR;
COMMENT ON FUNCTION time2dectime IS 'The time of day of t in decimal hours, 13:30:00 is 13.5; the fraction of a second counts, the date does not.';
CREATE FUNCTION dectime2time (a1 DOUBLE PRECISION)
    RETURNS TIME DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!dectime2time' ENGINE UDR;
COMMENT ON FUNCTION dectime2time IS 'Decimal hours as a TIME to the nearest second: 7.25 is 07:15:00, 7.33 is 07:19:48.';
CREATE FUNCTION time2indtime (a1 TIMESTAMP)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!time2indtime' ENGINE UDR;
COMMENT ON FUNCTION time2indtime IS 'The time of day of t in industrial time: hours and hundredths (13:30 is 13.5), the minute rounded at 30 s.';
CREATE FUNCTION indtime2time (a1 DOUBLE PRECISION)
    RETURNS TIME DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!indtime2time' ENGINE UDR;
COMMENT ON FUNCTION indtime2time IS 'Industrial time, hours and hundredths of an hour, as a TIME to the nearest minute: 7.5 is 07:30:00.';

-- ==== maths

CREATE FUNCTION integerabs (a1 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!integerabs' ENGINE UDR;
COMMENT ON FUNCTION integerabs IS 'The absolute value of an INTEGER; -2147483648 has none and stays -2147483648.';
CREATE FUNCTION maxnum (a1 DOUBLE PRECISION, a2 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!maxnum' ENGINE UDR;
COMMENT ON FUNCTION maxnum IS 'The larger of two numbers.';
CREATE FUNCTION minnum (a1 DOUBLE PRECISION, a2 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!minnum' ENGINE UDR;
COMMENT ON FUNCTION minnum IS 'The smaller of two numbers.';
CREATE FUNCTION modulo (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!modulo' ENGINE UDR;
COMMENT ON FUNCTION modulo IS 'The remainder of a divided by b, with the sign of a (-7 by 3 gives -1); 0 when b is 0.';
CREATE FUNCTION isdivisibleby (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!isdivisibleby' ENGINE UDR;
COMMENT ON FUNCTION isdivisibleby IS '1 when a is divisible by b without remainder, else 0; 0 when b is 0.';
CREATE FUNCTION r_div (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_div' ENGINE UDR;
COMMENT ON FUNCTION r_div IS 'The quotient of a by b truncated toward zero (-7 by 2 gives -3); 0 when b is 0.';
CREATE FUNCTION evenodd (a1 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!evenodd' ENGINE UDR;
COMMENT ON FUNCTION evenodd IS '1 when n is even, 0 when it is odd.';
CREATE FUNCTION fact (a1 INTEGER)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!fact' ENGINE UDR;
COMMENT ON FUNCTION fact IS 'n factorial as a DOUBLE for n from 1 to 100; 0 for any other n, 0 included.';
CREATE FUNCTION equalfloat (a1 DOUBLE PRECISION, a2 DOUBLE PRECISION)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!equalfloat' ENGINE UDR;
COMMENT ON FUNCTION equalfloat IS '1 when two DOUBLE values are exactly equal, else 0.';
CREATE FUNCTION equalinteger (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!equalinteger' ENGINE UDR;
COMMENT ON FUNCTION equalinteger IS '1 when two INTEGERs are equal, else 0.';
CREATE FUNCTION r_z (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_z' ENGINE UDR;
COMMENT ON FUNCTION r_z IS 'x itself, passed by value.';
CREATE FUNCTION r_dividezero (a1 DOUBLE PRECISION, a2 DOUBLE PRECISION, a3 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_dividezero' ENGINE UDR;
COMMENT ON FUNCTION r_dividezero IS 'r_dividezero(a, b, c): a divided by b, or c when b is 0.';
CREATE FUNCTION f_sign (a1 DOUBLE PRECISION)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_sign' ENGINE UDR;
COMMENT ON FUNCTION f_sign IS 'The sign of x: 1 when positive, 0 for zero, -1 when negative.';
CREATE FUNCTION f_sqrt (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_sqrt' ENGINE UDR;
COMMENT ON FUNCTION f_sqrt IS 'The square root of x.';
CREATE FUNCTION f_ln (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_ln' ENGINE UDR;
COMMENT ON FUNCTION f_ln IS 'The natural logarithm of x.';
CREATE FUNCTION f_log (a1 DOUBLE PRECISION, a2 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_log' ENGINE UDR;
COMMENT ON FUNCTION f_log IS 'f_log(a, b): the logarithm of a to the base b, ln a / ln b.';
CREATE FUNCTION f_log10 (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_log10' ENGINE UDR;
COMMENT ON FUNCTION f_log10 IS 'The decimal logarithm of x.';
CREATE FUNCTION f_exp (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_exp' ENGINE UDR;
COMMENT ON FUNCTION f_exp IS 'e to the power x.';
CREATE FUNCTION f_power (a1 DOUBLE PRECISION, a2 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_power' ENGINE UDR;
COMMENT ON FUNCTION f_power IS 'f_power(x, y): x to the power y.';
CREATE FUNCTION f_floor (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_floor' ENGINE UDR;
COMMENT ON FUNCTION f_floor IS 'The largest whole number not above x.';
CREATE FUNCTION f_ceiling (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_ceiling' ENGINE UDR;
COMMENT ON FUNCTION f_ceiling IS 'The smallest whole number not below x.';
CREATE FUNCTION f_frac (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_frac' ENGINE UDR;
COMMENT ON FUNCTION f_frac IS 'The fractional part of x with the sign of x: 2.75 gives 0.75, -2.75 gives -0.75.';
CREATE FUNCTION sin_rad (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!sin_rad' ENGINE UDR;
COMMENT ON FUNCTION sin_rad IS 'The sine of x radians.';
CREATE FUNCTION cos_rad (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cos_rad' ENGINE UDR;
COMMENT ON FUNCTION cos_rad IS 'The cosine of x radians.';
CREATE FUNCTION tan_rad (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!tan_rad' ENGINE UDR;
COMMENT ON FUNCTION tan_rad IS 'The tangent of x radians.';
CREATE FUNCTION cot_rad (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cot_rad' ENGINE UDR;
COMMENT ON FUNCTION cot_rad IS 'The cotangent of x radians, 1 / tan x.';
CREATE FUNCTION arcsin_rad (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arcsin_rad' ENGINE UDR;
COMMENT ON FUNCTION arcsin_rad IS 'The arc sine of x in radians, -pi/2 to pi/2.';
CREATE FUNCTION arccos_rad (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arccos_rad' ENGINE UDR;
COMMENT ON FUNCTION arccos_rad IS 'The arc cosine of x in radians, 0 to pi.';
CREATE FUNCTION arctan_rad (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arctan_rad' ENGINE UDR;
COMMENT ON FUNCTION arctan_rad IS 'The arc tangent of x in radians, -pi/2 to pi/2.';
CREATE FUNCTION arctan2_rad (a1 DOUBLE PRECISION, a2 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arctan2_rad' ENGINE UDR;
COMMENT ON FUNCTION arctan2_rad IS 'arctan2_rad(y, x): the angle of the point (x, y) in radians, -pi to pi.';
CREATE FUNCTION arccot_rad (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arccot_rad' ENGINE UDR;
COMMENT ON FUNCTION arccot_rad IS 'The reciprocal of the arc tangent of x, 1 / atan x, in radians (not the arc cotangent atan(1/x)).';
CREATE FUNCTION sin_deg (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!sin_deg' ENGINE UDR;
COMMENT ON FUNCTION sin_deg IS 'The sine of x degrees.';
CREATE FUNCTION cos_deg (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cos_deg' ENGINE UDR;
COMMENT ON FUNCTION cos_deg IS 'The cosine of x degrees.';
CREATE FUNCTION tan_deg (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!tan_deg' ENGINE UDR;
COMMENT ON FUNCTION tan_deg IS 'The tangent of x degrees.';
CREATE FUNCTION cot_deg (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cot_deg' ENGINE UDR;
COMMENT ON FUNCTION cot_deg IS 'The cotangent of x degrees, 1 / tan x.';
CREATE FUNCTION arcsin_deg (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arcsin_deg' ENGINE UDR;
COMMENT ON FUNCTION arcsin_deg IS 'The arc sine of x in degrees, -90 to 90.';
CREATE FUNCTION arccos_deg (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arccos_deg' ENGINE UDR;
COMMENT ON FUNCTION arccos_deg IS 'The arc cosine of x in degrees, 0 to 180.';
CREATE FUNCTION arctan_deg (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arctan_deg' ENGINE UDR;
COMMENT ON FUNCTION arctan_deg IS 'The arc tangent of x in degrees, -90 to 90.';
CREATE FUNCTION arccot_deg (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arccot_deg' ENGINE UDR;
COMMENT ON FUNCTION arccot_deg IS 'The reciprocal of the arc tangent of x, 1 / atan x in radians, converted to degrees.';
CREATE FUNCTION sinhyp (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!sinhyp' ENGINE UDR;
COMMENT ON FUNCTION sinhyp IS 'The hyperbolic sine of x.';
CREATE FUNCTION coshyp (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!coshyp' ENGINE UDR;
COMMENT ON FUNCTION coshyp IS 'The hyperbolic cosine of x.';
CREATE FUNCTION tanhyp (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!tanhyp' ENGINE UDR;
COMMENT ON FUNCTION tanhyp IS 'The hyperbolic tangent of x.';
CREATE FUNCTION cothyp (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cothyp' ENGINE UDR;
COMMENT ON FUNCTION cothyp IS 'The hyperbolic cotangent of x, 1 / tanh x.';
CREATE FUNCTION arsinh (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arsinh' ENGINE UDR;
COMMENT ON FUNCTION arsinh IS 'The area hyperbolic sine of x, ln(x + sqrt(x*x + 1)).';
CREATE FUNCTION arcosh (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arcosh' ENGINE UDR;
COMMENT ON FUNCTION arcosh IS 'The area hyperbolic cosine of x, ln(x + sqrt(x*x - 1)).';
CREATE FUNCTION artanh (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!artanh' ENGINE UDR;
COMMENT ON FUNCTION artanh IS 'The area hyperbolic tangent of x, ln((1 + x) / (1 - x)) / 2.';
CREATE FUNCTION arcoth (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!arcoth' ENGINE UDR;
COMMENT ON FUNCTION arcoth IS 'The area hyperbolic cotangent of x, ln((x + 1) / (x - 1)) / 2.';
CREATE FUNCTION f_bin_and (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_bin_and' ENGINE UDR;
COMMENT ON FUNCTION f_bin_and IS 'The bitwise AND of two INTEGERs.';
CREATE FUNCTION f_bin_or (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_bin_or' ENGINE UDR;
COMMENT ON FUNCTION f_bin_or IS 'The bitwise OR of two INTEGERs.';
CREATE FUNCTION f_bin_xor (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_bin_xor' ENGINE UDR;
COMMENT ON FUNCTION f_bin_xor IS 'The bitwise exclusive OR of two INTEGERs.';
CREATE FUNCTION f_bin_not (a1 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_bin_not' ENGINE UDR;
COMMENT ON FUNCTION f_bin_not IS 'The bitwise complement of an INTEGER, -n - 1.';
CREATE FUNCTION f_bin_shl (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_bin_shl' ENGINE UDR;
COMMENT ON FUNCTION f_bin_shl IS 'f_bin_shl(a, n): a shifted left by n bits, n taken modulo 32.';
CREATE FUNCTION f_bin_shr (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_bin_shr' ENGINE UDR;
COMMENT ON FUNCTION f_bin_shr IS 'f_bin_shr(a, n): a shifted right by n bits, n taken modulo 32; the sign bit is copied in.';
CREATE FUNCTION r_getbit (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_getbit' ENGINE UDR;
COMMENT ON FUNCTION r_getbit IS 'r_getbit(a, n): bit n of a, 0 or 1, bit 0 the lowest; -1 for n outside 0 to 31.';
CREATE FUNCTION r_setbit (a1 INTEGER, a2 INTEGER, a3 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_setbit' ENGINE UDR;
COMMENT ON FUNCTION r_setbit IS 'r_setbit(a, n, v): a with bit n set (v = 1) or cleared (v = 0); a unchanged for n outside 0-31 or other v.';
CREATE FUNCTION intrandom (a1 INTEGER, a2 INTEGER)
    RETURNS INTEGER
    EXTERNAL NAME 'kavro_udr!intrandom' ENGINE UDR;
COMMENT ON FUNCTION intrandom IS 'intrandom(lo, hi): a pseudo-random INTEGER from lo to hi, both included.';
CREATE FUNCTION getrandom (a1 INTEGER)
    RETURNS INTEGER
    EXTERNAL NAME 'kavro_udr!getrandom' ENGINE UDR;
COMMENT ON FUNCTION getrandom IS 'getrandom(n): a pseudo-random INTEGER from 0 to n, both included.';
CREATE FUNCTION doublerandom (a1 INTEGER, a2 INTEGER)
    RETURNS DOUBLE PRECISION
    EXTERNAL NAME 'kavro_udr!doublerandom' ENGINE UDR;
COMMENT ON FUNCTION doublerandom IS 'doublerandom(lo, hi): a pseudo-random DOUBLE from lo (included) up to hi + 1 (excluded).';
CREATE FUNCTION f_rand ()
    RETURNS DOUBLE PRECISION
    EXTERNAL NAME 'kavro_udr!f_rand' ENGINE UDR;
COMMENT ON FUNCTION f_rand IS 'A pseudo-random DOUBLE from 0 to 1, both included.';

-- ==== md5

CREATE FUNCTION encryptmd5 (a1 VARCHAR(100))
    RETURNS VARCHAR(32) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!encryptmd5' ENGINE UDR;
COMMENT ON FUNCTION encryptmd5 IS 'The MD5 digest of the text''s bytes as 32 lower-case hexadecimal digits (a digest: nothing is encrypted).';

-- ==== number_format

CREATE FUNCTION floattostr (a1 DOUBLE PRECISION, a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(63) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!floattostr' ENGINE UDR;
COMMENT ON FUNCTION floattostr IS 'The number in a printf-style format with one conversion at most; d, i, o, u, x, X round it, halves to even.';
CREATE FUNCTION inttostr (a1 INTEGER, a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(31) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!inttostr' ENGINE UDR;
COMMENT ON FUNCTION inttostr IS 'The integer in a printf-style format of at most one integer conversion (d, i, o, u, x or X); others give ''''.';

-- ==== number_words

CREATE FUNCTION numinwords (a1 DOUBLE PRECISION, a2 INTEGER, a3 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(400) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!numinwords' ENGINE UDR;
COMMENT ON FUNCTION numinwords IS 'x spelled digit by digit in the language of a code, cut to 0-10 decimals, framed by ***; ''???'' if unknown.';

-- ==== padding

CREATE FUNCTION KV_LTRIM (a1 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ltrim' ENGINE UDR;
COMMENT ON FUNCTION KV_LTRIM IS 'The text without its leading white space; the no-break space does not count as white space.';
-- ltrim, KV_LTRIM's name in earlier releases, is declared as well where the engine still
-- parses it (before Firebird 6.0), for the databases that call it.
SET TERM ^ ;
EXECUTE BLOCK AS BEGIN
    IF (CAST(SUBSTRING(RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM 1 FOR POSITION('.' IN RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION')) - 1) AS INTEGER) < 6) THEN
    BEGIN
        EXECUTE STATEMENT 'CREATE FUNCTION ltrim (a1 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME ''kavro_udr!ltrim'' ENGINE UDR';
        EXECUTE STATEMENT 'COMMENT ON FUNCTION ltrim IS ''The text without its leading white space; the no-break space does not count as white space.''';
    END
END^
SET TERM ; ^
CREATE FUNCTION KV_RTRIM (a1 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!rtrim' ENGINE UDR;
COMMENT ON FUNCTION KV_RTRIM IS 'The text without its trailing white space.';
-- rtrim, KV_RTRIM's name in earlier releases, is declared as well where the engine still
-- parses it (before Firebird 6.0), for the databases that call it.
SET TERM ^ ;
EXECUTE BLOCK AS BEGIN
    IF (CAST(SUBSTRING(RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM 1 FOR POSITION('.' IN RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION')) - 1) AS INTEGER) < 6) THEN
    BEGIN
        EXECUTE STATEMENT 'CREATE FUNCTION rtrim (a1 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME ''kavro_udr!rtrim'' ENGINE UDR';
        EXECUTE STATEMENT 'COMMENT ON FUNCTION rtrim IS ''The text without its trailing white space.''';
    END
END^
SET TERM ; ^
CREATE FUNCTION lrtrim (a1 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!lrtrim' ENGINE UDR;
COMMENT ON FUNCTION lrtrim IS 'The text without leading and trailing white space.';
CREATE FUNCTION padleft (a1 VARCHAR(1000) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252, a3 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!padleft' ENGINE UDR;
COMMENT ON FUNCTION padleft IS 'The text filled on the left to width characters with fill, aligned at the text; a longer text is never cut.';
CREATE FUNCTION r_padleft (a1 VARCHAR(1000) CHARACTER SET WIN1252, a2 INTEGER,
    a3 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_padleft' ENGINE UDR;
COMMENT ON FUNCTION r_padleft IS 'padleft with width and fill swapped: the text filled on the left to width characters.';
CREATE FUNCTION padright (a1 VARCHAR(1000) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252, a3 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!padright' ENGINE UDR;
COMMENT ON FUNCTION padright IS 'The text filled on the right to width characters with fill, repeated; a longer text is never cut.';
CREATE FUNCTION r_padright (a1 VARCHAR(1000) CHARACTER SET WIN1252, a2 INTEGER,
    a3 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_padright' ENGINE UDR;
COMMENT ON FUNCTION r_padright IS 'padright with width and fill swapped: the text filled on the right to width characters.';
CREATE FUNCTION padcenter (a1 VARCHAR(1000) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252, a3 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!padcenter' ENGINE UDR;
COMMENT ON FUNCTION padcenter IS 'The text centred in width characters, each side filled from the fill''s start; an odd extra goes to the left.';
CREATE FUNCTION linewrap (a1 VARCHAR(1000) CHARACTER SET WIN1252, a2 INTEGER, a3 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!linewrap' ENGINE UDR;
COMMENT ON FUNCTION linewrap IS 'The next line from start (0-based), at most width characters, broken after the last white space that fits.';
CREATE FUNCTION strofchar (a1 VARCHAR(1000) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!strofchar' ENGINE UDR;
COMMENT ON FUNCTION strofchar IS 'The first character of the text, n times; n below 1 gives the empty text.';
CREATE FUNCTION KV_SPACE (a1 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!space' ENGINE UDR;
COMMENT ON FUNCTION KV_SPACE IS 'n spaces; n below 1 gives the empty text.';
CREATE FUNCTION strrepeat (a1 VARCHAR(1000) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!strrepeat' ENGINE UDR;
COMMENT ON FUNCTION strrepeat IS 'The text n times in a row; n below 1 gives the empty text.';
CREATE FUNCTION repeattrim (a1 VARCHAR(1000) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!repeattrim' ENGINE UDR;
COMMENT ON FUNCTION repeattrim IS 'Every run of the character (the first of the second argument) reduced to one; other characters stay.';

-- ==== phonetic

CREATE FUNCTION soundex (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(5) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!soundex' ENGINE UDR;
COMMENT ON FUNCTION soundex IS 'The Soundex code of a name: its first letter in upper case and four digits for the consonants that follow.';
CREATE FUNCTION gsoundex (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!gsoundex' ENGINE UDR;
COMMENT ON FUNCTION gsoundex IS 'A phonetic code of letters for German names (umlauts, sch, ph, ei and the like): names that sound alike agree.';

-- ==== rounding

CREATE FUNCTION zahlrunden (a1 DOUBLE PRECISION, a2 INTEGER)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!zahlrunden' ENGINE UDR;
COMMENT ON FUNCTION zahlrunden IS 'x rounded to n decimals (n below 0 counts as 0), halves away from zero: 2.675 to 2 gives 2.68, -2.5 gives -3.';
CREATE FUNCTION roundtoeven (a1 DOUBLE PRECISION, a2 INTEGER)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!roundtoeven' ENGINE UDR;
COMMENT ON FUNCTION roundtoeven IS 'x rounded to n decimals (n below 0 counts as 0), halves to the even neighbour: 2.5 gives 2, 3.5 gives 4.';
CREATE FUNCTION softround (a1 DOUBLE PRECISION, a2 INTEGER)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!softround' ENGINE UDR;
COMMENT ON FUNCTION softround IS 'As zahlrunden, but x comes back unchanged when it is too small to reach one unit of the n-th decimal.';
CREATE FUNCTION roundfloat (a1 DOUBLE PRECISION, a2 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!roundfloat' ENGINE UDR;
COMMENT ON FUNCTION roundfloat IS 'x rounded to the nearest multiple of step, halves upward (-2.5 by 1 gives -2); 0 when step is 0.';
CREATE FUNCTION f_round (a1 DOUBLE PRECISION)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_round' ENGINE UDR;
COMMENT ON FUNCTION f_round IS 'x rounded to an INTEGER, halves away from zero; -2147483648 outside the INTEGER range.';
CREATE FUNCTION f_truncate (a1 DOUBLE PRECISION)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f_truncate' ENGINE UDR;
COMMENT ON FUNCTION f_truncate IS 'x truncated toward zero to an INTEGER; -2147483648 outside the INTEGER range.';
CREATE FUNCTION doubleabs (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!doubleabs' ENGINE UDR;
COMMENT ON FUNCTION doubleabs IS 'The absolute value of x.';
CREATE FUNCTION prozente (a1 DOUBLE PRECISION, a2 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!prozente' ENGINE UDR;
COMMENT ON FUNCTION prozente IS 'prozente(a, b): the percentage by which a exceeds b, 100 / b * a - 100 (110 and 100 give 10).';
CREATE FUNCTION dollarval (a1 DOUBLE PRECISION)
    RETURNS VARCHAR(34) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!dollarval' ENGINE UDR;
COMMENT ON FUNCTION dollarval IS 'x as a dollar amount with two decimals, rounded as printf rounds: $1234.50, $-3.00; no thousands separators.';
CREATE FUNCTION euroval (a1 DOUBLE PRECISION)
    RETURNS VARCHAR(34) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!euroval' ENGINE UDR;
COMMENT ON FUNCTION euroval IS 'x as a euro amount with two decimals and '' EUR'', rounded as printf rounds: 2.50 EUR; no thousands separators.';
CREATE FUNCTION fixedpoint (a1 DOUBLE PRECISION, a2 INTEGER)
    RETURNS VARCHAR(256) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!fixedpoint' ENGINE UDR;
COMMENT ON FUNCTION fixedpoint IS 'x as text with n decimals (n below 0: six), rounded as printf rounds, exact halves to even: 0.125 is 0.12.';
CREATE FUNCTION fixedpointlang (a1 DOUBLE PRECISION, a2 INTEGER,
    a3 VARCHAR(256) CHARACTER SET WIN1252, a4 VARCHAR(256) CHARACTER SET WIN1252)
    RETURNS VARCHAR(256) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!fixedpointlang' ENGINE UDR;
COMMENT ON FUNCTION fixedpointlang IS 'fixedpointlang(x, n, point, group): x rounded half away from zero to n decimals, with separators of choice.';

-- ==== searching

CREATE FUNCTION substr (a1 VARCHAR(1000) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!substr' ENGINE UDR;
COMMENT ON FUNCTION substr IS 'The 0-based position of the first occurrence of pattern in the text, -1 if there is none.';
CREATE FUNCTION substrnull (a1 VARCHAR(1000) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!substrnull' ENGINE UDR;
COMMENT ON FUNCTION substrnull IS 'The 0-based position of the first occurrence of pattern in the text.';
CREATE FUNCTION strsub (a1 VARCHAR(255) CHARACTER SET WIN1252,
    a2 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!strsub' ENGINE UDR;
COMMENT ON FUNCTION strsub IS 'As substr with the arguments the other way round: the pattern first, then the text.';
CREATE FUNCTION strsubnull (a1 VARCHAR(255) CHARACTER SET WIN1252,
    a2 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!strsubnull' ENGINE UDR;
COMMENT ON FUNCTION strsubnull IS 'As substrnull with the arguments the other way round: the pattern first, then the text.';
CREATE FUNCTION strpos (a1 VARCHAR(255) CHARACTER SET WIN1252,
    a2 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!strpos' ENGINE UDR;
COMMENT ON FUNCTION strpos IS 'The 1-based position of the first occurrence of the pattern (first argument) in the text, 0 if there is none.';
CREATE FUNCTION stringcount (a1 VARCHAR(1000) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!stringcount' ENGINE UDR;
COMMENT ON FUNCTION stringcount IS 'The number of occurrences of pattern in the text, counted without overlap.';
CREATE FUNCTION r_stringcount (a1 VARCHAR(255) CHARACTER SET WIN1252,
    a2 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_stringcount' ENGINE UDR;
COMMENT ON FUNCTION r_stringcount IS 'As stringcount with the arguments the other way round: the pattern first, then the text.';
CREATE FUNCTION equalstring (a1 VARCHAR(1000) CHARACTER SET WIN1252,
    a2 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!equalstring' ENGINE UDR;
COMMENT ON FUNCTION equalstring IS '1 if the two texts are equal character for character, letter case included, else 0.';
CREATE FUNCTION r_strcmp (a1 VARCHAR(1000) CHARACTER SET WIN1252,
    a2 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_strcmp' ENGINE UDR;
COMMENT ON FUNCTION r_strcmp IS '-1, 0 or 1 as a sorts before, equal to or after b by Windows-1252 codes (accented letters after z).';
CREATE FUNCTION KV_REPLACE (a1 VARCHAR(1000) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252, a3 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!replace' ENGINE UDR;
COMMENT ON FUNCTION KV_REPLACE IS 'The text with every occurrence of search replaced, matched exactly; an empty search changes nothing.';
CREATE FUNCTION replacestring (a1 VARCHAR(1000) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252, a3 VARCHAR(255) CHARACTER SET WIN1252, a4 INTEGER,
    a5 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!replacestring' ENGINE UDR;
COMMENT ON FUNCTION replacestring IS 'Replaces search in the text: every occurrence if all is not 0, else the first; ignorecase not 0 ignores case.';

-- ==== substrings

CREATE FUNCTION KV_LEFT (a1 VARCHAR(1000) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!left' ENGINE UDR;
COMMENT ON FUNCTION KV_LEFT IS 'The first n characters of the text; n below 0 gives the empty text, n beyond its length the whole text.';
CREATE FUNCTION KV_RIGHT (a1 VARCHAR(1000) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!right' ENGINE UDR;
COMMENT ON FUNCTION KV_RIGHT IS 'The last n characters of the text; n below 0 gives the empty text, n beyond its length the whole text.';
CREATE FUNCTION mid (a1 VARCHAR(1000) CHARACTER SET WIN1252, a2 INTEGER, a3 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!mid' ENGINE UDR;
COMMENT ON FUNCTION mid IS 'Up to count characters from start (0-based); a start outside the text or a count below 1 gives the empty text.';
CREATE FUNCTION mid1 (a1 VARCHAR(1000) CHARACTER SET WIN1252, a2 INTEGER, a3 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!mid1' ENGINE UDR;
COMMENT ON FUNCTION mid1 IS 'Up to count characters from start, counted from 1; a start below 1 or past the end gives the empty text.';
CREATE FUNCTION strcopy (a1 VARCHAR(1000) CHARACTER SET WIN1252, a2 INTEGER, a3 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!strcopy' ENGINE UDR;
COMMENT ON FUNCTION strcopy IS 'The same as mid: up to count characters from start (0-based).';
CREATE FUNCTION strstuff (a1 VARCHAR(1000) CHARACTER SET WIN1252, a2 INTEGER, a3 INTEGER,
    a4 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!strstuff' ENGINE UDR;
COMMENT ON FUNCTION strstuff IS 'Puts insert in place of count characters at start (1-based); a start past the end appends to the text.';
CREATE FUNCTION strrm (a1 VARCHAR(1000) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!strrm' ENGINE UDR;
COMMENT ON FUNCTION strrm IS 'The text without the character at position (0-based); a position outside the text removes the last character.';
CREATE FUNCTION KV_REVERSE (a1 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!reverse' ENGINE UDR;
COMMENT ON FUNCTION KV_REVERSE IS 'The characters of the text in reverse order.';
CREATE FUNCTION stringlength (a1 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!stringlength' ENGINE UDR;
COMMENT ON FUNCTION stringlength IS 'The number of characters of the text (each one Windows-1252 byte).';
CREATE FUNCTION KV_CHARACTER (a1 INTEGER)
    RETURNS VARCHAR(1) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!character' ENGINE UDR;
COMMENT ON FUNCTION KV_CHARACTER IS 'The character whose Windows-1252 code is the low 8 bits of code (321 gives ''A''); code 0 gives the empty text.';
CREATE FUNCTION ord (a1 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS SMALLINT DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ord' ENGINE UDR;
COMMENT ON FUNCTION ord IS 'The Windows-1252 code (0 to 255) of the first character; 0 for the empty text.';
CREATE FUNCTION predecessor (a1 VARCHAR(1000) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS VARCHAR(1) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!predecessor' ENGINE UDR;
COMMENT ON FUNCTION predecessor IS 'One character: the first character''s code plus step, wrapping at 256 (it steps up, despite its name).';
CREATE FUNCTION successor (a1 VARCHAR(1000) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS VARCHAR(1) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!successor' ENGINE UDR;
COMMENT ON FUNCTION successor IS 'One character: the first character''s code minus step, wrapping at 256 (it steps down, despite its name).';
CREATE FUNCTION crlf ()
    RETURNS VARCHAR(2) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!crlf' ENGINE UDR;
COMMENT ON FUNCTION crlf IS 'Carriage return and line feed (codes 13 and 10).';
CREATE FUNCTION lf ()
    RETURNS VARCHAR(1) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!lf' ENGINE UDR;
COMMENT ON FUNCTION lf IS 'A line feed (code 10).';
CREATE FUNCTION tab ()
    RETURNS VARCHAR(1) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!tab' ENGINE UDR;
COMMENT ON FUNCTION tab IS 'A horizontal tab (code 9).';
CREATE FUNCTION nbsp ()
    RETURNS VARCHAR(1) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!nbsp' ENGINE UDR;
COMMENT ON FUNCTION nbsp IS 'A no-break space (code 160).';
CREATE FUNCTION dqm ()
    RETURNS VARCHAR(1) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!dqm' ENGINE UDR;
COMMENT ON FUNCTION dqm IS 'A double quotation mark (code 34).';
CREATE FUNCTION sqm ()
    RETURNS VARCHAR(1) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!sqm' ENGINE UDR;
COMMENT ON FUNCTION sqm IS 'An apostrophe (code 39).';
CREATE FUNCTION r_c (a1 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_c' ENGINE UDR;
COMMENT ON FUNCTION r_c IS 'Its argument, unchanged: the caller''s own text is handed back without a copy.';

-- ==== units

CREATE FUNCTION in2m (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!in2m' ENGINE UDR;
COMMENT ON FUNCTION in2m IS 'Inches to metres: x * 2.54 / 100.';
CREATE FUNCTION m2in (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!m2in' ENGINE UDR;
COMMENT ON FUNCTION m2in IS 'Metres to inches: x / 2.54 * 100.';
CREATE FUNCTION ft2m (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ft2m' ENGINE UDR;
COMMENT ON FUNCTION ft2m IS 'Feet to metres: x * 0.3048.';
CREATE FUNCTION m2ft (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!m2ft' ENGINE UDR;
COMMENT ON FUNCTION m2ft IS 'Metres to feet: x / 0.3048.';
CREATE FUNCTION yd2m (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!yd2m' ENGINE UDR;
COMMENT ON FUNCTION yd2m IS 'Yards to metres: x * 0.9144.';
CREATE FUNCTION m2yd (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!m2yd' ENGINE UDR;
COMMENT ON FUNCTION m2yd IS 'Metres to yards: x / 0.9144.';
CREATE FUNCTION mile2km (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!mile2km' ENGINE UDR;
COMMENT ON FUNCTION mile2km IS 'Miles to kilometres: x * 1.609344.';
CREATE FUNCTION km2mile (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!km2mile' ENGINE UDR;
COMMENT ON FUNCTION km2mile IS 'Kilometres to miles: x / 1.609344.';
CREATE FUNCTION fm2m (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!fm2m' ENGINE UDR;
COMMENT ON FUNCTION fm2m IS 'Fathoms to metres: x * 1.829.';
CREATE FUNCTION m2fm (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!m2fm' ENGINE UDR;
COMMENT ON FUNCTION m2fm IS 'Metres to fathoms: x / 1.829.';
CREATE FUNCTION fur2m (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!fur2m' ENGINE UDR;
COMMENT ON FUNCTION fur2m IS 'Furlongs to metres: x * 201.168.';
CREATE FUNCTION m2fur (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!m2fur' ENGINE UDR;
COMMENT ON FUNCTION m2fur IS 'Metres to furlongs: x / 201.168.';
CREATE FUNCTION ch2m (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ch2m' ENGINE UDR;
COMMENT ON FUNCTION ch2m IS 'Chains to metres: x * 20.1168.';
CREATE FUNCTION m2ch (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!m2ch' ENGINE UDR;
COMMENT ON FUNCTION m2ch IS 'Metres to chains: x / 20.1168.';
CREATE FUNCTION rd2m (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!rd2m' ENGINE UDR;
COMMENT ON FUNCTION rd2m IS 'Rods to metres: x * 5.0292.';
CREATE FUNCTION m2rd (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!m2rd' ENGINE UDR;
COMMENT ON FUNCTION m2rd IS 'Metres to rods: x / 5.0292.';
CREATE FUNCTION li2m (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!li2m' ENGINE UDR;
COMMENT ON FUNCTION li2m IS 'Links to metres: x * 0.201168.';
CREATE FUNCTION m2li (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!m2li' ENGINE UDR;
COMMENT ON FUNCTION m2li IS 'Metres to links: x / 0.201168.';
CREATE FUNCTION lea2km (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!lea2km' ENGINE UDR;
COMMENT ON FUNCTION lea2km IS 'Leagues to kilometres: x * 4.828032.';
CREATE FUNCTION km2lea (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!km2lea' ENGINE UDR;
COMMENT ON FUNCTION km2lea IS 'Kilometres to leagues: x / 4.828032.';
CREATE FUNCTION sm2km (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!sm2km' ENGINE UDR;
COMMENT ON FUNCTION sm2km IS 'Sea miles to kilometres: x * 1.852.';
CREATE FUNCTION km2sm (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!km2sm' ENGINE UDR;
COMMENT ON FUNCTION km2sm IS 'Kilometres to sea miles: x / 1.852.';
CREATE FUNCTION shot2m (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!shot2m' ENGINE UDR;
COMMENT ON FUNCTION shot2m IS 'Shots (15 fathoms of anchor chain) to metres: x * 27.432.';
CREATE FUNCTION m2shot (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!m2shot' ENGINE UDR;
COMMENT ON FUNCTION m2shot IS 'Metres to shots: x / 27.432.';
CREATE FUNCTION cbl2m (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cbl2m' ENGINE UDR;
COMMENT ON FUNCTION cbl2m IS 'Cable lengths to metres: x * 185.3184.';
CREATE FUNCTION m2cbl (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!m2cbl' ENGINE UDR;
COMMENT ON FUNCTION m2cbl IS 'Metres to cable lengths: x / 185.3184.';
CREATE FUNCTION nl2m (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!nl2m' ENGINE UDR;
COMMENT ON FUNCTION nl2m IS 'Nautical leagues to metres: x * 5559.552.';
CREATE FUNCTION m2nl (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!m2nl' ENGINE UDR;
COMMENT ON FUNCTION m2nl IS 'Metres to nautical leagues: x / 5559.552.';
CREATE FUNCTION nm2m (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!nm2m' ENGINE UDR;
COMMENT ON FUNCTION nm2m IS 'Nautical miles to metres: x * 1853.184.';
CREATE FUNCTION m2nm (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!m2nm' ENGINE UDR;
COMMENT ON FUNCTION m2nm IS 'Metres to nautical miles: x / 1853.184.';
CREATE FUNCTION p2mm (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!p2mm' ENGINE UDR;
COMMENT ON FUNCTION p2mm IS 'Typographic points to millimetres: x * 0.376065.';
CREATE FUNCTION mm2p (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!mm2p' ENGINE UDR;
COMMENT ON FUNCTION mm2p IS 'Millimetres to typographic points: x / 0.376065.';
CREATE FUNCTION ar2sqm (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ar2sqm' ENGINE UDR;
COMMENT ON FUNCTION ar2sqm IS 'Ares to square metres: x * 100.';
CREATE FUNCTION sqm2ar (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!sqm2ar' ENGINE UDR;
COMMENT ON FUNCTION sqm2ar IS 'Square metres to ares: x / 100.';
CREATE FUNCTION ha2sqm (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ha2sqm' ENGINE UDR;
COMMENT ON FUNCTION ha2sqm IS 'Hectares to square metres: x * 10000.';
CREATE FUNCTION sqm2ha (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!sqm2ha' ENGINE UDR;
COMMENT ON FUNCTION sqm2ha IS 'Square metres to hectares: x / 10000.';
CREATE FUNCTION morgen2sqm (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!morgen2sqm' ENGINE UDR;
COMMENT ON FUNCTION morgen2sqm IS 'Morgen (German land measure) to square metres: x * 2500.';
CREATE FUNCTION sqm2morgen (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!sqm2morgen' ENGINE UDR;
COMMENT ON FUNCTION sqm2morgen IS 'Square metres to Morgen: x / 2500.';
CREATE FUNCTION sqft2sqm (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!sqft2sqm' ENGINE UDR;
COMMENT ON FUNCTION sqft2sqm IS 'Square feet to square metres: x * 0.09290306.';
CREATE FUNCTION sqm2sqft (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!sqm2sqft' ENGINE UDR;
COMMENT ON FUNCTION sqm2sqft IS 'Square metres to square feet: x / 0.09290306.';
CREATE FUNCTION ac2sqm (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ac2sqm' ENGINE UDR;
COMMENT ON FUNCTION ac2sqm IS 'Acres to square metres: x * 4046.856.';
CREATE FUNCTION sqm2ac (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!sqm2ac' ENGINE UDR;
COMMENT ON FUNCTION sqm2ac IS 'Square metres to acres: x / 4046.856.';
CREATE FUNCTION sqyd2sqm (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!sqyd2sqm' ENGINE UDR;
COMMENT ON FUNCTION sqyd2sqm IS 'Square yards to square metres: x * 0.8361.';
CREATE FUNCTION sqm2sqyd (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!sqm2sqyd' ENGINE UDR;
COMMENT ON FUNCTION sqm2sqyd IS 'Square metres to square yards: x / 0.8361.';
CREATE FUNCTION bbl2l (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!bbl2l' ENGINE UDR;
COMMENT ON FUNCTION bbl2l IS 'Barrels to litres: x * 158.988.';
CREATE FUNCTION l2bbl (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!l2bbl' ENGINE UDR;
COMMENT ON FUNCTION l2bbl IS 'Litres to barrels: x / 158.988.';
CREATE FUNCTION gbfloz2ml (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!gbfloz2ml' ENGINE UDR;
COMMENT ON FUNCTION gbfloz2ml IS 'Imperial fluid ounces to millilitres: x * 28.4131.';
CREATE FUNCTION ml2gbfloz (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ml2gbfloz' ENGINE UDR;
COMMENT ON FUNCTION ml2gbfloz IS 'Millilitres to imperial fluid ounces: x / 28.4131.';
CREATE FUNCTION usfloz2ml (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!usfloz2ml' ENGINE UDR;
COMMENT ON FUNCTION usfloz2ml IS 'US fluid ounces to millilitres: x * 29.5735.';
CREATE FUNCTION ml2usfloz (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ml2usfloz' ENGINE UDR;
COMMENT ON FUNCTION ml2usfloz IS 'Millilitres to US fluid ounces: x / 29.5735.';
CREATE FUNCTION gbpt2l (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!gbpt2l' ENGINE UDR;
COMMENT ON FUNCTION gbpt2l IS 'Imperial pints to litres: x * 0.568262.';
CREATE FUNCTION l2gbpt (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!l2gbpt' ENGINE UDR;
COMMENT ON FUNCTION l2gbpt IS 'Litres to imperial pints: x / 0.568262.';
CREATE FUNCTION uspt2l (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!uspt2l' ENGINE UDR;
COMMENT ON FUNCTION uspt2l IS 'US pints to litres: x * 0.473176.';
CREATE FUNCTION l2uspt (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!l2uspt' ENGINE UDR;
COMMENT ON FUNCTION l2uspt IS 'Litres to US pints: x / 0.473176.';
CREATE FUNCTION gbqt2l (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!gbqt2l' ENGINE UDR;
COMMENT ON FUNCTION gbqt2l IS 'Imperial quarts to litres: x * 1.136521.';
CREATE FUNCTION l2gbqt (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!l2gbqt' ENGINE UDR;
COMMENT ON FUNCTION l2gbqt IS 'Litres to imperial quarts: x / 1.136521.';
CREATE FUNCTION usqt2l (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!usqt2l' ENGINE UDR;
COMMENT ON FUNCTION usqt2l IS 'US quarts to litres: x * 0.9463531.';
CREATE FUNCTION l2usqt (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!l2usqt' ENGINE UDR;
COMMENT ON FUNCTION l2usqt IS 'Litres to US quarts: x / 0.9463531.';
CREATE FUNCTION gbgal2l (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!gbgal2l' ENGINE UDR;
COMMENT ON FUNCTION gbgal2l IS 'Imperial gallons to litres: x * 4.546091.';
CREATE FUNCTION l2gbgal (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!l2gbgal' ENGINE UDR;
COMMENT ON FUNCTION l2gbgal IS 'Litres to imperial gallons: x / 4.546091.';
CREATE FUNCTION usgal2l (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!usgal2l' ENGINE UDR;
COMMENT ON FUNCTION usgal2l IS 'US gallons to litres: x * 3.785411.';
CREATE FUNCTION l2usgal (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!l2usgal' ENGINE UDR;
COMMENT ON FUNCTION l2usgal IS 'Litres to US gallons: x / 3.785411.';
CREATE FUNCTION cuin2cum (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cuin2cum' ENGINE UDR;
COMMENT ON FUNCTION cuin2cum IS 'Cubic inches to cubic metres: x * 0.000016387064.';
CREATE FUNCTION cum2cuin (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cum2cuin' ENGINE UDR;
COMMENT ON FUNCTION cum2cuin IS 'Cubic metres to cubic inches: x / 0.000016387064.';
CREATE FUNCTION cuft2cum (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cuft2cum' ENGINE UDR;
COMMENT ON FUNCTION cuft2cum IS 'Cubic feet to cubic metres: x * 0.028316846592.';
CREATE FUNCTION cum2cuft (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cum2cuft' ENGINE UDR;
COMMENT ON FUNCTION cum2cuft IS 'Cubic metres to cubic feet: x / 0.028316846592.';
CREATE FUNCTION cuyd2cum (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cuyd2cum' ENGINE UDR;
COMMENT ON FUNCTION cuyd2cum IS 'Cubic yards to cubic metres: x * 0.764554857984.';
CREATE FUNCTION cum2cuyd (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cum2cuyd' ENGINE UDR;
COMMENT ON FUNCTION cum2cuyd IS 'Cubic metres to cubic yards: x / 0.764554857984.';
CREATE FUNCTION cup2ml (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cup2ml' ENGINE UDR;
COMMENT ON FUNCTION cup2ml IS 'Cups to millilitres: x * 236.56.';
CREATE FUNCTION ml2cup (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ml2cup' ENGINE UDR;
COMMENT ON FUNCTION ml2cup IS 'Millilitres to cups: x / 236.56.';
CREATE FUNCTION rt2cbm (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!rt2cbm' ENGINE UDR;
COMMENT ON FUNCTION rt2cbm IS 'Register tons to cubic metres: x * 2.83168.';
CREATE FUNCTION cbm2rt (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cbm2rt' ENGINE UDR;
COMMENT ON FUNCTION cbm2rt IS 'Cubic metres to register tons: x / 2.83168.';
CREATE FUNCTION ct2g (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ct2g' ENGINE UDR;
COMMENT ON FUNCTION ct2g IS 'Carats to grams: x * 0.2.';
CREATE FUNCTION g2ct (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!g2ct' ENGINE UDR;
COMMENT ON FUNCTION g2ct IS 'Grams to carats: x / 0.2.';
CREATE FUNCTION oz2g (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!oz2g' ENGINE UDR;
COMMENT ON FUNCTION oz2g IS 'Ounces to grams: x * 28.3495.';
CREATE FUNCTION g2oz (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!g2oz' ENGINE UDR;
COMMENT ON FUNCTION g2oz IS 'Grams to ounces: x / 28.3495.';
CREATE FUNCTION oztr2g (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!oztr2g' ENGINE UDR;
COMMENT ON FUNCTION oztr2g IS 'Troy ounces to grams: x * 31.1.';
CREATE FUNCTION g2oztr (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!g2oztr' ENGINE UDR;
COMMENT ON FUNCTION g2oztr IS 'Grams to troy ounces: x / 31.1.';
CREATE FUNCTION lb2kg (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!lb2kg' ENGINE UDR;
COMMENT ON FUNCTION lb2kg IS 'Pounds to kilograms: x * 0.45359237.';
CREATE FUNCTION kg2lb (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!kg2lb' ENGINE UDR;
COMMENT ON FUNCTION kg2lb IS 'Kilograms to pounds: x / 0.45359237.';
CREATE FUNCTION st2g (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!st2g' ENGINE UDR;
COMMENT ON FUNCTION st2g IS 'Stones to grams: x * 6350.29318.';
CREATE FUNCTION g2st (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!g2st' ENGINE UDR;
COMMENT ON FUNCTION g2st IS 'Grams to stones: x / 6350.29318.';
CREATE FUNCTION cwt2g (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cwt2g' ENGINE UDR;
COMMENT ON FUNCTION cwt2g IS 'Hundredweights to grams: x * 5359.237.';
CREATE FUNCTION g2cwt (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!g2cwt' ENGINE UDR;
COMMENT ON FUNCTION g2cwt IS 'Grams to hundredweights: x / 5359.237.';
CREATE FUNCTION c2f (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!c2f' ENGINE UDR;
COMMENT ON FUNCTION c2f IS 'Degrees Celsius to degrees Fahrenheit: x * 1.8 + 32.';
CREATE FUNCTION f2c (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!f2c' ENGINE UDR;
COMMENT ON FUNCTION f2c IS 'Degrees Fahrenheit to degrees Celsius: (x - 32) / 1.8.';
CREATE FUNCTION t2g (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!t2g' ENGINE UDR;
COMMENT ON FUNCTION t2g IS 'Tesla to gauss: x * 10000.';
CREATE FUNCTION g2t (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!g2t' ENGINE UDR;
COMMENT ON FUNCTION g2t IS 'Gauss to tesla: x / 10000.';
CREATE FUNCTION bar2torr (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!bar2torr' ENGINE UDR;
COMMENT ON FUNCTION bar2torr IS 'Bar to torr: x * 750.0638.';
CREATE FUNCTION torr2bar (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!torr2bar' ENGINE UDR;
COMMENT ON FUNCTION torr2bar IS 'Torr to bar: x / 750.0638.';
CREATE FUNCTION bar2pa (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!bar2pa' ENGINE UDR;
COMMENT ON FUNCTION bar2pa IS 'Bar to pascals: x * 100000.';
CREATE FUNCTION pa2bar (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!pa2bar' ENGINE UDR;
COMMENT ON FUNCTION pa2bar IS 'Pascals to bar: x / 100000.';
CREATE FUNCTION psi2pa (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!psi2pa' ENGINE UDR;
COMMENT ON FUNCTION psi2pa IS 'Pounds per square inch to pascals: x * 6894.757.';
CREATE FUNCTION pa2psi (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!pa2psi' ENGINE UDR;
COMMENT ON FUNCTION pa2psi IS 'Pascals to pounds per square inch: x / 6894.757.';
CREATE FUNCTION torr2pa (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!torr2pa' ENGINE UDR;
COMMENT ON FUNCTION torr2pa IS 'Torr to pascals: x * 133.322.';
CREATE FUNCTION pa2torr (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!pa2torr' ENGINE UDR;
COMMENT ON FUNCTION pa2torr IS 'Pascals to torr: x / 133.322.';
CREATE FUNCTION cal2j (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!cal2j' ENGINE UDR;
COMMENT ON FUNCTION cal2j IS 'Calories to joules: x * 4.1868.';
CREATE FUNCTION j2cal (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!j2cal' ENGINE UDR;
COMMENT ON FUNCTION j2cal IS 'Joules to calories: x / 4.1868.';
CREATE FUNCTION lbft2nm (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!lbft2nm' ENGINE UDR;
COMMENT ON FUNCTION lbft2nm IS 'Pound-feet to newton-metres: x * 1.3562811.';
CREATE FUNCTION nm2lbft (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!nm2lbft' ENGINE UDR;
COMMENT ON FUNCTION nm2lbft IS 'Newton-metres to pound-feet: x / 1.3562811.';
CREATE FUNCTION ps2kw (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!ps2kw' ENGINE UDR;
COMMENT ON FUNCTION ps2kw IS 'Metric horsepower to kilowatts: x * 0.73549875.';
CREATE FUNCTION kw2ps (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!kw2ps' ENGINE UDR;
COMMENT ON FUNCTION kw2ps IS 'Kilowatts to metric horsepower: x / 0.73549875.';
CREATE FUNCTION bhp2kw (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!bhp2kw' ENGINE UDR;
COMMENT ON FUNCTION bhp2kw IS 'Brake horsepower to kilowatts: x * 0.745699.';
CREATE FUNCTION kw2bhp (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!kw2bhp' ENGINE UDR;
COMMENT ON FUNCTION kw2bhp IS 'Kilowatts to brake horsepower: x / 0.745699.';
CREATE FUNCTION mph2kmph (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!mph2kmph' ENGINE UDR;
COMMENT ON FUNCTION mph2kmph IS 'Miles per hour to kilometres per hour: x * 1.609344.';
CREATE FUNCTION kmph2mph (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!kmph2mph' ENGINE UDR;
COMMENT ON FUNCTION kmph2mph IS 'Kilometres per hour to miles per hour: x / 1.609344.';
CREATE FUNCTION fps2mps (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!fps2mps' ENGINE UDR;
COMMENT ON FUNCTION fps2mps IS 'Feet per second to metres per second: x * 0.3048.';
CREATE FUNCTION mps2fps (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!mps2fps' ENGINE UDR;
COMMENT ON FUNCTION mps2fps IS 'Metres per second to feet per second: x / 0.3048.';
CREATE FUNCTION smph2kmph (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!smph2kmph' ENGINE UDR;
COMMENT ON FUNCTION smph2kmph IS 'Sea miles per hour to kilometres per hour: x * 1.852.';
CREATE FUNCTION kmph2smph (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!kmph2smph' ENGINE UDR;
COMMENT ON FUNCTION kmph2smph IS 'Kilometres per hour to sea miles per hour: x / 1.852.';
CREATE FUNCTION obu2g (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!obu2g' ENGINE UDR;
COMMENT ON FUNCTION obu2g IS 'Oboli (ancient Greek weight) to grams: x * 0.72.';
CREATE FUNCTION g2obu (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!g2obu' ENGINE UDR;
COMMENT ON FUNCTION g2obu IS 'Grams to oboli: x / 0.72.';
CREATE FUNCTION dra2g (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!dra2g' ENGINE UDR;
COMMENT ON FUNCTION dra2g IS 'Drachmae (ancient Greek weight) to grams: x * 4.4.';
CREATE FUNCTION g2dra (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!g2dra' ENGINE UDR;
COMMENT ON FUNCTION g2dra IS 'Grams to drachmae: x / 4.4.';
CREATE FUNCTION gbbu2l (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!gbbu2l' ENGINE UDR;
COMMENT ON FUNCTION gbbu2l IS 'Imperial bushels to litres: x * 36.349.';
CREATE FUNCTION l2gbbu (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!l2gbbu' ENGINE UDR;
COMMENT ON FUNCTION l2gbbu IS 'Litres to imperial bushels: x / 36.349.';
CREATE FUNCTION usbu2l (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!usbu2l' ENGINE UDR;
COMMENT ON FUNCTION usbu2l IS 'US bushels to litres: x * 35.239.';
CREATE FUNCTION l2usbu (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!l2usbu' ENGINE UDR;
COMMENT ON FUNCTION l2usbu IS 'Litres to US bushels: x / 35.239.';
CREATE FUNCTION mpusgal2lp100km (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!mpusgal2lp100km' ENGINE UDR;
COMMENT ON FUNCTION mpusgal2lp100km IS 'Miles per US gallon to litres per 100 km: 235.2145968 / x.';
CREATE FUNCTION mpgbgal2lp100km (a1 DOUBLE PRECISION)
    RETURNS DOUBLE PRECISION DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!mpgbgal2lp100km' ENGINE UDR;
COMMENT ON FUNCTION mpgbgal2lp100km IS 'Miles per imperial gallon to litres per 100 km: 282.4809363 / x.';

-- ==== uuid

CREATE FUNCTION uuid1mac ()
    RETURNS VARCHAR(36) CHARACTER SET WIN1252
    EXTERNAL NAME 'kavro_udr!uuid1mac' ENGINE UDR;
COMMENT ON FUNCTION uuid1mac IS 'A new time-based (version 1) UUID in the standard form; its node is the hardware address of eth0, else random.';
CREATE FUNCTION uuid1maccompr ()
    RETURNS VARCHAR(22) CHARACTER SET WIN1252
    EXTERNAL NAME 'kavro_udr!uuid1maccompr' ENGINE UDR;
COMMENT ON FUNCTION uuid1maccompr IS 'A new time-based UUID as uuid1mac makes it, in the 22-character compressed form.';
CREATE FUNCTION uuid1rand ()
    RETURNS VARCHAR(36) CHARACTER SET WIN1252
    EXTERNAL NAME 'kavro_udr!uuid1rand' ENGINE UDR;
COMMENT ON FUNCTION uuid1rand IS 'A new time-based (version 1) UUID in the standard form, with a random node that is kept for the process.';
CREATE FUNCTION uuid1randcompr ()
    RETURNS VARCHAR(22) CHARACTER SET WIN1252
    EXTERNAL NAME 'kavro_udr!uuid1randcompr' ENGINE UDR;
COMMENT ON FUNCTION uuid1randcompr IS 'A new time-based UUID as uuid1rand makes it, in the 22-character compressed form.';
CREATE FUNCTION uuid4 ()
    RETURNS VARCHAR(36) CHARACTER SET WIN1252
    EXTERNAL NAME 'kavro_udr!uuid4' ENGINE UDR;
COMMENT ON FUNCTION uuid4 IS 'A new random (version 4) UUID in the standard 36-character form.';
CREATE FUNCTION uuid4compr ()
    RETURNS VARCHAR(22) CHARACTER SET WIN1252
    EXTERNAL NAME 'kavro_udr!uuid4compr' ENGINE UDR;
COMMENT ON FUNCTION uuid4compr IS 'A new random (version 4) UUID in the 22-character compressed form.';

-- ==== uuid_text

CREATE FUNCTION compressuuid (a1 VARCHAR(100) CHARACTER SET UTF8)
    RETURNS VARCHAR(22) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!compressuuid' ENGINE UDR;
COMMENT ON FUNCTION compressuuid IS 'The 22-character compressed form of a UUID in the standard form; other text gives ''Input no RFC4122 UUID''.';
CREATE FUNCTION expanduuidcompr (a1 VARCHAR(100) CHARACTER SET UTF8)
    RETURNS VARCHAR(36) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!expanduuidcompr' ENGINE UDR;
COMMENT ON FUNCTION expanduuidcompr IS 'The standard form, in lower case, of a compressed UUID; other text gives ''Input no compressed UUID''.';
CREATE FUNCTION uuid1timestamp (a1 VARCHAR(100) CHARACTER SET UTF8)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!uuid1timestamp' ENGINE UDR;
COMMENT ON FUNCTION uuid1timestamp IS 'The time of a version-1 UUID in the server''s local time zone, in whole seconds, from all 60 bits of it.';
CREATE FUNCTION uuid1comprtimestamp (a1 VARCHAR(100) CHARACTER SET UTF8)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!uuid1comprtimestamp' ENGINE UDR;
COMMENT ON FUNCTION uuid1comprtimestamp IS 'The time of a compressed time-based UUID, as uuid1timestamp gives it for the standard form.';
CREATE FUNCTION uuid1macmac (a1 VARCHAR(100) CHARACTER SET UTF8)
    RETURNS VARCHAR(17) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!uuid1macmac' ENGINE UDR;
COMMENT ON FUNCTION uuid1macmac IS 'The hardware address in the node of a version-1 UUID, as six lower-case hex pairs joined by colons.';
CREATE FUNCTION uuid1maccomprmac (a1 VARCHAR(100) CHARACTER SET UTF8)
    RETURNS VARCHAR(17) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!uuid1maccomprmac' ENGINE UDR;
COMMENT ON FUNCTION uuid1maccomprmac IS 'The hardware address in the node of a compressed time-based UUID, as six lower-case hex pairs with colons.';
CREATE FUNCTION uuidversion (a1 VARCHAR(100) CHARACTER SET UTF8)
    RETURNS VARCHAR(253) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!uuidversion' ENGINE UDR;
COMMENT ON FUNCTION uuidversion IS 'V and the version digit of a standard-form UUID; for version 1 V1a (hardware node) or V1b (random node).';
CREATE FUNCTION check_uuid (a1 VARCHAR(100) CHARACTER SET UTF8)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!check_uuid' ENGINE UDR;
COMMENT ON FUNCTION check_uuid IS '1 if the text begins with a run of exactly 36 hex digits and hyphens, else 0 (hyphen places are not checked).';
CREATE FUNCTION check_uuidcompr (a1 VARCHAR(100) CHARACTER SET UTF8)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!check_uuidcompr' ENGINE UDR;
COMMENT ON FUNCTION check_uuidcompr IS '1 if the text begins with a run of exactly 22 ASCII letters, digits, ! and *, else 0.';

-- ==== week_numbers

CREATE FUNCTION KV_WEEK (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!week' ENGINE UDR;
COMMENT ON FUNCTION KV_WEEK IS 'Simple Sunday week of t, 1 to 54: weeks run Sunday to Saturday and the week of 1 January is week 1.';
CREATE FUNCTION weekofyear (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!weekofyear' ENGINE UDR;
COMMENT ON FUNCTION weekofyear IS 'Sunday-to-Saturday week of t, 1 to 53, week 1 holding 4 January; early or late days may fall in another year.';
CREATE FUNCTION yearofyear (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!yearofyear' ENGINE UDR;
COMMENT ON FUNCTION yearofyear IS 'The year that the weekofyear week of t belongs to: 2009 for Friday 1 January 2010.';
CREATE FUNCTION woy (a1 TIMESTAMP)
    RETURNS VARCHAR(16) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!woy' ENGINE UDR;
COMMENT ON FUNCTION woy IS 'The yearofyear year and the weekofyear week of t as one text, ''200952'' for Friday 1 January 2010.';
CREATE FUNCTION kalenderwoche (a1 TIMESTAMP)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!kalenderwoche' ENGINE UDR;
COMMENT ON FUNCTION kalenderwoche IS 'The ISO 8601 week of t, 1 to 53: weeks run Monday to Sunday, week 1 holds the first Thursday of the year.';
CREATE FUNCTION woyiso (a1 TIMESTAMP)
    RETURNS VARCHAR(16) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!woyiso' ENGINE UDR;
COMMENT ON FUNCTION woyiso IS 'The ISO 8601 week-year (4 digits) and week (2 digits) of t as one text, ''200953'' for Friday 1 January 2010.';
CREATE FUNCTION firstdaykw (a1 INTEGER, a2 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!firstdaykw' ENGINE UDR;
COMMENT ON FUNCTION firstdaykw IS 'firstdaykw(week, year): the Monday of that ISO 8601 week, 00:00:00; other weeks count on into other years.';
CREATE FUNCTION lastdaykw (a1 INTEGER, a2 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!lastdaykw' ENGINE UDR;
COMMENT ON FUNCTION lastdaykw IS 'lastdaykw(week, year): the Sunday of that ISO 8601 week, 00:00:00.';
CREATE FUNCTION firstdaywoy (a1 INTEGER, a2 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!firstdaywoy' ENGINE UDR;
COMMENT ON FUNCTION firstdaywoy IS 'firstdaywoy(week, year): the Sunday starting that week of the KV_WEEK count (1 January in week 1), 00:00:00.';
CREATE FUNCTION lastdaywoy (a1 INTEGER, a2 INTEGER)
    RETURNS TIMESTAMP DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!lastdaywoy' ENGINE UDR;
COMMENT ON FUNCTION lastdaywoy IS 'lastdaywoy(week, year): the Saturday that ends that week of the KV_WEEK count (1 January in week 1), 00:00:00.';

-- ==== words

CREATE FUNCTION wordcount (a1 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!wordcount' ENGINE UDR;
COMMENT ON FUNCTION wordcount IS 'The number of words: runs of characters that are not white space.';
CREATE FUNCTION r_wordcount (a1 VARCHAR(1000) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252, a3 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!r_wordcount' ENGINE UDR;
COMMENT ON FUNCTION r_wordcount IS 'Mode 0: the number of words between runs of delimiters; any other mode: the number of fields, empty ones too.';
CREATE FUNCTION wordnum (a1 VARCHAR(1000) CHARACTER SET WIN1252, a2 INTEGER,
    a3 VARCHAR(255) CHARACTER SET WIN1252, a4 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!wordnum' ENGINE UDR;
COMMENT ON FUNCTION wordnum IS 'Word n (1-based) between runs of delimiters in mode 0, else field n between single delimiters; '''' if none.';
CREATE FUNCTION findword (a1 VARCHAR(1000) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!findword' ENGINE UDR;
COMMENT ON FUNCTION findword IS 'The word at or after position (0-based) up to the next blank; from inside a word, the rest of it.';
CREATE FUNCTION findnthword (a1 VARCHAR(1000) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!findnthword' ENGINE UDR;
COMMENT ON FUNCTION findnthword IS 'Word n, counted from 0, of a text whose words are separated by blanks.';
CREATE FUNCTION findwordindex (a1 VARCHAR(1000) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!findwordindex' ENGINE UDR;
COMMENT ON FUNCTION findwordindex IS 'The position (0-based, from start on) where the next word begins, at an ASCII letter or digit; -1 if none.';
CREATE FUNCTION findwordindexnull (a1 VARCHAR(1000) CHARACTER SET WIN1252, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!findwordindexnull' ENGINE UDR;
COMMENT ON FUNCTION findwordindexnull IS 'The position (0-based, from start on) where the next word begins, at an ASCII letter or digit.';
CREATE FUNCTION stringlistitem (a1 VARCHAR(1000) CHARACTER SET WIN1252,
    a2 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!stringlistitem' ENGINE UDR;
COMMENT ON FUNCTION stringlistitem IS 'The item name=value, found by its name, of a list of items each in double quotation marks.';
CREATE FUNCTION excelstring (a1 VARCHAR(1000) CHARACTER SET WIN1252)
    RETURNS VARCHAR(1000) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!excelstring' ENGINE UDR;
COMMENT ON FUNCTION excelstring IS 'The text quoted for a CSV file: in double quotes, inner quotes doubled, CRs dropped; cut at 31999 characters.';
CREATE FUNCTION domainfromemail (a1 VARCHAR(255) CHARACTER SET WIN1252)
    RETURNS VARCHAR(255) CHARACTER SET WIN1252 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!domainfromemail' ENGINE UDR;
COMMENT ON FUNCTION domainfromemail IS 'The part of an e-mail address after the first @, without trailing white space; '''' if there is no @.';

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
