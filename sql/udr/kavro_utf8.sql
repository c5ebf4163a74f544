-- kavro: declares the UTF-8 set of the character functions in the current database, as
-- UDRs of the module libkavro_udr.so. Generated from manifest/utf8/ (cmake --build <build>
-- --target manifest).
--
--   isql-fb -i udr/kavro_utf8.sql <database>
--
-- * The UTF-8 set: the character functions for databases whose texts are UTF8, beside the
--   Windows-1252 set of ../kavro.sql, which stays as it is. Texts are CHARACTER SET UTF8 both
--   ways; lengths and positions count characters (code points), and no result ever ends inside
--   a character. docs/utf8.md gives the rules.
-- * Names: each function is its Windows-1252 twin's, with the prefix U8_ instead of KV_
--   (U8_LEFT, U8_PADLEFT); no name shadows a built-in of the engine. The package KAVRO_UTF8
--   (udr/kavro_utf8_package.sql) holds the set under the twins' own names.
-- * Lengths: a UTF8 character costs four bytes in every message, so the longest text is 8,191
--   characters (32,764 bytes).
-- * Rights: every function is granted to PUBLIC at the end.
-- * Text that is not valid UTF-8 reaching a function (from a cast) fails the call with an
--   error naming the function.

SET AUTODDL OFF;

-- ==== utf8_blobs

CREATE FUNCTION u8_blobaspchar (a1 BLOB)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_blobaspchar' ENGINE UDR;
COMMENT ON FUNCTION u8_blobaspchar IS 'The blob''s text without its trailing white space; a NUL byte in the blob ends the text.';
CREATE FUNCTION u8_blobmid (a1 BLOB, a2 INTEGER, a3 INTEGER)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_blobmid' ENGINE UDR;
COMMENT ON FUNCTION u8_blobmid IS 'Up to count characters of the blob from start (0-based, below 0 counts as 0); trailing white space is left out.';
CREATE FUNCTION u8_r_blobmid (a1 BLOB, a2 INTEGER, a3 INTEGER)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_r_blobmid' ENGINE UDR;
COMMENT ON FUNCTION u8_r_blobmid IS 'As blobmid with start counted from 1: up to count characters from the start-th; a start below 1 counts as 1.';
CREATE FUNCTION u8_blobleft (a1 BLOB, a2 INTEGER)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_blobleft' ENGINE UDR;
COMMENT ON FUNCTION u8_blobleft IS 'The first n characters of the blob; trailing white space is left out.';
CREATE FUNCTION u8_blobright (a1 BLOB, a2 INTEGER)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_blobright' ENGINE UDR;
COMMENT ON FUNCTION u8_blobright IS 'The last n characters of the blob; trailing white space counts in n but is left out of the answer.';
CREATE FUNCTION u8_blobline (a1 BLOB, a2 INTEGER)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_blobline' ENGINE UDR;
COMMENT ON FUNCTION u8_blobline IS 'Line n (1-based) of the blob''s text, whose lines end in CR LF: the character before each LF is dropped as its CR.';
CREATE FUNCTION u8_bloblinecount (a1 BLOB)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_bloblinecount' ENGINE UDR;
COMMENT ON FUNCTION u8_bloblinecount IS 'The number of lines of the blob''s text: its line feeds, plus 1 for a last line without one.';
CREATE FUNCTION u8_blobwordcount (a1 BLOB)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_blobwordcount' ENGINE UDR;
COMMENT ON FUNCTION u8_blobwordcount IS 'The number of words of the blob''s text, words being separated by spaces, tabs and line feeds.';
CREATE FUNCTION u8_blobsubstr (a1 BLOB, a2 VARCHAR(255) CHARACTER SET UTF8)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_blobsubstr' ENGINE UDR;
COMMENT ON FUNCTION u8_blobsubstr IS 'The 0-based position in characters of the first occurrence of pattern in the blob''s text, -1 if there is none.';
CREATE FUNCTION u8_b_strpos (a1 VARCHAR(255) CHARACTER SET UTF8, a2 BLOB)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_b_strpos' ENGINE UDR;
COMMENT ON FUNCTION u8_b_strpos IS 'The 1-based position in characters of the first occurrence of the pattern in the blob''s text, 0 if there is none.';
CREATE FUNCTION u8_b_textpos (a1 VARCHAR(255) CHARACTER SET UTF8, a2 BLOB)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_b_textpos' ENGINE UDR;
COMMENT ON FUNCTION u8_b_textpos IS 'As b_strpos, ignoring letter case (Unicode simple case folding).';
CREATE FUNCTION u8_excelblob (a1 BLOB)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_excelblob' ENGINE UDR;
COMMENT ON FUNCTION u8_excelblob IS 'The blob''s text quoted for a CSV file: in double quotes, inner quotes doubled, carriage returns dropped.';
CREATE FUNCTION u8_blobreplacestring (a1 BLOB, a2 VARCHAR(255) CHARACTER SET UTF8,
    a3 VARCHAR(255) CHARACTER SET UTF8, a4 INTEGER, a5 INTEGER)
    RETURNS BLOB DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_blobreplacestring' ENGINE UDR;
