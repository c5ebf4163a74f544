#include "server.hpp"

#include <firebird/Interface.h>
#include <ibase.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kavro::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Runs a program and waits for it: its exit status, or -1 when it did not exit normally.
int run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A port that nobody listens on at this moment. Another process may still take it before the
// server binds it, which start() notices and answers with another port.
int free_port() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        throw std::runtime_error("no socket for a free port");
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    const bool ok = bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0;
    close(s);
    if (!ok)
        throw std::runtime_error("no free port on 127.0.0.1");
    return ntohs(a.sin_port);
}

// The environment of this process without the variables that would point a server elsewhere.
std::vector<std::string> environment_without_firebird() {
    static const char* const dropped[] = {"FIREBIRD",     "FIREBIRD_LOCK", "FIREBIRD_TMP",
                                          "FIREBIRD_MSG", "ISC_USER",      "ISC_PASSWORD",
                                          "TMP",          "TEMP",          "TMPDIR"};
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool drop = name.rfind("KAVRO_TEST_", 0) == 0;
        for (const char* d : dropped)
            drop = drop || name == d;
        if (!drop)
            out.push_back(entry);
    }
    return out;
}

void pause_briefly() {
    std::this_thread::sleep_for(50ms);
}

} // namespace

Server::Server(const std::string& parent, const std::string& modules) {
    fs::create_directories(parent);
    std::string tmpl = (fs::absolute(parent) / "server-XXXXXX").string();
    if (!mkdtemp(tmpl.data()))
        throw std::runtime_error("cannot make a server root under " + parent);
    root_ = tmpl;
    // The UDR module is built beside the UDF module: the server's root loads both.
    if (run({KAVRO_SOURCE_DIR "/tests/server/server_root.sh", root_, "--udf", modules, "--udr",
             modules}) != 0)
        throw std::runtime_error("tests/server/server_root.sh could not make the server root " +
                                 root_);
    password_ = read_file(root_ + "/sysdba.password");
    if (password_.empty())
        throw std::runtime_error("the server root has no SYSDBA password");

    setenv("FIREBIRD", (root_ + "/client").c_str(), 1);
    setenv("FIREBIRD_LOCK", (root_ + "/client/lock").c_str(), 1);
    // The engine and the client library write their log into a folder fixed when they were
    // built, the one the machine's own server logs to. This process, the server and every
    // client started from here see the root's log folder there instead, in a mount namespace
    // of their own. Where that cannot be had (not root, or in a chroot whose / is no mount
    // point, which cannot be made private), the log goes where the engine puts it.
    const char* log = Firebird::fb_get_master_interface()->getConfigManager()->getDirectory(
        Firebird::IConfigManager::DIR_LOG);
    if (log && *log && fs::is_directory(log) && std::string(log).rfind(root_, 0) != 0 &&
        unshare(CLONE_NEWNS) == 0 &&
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0)
        mount((root_ + "/log").c_str(), log, nullptr, MS_BIND, nullptr);
}

Server::~Server() {
    try {
        stop();
    } catch (...) {
    }
    std::error_code ec;
    fs::remove_all(root_, ec);
}

std::string Server::address() const {
    return "127.0.0.1/" + std::to_string(port_);
}

void Server::write_port(int port) const {
    const std::string conf = root_ + "/firebird.conf";
    std::istringstream in(read_file(conf));
    std::string kept, line;
    while (std::getline(in, line))
        if (line.rfind("RemoteServicePort", 0) != 0)
            kept += line + "\n";
    std::ofstream(conf, std::ios::trunc) << kept << "RemoteServicePort = " << port << "\n";
}

void Server::start() {
    if (running())
        return;
    int port = port_ ? port_ : free_port();
    for (int attempt = 0; attempt < 5; ++attempt, port = free_port())
        if (try_start(port))
            return;
    throw std::runtime_error("the server did not start; its log:\n" + log());
}

bool Server::try_start(int port) {
    write_port(port);
    port_ = port;

    // Everything the child needs is made before fork: between fork and exec only system calls.
    std::vector<std::string> env = environment_without_firebird();
    env.push_back("FIREBIRD=" + root_);
    env.push_back("FIREBIRD_LOCK=" + root_ + "/lock");
    env.push_back("FIREBIRD_TMP=" + tmp_dir());
    env.push_back("TMP=" + tmp_dir());
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string binary = KAVRO_FIREBIRD_SERVER;
    char* argv[] = {binary.data(), nullptr};
    const std::string out = root_ + "/server.out";
    const pid_t parent = getpid();

    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        // The server ends with this process, however this process ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(1);
        const int null = open("/dev/null", O_RDONLY);
        const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (null < 0 || fd < 0)
            _exit(126);
        dup2(null, 0);
        dup2(fd, 1);
        dup2(fd, 2);
        execve(argv[0], argv, envp.data());
        _exit(127);
    }
    pid_ = pid;

    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = 0;
            return false;
        }
        try {
            if (accepts_sysdba())
                return true;
        } catch (const std::exception&) {
            // Someone else's server answers on this port.
            kill();
            return false;
        }
        pause_briefly();
    }
    kill();
    return false;
}

// Whether the server answers on the port and knows this root's SYSDBA; throws when another
// server answers there.
bool Server::accepts_sysdba() const {
    std::string spb;
    spb += static_cast<char>(isc_spb_version);
    spb += static_cast<char>(isc_spb_current_version);
    spb += static_cast<char>(isc_spb_user_name);
    spb += static_cast<char>(6);
    spb += "SYSDBA";
    spb += static_cast<char>(isc_spb_password);
    spb += static_cast<char>(password_.size());
    spb += password_;
    const std::string service = address() + ":service_mgr";
    ISC_STATUS_ARRAY status{};
    isc_svc_handle h = 0;
    if (isc_service_attach(status, 0, service.c_str(), &h, static_cast<unsigned short>(spb.size()),
                           spb.data()) == 0) {
        isc_service_detach(status, &h);
        return true;
    }
    if (status[1] == isc_login)
        throw std::runtime_error("another server on " + address());
    return false;
}

void Server::stop() {
    if (!running())
        return;
    ::kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = 0;
            return;
        }
        pause_briefly();
    }
    kill();
}

void Server::kill() {
    if (!running())
        return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = 0;
}

bool Server::alive() {
    int status = 0;
    if (running() && waitpid(pid_, &status, WNOHANG) == pid_)
        pid_ = 0;
    return running();
}

std::string Server::log() const {
    std::string all;
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(root_ + "/log", ec))
        all += read_file(f.path().string());
    return all + read_file(root_ + "/server.out");
}

void Server::export_for_tests() const {
    setenv("KAVRO_TEST_SERVER", address().c_str(), 1);
    setenv("KAVRO_TEST_PASSWORD", password_.c_str(), 1);
    setenv("KAVRO_TEST_SERVER_TMP", tmp_dir().c_str(), 1);
    setenv("KAVRO_TEST_DIR", db_dir().c_str(), 1);
}

} // namespace kavro::test
