// The scripts that turn a database's declarations from one front end into the other in place:
// sql/udr/migrate_to_udr.sql and sql/udr/migrate_to_udf.sql. Their PSQL is kept as SQL in the
// templates of the folder `templates` (tools/manifest/templates/): migrate_to_udr.sql and
// migrate_to_udf.sql, and the checks and the end that both share, migration_guard.sql and
// migration_end.sql. The generator writes the parts that list the functions and the probe of
// the module each script turns the functions to.
#pragma once

#include "manifest.hpp"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace manifest::udr {

std::string to_udr_script(const std::vector<Family>& fams, const std::filesystem::path& templates);

// `udf_declaration` is a function's UDF declaration (DECLARE EXTERNAL FUNCTION ...;, then its
// COMMENT ...;).
std::string to_udf_script(const std::vector<Family>& fams,
                          const std::function<std::string(const Function&)>& udf_declaration,
                          const std::filesystem::path& templates);

} // namespace manifest::udr