COMMENT ON FUNCTION u8_blobreplacestring IS 'A blob of the blob''s text with search replaced, by the flags all and ignorecase as in u8_replacestring (Unicode simple case folding).';

-- ==== utf8_case

CREATE FUNCTION U8_UPPER (a1 VARCHAR(8183) CHARACTER SET UTF8)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_upper' ENGINE UDR;
COMMENT ON FUNCTION U8_UPPER IS 'Upper case of every script by Unicode simple case mapping, as UPPER: sharp s stays as it is.';
CREATE FUNCTION U8_LOWER (a1 VARCHAR(8183) CHARACTER SET UTF8)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_lower' ENGINE UDR;
COMMENT ON FUNCTION U8_LOWER IS 'Lower case of every script by Unicode simple case mapping, as LOWER.';
CREATE FUNCTION u8_propercase (a1 VARCHAR(8183) CHARACTER SET UTF8)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_propercase' ENGINE UDR;
COMMENT ON FUNCTION u8_propercase IS 'Each word with its first letter in title case and the rest in lower case; words are letters and digits of any script, apostrophes and hyphens end them.';
CREATE FUNCTION u8_collatebr (a1 VARCHAR(8183) CHARACTER SET UTF8)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_collatebr' ENGINE UDR;
COMMENT ON FUNCTION u8_collatebr IS 'Letters that carry accents or other marks, of either case, as their plain capital, for sorting; every other character stays.';
CREATE FUNCTION u8_keyup (a1 VARCHAR(8181) CHARACTER SET UTF8, a2 INTEGER)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_keyup' ENGINE UDR;
COMMENT ON FUNCTION u8_keyup IS 'A search key of at most n characters: upper case, marks dropped, sharp s as SS, letters and digits of any script kept, blanks and signs removed.';
CREATE FUNCTION u8_rot13 (a1 VARCHAR(8183) CHARACTER SET UTF8)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_rot13' ENGINE UDR;
COMMENT ON FUNCTION u8_rot13 IS 'ASCII letters moved 13 places through the alphabet, so that applying it twice gives the text back.';
CREATE FUNCTION u8_rlatin (a1 VARCHAR(8183) CHARACTER SET UTF8)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_rlatin' ENGINE UDR;
COMMENT ON FUNCTION u8_rlatin IS 'Cyrillic text in Latin letters, one for each, as rlatin (Zh, Y and Ya as J; hard and soft sign as _); letters rlatin does not spell and every other character stay.';
CREATE FUNCTION u8_convertsymbols (a1 VARCHAR(7671) CHARACTER SET UTF8,
    a2 VARCHAR(255) CHARACTER SET UTF8, a3 VARCHAR(255) CHARACTER SET UTF8)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_convertsymbols' ENGINE UDR;
COMMENT ON FUNCTION u8_convertsymbols IS 'Each character found in from replaced by the character at the same position in to.';
CREATE FUNCTION u8_stripstring (a1 VARCHAR(7927) CHARACTER SET UTF8,
    a2 VARCHAR(255) CHARACTER SET UTF8)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_stripstring' ENGINE UDR;
