-- kavro: declares the UTF-8 set of the character functions in the current database, as
-- UDFs of the module kavro. Generated from manifest/utf8/ (cmake --build <build> --target
-- manifest).
--
--   isql-fb -i utf8/kavro_utf8.sql <database>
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
-- * Text that is not valid UTF-8 reaching a function (from a cast) fails the call: through
--   the UDR module with an error naming the function, here with the engine's own refusal of
--   the function's result ("Bad written UDF detected" or "Malformed string"), since a UDF has
--   no way to raise an error of its own.

SET AUTODDL OFF;

-- ==== utf8_blobs

-- The UTF-8 set of manifest/blobs.txt: the blob text functions read in characters on UTF-8
-- blobs; a blob whose bytes are not UTF-8 fails the call. docs/utf8.md gives the rules.

DECLARE EXTERNAL FUNCTION u8_blobaspchar
    BLOB
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_blobaspchar' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_blobaspchar IS 'The blob''s text without its trailing white space; a NUL byte in the blob ends the text.';

DECLARE EXTERNAL FUNCTION u8_blobmid
    BLOB, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_blobmid' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_blobmid IS 'Up to count characters of the blob from start (0-based, below 0 counts as 0); trailing white space is left out.';

DECLARE EXTERNAL FUNCTION u8_r_blobmid
    BLOB, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_r_blobmid' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_r_blobmid IS 'As blobmid with start counted from 1: up to count characters from the start-th; a start below 1 counts as 1.';

DECLARE EXTERNAL FUNCTION u8_blobleft
    BLOB, INTEGER NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_blobleft' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_blobleft IS 'The first n characters of the blob; trailing white space is left out.';

DECLARE EXTERNAL FUNCTION u8_blobright
    BLOB, INTEGER NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_blobright' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_blobright IS 'The last n characters of the blob; trailing white space counts in n but is left out of the answer.';

DECLARE EXTERNAL FUNCTION u8_blobline
    BLOB, INTEGER NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_blobline' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_blobline IS 'Line n (1-based) of the blob''s text, whose lines end in CR LF: the character before each LF is dropped as its CR.';

DECLARE EXTERNAL FUNCTION u8_bloblinecount
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'u8_bloblinecount' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_bloblinecount IS 'The number of lines of the blob''s text: its line feeds, plus 1 for a last line without one.';

DECLARE EXTERNAL FUNCTION u8_blobwordcount
    BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'u8_blobwordcount' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_blobwordcount IS 'The number of words of the blob''s text, words being separated by spaces, tabs and line feeds.';

DECLARE EXTERNAL FUNCTION u8_blobsubstr
    BLOB, CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'u8_blobsubstr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_blobsubstr IS 'The 0-based position in characters of the first occurrence of pattern in the blob''s text, -1 if there is none.';

DECLARE EXTERNAL FUNCTION u8_b_strpos
    CSTRING(8191) CHARACTER SET UTF8 NULL, BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'u8_b_strpos' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_b_strpos IS 'The 1-based position in characters of the first occurrence of the pattern in the blob''s text, 0 if there is none.';

DECLARE EXTERNAL FUNCTION u8_b_textpos
    CSTRING(8191) CHARACTER SET UTF8 NULL, BLOB
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'u8_b_textpos' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_b_textpos IS 'As b_strpos, ignoring letter case (Unicode simple case folding).';

DECLARE EXTERNAL FUNCTION u8_excelblob
    BLOB
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_excelblob' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_excelblob IS 'The blob''s text quoted for a CSV file: in double quotes, inner quotes doubled, carriage returns dropped.';

DECLARE EXTERNAL FUNCTION u8_blobreplacestring
    BLOB, CSTRING(8191) CHARACTER SET UTF8 NULL, CSTRING(8191) CHARACTER SET UTF8 NULL,
    INTEGER NULL, INTEGER NULL, BLOB
    RETURNS PARAMETER 6
    ENTRY_POINT 'u8_blobreplacestring' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_blobreplacestring IS 'A blob of the blob''s text with search replaced, by the flags all and ignorecase as in u8_replacestring (Unicode simple case folding).';

-- ==== utf8_case

-- The UTF-8 set of manifest/case_tables.txt: each function its twin read in characters (code
-- points) on UTF8 texts; docs/utf8.md gives the rules.

DECLARE EXTERNAL FUNCTION U8_UPPER
    CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_upper' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION U8_UPPER IS 'Upper case of every script by Unicode simple case mapping, as UPPER: sharp s stays as it is.';

