// The phonetic codes over Windows-1252 names, for the UTF-8 set to reuse (phonetic.cpp).
#pragma once

#include <string>
#include <string_view>

namespace kavro::phon {

std::string soundex(std::string_view name);
std::string gsoundex(std::string_view name);

} // namespace kavro::phon