COMMENT ON FUNCTION u8_stripstring IS 'The text without any of the given characters.';
CREATE FUNCTION u8_stripstringhold (a1 VARCHAR(7927) CHARACTER SET UTF8,
    a2 VARCHAR(255) CHARACTER SET UTF8)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_stripstringhold' ENGINE UDR;
COMMENT ON FUNCTION u8_stripstringhold IS 'Only the characters of the text that are among the given ones, in their order.';
CREATE FUNCTION u8_digits (a1 VARCHAR(8183) CHARACTER SET UTF8)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_digits' ENGINE UDR;
COMMENT ON FUNCTION u8_digits IS 'Only the digits 0 to 9 of the text.';
CREATE FUNCTION u8_telefonnr (a1 VARCHAR(255) CHARACTER SET UTF8, a2 INTEGER)
    RETURNS VARCHAR(255) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_telefonnr' ENGINE UDR;
COMMENT ON FUNCTION u8_telefonnr IS 'The digits of a phone number (and a leading +) with the last hidden ones as *; all * if hidden is more.';

-- ==== utf8_conditional

CREATE FUNCTION u8_aif (a1 VARCHAR(1981) CHARACTER SET UTF8, a2 VARCHAR(255) CHARACTER SET UTF8,
    a3 VARCHAR(1981) CHARACTER SET UTF8, a4 VARCHAR(1981) CHARACTER SET UTF8,
    a5 VARCHAR(1981) CHARACTER SET UTF8)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_aif' ENGINE UDR;
COMMENT ON FUNCTION u8_aif IS 'aif(l, op, r, a, b): a if l op r holds, else b; = <> < > <= >= compare texts, n= n<> n< n> n<= n>= numbers.';
CREATE FUNCTION u8_snvl (a1 VARCHAR(4091) CHARACTER SET UTF8, a2 VARCHAR(4091) CHARACTER SET UTF8)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_snvl' ENGINE UDR;
COMMENT ON FUNCTION u8_snvl IS 'The first of two texts that is not NULL; the empty text when both are NULL.';
CREATE FUNCTION u8_snvl2 (a1 VARCHAR(3636) CHARACTER SET OCTETS,
    a2 VARCHAR(3636) CHARACTER SET UTF8, a3 VARCHAR(3636) CHARACTER SET UTF8)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_snvl2' ENGINE UDR;
COMMENT ON FUNCTION u8_snvl2 IS 'a when the selector is not NULL, else b; the empty text for a NULL a or b. The selector is only tested.';

-- ==== utf8_padding

CREATE FUNCTION u8_ltrim (a1 VARCHAR(8183) CHARACTER SET UTF8)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_ltrim' ENGINE UDR;
COMMENT ON FUNCTION u8_ltrim IS 'The text without its leading white space; the no-break space does not count as white space.';
CREATE FUNCTION u8_rtrim (a1 VARCHAR(8183) CHARACTER SET UTF8)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_rtrim' ENGINE UDR;
COMMENT ON FUNCTION u8_rtrim IS 'The text without its trailing white space.';
CREATE FUNCTION u8_lrtrim (a1 VARCHAR(8183) CHARACTER SET UTF8)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_lrtrim' ENGINE UDR;
COMMENT ON FUNCTION u8_lrtrim IS 'The text without leading and trailing white space.';
CREATE FUNCTION u8_padleft (a1 VARCHAR(7925) CHARACTER SET UTF8, a2 VARCHAR(255) CHARACTER SET UTF8,
    a3 INTEGER)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_padleft' ENGINE UDR;
COMMENT ON FUNCTION u8_padleft IS 'The text filled on the left to width characters with fill, aligned at the text; a longer text is never cut.';
CREATE FUNCTION u8_r_padleft (a1 VARCHAR(7925) CHARACTER SET UTF8, a2 INTEGER,
    a3 VARCHAR(255) CHARACTER SET UTF8)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_r_padleft' ENGINE UDR;
COMMENT ON FUNCTION u8_r_padleft IS 'padleft with width and fill swapped: the text filled on the left to width characters.';
CREATE FUNCTION u8_padright (a1 VARCHAR(7925) CHARACTER SET UTF8,
    a2 VARCHAR(255) CHARACTER SET UTF8, a3 INTEGER)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_padright' ENGINE UDR;
