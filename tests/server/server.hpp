// A Firebird server of the tests' own: a private root with its own security database and a
// SYSDBA password made for this root alone, listening on a free loopback port, run in the
// foreground as a child of this process. It shares nothing with the machine's own server or
// with another test run: no port, no lock file, no security database, no log.
#pragma once

#include <string>
#include <sys/types.h>

namespace kavro::test {

class Server {
  public:
    // Makes a fresh root in a new folder under `parent` (tests/server/server_root.sh) that lets
    // the engine load UDF and UDR modules from `modules`. This process becomes a client of it:
    // FIREBIRD and FIREBIRD_LOCK name the client root from here on, so call this before any
    // other call into the client library, and before this process starts threads.
    Server(const std::string& parent, const std::string& modules);
    // Stops the server and removes the root.
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Starts the server and waits until it accepts this root's SYSDBA. It keeps the port of
    // an earlier start when it can, else it takes a free one.
    void start();
    // SIGTERM, and SIGKILL when it is not gone after a while.
    void stop();
    // SIGKILL at once, as a crash would end it.
    void kill();
    bool running() const { return pid_ > 0; }
    // Whether the server is still there: false once it ended, whoever ended it.
    bool alive();

    // "127.0.0.1/<port>": what precedes ":<database path>" in a connection string.
    std::string address() const;
    const std::string& password() const { return password_; }
    const std::string& root() const { return root_; }
    // The server's TMP (where the UUID state file lives) and a folder for database files.
    std::string tmp_dir() const { return root_ + "/tmp"; }
    std::string db_dir() const { return root_ + "/db"; }
    // What the server wrote to its log and to its output, for a report when a test fails.
    std::string log() const;
    // The variables by which the engine test harness reaches this server.
    void export_for_tests() const;

  private:
    bool try_start(int port);
    void write_port(int port) const;
    bool accepts_sysdba() const;

    std::string root_;
    std::string password_;
    int port_ = 0;
    pid_t pid_ = 0;
};

} // namespace kavro::test
