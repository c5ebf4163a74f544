/*
 * Creates Firebird test databases, runs SQL and isql scripts on them, and hands each result back
 * as UTF-8 text or nullopt for SQL NULL. Environment variables choose embedded engine or server,
 * connection character set and declaration scripts, and are read again at each use. A Database
 * creates its file, has isql run the declarations while it holds no attachment itself, then keeps
 * one attachment and one open transaction for its statements. Statements pass through
 * to_connection on the way in, texts and engine messages through from_connection on the way out.
 * Failures of the client API are mostly turned into std::runtime_error by check().
 */
#include "engine.hpp"

#include "../cp1252.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include <iconv.h>
#include <unistd.h>

namespace kavro::test {
namespace {

// An empty variable counts as unset, so a blank setting fails here by name instead of turning into
// an empty path or password further on.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v)
        throw std::runtime_error(std::string("engine tests need the environment variable ") + name);
    return v;
}

bool win1252() {
    return connection().charset == "WIN1252";
}

// The second argument serves the error message only: it names the whole statement even when `utf8`
// is just a piece of it.
std::string in_win1252(const std::string& utf8, const std::string& sql) {
    auto bytes = cp1252::from_utf8(utf8);
    if (!bytes)
        throw std::runtime_error("a WIN1252 connection cannot carry this text: " + sql);
    return *bytes;
}

// A text of the tests, not a statement, in the connection's character set.
std::string to_connection_text(const std::string& utf8) {
    return win1252() ? in_win1252(utf8, utf8) : utf8;
}

// Whether the statement so far ends in a character set introducer (_WIN1252 and the like).
bool introduced(const std::string& sql) {
    // Trailing blanks are skipped, then the word before them is walked back to its first
    // character. For "SELECT _WIN1252 " the walk stops at the underscore, so the answer is true.
    // After "(" or "," the walk does not move, start stays at end + 1, and the answer is false.
    std::size_t end = sql.find_last_not_of(' ');
    if (end == std::string::npos)
        return false;
    std::size_t start = end + 1;
    while (start > 0 &&
           (std::isalnum(static_cast<unsigned char>(sql[start - 1])) || sql[start - 1] == '_'))
        --start;
    return start <= end && sql[start] == '_';
}

// A statement of the tests in the connection's character set. A WIN1252 connection carries a
// literal with characters beyond Windows-1252 as UTF-8 bytes written in hex (_UTF8 x'...'),
// which is how its own users would have to write it; the statement means the same.
std::string to_connection(const std::string& sql) {
    if (!win1252())
        return sql;
    // The statement is cut into stretches outside quotes and whole literals, and each is converted
    // on its own. Outside a literal there is no hex form to fall back on, so a character beyond
    // Windows-1252 there throws.
    std::string out;
    for (std::size_t i = 0; i < sql.size();) {
        if (sql[i] != '\'') {
            const std::size_t next = std::min(sql.find('\'', i), sql.size());
            out += in_win1252(sql.substr(i, next - i), sql);
            i = next;
            continue;
        }
        std::size_t end = i + 1; // past the closing quote; '' stands for a quote inside
        // `text` collects the content with doubled quotes undone, which the hex form needs, while
        // `literal` below keeps the source spelling for the plain form. For 'a''b' the text is
        // a'b. A literal with no closing quote runs to the end of the statement.
        std::string text;
        while (end < sql.size()) {
            if (sql[end] == '\'' && end + 1 < sql.size() && sql[end + 1] == '\'') {
                text += '\'';
                end += 2;
            } else if (sql[end] == '\'') {
                ++end;
                break;
            } else {
                text += sql[end++];
            }
        }
        const std::string literal = sql.substr(i, end - i);
        // After an introducer the literal has to stay as written, since a second introducer in
        // front of x'...' would not parse; a character that does not fit then throws. Otherwise a
        // literal holding only the Greek letter omega, bytes CF 89 in UTF-8, becomes _UTF8
        // x'CF89'.
        if (cp1252::from_utf8(literal) || introduced(out)) {
            out += in_win1252(literal, sql);
        } else {
            static const char digits[] = "0123456789ABCDEF";
            out += "_UTF8 x'";
            for (const char c : text) {
                out += digits[static_cast<unsigned char>(c) >> 4];
                out += digits[static_cast<unsigned char>(c) & 15];
            }
            out += "'";
        }
        i = end;
    }
    return out;
}

// A text the connection delivered, in UTF-8 for the tests.
std::string from_connection(const std::string& bytes) {
    return win1252() ? cp1252::to_utf8(bytes) : bytes;
}

// Texts in NONE and OCTETS reach the client as the bytes they are, in every connection.
bool raw_bytes(int charset) {
    return charset == 0 || charset == 1;
}

// Where a database file is for the client library: on the server, or right here.
std::string target(const std::string& path) {
    const auto c = connection();
    return c.over_server() ? c.server + ":" + path : path;
}

// The attachment's parameters: the user, the password on a server, and the connection character
// set (the test connection's unless one is given).
std::string dpb(const std::string& user, const std::string& charset = "") {
    const auto c = connection();
    std::string d;
    // Each parameter is a tag byte, one length byte and the value, so "SYSDBA" goes in as tag, 6
    // and six letters. The single length byte limits a value to 255 bytes.
    const auto add = [&d](char tag, const std::string& value) {
        d += tag;
        d += static_cast<char>(value.size());
        d += value;
    };
    d += static_cast<char>(isc_dpb_version1);
    add(static_cast<char>(isc_dpb_user_name), user);
    if (c.over_server())
        add(static_cast<char>(isc_dpb_password), c.password);
    add(static_cast<char>(isc_dpb_lc_ctype), charset.empty() ? c.charset : charset);
    return d;
}

// fb_interpret moves `p` on to the next part of the status vector and returns 0 when none is left,
// so the loop gathers the whole chain of messages, one to a line.
std::string message(const ISC_STATUS* status) {
    std::string all;
    char buf[1024];
    const ISC_STATUS* p = status;
    while (fb_interpret(buf, sizeof buf, &p)) {
        if (!all.empty())
            all += "\n";
        all += buf;
    }
    return from_connection(all);
}

// A status vector reports an error when its first element is 1 and its second, the error code, is
// not zero. A zeroed vector passes, which detach() relies on when it had nothing to commit or
// close.
void check(const ISC_STATUS* status, const std::string& what) {
    if (status[0] == 1 && status[1])
        throw std::runtime_error(what + ": " + message(status));
}

// A text written in UTF-8, in the engine's character set `charset`, as its client would send it.
std::string in_charset(const std::string& utf8, const std::string& charset) {
    if (charset == "UTF8")
        return utf8;
    const char* name = charset == "WIN1252"     ? "WINDOWS-1252"
                       : charset == "ISO8859_1" ? "ISO-8859-1"
                                                : nullptr;
    if (!name)
        throw std::runtime_error("no conversion to " + charset);
    iconv_t cd = iconv_open(name, "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv to " + charset);
    // The output needs no more room than the input: both target sets use one byte for a character
    // that takes at least one in UTF-8. The unused rest, `ol`, is cut off below; a two-byte é
    // leaves one byte over.
    std::string in = utf8, out(utf8.size(), '\0');
    char* ip = in.data();
    char* op = out.data();
    std::size_t il = in.size(), ol = out.size();
    const std::size_t rc = iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    // A character that the target set lacks makes iconv fail, and the test stops here instead of
    // sending a shortened statement.
    if (rc == static_cast<std::size_t>(-1))
        throw std::runtime_error("cannot write in " + charset + ": " + utf8);
    out.resize(out.size() - ol);
    return out;
}

// Writes a string literal for SQL, where a quote inside is doubled. It serves passwords as well as
// paths; the shell needs shell_quote instead.
std::string quote_path(const std::string& p) {
    std::string q = "'";
    for (char c : p)
        q += (c == '\'') ? std::string("''") : std::string(1, c);
    return q + "'";
}

// A word for the shell, whatever the path holds.
std::string shell_quote(const std::string& p) {
    std::string q = "'";
    for (char c : p)
        q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string fmt_time(ISC_TIME t) {
    std::tm tm{};
    isc_decode_sql_time(&t, &tm);
    char buf[32];
    // An ISC_TIME counts ten-thousandths of a second, and the decoded tm has no room for the
    // fraction, so that is taken from the raw value. 12:34:56.7890 is stored as 452967890, whose
    // remainder by 10000 is 7890.
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%04u", tm.tm_hour, tm.tm_min, tm.tm_sec,
                  static_cast<unsigned>(t % 10000));
    return buf;
}

std::string fmt_date(ISC_DATE d) {
    std::tm tm{};
    isc_decode_sql_date(&d, &tm);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return buf;
}

// Places the decimal point by string work, so no digit is lost to floating point. A value of -5
// with scale -2 loses its sign, is padded from "5" to "005", becomes "0.05" and gets the sign
// back: "-0.05". The padding goes one digit past the number of places so that a digit stands
// before the point.
std::string fmt_scaled(ISC_INT64 v, int scale) {
    std::string s = std::to_string(v);
    if (scale >= 0)
        return s + std::string(static_cast<std::size_t>(scale), '0');
    const bool neg = v < 0;
    std::string digits = neg ? s.substr(1) : s;
    const auto places = static_cast<std::size_t>(-scale);
    while (digits.size() <= places)
        digits.insert(0, "0");
    digits.insert(digits.size() - places, ".");
    return (neg ? "-" : "") + digits;
}

} // namespace