COMMENT ON FUNCTION u8_padright IS 'The text filled on the right to width characters with fill, repeated; a longer text is never cut.';
CREATE FUNCTION u8_r_padright (a1 VARCHAR(7925) CHARACTER SET UTF8, a2 INTEGER,
    a3 VARCHAR(255) CHARACTER SET UTF8)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_r_padright' ENGINE UDR;
COMMENT ON FUNCTION u8_r_padright IS 'padright with width and fill swapped: the text filled on the right to width characters.';
CREATE FUNCTION u8_padcenter (a1 VARCHAR(7925) CHARACTER SET UTF8,
    a2 VARCHAR(255) CHARACTER SET UTF8, a3 INTEGER)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_padcenter' ENGINE UDR;
COMMENT ON FUNCTION u8_padcenter IS 'The text centred in width characters, each side filled from the fill''s start; an odd extra goes to the left.';
CREATE FUNCTION u8_linewrap (a1 VARCHAR(8179) CHARACTER SET UTF8, a2 INTEGER, a3 INTEGER)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_linewrap' ENGINE UDR;
COMMENT ON FUNCTION u8_linewrap IS 'The next line from start (0-based), at most width characters, broken after the last white space that fits.';
CREATE FUNCTION u8_strofchar (a1 VARCHAR(8181) CHARACTER SET UTF8, a2 INTEGER)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_strofchar' ENGINE UDR;
COMMENT ON FUNCTION u8_strofchar IS 'The first character of the text, n times; n below 1 gives the empty text.';
CREATE FUNCTION u8_strrepeat (a1 VARCHAR(8181) CHARACTER SET UTF8, a2 INTEGER)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_strrepeat' ENGINE UDR;
COMMENT ON FUNCTION u8_strrepeat IS 'The text n times in a row; n below 1 gives the empty text.';
CREATE FUNCTION u8_repeattrim (a1 VARCHAR(7927) CHARACTER SET UTF8,
    a2 VARCHAR(255) CHARACTER SET UTF8)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_repeattrim' ENGINE UDR;
COMMENT ON FUNCTION u8_repeattrim IS 'Every run of the character (the first of the second argument) reduced to one; other characters stay.';

-- ==== utf8_phonetic

CREATE FUNCTION u8_soundex (a1 VARCHAR(255) CHARACTER SET UTF8)
    RETURNS VARCHAR(5) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_soundex' ENGINE UDR;
COMMENT ON FUNCTION u8_soundex IS 'The Soundex code of a name: its first letter in upper case and four digits for the consonants that follow.';
CREATE FUNCTION u8_gsoundex (a1 VARCHAR(255) CHARACTER SET UTF8)
    RETURNS VARCHAR(255) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_gsoundex' ENGINE UDR;
COMMENT ON FUNCTION u8_gsoundex IS 'A phonetic code of letters for German names (umlauts, sch, ph, ei and the like): names that sound alike agree.';

-- ==== utf8_searching

CREATE FUNCTION u8_substr (a1 VARCHAR(7927) CHARACTER SET UTF8, a2 VARCHAR(255) CHARACTER SET UTF8)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_substr' ENGINE UDR;
COMMENT ON FUNCTION u8_substr IS 'The 0-based position of the first occurrence of pattern in the text, -1 if there is none.';
CREATE FUNCTION u8_substrnull (a1 VARCHAR(7927) CHARACTER SET UTF8,
    a2 VARCHAR(255) CHARACTER SET UTF8)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_substrnull' ENGINE UDR;
COMMENT ON FUNCTION u8_substrnull IS 'The 0-based position of the first occurrence of pattern in the text.';
CREATE FUNCTION u8_strsub (a1 VARCHAR(255) CHARACTER SET UTF8, a2 VARCHAR(7927) CHARACTER SET UTF8)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_strsub' ENGINE UDR;
COMMENT ON FUNCTION u8_strsub IS 'As substr with the arguments the other way round: the pattern first, then the text.';
CREATE FUNCTION u8_strsubnull (a1 VARCHAR(255) CHARACTER SET UTF8,
    a2 VARCHAR(7927) CHARACTER SET UTF8)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_strsubnull' ENGINE UDR;
