// The manifest: one block per SQL function in manifest/<family>.txt, read into rows.
//
//     addday
//         args     TIMESTAMP NULL, INTEGER NULL
//         returns  TIMESTAMP FREE_IT
//         does     Moves a timestamp by n days.
//         example  addday(TIMESTAMP '2004-02-28 10:30:00', 1) => 2004-02-29 10:30:00.0000
//
// A block starts with the SQL name in the first column; its fields are indented. Lines starting
// with "--" and blank lines between blocks are the family script's own comments and go into the
// script unchanged, before the declaration that follows them.
#pragma once

#include "kavro/model.hpp"

#include <string>
#include <vector>

namespace manifest {

// The types, result kinds and character sets with their traits: kavro/model.hpp.
using kavro::model::ResultKind;
using kavro::model::traits;
using kavro::model::Type;

struct Arg {
    std::string sql; // as declared: CSTRING(256) CHARACTER SET WIN1252 NULL
    Type type = Type::integer;
    int length = 0;      // CSTRING(n): n
    std::string charset; // WIN1252, NONE, OCTETS ...; "" where none is declared (the database's)
    bool null = false;   // declared NULL: an SQL NULL reaches the function as NULL
};

struct Result {
    std::string sql; // as declared after RETURNS
    ResultKind kind = ResultKind::boxed;
    Type type = Type::integer;
    int length = 0;
    std::string charset;
    int parameter = 0; // PARAMETER n
};

struct Example {
    std::string expr;
    std::string answer; // as the engine tests render it; 'text' quoted; NULL
};

// A name the function was declared under before it was renamed, because newer engines took the
// name for a keyword: it is declared as well, beside the new name, on the engines that still
// parse it, so that databases calling it keep working there.
struct FormerName {
    std::string name;
    int refused_from = 0; // the first major version of the engine that no longer parses it
};

struct Function {
    std::string family;
    std::string name;  // SQL name as declared
    std::string entry; // C entry point
    std::vector<Arg> args;
    Result result;
    std::string does;
    std::string null_rule; // "" for the library's rule
    std::vector<Example> examples;
    bool deterministic = true;
    bool opt_in = false;
    std::string twin; // in the UTF-8 set: the Windows-1252 function it reads in characters
    std::string udr;  // the UDR declaration's text lengths where the rule differs (see udr.hpp)
    std::vector<FormerName> formerly;
    std::vector<std::string> lead; // comment and blank lines before the declaration
    std::string where;             // file:line, for messages
};

struct Family {
    std::string name;
    std::vector<Function> functions;
    std::vector<std::string> trailer; // lines after the last block
};

// Every family file of the folder, sorted by name. Throws std::runtime_error naming the file
// and line of the first fault.
std::vector<Family> read_all(const std::string& dir);

// The function under another name (a former one, for its declarations).
Function renamed(const Function& f, const std::string& name);

// The SQL type of an argument or the result without NULL / FREE_IT: CSTRING(256) CHARACTER SET X.
std::string plain_type(const std::string& sql);

// A family script's last part: its functions (those of kavro.sql) granted to PUBLIC, after the
// declarations are committed; for either front end's scripts.
std::string family_rights(const Family& fam);

} // namespace manifest
