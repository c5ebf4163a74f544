// Server CPU per call under concurrency: N attachments to a server of their own, each running one
// EXECUTE BLOCK that calls a function in a loop, all at once; the server's CPU time (user and
// system, from /proc) over the calls made. Run by bench/server.sh, which starts the server and
// declares the databases.
//
//   kavro_server_bench <server pid> <runs> <calls> <front>=<database>...
//
// For a profile of one case: KAVRO_BENCH_ONLY=<part of a call's name> and
// KAVRO_BENCH_ATTACHMENTS=<count> leave out the others.
// Prints a markdown table: per call and attachment count, the median of the runs for each front
// end, in microseconds of server CPU per call.
#include <firebird/Interface.h>

#include <algorithm>
#include <barrier>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using namespace Firebird;

// A call measured: the block's declarations and one iteration's statements, and how many
// function calls one iteration makes.
struct Workload {
    const char* name;
    const char* declare;
    const char* body;
    int calls;
};

const Workload workloads[] = {
    {"strblob + blobsize", "DECLARE x INTEGER;",
     "x = blobsize(strblob('The quick brown fox jumps over the lazy dog'));", 2},
    {"uuid4", "DECLARE x VARCHAR(36);", "x = uuid4();", 1},
    {"uuid1mac (the machine's one clock state)", "DECLARE x VARCHAR(36);", "x = uuid1mac();", 1},
    {"intrandom", "DECLARE x INTEGER;", "x = intrandom(1, 1000);", 1},
    {"short text: soundex", "DECLARE x VARCHAR(5);", "x = soundex('Tymczak');", 1},
    {"six-call mix",
     "DECLARE a INTEGER; DECLARE b VARCHAR(5); DECLARE c VARCHAR(36); DECLARE d INTEGER; "
     "DECLARE e INTEGER; DECLARE t TIMESTAMP;",
     "a = integerabs(-i); b = soundex('Ashcraft'); c = uuid4(); d = intrandom(1, 6); "
     "e = blobsize(strblob('abc')); t = addmonth(TIMESTAMP '2024-01-31 10:00:00', 1);",
     6},
};

// The server's CPU time so far, in clock ticks.
long long cpu_ticks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = all.rfind(')');
    if (close == std::string::npos)
        throw std::runtime_error("the server process is gone");
    std::istringstream rest(all.substr(close + 2));
    std::string field;
    long long utime = 0, stime = 0;
    // Fields 3 onward: state, ppid, ..., utime is field 14, stime 15.
    for (int f = 3; f <= 15 && rest >> field; ++f) {
        if (f == 14)
            utime = std::stoll(field);
        if (f == 15)
            stime = std::stoll(field);
    }
    return utime + stime;
}

struct Fail : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string text_of(IStatus* s) {
    char buf[1024];
    fb_get_master_interface()->getUtilInterface()->formatStatus(buf, sizeof buf, s);
    return buf;
}

class Session {
  public:
    explicit Session(const std::string& database)
        : master_(fb_get_master_interface()), status_(master_->getStatus()), st_(status_) {
        try {
            IXpbBuilder* dpb =
                master_->getUtilInterface()->getXpbBuilder(&st_, IXpbBuilder::DPB, nullptr, 0);
            dpb->insertString(&st_, isc_dpb_user_name, "SYSDBA");
            dpb->insertString(&st_, isc_dpb_password, std::getenv("KAVRO_TEST_PASSWORD"));
            dpb->insertString(&st_, isc_dpb_lc_ctype, "UTF8");
            IProvider* prov = master_->getDispatcher();
            att_ = prov->attachDatabase(&st_, database.c_str(), dpb->getBufferLength(&st_),
                                        dpb->getBuffer(&st_));
            prov->release();
            dpb->dispose();
            tra_ = att_->startTransaction(&st_, 0, nullptr);
        } catch (const FbException& e) {
            throw Fail(database + ": " + text_of(e.getStatus()));
        }
    }
    ~Session() {
        try {
            if (tra_)
                tra_->commit(&st_);
            if (att_)
                att_->detach(&st_);
        } catch (const FbException&) {
        }
        status_->dispose();
    }
    void run(const std::string& sql) {
        try {
            att_->execute(&st_, tra_, 0, sql.c_str(), SQL_DIALECT_V6, nullptr, nullptr, nullptr,
                          nullptr);
        } catch (const FbException& e) {
            throw Fail(text_of(e.getStatus()));
        }
    }