COMMENT ON FUNCTION u8_strsubnull IS 'As substrnull with the arguments the other way round: the pattern first, then the text.';
CREATE FUNCTION u8_strpos (a1 VARCHAR(255) CHARACTER SET UTF8, a2 VARCHAR(7927) CHARACTER SET UTF8)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_strpos' ENGINE UDR;
COMMENT ON FUNCTION u8_strpos IS 'The 1-based position of the first occurrence of the pattern (first argument) in the text, 0 if there is none.';
CREATE FUNCTION u8_stringcount (a1 VARCHAR(7927) CHARACTER SET UTF8,
    a2 VARCHAR(255) CHARACTER SET UTF8)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_stringcount' ENGINE UDR;
COMMENT ON FUNCTION u8_stringcount IS 'The number of occurrences of pattern in the text, counted without overlap.';
CREATE FUNCTION u8_r_stringcount (a1 VARCHAR(255) CHARACTER SET UTF8,
    a2 VARCHAR(7927) CHARACTER SET UTF8)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_r_stringcount' ENGINE UDR;
COMMENT ON FUNCTION u8_r_stringcount IS 'As stringcount with the arguments the other way round: the pattern first, then the text.';
CREATE FUNCTION u8_equalstring (a1 VARCHAR(4091) CHARACTER SET UTF8,
    a2 VARCHAR(4091) CHARACTER SET UTF8)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_equalstring' ENGINE UDR;
COMMENT ON FUNCTION u8_equalstring IS '1 if the two texts are equal character for character, letter case included, else 0.';
CREATE FUNCTION u8_r_strcmp (a1 VARCHAR(4091) CHARACTER SET UTF8,
    a2 VARCHAR(4091) CHARACTER SET UTF8)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_r_strcmp' ENGINE UDR;
COMMENT ON FUNCTION u8_r_strcmp IS '-1, 0 or 1 as a sorts before, equal to or after b by code points (accented letters after z).';
CREATE FUNCTION U8_REPLACE (a1 VARCHAR(7671) CHARACTER SET UTF8, a2 VARCHAR(255) CHARACTER SET UTF8,
    a3 VARCHAR(255) CHARACTER SET UTF8)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_replace' ENGINE UDR;
COMMENT ON FUNCTION U8_REPLACE IS 'The text with every occurrence of search replaced, matched exactly; an empty search changes nothing.';
CREATE FUNCTION u8_replacestring (a1 VARCHAR(7667) CHARACTER SET UTF8,
    a2 VARCHAR(255) CHARACTER SET UTF8, a3 VARCHAR(255) CHARACTER SET UTF8, a4 INTEGER, a5 INTEGER)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_replacestring' ENGINE UDR;
COMMENT ON FUNCTION u8_replacestring IS 'Replaces search in the text: every occurrence if all is not 0, else the first; ignorecase not 0 ignores case.';

-- ==== utf8_substrings

CREATE FUNCTION U8_LEFT (a1 VARCHAR(8181) CHARACTER SET UTF8, a2 INTEGER)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_left' ENGINE UDR;
COMMENT ON FUNCTION U8_LEFT IS 'The first n characters of the text; n below 0 gives the empty text, n beyond its length the whole text.';
CREATE FUNCTION U8_RIGHT (a1 VARCHAR(8181) CHARACTER SET UTF8, a2 INTEGER)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_right' ENGINE UDR;
COMMENT ON FUNCTION U8_RIGHT IS 'The last n characters of the text; n below 0 gives the empty text, n beyond its length the whole text.';
CREATE FUNCTION u8_mid (a1 VARCHAR(8179) CHARACTER SET UTF8, a2 INTEGER, a3 INTEGER)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_mid' ENGINE UDR;
COMMENT ON FUNCTION u8_mid IS 'Up to count characters from start (0-based); a start outside the text or a count below 1 gives the empty text.';
CREATE FUNCTION u8_mid1 (a1 VARCHAR(8179) CHARACTER SET UTF8, a2 INTEGER, a3 INTEGER)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_mid1' ENGINE UDR;
COMMENT ON FUNCTION u8_mid1 IS 'Up to count characters from start, counted from 1; a start below 1 or past the end gives the empty text.';
CREATE FUNCTION u8_strcopy (a1 VARCHAR(8179) CHARACTER SET UTF8, a2 INTEGER, a3 INTEGER)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_strcopy' ENGINE UDR;
COMMENT ON FUNCTION u8_strcopy IS 'The same as mid: up to count characters from start (0-based).';
CREATE FUNCTION u8_strstuff (a1 VARCHAR(7923) CHARACTER SET UTF8, a2 INTEGER, a3 INTEGER,
    a4 VARCHAR(255) CHARACTER SET UTF8)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_strstuff' ENGINE UDR;