std::string sql_dir() {
    return env("KAVRO_SQL_DIR");
}

// The length is taken from the argument's own row if it has one there, otherwise from the domain
// the argument refers to. Only functions outside packages are searched, and the name is matched in
// upper case. If neither place has a length the function throws below; if the argument has no row
// at all, one() throws first.
int declared_length(Database& db, const std::string& function, int position) {
    const auto n = db.one(
        "SELECT COALESCE(a.RDB$CHARACTER_LENGTH, f.RDB$CHARACTER_LENGTH) FROM "
        "RDB$FUNCTION_ARGUMENTS a LEFT JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = a.RDB$FIELD_SOURCE "
        "WHERE a.RDB$PACKAGE_NAME IS NULL AND a.RDB$FUNCTION_NAME = UPPER('" +
        function + "') AND a.RDB$ARGUMENT_POSITION = " + std::to_string(position));
    if (!n)
        throw std::runtime_error(function + " has no text at position " + std::to_string(position));
    return std::stoi(*n);
}

// Unset and empty both mean the UDFs. Any other unknown word throws, so that a misspelt setting
// cannot quietly run the tests against the wrong declarations.
FrontEnd front_end() {
    const char* v = std::getenv("KAVRO_FRONT_END");
    if (!v || !*v || std::string(v) == "udf")
        return FrontEnd::udf;
    if (std::string(v) == "udr")
        return FrontEnd::udr;
    throw std::runtime_error(std::string("KAVRO_FRONT_END is udf or udr, not ") + v);
}

