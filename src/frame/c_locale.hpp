// The "C" locale as a locale object, for the C library's calls that depend on a locale (the
// decimal point of strtod and snprintf, the names of strftime): the library never changes the
// process's locale, which the engine's other threads share.
#pragma once

#include <locale.h>

namespace kavro {

// Made on first use and kept until the module is unloaded; null only when the C library could
// not make it.
locale_t c_locale();

} // namespace kavro
