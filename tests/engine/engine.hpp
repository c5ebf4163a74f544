// A database in the embedded engine with the library declared, and SQL run through the client API.
#pragma once

#include <ibase.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace kavro::test {

using Value = std::optional<std::string>; // nullopt is SQL NULL
using Row = std::vector<Value>;

class Database {
  public:
    // A fresh database file with the given default character set, by default with every
    // function declared.
    explicit Database(const std::string& charset = "UTF8", bool declare = true);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The shared UTF8 database of a test run.
    static Database& utf8();

    // Runs a statement; "COMMIT" commits and goes on in the same transaction handle.
    void exec(const std::string& sql);
    std::vector<Row> rows(const std::string& sql);
    // The first column of the first row of a query.
    Value one(const std::string& sql);
    // one("SELECT <expr> FROM RDB$DATABASE")
    Value eval(const std::string& expr);
    // Runs a statement with one blob parameter (?), written in exactly these segments.
    void exec_blob(const std::string& sql, const std::vector<std::string>& segments);
    // The engine's message for a statement that fails, or "" when it succeeds.
    std::string error_of(const std::string& sql);
    // Runs one statement as another user, on an attachment of its own: the engine's message,
    // or "" when it succeeds. The embedded engine trusts any user name.
    std::string error_as(const std::string& user, const std::string& sql) const;
    // The first column of the first row of a query on an attachment of its own whose connection
    // character set is `charset` (UTF8, WIN1252, ISO8859_1): the query, written here in UTF-8,
    // is sent in that character set, as its client would send it. It sees committed data only;
    // a text comes back in the connection's character set.
    Value one_in(const std::string& charset, const std::string& sql) const;
    // Runs a script through isql as a user would; returns isql's exit status.
    int run_script(const std::string& path);

    const std::string& path() const { return path_; }

  private:
    void attach();
    void detach();

    std::string path_;
    std::string charset_;
    isc_db_handle db_ = 0;
    isc_tr_handle tr_ = 0;
};

// Runs a query on an attachment and transaction and fetches all its rows.
std::vector<Row> query(isc_db_handle* db, isc_tr_handle* tr, const std::string& sql);

// One expression and the text it must give through the engine (nullptr: SQL NULL).
struct Case {
    std::string expr;
    const char* expected;
};
// Evaluates each expression (SELECT expr FROM RDB$DATABASE) and checks its result.
void check_all(std::initializer_list<Case> cases, Database& db = Database::utf8());
inline void check_all(Database& db, std::initializer_list<Case> cases) {
    check_all(cases, db);
}

// The length of a declared text in characters: argument `position` (from 1) of `function`, or its
// result for 0, as the database's declaration says (a UDF's CSTRING, a UDR's VARCHAR length).
int declared_length(Database& db, const std::string& function, int position);

// Where the declaration scripts are.
std::string sql_dir();

// The front end whose declarations the databases of a run have: the UDFs of kavro.so (sql/),
// or with KAVRO_FRONT_END=udr the UDRs of libkavro_udr.so (sql/udr/). Every test that calls a
// function through its declaration runs both ways.
enum class FrontEnd { udf, udr };
FrontEnd front_end();
// A script of the front end under test, by its name below sql/ or sql/udr/ (kavro.sql,
// kavro_drop.sql, extra/blob_load.sql).
std::string script(const std::string& name);

} // namespace kavro::test