// "full", empty and unset all give "", so callers have a single value to test for the full set. A
// named set must go with the UDR front end and have its own kavro.sql; both are checked here,
// before a database is built from it.
std::string profile() {
    const char* v = std::getenv("KAVRO_PROFILE");
    const std::string p = v && *v && std::string(v) != "full" ? v : "";
    if (p.empty())
        return p;
    if (front_end() != FrontEnd::udr)
        throw std::runtime_error(
            "KAVRO_PROFILE is a set of UDR declarations: set KAVRO_FRONT_END=udr");
    if (!std::filesystem::exists(sql_dir() + "/udr/" + p + "/kavro.sql"))
        throw std::runtime_error("KAVRO_PROFILE names no set of sql/udr/: " + p);
    return p;
}

// With the UDRs and the profile "short", "kavro.sql" becomes <sql_dir>/udr/short/kavro.sql; with
// the full set the middle folder drops out.
std::string script(const std::string& name) {
    if (front_end() != FrontEnd::udr)
        return sql_dir() + "/" + name;
    const std::string p = profile();
    return sql_dir() + "/udr/" + (p.empty() ? "" : p + "/") + name;
}

// Naming a server makes the password obligatory: env() throws when it is missing. An empty server
// string is what over_server() reads as the embedded engine.
Connection connection() {
    Connection c;
    if (const char* server = std::getenv("KAVRO_TEST_SERVER"); server && *server) {
        c.server = server;
        c.password = env("KAVRO_TEST_PASSWORD");
    }
    const char* charset = std::getenv("KAVRO_TEST_CHARSET");
    c.charset = charset && *charset ? charset : "UTF8";
    if (c.charset != "UTF8" && c.charset != "WIN1252")
        throw std::runtime_error("KAVRO_TEST_CHARSET is UTF8 or WIN1252, not " + c.charset);
    return c;
}

