// A database with the library declared, and SQL run through the client API: in the embedded
// engine inside this process, or on a server over TCP.
#pragma once

#include <ibase.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace kavro::test {

using Value = std::optional<std::string>; // nullopt is SQL NULL
using Row = std::vector<Value>;

// How the tests reach the engine, from the environment: embedded in this process (the default),
// or the server that KAVRO_TEST_SERVER names ("host/port", SYSDBA's password in
// KAVRO_TEST_PASSWORD). KAVRO_TEST_CHARSET is the connection's character set, UTF8 (the default)
// or WIN1252: the tests write statements and expect texts in UTF-8 either way, and the harness
// converts them for the connection.
struct Connection {
    std::string server;
    std::string password;
    std::string charset;
    bool over_server() const { return !server.empty(); }
};
Connection connection();
// Whether a UTF-8 text can be sent through the connection: a WIN1252 connection holds only the
// characters of Windows-1252.
bool connection_holds(const std::string& utf8);
// The folder that the engine's TMP names, where it keeps the UUID state file, when the engine is
// a server's; nullopt for the embedded engine, whose TMP is this process's own.
std::optional<std::string> server_tmp_dir();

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
    // Another attachment to the same database file, which neither creates nor drops it.
    struct Another {};
    Database(const Database& other, Another);

    // Runs a statement; "COMMIT" commits and goes on in the same transaction handle.
    void exec(const std::string& sql);
    std::vector<Row> rows(const std::string& sql);
    // The first column of the first row of a query.
    Value one(const std::string& sql);
    // one("SELECT <expr> FROM RDB$DATABASE")
    Value eval(const std::string& expr);
    // Runs a statement with one blob parameter (?), written in exactly these segments, in the
    // connection's character set. Into a column of another character set the engine copies
    // them: in a WIN1252 connection to a UTF8 database it cuts segments longer than 65532
    // bytes.
    void exec_blob(const std::string& sql, const std::vector<std::string>& segments);
    // The engine's message for a statement that fails, or "" when it succeeds.
    std::string error_of(const std::string& sql);
    // Runs one statement as another user, on an attachment of its own: the engine's message,
    // or "" when it succeeds. The embedded engine trusts any user name; on a server the user is
    // made first.
    std::string error_as(const std::string& user, const std::string& sql) const;
    // The first column of the first row of a query on an attachment of its own whose connection
    // character set is `charset` (UTF8, WIN1252, ISO8859_1): the query, written here in UTF-8,
    // is sent in that character set, as its client would send it. It sees committed data only;
    // a text comes back in the connection's character set.
    Value one_in(const std::string& charset, const std::string& sql) const;
    // Runs a script through isql as a user would; returns isql's exit status. With `root`, in
    // the engine of that private root (made by tools/fbroot.sh) instead of this process's;
    // `output`, when given, receives what isql printed. With `bail` false isql goes on after an
    // error, as it does for a user who does not ask for -bail.
    int run_script(const std::string& path, const std::string& root = "",
                   std::string* output = nullptr, bool bail = true);

    // Runs `what` while this object's attachment is closed (committed first), so that
    // whatever runs there is not kept company by it; attaches again afterwards.
    void without_attachment(const std::function<void()>& what);

    const std::string& path() const { return path_; }

  private:
    void attach();
    void detach();

    std::string path_;
    std::string charset_;
    bool owner_ = true;
    isc_db_handle db_ = 0;
    isc_tr_handle tr_ = 0;
};

// Runs a query on an attachment and transaction and fetches all its rows.
// `convert`: the statement and its texts pass through the test connection's character set (off
// where an attachment chose its own).
std::vector<Row> query(isc_db_handle* db, isc_tr_handle* tr, const std::string& sql,
                       bool convert = true);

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

// How a name collides with the engine, tried as a call without arguments in a database that
// declares nothing: "" when it is free (the engine knows no such function), else the engine's
// message (a reserved word does not parse, a built-in wants other arguments) or "answered".
std::string name_collision(Database& bare, const std::string& name);

// Where the declaration scripts are.
std::string sql_dir();
// The private root of this process's engine (FIREBIRD), and the folder for test databases.
std::string fb_root();
std::string test_dir();

// The front end whose declarations the databases of a run have: the UDFs of kavro.so (sql/),
// or with KAVRO_FRONT_END=udr the UDRs of libkavro_udr.so (sql/udr/). Every test that calls a
// function through its declaration runs both ways.
enum class FrontEnd { udf, udr };
FrontEnd front_end();
// The set of UDR declarations under test: "" for the full set (sql/udr/), or with
// KAVRO_PROFILE=short the short set (sql/udr/short/). Only the UDRs come in sets.
std::string profile();
// A script of the front end (and set) under test, by its name below sql/, sql/udr/ or
// sql/udr/<set>/ (kavro.sql, kavro_drop.sql, extra/blob_load.sql).
std::string script(const std::string& name);

} // namespace kavro::test
