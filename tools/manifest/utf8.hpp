// The UTF-8 set's outputs: its UDF and UDR declaration scripts, its package KAVRO_UTF8 and its
// part of the reference (manifest/utf8/, one block per function, each naming its Windows-1252
// twin with the field `twin`).
#pragma once

#include "manifest.hpp"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace manifest::utf8 {

// Fails (std::runtime_error) where a block of the set names no twin of the Windows-1252 set, or
// takes a name of it.
void check(const std::vector<Family>& w1252, const std::vector<Family>& utf8);

// The scripts, by path below the source dir; `udf_declaration` is one function's UDF
// declaration with its COMMENT.
std::map<std::string, std::string>
scripts(const std::vector<Family>& utf8,
        const std::function<std::string(const Function&)>& udf_declaration);

// The reference's section on the set, for the end of docs/functions.md.
std::string reference(const std::vector<Family>& utf8);

} // namespace manifest::utf8