bool connection_holds(const std::string& utf8) {
    return !win1252() || cp1252::from_utf8(utf8).has_value();
}

std::optional<std::string> server_tmp_dir() {
    if (!connection().over_server())
        return std::nullopt;
    return env("KAVRO_TEST_SERVER_TMP");
}

std::string fb_root() {
    return env("FIREBIRD");
}

std::string test_dir() {
    return env("KAVRO_TEST_DIR");
}

// The order matters: the environment is set up first because the isql child process inherits it,
// the file is created and released next, and the declarations run before this object attaches.
Database::Database(const std::string& charset, bool declare) : charset_(charset) {
    // Called only for its exception: without FIREBIRD the constructor stops before it touches any
    // file.
    fb_root();
    if (!std::getenv("ISC_USER"))
        setenv("ISC_USER", "SYSDBA", 1);
    const auto c = connection();
    // isql, run for the declaration scripts, takes the password from here.
    if (c.over_server())
        setenv("ISC_PASSWORD", c.password.c_str(), 1);
    const auto dir = std::filesystem::path(test_dir());
    std::filesystem::create_directories(dir);
    // The process id keeps parallel test processes apart, and the random number separates
    // databases that one process creates with the same character set.
    path_ = (dir / ("test-" + std::to_string(getpid()) + "-" + charset + "-" +
                    std::to_string(std::rand()) + ".fdb"))
                .string();
    std::filesystem::remove(path_);

    ISC_STATUS_ARRAY status{};
    const std::string create =
        "CREATE DATABASE " + quote_path(target(path_)) + " USER 'SYSDBA' " +
        (c.over_server() ? "PASSWORD " + quote_path(c.password) + " " : std::string()) +
        "DEFAULT CHARACTER SET " + charset;
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    // CREATE DATABASE runs without an attachment, so both handles go in as zero, and the new
    // database comes back attached in `db`. That attachment is closed at once, to leave the file
    // free for isql.
    isc_dsql_execute_immediate(status, &db, &tr, 0, create.c_str(), SQL_DIALECT_V6, nullptr);
    check(status, "create database");
    isc_detach_database(status, &db);
    check(status, "detach");

    // db_ is still zero at this point, so run_script neither detaches nor attaches again; attach()
    // below opens the object's first attachment.
    if (declare && run_script(script("kavro.sql")) != 0)
        throw std::runtime_error("the declaration script failed on " + path_);
    attach();
}

// With owner_ false the destructor detaches and leaves the file to the object that created it.
Database::Database(const Database& other, Another)
    : path_(other.path_), charset_(other.charset_), owner_(false) {
    attach();
}

// db_ and tr_ must be zero on entry, since the client library takes a nonzero handle for one
// already in use. The members start that way, and detach() sets them back.
void Database::attach() {
    ISC_STATUS_ARRAY status{};
    const std::string d = dpb("SYSDBA");
    isc_attach_database(status, 0, target(path_).c_str(), &db_, static_cast<short>(d.size()),
                        d.data());
    check(status, "attach " + path_);
    isc_start_transaction(status, &tr_, 1, &db_, 0, nullptr);
    check(status, "start transaction");
}

// The transaction has to end first, because an attachment with an active one cannot be closed.
// Uncommitted work is rolled back. The status is not looked at, as a destructor must not throw.
Database::~Database() {
    ISC_STATUS_ARRAY status{};
    if (tr_)
        isc_rollback_transaction(status, &tr_);
    if (db_ && owner_)
        isc_drop_database(status, &db_);
    else if (db_)
        isc_detach_database(status, &db_);
}

Database& Database::utf8() {
    // Created at the first call and dropped when the process exits, so tests that share it also
    // see each other's uncommitted changes.
    static Database db("UTF8");
    return db;
}

// Commits, unlike the destructor, so that work done so far is still there for a script or another
// attachment, and for this object once it attaches again.
void Database::detach() {
    ISC_STATUS_ARRAY status{};
    if (tr_)
        isc_commit_transaction(status, &tr_);
    check(status, "commit");
    tr_ = 0;
    if (db_)
        isc_detach_database(status, &db_);
    check(status, "detach");
    db_ = 0;
}