COMMENT ON FUNCTION u8_strstuff IS 'Puts insert in place of count characters at start (1-based); a start past the end appends to the text.';
CREATE FUNCTION u8_strrm (a1 VARCHAR(8181) CHARACTER SET UTF8, a2 INTEGER)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_strrm' ENGINE UDR;
COMMENT ON FUNCTION u8_strrm IS 'The text without the character at position (0-based); a position outside the text removes the last character.';
CREATE FUNCTION U8_REVERSE (a1 VARCHAR(8183) CHARACTER SET UTF8)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_reverse' ENGINE UDR;
COMMENT ON FUNCTION U8_REVERSE IS 'The characters of the text in reverse order.';
CREATE FUNCTION u8_stringlength (a1 VARCHAR(8183) CHARACTER SET UTF8)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_stringlength' ENGINE UDR;
COMMENT ON FUNCTION u8_stringlength IS 'The number of characters of the text (code points).';
CREATE FUNCTION U8_CHARACTER (a1 INTEGER)
    RETURNS VARCHAR(1) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_character' ENGINE UDR;
COMMENT ON FUNCTION U8_CHARACTER IS 'The character whose code point is code; code 0 gives the empty text, a code that is no character SQL NULL.';
CREATE FUNCTION u8_ord (a1 VARCHAR(8183) CHARACTER SET UTF8)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_ord' ENGINE UDR;
COMMENT ON FUNCTION u8_ord IS 'The code point of the first character of the text (0 for the empty text).';
CREATE FUNCTION u8_predecessor (a1 VARCHAR(8181) CHARACTER SET UTF8, a2 INTEGER)
    RETURNS VARCHAR(1) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_predecessor' ENGINE UDR;
COMMENT ON FUNCTION u8_predecessor IS 'The character step code points after the first one of the text; SQL NULL where that is no character.';
CREATE FUNCTION u8_successor (a1 VARCHAR(8181) CHARACTER SET UTF8, a2 INTEGER)
    RETURNS VARCHAR(1) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_successor' ENGINE UDR;
COMMENT ON FUNCTION u8_successor IS 'The character step code points before the first one of the text; SQL NULL where that is no character.';

-- ==== utf8_words