  private:
    IMaster* master_;
    IStatus* status_;
    ThrowStatusWrapper st_;
    IAttachment* att_ = nullptr;
    ITransaction* tra_ = nullptr;
};

std::string block(const Workload& w, long loops) {
    return std::string("EXECUTE BLOCK AS DECLARE i INTEGER = 0; ") + w.declare +
           " BEGIN WHILE (i < " + std::to_string(loops) + ") DO BEGIN " + w.body +
           " i = i + 1; END END";
}

// Server CPU per call, in microseconds, of one run with n attachments and `calls` calls in all.
double measure(pid_t server, const std::string& database, const Workload& w, int n, long calls) {
    const long loops = std::max(1L, calls / (static_cast<long>(n) * w.calls));
    std::vector<std::unique_ptr<Session>> sessions;
    for (int k = 0; k < n; ++k)
        sessions.push_back(std::make_unique<Session>(database));
    for (auto& s : sessions) // warm: the function instances and the module are made
        s->run(block(w, 10));
    const std::string sql = block(w, loops);
    std::barrier start(n + 1), done(n + 1);
    std::vector<std::string> errors(n);
    std::vector<std::thread> threads;
    for (int k = 0; k < n; ++k)
        threads.emplace_back([&, k] {
            start.arrive_and_wait();
            try {
                sessions[k]->run(sql);
            } catch (const std::exception& e) {
                errors[k] = e.what();
            }
            done.arrive_and_wait();
        });
    start.arrive_and_wait();
    const long long before = cpu_ticks(server);
    done.arrive_and_wait();
    const long long after = cpu_ticks(server);
    for (auto& t : threads)
        t.join();
    for (const auto& e : errors)
        if (!e.empty())
            throw Fail(std::string(w.name) + ": " + e);
    const double seconds =
        static_cast<double>(after - before) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return seconds * 1e6 / (static_cast<double>(loops) * n * w.calls);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s <server pid> <runs> <calls> <front>=<database>...\n",
                     argv[0]);
        return 2;
    }
    const pid_t server = static_cast<pid_t>(std::atol(argv[1]));
    const int runs = std::atoi(argv[2]);
    const long calls = std::atol(argv[3]);
    std::vector<std::pair<std::string, std::string>> fronts;
    for (int i = 4; i < argc; ++i) {
        const std::string a = argv[i];
        const auto eq = a.find('=');
        fronts.emplace_back(a.substr(0, eq), a.substr(eq + 1));
    }
    std::vector<int> attachments = {1, 8, 32};
    if (const char* a = std::getenv("KAVRO_BENCH_ATTACHMENTS"); a && *a)
        attachments = {std::atoi(a)};
    const char* only = std::getenv("KAVRO_BENCH_ONLY");
    try {
        std::ostringstream head, rule;
        head << "| call |";
        rule << "|---|";
        for (int n : attachments)
            for (const auto& f : fronts) {
                head << ' ' << f.first << ", " << n << " |";
                rule << "---:|";
            }
        std::cout << head.str() << '\n' << rule.str() << '\n' << std::flush;
        for (const auto& w : workloads) {
            if (only && *only && std::string(w.name).find(only) == std::string::npos)
                continue;
            std::vector<std::vector<double>> got(std::size(attachments) * fronts.size());
            // The front ends and counts alternate within each run, so that a change in the
            // machine's load falls on all of them alike.
            for (int r = 0; r < runs; ++r)
                for (std::size_t a = 0; a < std::size(attachments); ++a)
                    for (std::size_t f = 0; f < fronts.size(); ++f) {
                        const std::size_t ff = (f + static_cast<std::size_t>(r)) % fronts.size();
                        got[a * fronts.size() + ff].push_back(
                            measure(server, fronts[ff].second, w, attachments[a], calls));
                    }
            std::cout << "| " << w.name << " |";
            for (const auto& g : got)
                std::cout << ' ' << std::fixed << std::setprecision(2) << median(g) << " |";
            std::cout << '\n' << std::flush;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kavro_server_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
