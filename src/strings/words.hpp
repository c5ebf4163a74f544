// Workers of the word and list functions that other families reuse.
#pragma once

#include "kavro/frame.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kavro::str {

// Words separated by runs of white space (bytes 9 to 13 and 32): how many.
ISC_LONG word_count(std::string_view text);

// Words (runs of characters outside `delimiters`) or, with `fields`, fields (split at every single
// delimiter, so empty fields exist): how many, and item n counted from 1 (empty when there is
// none).
ISC_LONG delimited_count(std::string_view text, std::string_view delimiters, bool fields);
std::string_view delimited_item(std::string_view text, ISC_LONG n, std::string_view delimiters,
                                bool fields);

// Words separated by blanks only. The word at or after a 0-based position (none for a position
// outside the text), and word n counted from 0 (n < 0: the word the text begins with).
std::optional<std::string_view> word_at(std::string_view text, ISC_LONG position);
std::optional<std::string_view> nth_word(std::string_view text, ISC_LONG n);

// Where the next word begins at or after start: an ASCII letter or digit, or an apostrophe
// behind a character that is not white space. -1 when there is none.
ISC_LONG word_index(std::string_view text, ISC_LONG start);

// The item 'name=value' of a list of double-quoted items, without its quotes.
std::optional<std::string_view> list_item(std::string_view list, std::string_view name);

// What follows the first "@", without trailing white space; empty without an "@".
std::string_view email_domain(std::string_view address);

// At most this many characters stand between the quotes of the spreadsheet form.
inline constexpr std::size_t excel_max_inner = 31997;

// The quoted spreadsheet (CSV) form of a text: in double quotes, every double quote doubled and
// every carriage return left out. A text whose form would be longer is cut so that at most
// excel_max_inner characters stand between the quotes; a doubled quote is never split, so the
// cut form is still one well-formed field.
std::string excel_quoted(std::string_view text);

} // namespace kavro::str

// The spreadsheet form of `text` in a new buffer: a result buffer (see kavro::result_buffer) when
// `engine_buffer` is not 0 (an SQL result), else from malloc (an intermediate the caller releases with free). A null
// text, or no memory, gives a null pointer.
KAVRO_EXPORT char* intern_excelstring(const char* text, int engine_buffer);
