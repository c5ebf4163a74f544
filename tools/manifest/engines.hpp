// What the scripts ask of the engine they run in: its major version, the guard that keeps the
// UDF scripts off engines that cannot run legacy UDFs, and the blocks that declare a function's
// former name only on the engines that still parse it.
#pragma once

#include "manifest.hpp"

#include <string>
#include <vector>

namespace manifest::engines {

// Firebird 6.0 breaks legacy UDFs in the engine itself: a call with an INTEGER result kills the
// process, one with a CSTRING result fails. The UDF scripts refuse to run there.
inline constexpr int udfs_broken_from = 6;

// The engine's major version as an SQL INTEGER, read from ENGINE_VERSION ('3.0.11').
std::string major_version();

// The guard the UDF scripts start with (statements with their terminators).
std::string udf_guard();

// EXECUTE BLOCK AS BEGIN IF (<condition>) THEN <each statement by EXECUTE STATEMENT> END^, for a
// script whose terminator is ^ already.
std::string execute_if(const std::string& condition, const std::vector<std::string>& statements);

// The same block between SET TERM ^ and SET TERM ;, for a script whose terminator is ;.
std::string standalone(const std::string& block);

// "<major version> < n": the engine still parses a former name that n refuses.
std::string parses(const FormerName& old);

// GRANT EXECUTE ... TO PUBLIC for each former name of a function, where the engine parses it.
std::string former_rights(const Function& f);

// Why a former name is declared, as a comment line for the scripts.
std::string former_comment(const Function& f, const FormerName& old);

// The statements of a piece of script whose statements each end in ";" and a newline, without
// their terminators.
std::vector<std::string> statements(const std::string& script);

// The name quoted ("LTRIM"), for statements that must parse on every engine.
std::string quoted(const std::string& name);

} // namespace manifest::engines
