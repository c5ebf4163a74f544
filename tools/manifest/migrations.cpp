#include "migrations.hpp"
#include "sql_template.hpp"
#include "text.hpp"
#include "udr_sql.hpp"

namespace manifest::udr {
namespace {

using text::sql_quote;
using text::upper;

// A text as an SQL string literal inside another one (EXECUTE STATEMENT '...').
std::string nested(const std::string& sql) {
    return sql_quote(sql);
}

} // namespace

std::string to_udr_script(const std::vector<Family>& fams, const std::filesystem::path& templates) {
    std::string functions;
    for (const auto& fam : fams) {
        functions += "\n-- ==== " + fam.name + "\n\n";
        for (const auto& f : fam.functions) {
            std::string ddl = create(f, "CREATE OR ALTER", profiles().front());
            ddl.pop_back(); // the newline
            ddl.pop_back(); // the semicolon
            functions +=
                "EXECUTE BLOCK AS BEGIN\n"
                "    IF (EXISTS (SELECT 1 FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = " +
                sql_quote(upper(f.name)) +
                "\n        AND RDB$PACKAGE_NAME IS NULL AND RDB$MODULE_NAME = 'kavro')) THEN\n"
                "        EXECUTE STATEMENT " +
                nested(ddl) + ";\nEND^\n";
        }
    }
    return fill_template(templates, "migrate_to_udr.sql", {{"functions", functions}});
}

// The work list KAVRO$MIGRATION, by phase: 0 the manifest's functions; 2 those to declare again;
// 1 stand-ins to make now; 3 sources to restore afterwards; 4 grants to give again.
std::string to_udf_script(const std::vector<Family>& fams,
                          const std::function<std::string(const Function&)>& udf_declaration,
                          const std::filesystem::path& templates) {
    std::string functions;
    for (const auto& fam : fams)
        for (const auto& f : fam.functions)
            functions += "INSERT INTO KAVRO$MIGRATION (NAME, PHASE) VALUES (" +
                         sql_quote(upper(f.name)) + ", 0);\n";
    std::string declarations;
    for (const auto& fam : fams)
        for (const auto& f : fam.functions) {
            const std::string decl = udf_declaration(f);
            const auto comment = decl.find("\nCOMMENT ON");
            std::string declare = decl.substr(0, comment);
            std::string describe = comment == std::string::npos ? "" : decl.substr(comment + 1);
            while (!declare.empty() && (declare.back() == ';' || declare.back() == '\n'))
                declare.pop_back();
            while (!describe.empty() && (describe.back() == ';' || describe.back() == '\n'))
                describe.pop_back();
            declarations +=
                "EXECUTE BLOCK AS BEGIN\n"
                "    IF (EXISTS (SELECT 1 FROM KAVRO$MIGRATION WHERE PHASE = 2 AND NAME = " +
                sql_quote(upper(f.name)) + ")) THEN\n    BEGIN\n        EXECUTE STATEMENT " +
                nested(declare) + ";\n";
            if (!describe.empty())
                declarations += "        EXECUTE STATEMENT " + nested(describe) + ";\n";
            declarations += "    END\nEND^\n";
        }
    return fill_template(templates, "migrate_to_udf.sql",
                         {{"functions", functions}, {"declarations", declarations}});
}

} // namespace manifest::udr