DECLARE EXTERNAL FUNCTION U8_LOWER
    CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_lower' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION U8_LOWER IS 'Lower case of every script by Unicode simple case mapping, as LOWER.';

DECLARE EXTERNAL FUNCTION u8_propercase
    CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_propercase' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_propercase IS 'Each word with its first letter in title case and the rest in lower case; words are letters and digits of any script, apostrophes and hyphens end them.';

DECLARE EXTERNAL FUNCTION u8_collatebr
    CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_collatebr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_collatebr IS 'Letters that carry accents or other marks, of either case, as their plain capital, for sorting; every other character stays.';

DECLARE EXTERNAL FUNCTION u8_keyup
    CSTRING(8191) CHARACTER SET UTF8 NULL, INTEGER NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_keyup' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_keyup IS 'A search key of at most n characters: upper case, marks dropped, sharp s as SS, letters and digits of any script kept, blanks and signs removed.';

DECLARE EXTERNAL FUNCTION u8_rot13
    CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_rot13' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_rot13 IS 'ASCII letters moved 13 places through the alphabet, so that applying it twice gives the text back.';

DECLARE EXTERNAL FUNCTION u8_rlatin
    CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_rlatin' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_rlatin IS 'Cyrillic text in Latin letters, one for each, as rlatin (Zh, Y and Ya as J; hard and soft sign as _); letters rlatin does not spell and every other character stay.';

DECLARE EXTERNAL FUNCTION u8_convertsymbols
    CSTRING(8191) CHARACTER SET UTF8 NULL, CSTRING(8191) CHARACTER SET UTF8 NULL,
    CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_convertsymbols' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_convertsymbols IS 'Each character found in from replaced by the character at the same position in to.';

DECLARE EXTERNAL FUNCTION u8_stripstring
    CSTRING(8191) CHARACTER SET UTF8 NULL, CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_stripstring' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_stripstring IS 'The text without any of the given characters.';

DECLARE EXTERNAL FUNCTION u8_stripstringhold
    CSTRING(8191) CHARACTER SET UTF8 NULL, CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_stripstringhold' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_stripstringhold IS 'Only the characters of the text that are among the given ones, in their order.';

DECLARE EXTERNAL FUNCTION u8_digits
    CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_digits' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_digits IS 'Only the digits 0 to 9 of the text.';

DECLARE EXTERNAL FUNCTION u8_telefonnr
    CSTRING(8191) CHARACTER SET UTF8 NULL, INTEGER NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_telefonnr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_telefonnr IS 'The digits of a phone number (and a leading +) with the last hidden ones as *; all * if hidden is more.';

-- ==== utf8_conditional

-- The UTF-8 set of manifest/conditional.txt: the conditional texts on UTF8 texts, compared byte
-- by byte (the order of the code points); docs/utf8.md gives the rules.

DECLARE EXTERNAL FUNCTION u8_aif
    CSTRING(8191) CHARACTER SET UTF8 NULL, CSTRING(255) CHARACTER SET UTF8 NULL,
    CSTRING(8191) CHARACTER SET UTF8 NULL, CSTRING(8191) CHARACTER SET UTF8 NULL,
    CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_aif' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_aif IS 'aif(l, op, r, a, b): a if l op r holds, else b; = <> < > <= >= compare texts, n= n<> n< n> n<= n>= numbers.';

DECLARE EXTERNAL FUNCTION u8_snvl
    CSTRING(8191) CHARACTER SET UTF8 NULL, CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_snvl' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_snvl IS 'The first of two texts that is not NULL; the empty text when both are NULL.';

DECLARE EXTERNAL FUNCTION u8_snvl2
    CSTRING(32767) CHARACTER SET OCTETS NULL, CSTRING(8191) CHARACTER SET UTF8 NULL,
    CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_snvl2' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_snvl2 IS 'a when the selector is not NULL, else b; the empty text for a NULL a or b. The selector is only tested.';

-- ==== utf8_padding

-- The UTF-8 set of manifest/padding.txt: each function its twin read in characters (code
-- points) on UTF8 texts; docs/utf8.md gives the rules.

DECLARE EXTERNAL FUNCTION u8_ltrim
    CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_ltrim' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_ltrim IS 'The text without its leading white space; the no-break space does not count as white space.';

DECLARE EXTERNAL FUNCTION u8_rtrim
    CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_rtrim' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_rtrim IS 'The text without its trailing white space.';

