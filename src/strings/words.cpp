// Texts as sequences of words and fields: counting, picking the n-th, finding where the next one
// begins, items of a quoted name=value list, the domain of an e-mail address, and the quoted
// form of a text for a spreadsheet's comma-separated file.
//
// Each function has its own idea of a separator (white space, the blank alone, a caller's
// delimiter set); they are kept apart on purpose, since stored results depend on them.
#include "strings/words.hpp"

#include <cstdlib>

namespace kavro::str {

std::string excel_quoted(std::string_view text) {
    std::string out = "\"";
    std::size_t inner = 0;
    for (const char c : text) {
        if (c == '\r')
            continue;
        const std::size_t width = c == '"' ? 2 : 1;
        if (inner + width > excel_max_inner)
            break;
        out.append(width, c);
        inner += width;
    }
    out += '"';
    return out;
}

} // namespace kavro::str

using namespace kavro;

KAVRO_EXPORT char* intern_excelstring(const char* text, int engine_buffer) {
    if (!text)
        return nullptr;
    const std::string form = str::excel_quoted(text);
    if (engine_buffer)
        return box_text(form);
    auto* p = static_cast<char*>(std::malloc(form.size() + 1));
    if (p)
        std::memcpy(p, form.c_str(), form.size() + 1);
    return p;
}

KAVRO_EXPORT char* excelstring(const char* text) {
    return intern_excelstring(text, 1);
}
