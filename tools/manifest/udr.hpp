// The UDR front end's outputs of the manifest: the module's table of functions and the SQL
// scripts under sql/udr/, with the length policy that turns each CSTRING into a VARCHAR.
// udr_lengths.cpp holds the policy, udr_module.cpp the table, udr_sql.cpp the SQL of one
// declaration, udr_scripts.cpp and udr_package.cpp the scripts, migrations.cpp the two scripts
// that turn a database from one front end to the other.
//
// The length policy. A UDR's message is laid out from its declaration, and the engine handles
// the whole declared length on every call, whatever the actual text: on Firebird 3.0 a text
// argument costs about 0.1 us per KB declared, and an input message whose length lands in a narrow
// window just below 32 KB (from about 32,754 bytes) costs about 11 us more per call than one of
// 32,736 (measured; bench/engine.sh gives the cost of the shipped declarations). So:
//
// * A text keeps its UDF length (CSTRING(n) becomes VARCHAR(n)), but no VARCHAR is longer than
//   32,765, the longest the engine has.
// * A "short" text (a code, a name, a format, an operator, a character, a set of characters, a
//   separator, a fill) is VARCHAR(255), or its UDF length where that is shorter.
// * The other texts of a function share what its input message leaves below the fast size: where
//   its texts would not fit, the long ones (UDF CSTRING(32767), the texts a function exists to
//   work on) shrink alike until the message is at most 32,736 bytes: one long text takes 32,732
//   characters, two 16,364 each.
//
// A text longer than its VARCHAR fails the statement ("string right truncation"), as a text longer
// than a CSTRING does, except that the engine cuts trailing blanks to fit without a word, for both
// front ends alike. Results keep the UDF length (at most 32,765): a longer result fails the call.
//
// Those are the lengths of the full set (sql/udr/), which the module takes. The other sets of
// declarations (profiles(): the short set, sql/udr/short/) cut every text of the full set to
// their limit in bytes; the same script writers write each set into its folder.
//
// A manifest row changes the rule with a field `udr`, one entry per SQL argument, then
// optionally `-> <result>`: `-` for an argument that is no text, `=` for the rule, `short`, or a
// number of characters.
//
//     padleft
//         args     CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) ..., INTEGER NULL
//         udr      =, short, -
#pragma once

#include "manifest.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace manifest::udr {

inline constexpr int longest_varchar = 32765;
inline constexpr int short_text = 255;

// The VARCHAR lengths of one function's UDR declaration, in characters (0: no text).
struct Lengths {
    std::vector<int> args; // per SQL argument (the output blob of a blob result is none)
    int result = 0;
};

// The SQL arguments of a UDR: the UDF's, less the output blob of a blob result.
std::vector<Arg> sql_args(const Function& f);

// A set of UDR declarations of the whole library, written to a folder of its own: the same
// functions under the same names, with texts of other lengths. The first is the full set, whose
// lengths the module takes; a declaration may be shorter than the module's, never longer, so any
// set is a choice of the database, not of the build. A set other than the full one is the full
// set's lengths, no text longer than `most_bytes` bytes, and no text of a character set of
// several bytes a character (UTF8, or the database's, counted as UTF8) longer than
// `most_wide_bytes`.
struct Profile {
    std::string name;        // "full", "short"
    std::string dir;         // its scripts, below the source dir: sql/udr, sql/udr/short
    int most_bytes = 0;      // 0: the full set
    int most_wide_bytes = 0; // a text of several bytes a character
};

// Every set, the full one first.
const std::vector<Profile>& profiles();

// The lengths the policy gives a function in the full set; throws std::runtime_error for a faulty
// `udr` field, and for a layout in the engine's window of slow input messages.
Lengths lengths_of(const Function& f);
// The lengths of a function in a set.
Lengths lengths_of(const Function& f, const Profile& p);

// The input message's length in bytes, as the engine lays it out, for texts of these lengths
// (a text of the database's character set counted at 4 bytes a character, as in UTF8).
int message_length(const Function& f, const std::vector<int>& lengths);

// The module's table: every function's entry point, declaration and thunk (C++).
std::string module_source(const std::vector<Family>& fams);

// The scripts under sql/udr/, by path below the source dir. `udf_declaration` is a function's
// UDF declaration (DECLARE EXTERNAL FUNCTION ...;, then its COMMENT ...;), for the way back;
// `templates` the folder of the migrations' SQL templates (tools/manifest/templates/).
std::map<std::string, std::string>
scripts(const std::vector<Family>& fams,
        const std::function<std::string(const Function&)>& udf_declaration,
        const std::filesystem::path& templates);

// The UDR form of a function for the reference: its SQL arguments and result, in a set.
std::string signature(const Function& f, const Profile& p);

} // namespace manifest::udr