void Database::without_attachment(const std::function<void()>& what) {
    detach();
    // The attachment is restored on both ways out, so the object stays usable after a failing
    // callback, whose exception then travels on.
    try {
        what();
    } catch (...) {
        attach();
        throw;
    }
    attach();
}

int Database::run_script(const std::string& path, const std::string& root, std::string* output,
                         bool bail) {
    // The embedded engine opens a database for one process at a time: let isql have it.
    const bool attached = db_ != 0;
    if (attached)
        detach();
    // Restores the attachment however the function is left, and only if there was one on entry. As
    // a local object it acts last, after isql has ended and its log has been read.
    struct Reattach {
        Database* db;
        bool on;
        ~Reattach() {
            if (on)
                db->attach();
        }
    } again{this, attached};
    const std::string home = root.empty() ? fb_root() : root;
    // The log lies beside the database file, and each run overwrites the one before.
    const std::string log = path_ + ".log";
    // The root's own isql: on Debian 13 the one on the PATH would pick a root of its own.
    const std::string cmd = "FIREBIRD=" + shell_quote(home) + " " +
                            shell_quote(home + "/bin/isql") + (bail ? " -q -bail" : " -q") +
                            " -ch UTF8 -i " + shell_quote(path) + " " + shell_quote(target(path_)) +
                            " >" + shell_quote(log) + " 2>&1";
    const int rc = std::system(cmd.c_str());
    std::string said;
    if (std::FILE* f = std::fopen(log.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            said.append(buf, n);
        std::fclose(f);
    }
    // A caller that asks for the output gets it and nothing is printed. Otherwise it goes to
    // stderr, and only when the run failed.
    if (output)
        *output = said;
    else if (rc != 0)
        std::fwrite(said.data(), 1, said.size(), stderr);
    return rc;
}

void Database::exec(const std::string& sql) {
    ISC_STATUS_ARRAY status{};
    // Only this exact spelling is caught. The retaining commit makes the changes visible to other
    // attachments, such as the one one_in opens, while tr_ stays valid for the next statement.
    if (sql == "COMMIT") {
        isc_commit_retaining(status, &tr_);
        check(status, "commit");
        return;
    }
    isc_dsql_execute_immediate(status, &db_, &tr_, 0, to_connection(sql).c_str(), SQL_DIALECT_V6,
                               nullptr);
    check(status, sql);
}

void Database::exec_blob(const std::string& sql, const std::vector<std::string>& segments) {
    ISC_STATUS_ARRAY status{};
    ISC_QUAD id{};
    isc_blob_handle blob = 0;
    // The blob is written before the statement is even prepared; what the statement receives is
    // its id. Both use tr_, because a new blob belongs to its transaction until a row takes it up.
    isc_create_blob2(status, &db_, &tr_, &blob, &id, 0, nullptr);
    check(status, "create blob");
    for (const auto& utf8 : segments) {
        const std::string seg = to_connection_text(utf8);
        // The length is passed as an unsigned short, so a segment can hold at most 65535 bytes,
        // counted after conversion to the connection's character set.
        isc_put_segment(status, &blob, static_cast<unsigned short>(seg.size()), seg.data());
        check(status, "put segment");
    }
    isc_close_blob(status, &blob);
    check(status, "close blob");

    isc_stmt_handle stmt = 0;
    isc_dsql_allocate_statement(status, &db_, &stmt);
    check(status, "allocate");
    std::vector<char> mem(XSQLDA_LENGTH(1));
    auto* in = reinterpret_cast<XSQLDA*>(mem.data());
    in->version = SQLDA_VERSION1;
    in->sqln = 1;
    isc_dsql_prepare(status, &tr_, &stmt, 0, to_connection(sql).c_str(), SQL_DIALECT_V6, nullptr);
    check(status, sql);
    isc_dsql_describe_bind(status, &stmt, SQLDA_VERSION1, in);
    check(status, "describe bind");
    short ind = 0;
    // The added 1 marks the parameter as nullable, which makes the engine read sqlind; an
    // indicator of 0 says that a value is present.
    in->sqlvar[0].sqltype = SQL_BLOB + 1;
    in->sqlvar[0].sqldata = reinterpret_cast<char*>(&id);
    in->sqlvar[0].sqlind = &ind;
    isc_dsql_execute(status, &tr_, &stmt, SQL_DIALECT_V6, in);
    // The message is taken out before the statement is freed, because that call writes to the same
    // status vector.
    const std::string err = status[0] == 1 && status[1] ? message(status) : "";
    isc_dsql_free_statement(status, &stmt, DSQL_drop);
    if (!err.empty())
        throw std::runtime_error(sql + ": " + err);
}

std::string Database::error_as(const std::string& user, const std::string& sql) const {
    ISC_STATUS_ARRAY status{};
    const auto c = connection();
    if (c.over_server() && user != "SYSDBA") {
        // The server knows only the users of its security database; they share SYSDBA's
        // password, made for this run.
        Database admin(*this, Another{});
        admin.exec("CREATE OR ALTER USER " + user + " PASSWORD " + quote_path(c.password));
        admin.exec("COMMIT");
    }
    const std::string d = dpb(user);
    isc_db_handle h = 0;
    isc_tr_handle tr = 0;
    if (isc_attach_database(status, 0, target(path_).c_str(), &h, static_cast<short>(d.size()),
                            d.data()))
        return "attach failed: " + message(status);
    isc_start_transaction(status, &tr, 1, &h, 0, nullptr);
    std::string failure;
    if (isc_dsql_execute_immediate(status, &h, &tr, 0, to_connection(sql).c_str(), SQL_DIALECT_V6,
                                   nullptr)) {
        // The text ends in a newline, and an error without any message becomes "failed". A failing
        // statement can therefore not be mistaken for success, which is "".
        failure = message(status) + "\n";
        if (failure == "\n")
            failure = "failed";
    }
    ISC_STATUS_ARRAY ignored{};
    // The statement's effects are always undone, even when it succeeded. A separate status vector
    // is used for the clean-up.
    isc_rollback_transaction(ignored, &tr);
    isc_detach_database(ignored, &h);
    return failure;
}

// Goes through rows() so that errors raised only while fetching count too. For a failure in
// prepare, execute or fetch, the text begins with the statement itself, followed by the engine's
// message.
std::string Database::error_of(const std::string& sql) {
    try {
        rows(sql);
        return "";
    } catch (const std::exception& e) {
        return e.what();
    }
}

std::vector<Row> Database::rows(const std::string& sql) {
    return query(&db_, &tr_, sql);
}

Value Database::one_in(const std::string& charset, const std::string& sql) const {
    ISC_STATUS_ARRAY status{};
    const std::string d = dpb("SYSDBA", charset);
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    isc_attach_database(status, 0, target(path_).c_str(), &db, static_cast<short>(d.size()),
                        d.data());
    check(status, "attach over " + charset);
    // Declared after the attach has been checked, so it only ever closes a real attachment. It
    // also runs when the conversion or the query throws.
    struct Detach {
        isc_db_handle* db;
        isc_tr_handle* tr;
        ~Detach() {
            ISC_STATUS_ARRAY ignored{};
            if (*tr)
                isc_rollback_transaction(ignored, tr);
            isc_detach_database(ignored, db);
        }
    } detach{&db, &tr};
    isc_start_transaction(status, &tr, 1, &db, 0, nullptr);
    check(status, "start transaction");
    // `convert` is off because the statement is already in this attachment's character set;
    // turning it on would convert for the test connection instead.
    const auto r = query(&db, &tr, in_charset(sql, charset), false);
    if (r.empty() || r[0].empty())
        throw std::runtime_error("no row from " + sql);
    return r[0][0];
}

std::vector<Row> query(isc_db_handle* db, isc_tr_handle* tr, const std::string& sql, bool convert) {
    ISC_STATUS_ARRAY status{};
    isc_stmt_handle stmt = 0;
    isc_dsql_allocate_statement(status, db, &stmt);
    check(status, "allocate");
    // Drops the statement on each way out, including the exceptions that check() throws below.
    struct Free {
        isc_stmt_handle* s;
        ~Free() {
            ISC_STATUS_ARRAY st{};
            isc_dsql_free_statement(st, s, DSQL_drop);
        }
    } release{&stmt};

    // An XSQLDA has a variable length, hence the raw buffer. It starts with room for one column,
    // which is enough for one() and eval().
    std::vector<char> mem(XSQLDA_LENGTH(1));
    auto* da = reinterpret_cast<XSQLDA*>(mem.data());
    da->version = SQLDA_VERSION1;
    da->sqln = 1;
    isc_dsql_prepare(status, tr, &stmt, 0, (convert ? to_connection(sql) : sql).c_str(),
                     SQL_DIALECT_V6, da);
    check(status, sql);
    // sqld is the number of columns the statement really has, sqln the number there is room for.
    // With three columns and room for one, the buffer is rebuilt for three and described again;
    // the statement need not be prepared twice. `da` must be set anew, as the old memory may be
    // gone.
    if (da->sqld > da->sqln) {
        const short n = da->sqld;
        mem.assign(XSQLDA_LENGTH(n), 0);
        da = reinterpret_cast<XSQLDA*>(mem.data());
        da->version = SQLDA_VERSION1;
        da->sqln = n;
        isc_dsql_describe(status, &stmt, SQLDA_VERSION1, da);
        check(status, "describe");
    }
    const int cols = da->sqld;
    std::vector<std::vector<char>> data(static_cast<std::size_t>(cols));
    std::vector<short> nulls(static_cast<std::size_t>(cols));
    for (int i = 0; i < cols; ++i) {
        XSQLVAR& v = da->sqlvar[i];
        // The two extra bytes hold the length that precedes a VARCHAR's text, which sqllen does
        // not count. These buffers and the indicators must not move until the last fetch, since
        // the descriptor points into them.
        data[static_cast<std::size_t>(i)].assign(static_cast<std::size_t>(v.sqllen) + 2, 0);
        v.sqldata = data[static_cast<std::size_t>(i)].data();
        v.sqlind = &nulls[static_cast<std::size_t>(i)];
        // The lowest bit of the type marks a nullable column. Setting it everywhere makes the
        // engine fill in sqlind for each column, so the fetch loop can test it without looking at
        // the type.
        v.sqltype = static_cast<short>(v.sqltype | 1);
    }
    isc_dsql_execute(status, tr, &stmt, SQL_DIALECT_V6, nullptr);
    check(status, sql);

    std::vector<Row> out;
    // A statement without result columns, such as an INSERT, has done its work by now and has no
    // cursor to fetch from.
    if (cols == 0)
        return out;
    while (true) {
        const ISC_STATUS rc = isc_dsql_fetch(status, &stmt, SQL_DIALECT_V6, da);
        // 100 is the fetch's end-of-rows code and not an error, so it is tested before check().
        if (rc == 100)
            break;
        check(status, sql);
        Row row;
        for (int i = 0; i < cols; ++i) {
            const XSQLVAR& v = da->sqlvar[i];
            if (*v.sqlind < 0) {
                row.emplace_back(std::nullopt);
                continue;
            }
            const char* p = v.sqldata;
            switch (v.sqltype & ~1) {
            case SQL_TEXT: {
                // A CHAR comes at its full width with the padding blanks kept; nothing is trimmed
                // here. The low byte of sqlsubtype is the character set, which decides whether the
                // bytes are converted.
                std::string text(p, static_cast<std::size_t>(v.sqllen));
                row.emplace_back(
                    !convert || raw_bytes(v.sqlsubtype & 0xFF) ? text : from_connection(text));
                break;
            }
            case SQL_VARYING: {
                // The buffer holds a two-byte length and then the text. memcpy reads it without
                // treating the char buffer as another type, as in the numeric cases below.
                unsigned short len;
                std::memcpy(&len, p, 2);
                std::string text(p + 2, len);
                row.emplace_back(
                    !convert || raw_bytes(v.sqlsubtype & 0xFF) ? text : from_connection(text));
                break;
            }
            case SQL_SHORT: {
                short x;
                std::memcpy(&x, p, sizeof x);
                // Exact numerics arrive as scaled integers: a NUMERIC 12.50 comes as 1250 with
                // scale -2.
                row.emplace_back(fmt_scaled(x, v.sqlscale));
                break;
            }
            case SQL_LONG: {
                ISC_LONG x;
                std::memcpy(&x, p, sizeof x);
                row.emplace_back(fmt_scaled(x, v.sqlscale));
                break;
            }
            case SQL_INT64: {
                ISC_INT64 x;
                std::memcpy(&x, p, sizeof x);
                row.emplace_back(fmt_scaled(x, v.sqlscale));
                break;
            }
            case SQL_FLOAT: {
                float x;
                std::memcpy(&x, p, sizeof x);
                char buf[64];
                // Nine significant digits tell any two floats apart, as seventeen do for doubles
                // below. That is why 9.80665 reads 9.8066499999999994 in the expected values.
                std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(x));
                row.emplace_back(buf);
                break;
            }
            case SQL_DOUBLE: {
                double x;
                std::memcpy(&x, p, sizeof x);
                char buf[64];
                std::snprintf(buf, sizeof buf, "%.17g", x);
                row.emplace_back(buf);
                break;
            }
            case SQL_TIMESTAMP: {
                ISC_TIMESTAMP ts;
                std::memcpy(&ts, p, sizeof ts);
                row.emplace_back(fmt_date(ts.timestamp_date) + " " + fmt_time(ts.timestamp_time));
                break;
            }
            case SQL_TYPE_DATE: {
                ISC_DATE d;
                std::memcpy(&d, p, sizeof d);
                row.emplace_back(fmt_date(d));
                break;
            }
            case SQL_TYPE_TIME: {
                ISC_TIME t;
                std::memcpy(&t, p, sizeof t);
                row.emplace_back(fmt_time(t));
                break;
            }
            case SQL_BLOB: {
                ISC_QUAD id;
                std::memcpy(&id, p, sizeof id);
                isc_blob_handle blob = 0;
                isc_open_blob2(status, db, tr, &blob, &id, 0, nullptr);
                check(status, "open blob");
                std::string text;
                char buf[32768];
                unsigned short got = 0;
                while (true) {
                    const ISC_STATUS r = isc_get_segment(status, &blob, &got, sizeof buf, buf);
                    // isc_segment means that the buffer was filled and the segment goes on in the
                    // next call, so those bytes count too. Segments are joined with nothing
                    // between them, and the result does not show where they met.
                    if (r != 0 && r != isc_segment)
                        break;
                    text.append(buf, got);
                }
                isc_close_blob(status, &blob);
                // A text blob of a real character set comes in the connection's.
                const bool text_blob =
                    convert && v.sqlsubtype == 1 && !raw_bytes(v.sqlscale & 0xFF);
                // For a blob, sqlsubtype 1 marks text and sqlscale carries the character set,
                // unlike the string types above, where sqlsubtype does.
                row.emplace_back(text_blob ? from_connection(text) : text);
                break;
            }
            default:
                // A type without a case above, such as BOOLEAN, has to be cast in the SQL before
                // it can be read here.
                throw std::runtime_error("unhandled column type in " + sql);
            }
        }
        out.push_back(std::move(row));
    }
    return out;
}