DECLARE EXTERNAL FUNCTION u8_lrtrim
    CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_lrtrim' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_lrtrim IS 'The text without leading and trailing white space.';

DECLARE EXTERNAL FUNCTION u8_padleft
    CSTRING(8191) CHARACTER SET UTF8 NULL, CSTRING(8191) CHARACTER SET UTF8 NULL, INTEGER NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_padleft' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_padleft IS 'The text filled on the left to width characters with fill, aligned at the text; a longer text is never cut.';

DECLARE EXTERNAL FUNCTION u8_r_padleft
    CSTRING(8191) CHARACTER SET UTF8 NULL, INTEGER NULL, CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_r_padleft' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_r_padleft IS 'padleft with width and fill swapped: the text filled on the left to width characters.';

DECLARE EXTERNAL FUNCTION u8_padright
    CSTRING(8191) CHARACTER SET UTF8 NULL, CSTRING(8191) CHARACTER SET UTF8 NULL, INTEGER NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_padright' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_padright IS 'The text filled on the right to width characters with fill, repeated; a longer text is never cut.';

DECLARE EXTERNAL FUNCTION u8_r_padright
    CSTRING(8191) CHARACTER SET UTF8 NULL, INTEGER NULL, CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_r_padright' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_r_padright IS 'padright with width and fill swapped: the text filled on the right to width characters.';

DECLARE EXTERNAL FUNCTION u8_padcenter
    CSTRING(8191) CHARACTER SET UTF8 NULL, CSTRING(8191) CHARACTER SET UTF8 NULL, INTEGER NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_padcenter' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_padcenter IS 'The text centred in width characters, each side filled from the fill''s start; an odd extra goes to the left.';

DECLARE EXTERNAL FUNCTION u8_linewrap
    CSTRING(8191) CHARACTER SET UTF8 NULL, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_linewrap' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_linewrap IS 'The next line from start (0-based), at most width characters, broken after the last white space that fits.';

DECLARE EXTERNAL FUNCTION u8_strofchar
    CSTRING(8191) CHARACTER SET UTF8 NULL, INTEGER NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_strofchar' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_strofchar IS 'The first character of the text, n times; n below 1 gives the empty text.';

DECLARE EXTERNAL FUNCTION u8_strrepeat
    CSTRING(8191) CHARACTER SET UTF8 NULL, INTEGER NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_strrepeat' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_strrepeat IS 'The text n times in a row; n below 1 gives the empty text.';

DECLARE EXTERNAL FUNCTION u8_repeattrim
    CSTRING(8191) CHARACTER SET UTF8 NULL, CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_repeattrim' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_repeattrim IS 'Every run of the character (the first of the second argument) reduced to one; other characters stay.';

-- ==== utf8_phonetic

-- The UTF-8 set of manifest/phonetic.txt: each function its twin read in characters (code
-- points) on UTF8 texts; docs/utf8.md gives the rules.

DECLARE EXTERNAL FUNCTION u8_soundex
    CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(5) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_soundex' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_soundex IS 'The Soundex code of a name: its first letter in upper case and four digits for the consonants that follow.';

DECLARE EXTERNAL FUNCTION u8_gsoundex
    CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_gsoundex' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_gsoundex IS 'A phonetic code of letters for German names (umlauts, sch, ph, ei and the like): names that sound alike agree.';

-- ==== utf8_searching

-- The UTF-8 set of manifest/searching.txt: each function its twin read in characters (code
-- points) on UTF8 texts; docs/utf8.md gives the rules.

DECLARE EXTERNAL FUNCTION u8_substr
    CSTRING(8191) CHARACTER SET UTF8 NULL, CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'u8_substr' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_substr IS 'The 0-based position of the first occurrence of pattern in the text, -1 if there is none.';

DECLARE EXTERNAL FUNCTION u8_substrnull
    CSTRING(8191) CHARACTER SET UTF8 NULL, CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'u8_substrnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_substrnull IS 'The 0-based position of the first occurrence of pattern in the text.';

DECLARE EXTERNAL FUNCTION u8_strsub
    CSTRING(8191) CHARACTER SET UTF8 NULL, CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'u8_strsub' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_strsub IS 'As substr with the arguments the other way round: the pattern first, then the text.';

