// A script kept as SQL in tools/manifest/templates/, the generator's parts marked in it by a line
// of their own, "{{name}}", which the part replaces whole (its text ends in a newline).
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace manifest {

// The template `file` of the folder `dir` with its parts filled in. Throws std::runtime_error,
// naming the file, where it cannot be read, a marker has no part, a part has no marker, or a
// marker appears twice.
std::string fill_template(const std::filesystem::path& dir, const std::string& file,
                          const std::map<std::string, std::string>& parts);

} // namespace manifest