// A missing row throws while a NULL comes back as nullopt, so a test can tell the two apart.
// Further rows are fetched but ignored.
Value Database::one(const std::string& sql) {
    auto r = rows(sql);
    if (r.empty() || r[0].empty())
        throw std::runtime_error("no row from " + sql);
    return r[0][0];
}

void check_all(std::initializer_list<Case> cases, Database& db) {
    for (const auto& c : cases) {
        // A wrong value is recorded and the loop goes on to the next case, but an expression the
        // engine rejects makes eval() throw and ends the loop.
        const auto got = db.eval(c.expr);
        if (c.expected)
            EXPECT_EQ(got, std::string(c.expected)) << c.expr;
        else
            EXPECT_EQ(got, std::nullopt) << c.expr;
    }
}

std::string name_collision(Database& bare, const std::string& name) {
    // The verdict depends on the wording of the engine's message. A built-in that works without
    // arguments, such as PI, raises no error and gives "answered".
    const std::string err = bare.error_of("SELECT " + name + "() FROM RDB$DATABASE");
    if (err.find("Function unknown") != std::string::npos)
        return "";
    return err.empty() ? "answered" : err;
}

Value Database::eval(const std::string& expr) {
    return one("SELECT " + expr + " FROM RDB$DATABASE");
}

} // namespace kavro::test