CREATE FUNCTION u8_wordcount (a1 VARCHAR(8183) CHARACTER SET UTF8)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_wordcount' ENGINE UDR;
COMMENT ON FUNCTION u8_wordcount IS 'The number of words: runs of characters between white space (Unicode spaces and line breaks, not the no-break spaces).';
CREATE FUNCTION u8_r_wordcount (a1 VARCHAR(7925) CHARACTER SET UTF8,
    a2 VARCHAR(255) CHARACTER SET UTF8, a3 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_r_wordcount' ENGINE UDR;
COMMENT ON FUNCTION u8_r_wordcount IS 'Mode 0: the number of words between runs of delimiters; any other mode: the number of fields, empty ones too.';
CREATE FUNCTION u8_wordnum (a1 VARCHAR(7923) CHARACTER SET UTF8, a2 INTEGER,
    a3 VARCHAR(255) CHARACTER SET UTF8, a4 INTEGER)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_wordnum' ENGINE UDR;
COMMENT ON FUNCTION u8_wordnum IS 'Word n (1-based) between runs of delimiters in mode 0, else field n between single delimiters; '''' if none.';
CREATE FUNCTION u8_findword (a1 VARCHAR(8181) CHARACTER SET UTF8, a2 INTEGER)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_findword' ENGINE UDR;
COMMENT ON FUNCTION u8_findword IS 'The word at or after position (0-based) up to the next blank; from inside a word, the rest of it.';
CREATE FUNCTION u8_findnthword (a1 VARCHAR(8181) CHARACTER SET UTF8, a2 INTEGER)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_findnthword' ENGINE UDR;
COMMENT ON FUNCTION u8_findnthword IS 'Word n, counted from 0, of a text whose words are separated by blanks.';
CREATE FUNCTION u8_findwordindex (a1 VARCHAR(8181) CHARACTER SET UTF8, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_findwordindex' ENGINE UDR;
COMMENT ON FUNCTION u8_findwordindex IS 'The position (0-based, in characters) where the next word begins at or after start: a letter or digit of any script; -1 if none.';
CREATE FUNCTION u8_findwordindexnull (a1 VARCHAR(8181) CHARACTER SET UTF8, a2 INTEGER)
    RETURNS INTEGER DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_findwordindexnull' ENGINE UDR;
COMMENT ON FUNCTION u8_findwordindexnull IS 'The position (0-based, in characters, from start on) where the next word begins, at a letter or digit of any script.';
CREATE FUNCTION u8_stringlistitem (a1 VARCHAR(7927) CHARACTER SET UTF8,
    a2 VARCHAR(255) CHARACTER SET UTF8)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_stringlistitem' ENGINE UDR;
COMMENT ON FUNCTION u8_stringlistitem IS 'The item name=value, found by its name, of a list of items each in double quotation marks.';
CREATE FUNCTION u8_excelstring (a1 VARCHAR(8183) CHARACTER SET UTF8)
    RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_excelstring' ENGINE UDR;
COMMENT ON FUNCTION u8_excelstring IS 'The text quoted for a CSV file: in double quotes, quotes doubled, carriage returns left out, at most 8,191 characters.';
CREATE FUNCTION u8_domainfromemail (a1 VARCHAR(255) CHARACTER SET UTF8)
    RETURNS VARCHAR(255) CHARACTER SET UTF8 DETERMINISTIC
    EXTERNAL NAME 'kavro_udr!u8_domainfromemail' ENGINE UDR;
COMMENT ON FUNCTION u8_domainfromemail IS 'The part of an e-mail address after the first @, without trailing white space; '''' if there is no @.';

COMMIT;

-- ==== rights

GRANT EXECUTE ON FUNCTION u8_blobaspchar TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_blobmid TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_r_blobmid TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_blobleft TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_blobright TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_blobline TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_bloblinecount TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_blobwordcount TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_blobsubstr TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_b_strpos TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_b_textpos TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_excelblob TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_blobreplacestring TO PUBLIC;
GRANT EXECUTE ON FUNCTION U8_UPPER TO PUBLIC;
GRANT EXECUTE ON FUNCTION U8_LOWER TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_propercase TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_collatebr TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_keyup TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_rot13 TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_rlatin TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_convertsymbols TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_stripstring TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_stripstringhold TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_digits TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_telefonnr TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_aif TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_snvl TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_snvl2 TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_ltrim TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_rtrim TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_lrtrim TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_padleft TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_r_padleft TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_padright TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_r_padright TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_padcenter TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_linewrap TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_strofchar TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_strrepeat TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_repeattrim TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_soundex TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_gsoundex TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_substr TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_substrnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_strsub TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_strsubnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_strpos TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_stringcount TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_r_stringcount TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_equalstring TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_r_strcmp TO PUBLIC;
GRANT EXECUTE ON FUNCTION U8_REPLACE TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_replacestring TO PUBLIC;
GRANT EXECUTE ON FUNCTION U8_LEFT TO PUBLIC;
GRANT EXECUTE ON FUNCTION U8_RIGHT TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_mid TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_mid1 TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_strcopy TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_strstuff TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_strrm TO PUBLIC;
GRANT EXECUTE ON FUNCTION U8_REVERSE TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_stringlength TO PUBLIC;
GRANT EXECUTE ON FUNCTION U8_CHARACTER TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_ord TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_predecessor TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_successor TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_wordcount TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_r_wordcount TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_wordnum TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_findword TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_findnthword TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_findwordindex TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_findwordindexnull TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_stringlistitem TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_excelstring TO PUBLIC;
GRANT EXECUTE ON FUNCTION u8_domainfromemail TO PUBLIC;

COMMIT;