DECLARE EXTERNAL FUNCTION u8_strsubnull
    CSTRING(8191) CHARACTER SET UTF8 NULL, CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'u8_strsubnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_strsubnull IS 'As substrnull with the arguments the other way round: the pattern first, then the text.';

DECLARE EXTERNAL FUNCTION u8_strpos
    CSTRING(8191) CHARACTER SET UTF8 NULL, CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'u8_strpos' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_strpos IS 'The 1-based position of the first occurrence of the pattern (first argument) in the text, 0 if there is none.';

DECLARE EXTERNAL FUNCTION u8_stringcount
    CSTRING(8191) CHARACTER SET UTF8 NULL, CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'u8_stringcount' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_stringcount IS 'The number of occurrences of pattern in the text, counted without overlap.';

DECLARE EXTERNAL FUNCTION u8_r_stringcount
    CSTRING(8191) CHARACTER SET UTF8 NULL, CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'u8_r_stringcount' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_r_stringcount IS 'As stringcount with the arguments the other way round: the pattern first, then the text.';

DECLARE EXTERNAL FUNCTION u8_equalstring
    CSTRING(8191) CHARACTER SET UTF8 NULL, CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'u8_equalstring' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_equalstring IS '1 if the two texts are equal character for character, letter case included, else 0.';

DECLARE EXTERNAL FUNCTION u8_r_strcmp
    CSTRING(8191) CHARACTER SET UTF8 NULL, CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'u8_r_strcmp' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_r_strcmp IS '-1, 0 or 1 as a sorts before, equal to or after b by code points (accented letters after z).';

DECLARE EXTERNAL FUNCTION U8_REPLACE
    CSTRING(8191) CHARACTER SET UTF8 NULL, CSTRING(8191) CHARACTER SET UTF8 NULL,
    CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_replace' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION U8_REPLACE IS 'The text with every occurrence of search replaced, matched exactly; an empty search changes nothing.';

DECLARE EXTERNAL FUNCTION u8_replacestring
    CSTRING(8191) CHARACTER SET UTF8 NULL, CSTRING(8191) CHARACTER SET UTF8 NULL,
    CSTRING(8191) CHARACTER SET UTF8 NULL, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_replacestring' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_replacestring IS 'Replaces search in the text: every occurrence if all is not 0, else the first; ignorecase not 0 ignores case.';

-- ==== utf8_substrings

-- The UTF-8 set of manifest/substrings.txt: each function its twin read in characters (code
-- points) on UTF8 texts; docs/utf8.md gives the rules.

DECLARE EXTERNAL FUNCTION U8_LEFT
    CSTRING(8191) CHARACTER SET UTF8 NULL, INTEGER NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_left' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION U8_LEFT IS 'The first n characters of the text; n below 0 gives the empty text, n beyond its length the whole text.';

DECLARE EXTERNAL FUNCTION U8_RIGHT
    CSTRING(8191) CHARACTER SET UTF8 NULL, INTEGER NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_right' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION U8_RIGHT IS 'The last n characters of the text; n below 0 gives the empty text, n beyond its length the whole text.';

DECLARE EXTERNAL FUNCTION u8_mid
    CSTRING(8191) CHARACTER SET UTF8 NULL, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_mid' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_mid IS 'Up to count characters from start (0-based); a start outside the text or a count below 1 gives the empty text.';

DECLARE EXTERNAL FUNCTION u8_mid1
    CSTRING(8191) CHARACTER SET UTF8 NULL, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_mid1' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_mid1 IS 'Up to count characters from start, counted from 1; a start below 1 or past the end gives the empty text.';

DECLARE EXTERNAL FUNCTION u8_strcopy
    CSTRING(8191) CHARACTER SET UTF8 NULL, INTEGER NULL, INTEGER NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_strcopy' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_strcopy IS 'The same as mid: up to count characters from start (0-based).';

DECLARE EXTERNAL FUNCTION u8_strstuff
    CSTRING(8191) CHARACTER SET UTF8 NULL, INTEGER NULL, INTEGER NULL,
    CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_strstuff' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_strstuff IS 'Puts insert in place of count characters at start (1-based); a start past the end appends to the text.';

DECLARE EXTERNAL FUNCTION u8_strrm
    CSTRING(8191) CHARACTER SET UTF8 NULL, INTEGER NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_strrm' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_strrm IS 'The text without the character at position (0-based); a position outside the text removes the last character.';

DECLARE EXTERNAL FUNCTION U8_REVERSE
    CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_reverse' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION U8_REVERSE IS 'The characters of the text in reverse order.';

