// Workers of the word and list functions that other families reuse.
#pragma once

#include "kavro/frame.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace kavro::str {

// At most this many characters stand between the quotes of the spreadsheet form.
inline constexpr std::size_t excel_max_inner = 31997;

// The quoted spreadsheet (CSV) form of a text: in double quotes, every double quote doubled and
// every carriage return left out. A text whose form would be longer is cut so that at most
// excel_max_inner characters stand between the quotes; a doubled quote is never split, so the
// cut form is still one well-formed field.
std::string excel_quoted(std::string_view text);

} // namespace kavro::str

// The spreadsheet form of `text` in a new buffer: from ib_util_malloc when `engine_buffer` is not
// 0 (an SQL result), else from malloc (an intermediate the caller releases with free). A null
// text, or no memory, gives a null pointer.
KAVRO_EXPORT char* intern_excelstring(const char* text, int engine_buffer);
