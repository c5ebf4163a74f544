/*
 * Copies a template line by line, putting the generator's part in place of each marker line, and
 * insists that markers and parts match one to one, so that a misspelt name on either side stops
 * the run instead of yielding an incomplete script.
 */
#include "sql_template.hpp"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace manifest {

std::string fill_template(const std::filesystem::path& dir, const std::string& file,
                          const std::map<std::string, std::string>& parts) {
    const auto path = dir / file;
    // Binary mode keeps the newlines as stored; a marker line ending in CR LF would not match
    // below.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path.string() + ": cannot read the template");
    std::ostringstream whole;
    whole << in.rdbuf();
    const std::string text = whole.str();

    std::string out;
    std::set<std::string> used;
    std::size_t at = 0;
    int line_no = 0;
    while (at < text.size()) {
        const auto end = text.find('\n', at);
        // A last line without a newline ends at the text's end, which also ends the loop.
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        const std::string line =
            text.substr(at, (end == std::string::npos ? text.size() : end) - at);
        ++line_no;
        // The name needs at least one character: "{{}}" and indented markers are copied as plain
        // text.
        if (line.size() > 4 && line.compare(0, 2, "{{") == 0 &&
            line.compare(line.size() - 2, 2, "}}") == 0) {
            const std::string name = line.substr(2, line.size() - 4);
            const auto part = parts.find(name);
            const std::string where = path.string() + ":" + std::to_string(line_no) + ": ";
            if (part == parts.end())
                throw std::runtime_error(where + "the generator writes no part " + name);
            if (!used.insert(name).second)
                throw std::runtime_error(where + "the part " + name + " is marked twice");
            // The marker's own newline goes with it, so an empty part removes the line.
            out += part->second;
        } else {
            out.append(text, at, next - at);
        }
        at = next;
    }
    for (const auto& [name, text_of] : parts)
        if (!used.count(name))
            throw std::runtime_error(path.string() + ": no line {{" + name + "}}");
    return out;
}

} // namespace manifest