DECLARE EXTERNAL FUNCTION u8_stringlength
    CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'u8_stringlength' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_stringlength IS 'The number of characters of the text (code points).';

DECLARE EXTERNAL FUNCTION U8_CHARACTER
    INTEGER NULL
    RETURNS CSTRING(1) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_character' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION U8_CHARACTER IS 'The character whose code point is code; code 0 gives the empty text, a code that is no character SQL NULL.';

DECLARE EXTERNAL FUNCTION u8_ord
    CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'u8_ord' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_ord IS 'The code point of the first character of the text (0 for the empty text).';

DECLARE EXTERNAL FUNCTION u8_predecessor
    CSTRING(8191) CHARACTER SET UTF8 NULL, INTEGER NULL
    RETURNS CSTRING(1) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_predecessor' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_predecessor IS 'The character step code points after the first one of the text; SQL NULL where that is no character.';

DECLARE EXTERNAL FUNCTION u8_successor
    CSTRING(8191) CHARACTER SET UTF8 NULL, INTEGER NULL
    RETURNS CSTRING(1) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_successor' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_successor IS 'The character step code points before the first one of the text; SQL NULL where that is no character.';

-- ==== utf8_words

-- The UTF-8 set of manifest/words.txt: each function its twin read in characters (code
-- points) on UTF8 texts; docs/utf8.md gives the rules.

DECLARE EXTERNAL FUNCTION u8_wordcount
    CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'u8_wordcount' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_wordcount IS 'The number of words: runs of characters between white space (Unicode spaces and line breaks, not the no-break spaces).';

DECLARE EXTERNAL FUNCTION u8_r_wordcount
    CSTRING(8191) CHARACTER SET UTF8 NULL, CSTRING(255) CHARACTER SET UTF8 NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'u8_r_wordcount' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_r_wordcount IS 'Mode 0: the number of words between runs of delimiters; any other mode: the number of fields, empty ones too.';

DECLARE EXTERNAL FUNCTION u8_wordnum
    CSTRING(8191) CHARACTER SET UTF8 NULL, INTEGER NULL, CSTRING(255) CHARACTER SET UTF8 NULL,
    INTEGER NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_wordnum' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_wordnum IS 'Word n (1-based) between runs of delimiters in mode 0, else field n between single delimiters; '''' if none.';

DECLARE EXTERNAL FUNCTION u8_findword
    CSTRING(8191) CHARACTER SET UTF8 NULL, INTEGER NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_findword' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_findword IS 'The word at or after position (0-based) up to the next blank; from inside a word, the rest of it.';

DECLARE EXTERNAL FUNCTION u8_findnthword
    CSTRING(8191) CHARACTER SET UTF8 NULL, INTEGER NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_findnthword' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_findnthword IS 'Word n, counted from 0, of a text whose words are separated by blanks.';

DECLARE EXTERNAL FUNCTION u8_findwordindex
    CSTRING(8191) CHARACTER SET UTF8 NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'u8_findwordindex' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_findwordindex IS 'The position (0-based, in characters) where the next word begins at or after start: a letter or digit of any script; -1 if none.';

DECLARE EXTERNAL FUNCTION u8_findwordindexnull
    CSTRING(8191) CHARACTER SET UTF8 NULL, INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'u8_findwordindexnull' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_findwordindexnull IS 'The position (0-based, in characters, from start on) where the next word begins, at a letter or digit of any script.';

DECLARE EXTERNAL FUNCTION u8_stringlistitem
    CSTRING(8191) CHARACTER SET UTF8 NULL, CSTRING(255) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_stringlistitem' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_stringlistitem IS 'The item name=value, found by its name, of a list of items each in double quotation marks.';

DECLARE EXTERNAL FUNCTION u8_excelstring
    CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_excelstring' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_excelstring IS 'The text quoted for a CSV file: in double quotes, quotes doubled, carriage returns left out, at most 8,191 characters.';

DECLARE EXTERNAL FUNCTION u8_domainfromemail
    CSTRING(8191) CHARACTER SET UTF8 NULL
    RETURNS CSTRING(8191) CHARACTER SET UTF8 FREE_IT
    ENTRY_POINT 'u8_domainfromemail' MODULE_NAME 'kavro';
COMMENT ON EXTERNAL FUNCTION u8_domainfromemail IS 'The part of an e-mail address after the first @, without trailing white space; '''' if there is no @.';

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
