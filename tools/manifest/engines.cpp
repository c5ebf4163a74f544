#include "engines.hpp"
#include "text.hpp"

namespace manifest::engines {

std::string major_version() {
    const std::string v = "RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION')";
    return "CAST(SUBSTRING(" + v + " FROM 1 FOR POSITION('.' IN " + v + ") - 1) AS INTEGER)";
}

std::string udf_guard() {
    // A conversion error is the one way to fail with a text of our own without creating an
    // exception object first, which would already be a change to the database. SET BAIL ON makes
    // isql stop there even when it runs without -bail (and at any later error too). The engine
    // cuts such a text at about 100 bytes: the message stays shorter.
    return "-- Firebird " + std::to_string(udfs_broken_from) +
           ".0 and later cannot run legacy UDFs (the first call can kill the server\n"
           "-- process): there this script stops here, before it declares or changes "
           "anything.\n"
           "SET BAIL ON;\nSET TERM ^ ;\nEXECUTE BLOCK AS\n    DECLARE refused DATE;\nBEGIN\n"
           "    IF (" +
           major_version() + " >= " + std::to_string(udfs_broken_from) +
           ") THEN\n        refused = CAST('kavro: Firebird " + std::to_string(udfs_broken_from) +
           "+ cannot run the UDFs of kavro.so, nothing was changed: use udr/kavro.sql' AS "
           "DATE);\nEND^\nSET TERM ; ^\n";
}

std::string execute_if(const std::string& condition, const std::vector<std::string>& statements) {
    std::string s = "EXECUTE BLOCK AS BEGIN\n    IF (" + condition + ") THEN\n";
    const bool several = statements.size() > 1;
    if (several)
        s += "    BEGIN\n";
    for (const auto& st : statements)
        s += "        EXECUTE STATEMENT " + text::sql_quote(st) + ";\n";
    if (several)
        s += "    END\n";
    return s + "END^\n";
}

std::string standalone(const std::string& block) {
    return "SET TERM ^ ;\n" + block + "SET TERM ; ^\n";
}

std::string parses(const FormerName& old) {
    return major_version() + " < " + std::to_string(old.refused_from);
}

std::string former_rights(const Function& f) {
    std::string s;
    for (const auto& old : f.formerly)
        s += standalone(
            execute_if(parses(old), {"GRANT EXECUTE ON FUNCTION " + old.name + " TO PUBLIC"}));
    return s;
}

std::string former_comment(const Function& f, const FormerName& old) {
    return "-- " + old.name + ", " + f.name +
           "'s name in earlier releases, is declared as well where the engine still\n"
           "-- parses it (before Firebird " +
           std::to_string(old.refused_from) + ".0), for the databases that call it.\n";
}

std::vector<std::string> statements(const std::string& script) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < script.size()) {
        const auto end = script.find(";\n", at);
        out.push_back(script.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos)
            break;
        at = end + 2;
    }
    return out;
}

std::string quoted(const std::string& name) {
    return "\"" + text::upper(name) + "\"";
}

} // namespace manifest::engines
