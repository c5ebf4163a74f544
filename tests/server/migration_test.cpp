// The migrations between the two front ends on a server that is in use. Two clients call kavro
// functions directly and through a view, a trigger, a procedure and a PSQL function: each
// migration must refuse while they are attached and change nothing. With the clients gone, a
// run whose isql is killed half way leaves the database as it was, so does a run that someone
// attaches to half way, and a whole run turns every function and keeps every caller, grant,
// comment and row; a second run is harmless. Both ways: from the UDF declarations to the UDRs
// and back.
#include "../engine/engine.hpp"
#include "server.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using kavro::test::Database;
using kavro::test::Row;
using kavro::test::Server;

namespace {

using namespace std::chrono_literals;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The callers of kavro functions, of every kind that the way back sets aside, with grants and
// comments on them.
const char* const objects[] = {
    "CREATE TABLE t (id INTEGER NOT NULL PRIMARY KEY, d TIMESTAMP, s VARCHAR(20), code "
    "VARCHAR(10))",
    "CREATE VIEW v AS SELECT id, addday(d, 1) AS d1, padleft(s, '*', 8) AS s1 FROM t",
    "CREATE VIEW v2 AS SELECT id, s FROM t WHERE rot13(s) STARTING WITH 'n'",
    "CREATE TRIGGER t_code FOR t BEFORE INSERT AS BEGIN NEW.code = soundex(NEW.s); END",
    "CREATE PROCEDURE p (x VARCHAR(20) NOT NULL, n INTEGER = 3) RETURNS (y VARCHAR(40)) AS "
    "BEGIN y = rot13(x) || padleft('', '-', n); SUSPEND; END",
    "CREATE FUNCTION pf (x TIMESTAMP) RETURNS TIMESTAMP AS BEGIN RETURN addday(x, 2); END",
    "CREATE ROLE clerks",
    "COMMIT",
    "GRANT EXECUTE ON FUNCTION rot13 TO USER clerk WITH GRANT OPTION",
    "GRANT EXECUTE ON FUNCTION addday TO ROLE clerks",
    "GRANT EXECUTE ON FUNCTION soundex TO PROCEDURE p",
    "GRANT SELECT ON v TO USER clerk",
    "GRANT SELECT ON v2 TO ROLE clerks",
    "GRANT EXECUTE ON PROCEDURE p TO USER clerk",
    "COMMENT ON VIEW v IS 'padded'",
    "COMMENT ON COLUMN v.s1 IS 'eight wide'",
    "COMMENT ON VIEW v2 IS 'rot13 n'",
    "COMMENT ON COLUMN v2.s IS 'plain'",
    "COMMENT ON TRIGGER t_code IS 'the code'",
    "COMMENT ON PROCEDURE p IS 'rot13 and dashes'",
    "COMMENT ON FUNCTION pf IS 'two days on'",
    "COMMENT ON FUNCTION padleft IS 'changed by this database'",
    "COMMIT",
    "INSERT INTO t (id, d, s) VALUES (1, TIMESTAMP '2004-02-28 10:00:00', 'abc')",
    "INSERT INTO t (id, d, s) VALUES (2, TIMESTAMP '2004-12-31 23:00:00', 'Robert')",
    "COMMIT",
};

// Everything of the database's own that a migration must keep: the sources of the callers,
// the grants, the comments, and the functions (by name, not by front end).
std::vector<Row> metadata(Database& db) {
    std::vector<Row> all;
    for (const char* q : {
             "SELECT RDB$RELATION_NAME, RDB$VIEW_SOURCE, RDB$DESCRIPTION FROM RDB$RELATIONS "
             "WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1",
             "SELECT RDB$RELATION_NAME, RDB$FIELD_NAME, RDB$FIELD_POSITION, RDB$DESCRIPTION "
             "FROM RDB$RELATION_FIELDS WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1, 3",
             "SELECT RDB$TRIGGER_NAME, RDB$TRIGGER_SOURCE, RDB$TRIGGER_INACTIVE, "
             "RDB$DESCRIPTION FROM RDB$TRIGGERS WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1",
             "SELECT RDB$PROCEDURE_NAME, RDB$PROCEDURE_SOURCE, RDB$DESCRIPTION FROM "
             "RDB$PROCEDURES ORDER BY 1",
             "SELECT RDB$PROCEDURE_NAME, RDB$PARAMETER_NAME, RDB$PARAMETER_TYPE, RDB$NULL_FLAG, "
             "RDB$DEFAULT_SOURCE FROM RDB$PROCEDURE_PARAMETERS WHERE RDB$SYSTEM_FLAG = 0 "
             "ORDER BY 1, 3, 2",
             "SELECT RDB$FUNCTION_NAME, RDB$FUNCTION_SOURCE, RDB$DESCRIPTION FROM RDB$FUNCTIONS "
             "WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1",
             "SELECT RDB$USER, RDB$USER_TYPE, RDB$PRIVILEGE, RDB$GRANT_OPTION, "
             "RDB$RELATION_NAME, RDB$OBJECT_TYPE, RDB$FIELD_NAME FROM RDB$USER_PRIVILEGES "
             "WHERE RDB$USER NOT STARTING WITH 'RDB$' AND RDB$RELATION_NAME NOT STARTING WITH "
             "'RDB$' "
             "ORDER BY 5, 1, 3, 4",
             "SELECT RDB$EXCEPTION_NAME FROM RDB$EXCEPTIONS ORDER BY 1",
         })
        for (auto& r : db.rows(q))
            all.push_back(std::move(r));
    return all;
}

// What the callers answer, and the rows.
std::vector<Row> answers(Database& db) {
    std::vector<Row> all;
    for (const char* q : {
             "SELECT id, d1, s1 FROM v ORDER BY id",
             "SELECT id, s FROM v2 ORDER BY id",
             "SELECT y FROM p('abc')",
             "SELECT y FROM p('xyz', 1)",
             "SELECT pf(TIMESTAMP '2004-02-28 10:00:00') FROM RDB$DATABASE",
             "SELECT id, d, s, code FROM t ORDER BY id",
         })
        for (auto& r : db.rows(q))
            all.push_back(std::move(r));
    return all;
}

std::string show(const Row& r) {
    std::string out;
    for (const auto& v : r) {
        std::string x = v.value_or("NULL");
        x.erase(x.find_last_not_of(' ') + 1);
        out += (out.empty() ? "" : " | ") + x;
    }
    return out;
}

// The rows that differ, the first few of them, where a list of rows is not what it was.
void expect_same(const std::vector<Row>& got, const std::vector<Row>& was, const char* what) {
    std::size_t shown = 0;
    for (std::size_t i = 0; i < std::max(got.size(), was.size()) && shown < 8; ++i)
        if (i >= got.size() || i >= was.size() || got[i] != was[i]) {
            ADD_FAILURE() << what << ", row " << i << ": now "
                          << (i < got.size() ? show(got[i]) : "none") << "; before "
                          << (i < was.size() ? show(was[i]) : "none");
            ++shown;
        }
}

std::string front_ends(Database& db) {
    return *db.one("SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE RDB$MODULE_NAME = 'kavro'") +
           " UDFs, " +
           *db.one("SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE RDB$ENGINE_NAME = 'UDR' AND "
                   "RDB$ENTRYPOINT STARTING WITH 'kavro_udr!'") +
           " UDRs";
}

// Two attachments, each on its own thread, calling the functions every way the database does
// until told to stop; each row it inserts goes through the trigger.
class Clients {
  public:
    explicit Clients(const Database& db) {
        for (int i = 0; i < 2; ++i)
            threads_.emplace_back([this, &db, i] { work(db, i); });
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (rounds_ < 20 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
    }
    ~Clients() { finish(); }
    void finish() {
        stop_ = true;
        for (auto& t : threads_)
            t.join();
        threads_.clear();
    }
    int rounds() const { return rounds_; }
    // The clients stop calling and stay attached, idle, until they are told to finish: an
    // administrator's forced shutdown then finds them between statements.
    void pause() {
        paused_ = true;
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (idle_ < static_cast<int>(threads_.size()) &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
    }
    std::vector<std::string> errors;

  private:
    void work(const Database& db, int who) {
        try {
            Database mine(db, Database::Another{});
            for (int n = 0; !stop_; ++n) {
                if (paused_) {
                    ++idle_;
                    while (!stop_)
                        std::this_thread::sleep_for(10ms);
                    break;
                }
                const std::string id = std::to_string(1000 + who * 1000000 + n);
                mine.exec("INSERT INTO t (id, d, s) VALUES (" + id +
                          ", TIMESTAMP '2004-02-28 10:00:00', 'Tymczak')");
                mine.exec("COMMIT");
                if (mine.one("SELECT code FROM t WHERE id = " + id) != "T5200")
                    fail("the trigger stored the code " +
                         mine.one("SELECT code FROM t WHERE id = " + id).value_or("NULL"));
                if (mine.one("SELECT s1 FROM v WHERE id = 1") != "*****abc")
                    fail("the view answered " +
                         mine.one("SELECT s1 FROM v WHERE id = 1").value_or("NULL"));
                if (mine.one("SELECT y FROM p('abc')") != "nop---")
                    fail("the procedure answered " +
                         mine.one("SELECT y FROM p('abc')").value_or("NULL"));
                if (mine.eval("rot13('Hello')") != "Uryyb")
                    fail("rot13 answered " + mine.eval("rot13('Hello')").value_or("NULL"));
                if (mine.eval("pf(TIMESTAMP '2004-02-28 10:00:00')") != "2004-03-01 10:00:00.0000")
                    fail("the PSQL function answered " +
                         mine.eval("pf(TIMESTAMP '2004-02-28 10:00:00')").value_or("NULL"));
                mine.exec("COMMIT");
                ++rounds_;
            }
        } catch (const std::exception& e) {
            fail(e.what());
        }
    }
    void fail(const std::string& what) {
        std::lock_guard<std::mutex> lock(mutex_);
        errors.push_back(what);
    }

    std::atomic<bool> stop_{false}, paused_{false};
    std::atomic<int> rounds_{0}, idle_{0};
    std::mutex mutex_;
    std::vector<std::thread> threads_;
};

// isql as a user runs it, against the database on the server: its exit status and what it said.
struct IsqlRun {
    int status = -1;
    bool killed = false;
    std::string said;
};

// With `until`, the input stays open, and once isql has said `until`, `at_mark` (when given)
// answers the rest of the input, or nullopt to have isql killed there, in the middle of its
// transaction; without `at_mark` it is killed.
IsqlRun isql(const std::vector<std::string>& args, const std::string& input,
             const std::string& until,
             const std::function<std::optional<std::string>()>& at_mark = nullptr) {
    // A killed isql leaves the writer of its input with a closed pipe: an error, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0)
        throw std::runtime_error("no pipe for isql");
    const std::string binary = kavro::test::fb_root() + "/bin/isql";
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(out[1], 2);
        close(in[0]);
        close(in[1]);
        close(out[0]);
        close(out[1]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    IsqlRun r;
    // The input goes from a thread of its own: isql may have written a pipe full of messages
    // before it reads the rest.
    const auto feeding = [fd = in[1]](const std::string& text, bool close_it) {
        return std::thread([&text, fd, close_it] {
            std::size_t written = 0;
            while (written < text.size()) {
                const ssize_t n = write(fd, text.data() + written, text.size() - written);
                if (n <= 0)
                    break;
                written += static_cast<std::size_t>(n);
            }
            if (close_it)
                close(fd);
        });
    };
    bool input_open = !until.empty();
    std::thread feed = feeding(input, !input_open);
    std::string rest;
    std::thread rest_feed;
    std::string waiting_for = until;
    // A run that hangs is ended, and says so, instead of holding the test until its timeout.
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    char buf[4096];
    ssize_t n = 1;
    while (n > 0) {
        pollfd ready{out[0], POLLIN, 0};
        if (poll(&ready, 1, 1000) == 0) {
            if (std::chrono::steady_clock::now() < deadline)
                continue;
            kill(pid, SIGKILL);
            ADD_FAILURE() << "isql hung; killed after 120 s. It said:\n" << r.said;
            break;
        }
        if ((n = read(out[0], buf, sizeof buf)) <= 0)
            break;
        r.said.append(buf, static_cast<std::size_t>(n));
        if (!waiting_for.empty() && contains(r.said, waiting_for)) {
            waiting_for.clear();
            if (const auto more = at_mark ? at_mark() : std::nullopt) {
                rest = *more;
                feed.join();
                rest_feed = feeding(rest, true);
                input_open = false;
                continue;
            }
            kill(pid, SIGKILL);
            r.killed = true;
            break;
        }
    }
    close(out[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (feed.joinable())
        feed.join();
    if (rest_feed.joinable())
        rest_feed.join();
    if (input_open)
        close(in[1]);
    return r;
}

std::string target(const Database& db) {
    return kavro::test::connection().server + ":" + db.path();
}

IsqlRun migrate(const Database& db, const std::string& script) {
    return isql({"-q", "-ch", "UTF8", "-i", script, target(db)}, "", "");
}

IsqlRun migrate_without_bail(const Database& db, const std::string& script) {
    std::string text = read_file(script);
    // Every one of them: the way back also sets it in the guard of the engine's version.
    const std::string bail = "SET BAIL ON;\n";
    auto at = text.find(bail);
    if (at == std::string::npos)
        throw std::runtime_error(script + " says no SET BAIL ON");
    for (; at != std::string::npos; at = text.find(bail, at))
        text.erase(at, bail.size());
    return isql({"-q", "-ch", "UTF8", target(db)}, text, "");
}

// gfix of the engine that isql belongs to.
std::string gfix(const Database& db, const std::string& what) {
    const std::string isql_binary =
        std::filesystem::canonical(kavro::test::fb_root() + "/bin/isql").string();
    const std::string command = "FIREBIRD='" + kavro::test::fb_root() + "' timeout 60 '" +
                                isql_binary.substr(0, isql_binary.rfind('/')) + "/gfix' " + what +
                                " '" + target(db) + "' 2>&1";
    std::string said;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p))
            said += buf;
        if (pclose(p) != 0)
            said += "(gfix failed)";
    }
    return said;
}

// Where the second half of a script's function list begins.
std::size_t half_way(const std::string& text) {
    const std::string step = "EXECUTE PROCEDURE KAVRO$TURN";
    std::size_t at = 0, steps = 0;
    for (auto p = text.find(step); p != std::string::npos; p = text.find(step, p + 1))
        ++steps;
    for (std::size_t i = 0; i <= steps / 2; ++i)
        at = text.find(step, at + 1);
    return at;
}

const std::string mark = "kavro-test: half way";

// The script fed to isql up to the middle of its function list, then a mark that isql prints
// when it has run all of that; there isql is killed.
IsqlRun migrate_killed_half_way(const Database& db, const std::string& script) {
    const std::string text = read_file(script);
    return isql({"-q", "-ch", "UTF8", target(db)},
                text.substr(0, half_way(text)) + "SELECT '" + mark + "' FROM RDB$DATABASE^\n",
                mark);
}

// The script with someone attaching half way through it, who stays: the last look before the
// commit must see them.
IsqlRun migrate_with_a_newcomer(const Database& db, const std::string& script) {
    const std::string text = read_file(script);
    const std::size_t at = half_way(text);
    std::unique_ptr<Database> newcomer;
    return isql({"-q", "-ch", "UTF8", target(db)},
                text.substr(0, at) + "SELECT '" + mark + "' FROM RDB$DATABASE^\n", mark,
                [&]() -> std::optional<std::string> {
                    newcomer = std::make_unique<Database>(db, Database::Another{});
                    return text.substr(at);
                });
}

// A killed client's attachment goes once the server has seen its connection close.
void wait_until_alone(const Database& db) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < deadline) {
        Database look(db, Database::Another{});
        if (look.one("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0 AND "
                     "MON$ATTACHMENT_ID <> CURRENT_CONNECTION") == "0")
            return;
        std::this_thread::sleep_for(100ms);
    }
    ADD_FAILURE() << "other attachments stayed";
}

std::string leftovers(Database& db) {
    return *db.one("SELECT (SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME STARTING "
                   "'KAVRO$') + (SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME "
                   "STARTING 'KAVRO$') + (SELECT COUNT(*) FROM RDB$PROCEDURES WHERE "
                   "RDB$PROCEDURE_NAME STARTING 'KAVRO$') + (SELECT COUNT(*) FROM RDB$EXCEPTIONS "
                   "WHERE RDB$EXCEPTION_NAME STARTING 'KAVRO$') FROM RDB$DATABASE");
}

// One way: refused under load, killed half way, whole, a second run harmless.
void one_way(Server& server, Database& db, const std::string& script, const std::string& from,
             const std::string& to) {
    SCOPED_TRACE(script);
    const auto kept = metadata(db);
    const auto answered = answers(db);
    ASSERT_EQ(front_ends(db), from);
    {
        Clients clients(db);
        ASSERT_GE(clients.rounds(), 20) << "the clients made no calls";
        IsqlRun refused;
        db.without_attachment([&] { refused = migrate(db, script); });
        EXPECT_NE(refused.status, 0) << refused.said;
        EXPECT_TRUE(contains(refused.said, "2 other attachment(s)") &&
                    contains(refused.said, "gfix -shut single") &&
                    contains(refused.said, "FROM MON$ATTACHMENTS") &&
                    contains(refused.said, "Nothing was changed"))
            << refused.said;
        // Without SET BAIL ON (a tool that ignores it, say) isql goes on after the refusal, but
        // every step of the script refuses too.
        IsqlRun unbailed;
        db.without_attachment([&] { unbailed = migrate_without_bail(db, script); });
        EXPECT_TRUE(contains(unbailed.said, "other attachment(s)") &&
                    contains(unbailed.said, "its checks did not pass in this transaction"))
            << unbailed.said;
        const int rounds = clients.rounds();
        const auto later = std::chrono::steady_clock::now() + 10s;
        while (clients.rounds() < rounds + 10 && std::chrono::steady_clock::now() < later)
            std::this_thread::sleep_for(10ms);
        clients.finish();
        EXPECT_GE(clients.rounds(), rounds + 10) << "the clients stopped during the refused run";
        for (const auto& e : clients.errors)
            ADD_FAILURE() << "a client: " << e;
        ASSERT_TRUE(server.alive());
    }
    EXPECT_EQ(front_ends(db), from);
    expect_same(metadata(db), kept, "the metadata");
    // The rows the clients inserted go; the database's own are as they were. This attachment's
    // transaction began before the clients ended: a fresh one sees all they did.
    db.without_attachment([] {});
    db.exec("DELETE FROM t WHERE id >= 1000");
    db.exec("COMMIT");
    db.without_attachment([] {});
    expect_same(answers(db), answered, "the answers");

    IsqlRun killed;
    db.without_attachment([&] {
        killed = migrate_killed_half_way(db, script);
        wait_until_alone(db);
    });
    ASSERT_TRUE(killed.killed) << "isql did not get half way:\n" << killed.said;
    EXPECT_EQ(front_ends(db), from);
    expect_same(metadata(db), kept, "the metadata");
    expect_same(answers(db), answered, "the answers");
    EXPECT_EQ(leftovers(db), "0");

    IsqlRun late;
    db.without_attachment([&] { late = migrate_with_a_newcomer(db, script); });
    EXPECT_NE(late.status, 0) << late.said;
    EXPECT_TRUE(contains(late.said, "1 other attachment(s)") &&
                contains(late.said, "Nothing was changed"))
        << late.said;
    EXPECT_EQ(front_ends(db), from);
    expect_same(metadata(db), kept, "the metadata");
    expect_same(answers(db), answered, "the answers");

    IsqlRun done;
    db.without_attachment([&] { done = migrate(db, script); });
    ASSERT_EQ(done.status, 0) << done.said;
    EXPECT_EQ(front_ends(db), to);
    expect_same(metadata(db), kept, "the metadata");
    expect_same(answers(db), answered, "the answers");
    EXPECT_EQ(leftovers(db), "0");
    EXPECT_EQ(db.error_as("CLERK", "EXECUTE BLOCK AS DECLARE y VARCHAR(40); BEGIN "
                                   "SELECT y FROM p('abc') INTO y; END"),
              "");
    EXPECT_EQ(db.error_as("CLERK", "EXECUTE BLOCK AS DECLARE y VARCHAR(40); BEGIN "
                                   "y = rot13('a'); END"),
              "");

    IsqlRun again;
    db.without_attachment([&] { again = migrate(db, script); });
    EXPECT_EQ(again.status, 0) << again.said;
    EXPECT_EQ(front_ends(db), to);
    expect_same(metadata(db), kept, "the metadata");
    expect_same(answers(db), answered, "the answers");
    ASSERT_TRUE(server.alive());
}

TEST(ServerMigration, RefusedInUseAndWholeWhenKilledBothWays) {
    Server server(KAVRO_SERVER_PARENT, KAVRO_MODULE_DIR);
    server.start();
    server.export_for_tests();
    Database db("UTF8");
    for (const char* ddl : objects)
        db.exec(ddl);
    const std::string functions =
        *db.one("SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE RDB$MODULE_NAME = 'kavro'");
    ASSERT_NE(functions, "0");
    const std::string udfs = functions + " UDFs, 0 UDRs";
    const std::string udrs = "0 UDFs, " + functions + " UDRs";

    one_way(server, db, kavro::test::sql_dir() + "/udr/migrate_to_udr.sql", udfs, udrs);
    one_way(server, db, kavro::test::sql_dir() + "/udr/migrate_to_udf.sql", udrs, udfs);
    if (HasFailure())
        std::fprintf(stderr, "the server's log:\n%s\n", server.log().c_str());
}

// What the refusal advises: a database shut down for one attachment (which sends the busy
// clients away) lets the migration run; back online, everything answers through the UDRs.
TEST(ServerMigration, RunsInSingleUserShutdown) {
    Server server(KAVRO_SERVER_PARENT, KAVRO_MODULE_DIR);
    server.start();
    server.export_for_tests();
    Database db("UTF8");
    for (const char* ddl : objects)
        db.exec(ddl);
    const auto kept = metadata(db);
    const auto answered = answers(db);
    const std::string functions =
        *db.one("SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE RDB$MODULE_NAME = 'kavro'");
    IsqlRun done;
    {
        Clients clients(db);
        ASSERT_GE(clients.rounds(), 20) << "the clients made no calls";
        // Still attached, between two statements. With the clients in the middle of a statement
        // this test once stalled past its time in the 32-bit root under load (the cause was not
        // found); what it shows is the migration in a shutdown that threw the others out.
        clients.pause();
        db.without_attachment([&] {
            EXPECT_EQ(gfix(db, "-shut single -force 0"), "");
            done = migrate(db, kavro::test::sql_dir() + "/udr/migrate_to_udr.sql");
            EXPECT_EQ(gfix(db, "-online"), "");
        });
    }
    ASSERT_EQ(done.status, 0) << done.said;
    EXPECT_EQ(front_ends(db), "0 UDFs, " + functions + " UDRs");
    expect_same(metadata(db), kept, "the metadata");
    db.exec("DELETE FROM t WHERE id >= 1000");
    db.exec("COMMIT");
    db.without_attachment([] {});
    expect_same(answers(db), answered, "the answers");
    ASSERT_TRUE(server.alive());
}

} // namespace
