// UUID generation: forms, nodes, timestamps, and uniqueness across threads and processes; the
// state file: where it is, what it holds, and that it is never written through a planted file.
// Every test runs with TMP pointing to a private folder.
#include "clock_shift.hpp"
#include "frame/random.hpp"
#include "ident/uuid.hpp"
#include "no_memory.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using kavro::Uuid;
using kavro::test::NoMemory;
using kavro::test::own;
using kavro::uuid::max_lead;
using kavro::uuid::State;

using Bytes = std::array<unsigned char, 16>;

Bytes bytes_of(const Uuid& u) {
    Bytes b{};
    std::memcpy(b.data(), &u, sizeof u);
    return b;
}

std::uint64_t timestamp_of(const Uuid& u) {
    return std::uint64_t{u.time_hi_and_version & 0x0FFFu} << 48 | std::uint64_t{u.time_mid} << 32 |
           u.time_low;
}

unsigned seq_of(const Uuid& u) {
    return (u.clock_seq_hi_and_reserved & 0x3Fu) << 8 | u.clock_seq_low;
}

std::uint64_t clock_now() {
    std::uint64_t t = 0;
    get_system_time(&t);
    return t;
}

Uuid v1(int random_node) {
    Uuid u{};
    EXPECT_EQ(uuid_create_v1(&u, random_node), 1);
    return u;
}

std::string str(char* p) {
    auto owned = own(p);
    return owned ? std::string(owned.get()) : "<NULL>";
}

std::array<unsigned char, 6> node_of(int random_node) {
    std::array<unsigned char, 6> n{};
    get_ieee_node_identifier(n.data(), random_node);
    return n;
}

// A private TMP for every test. A process holds its range of timestamps for at most max_lead
// (about 0.1 ms) of clock, so after a short pause the next version-1 UUID consults the file.
class PrivateTmp : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* v : {"TMP", "TEMP"})
            if (const char* s = std::getenv(v))
                saved_.emplace_back(v, s);
        char tmpl[] = "/tmp/kavro-uuid-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        setenv("TMP", dir_.c_str(), 1);
        unsetenv("TEMP");
        pause();
    }
    void TearDown() override {
        unsetenv("TMP");
        unsetenv("TEMP");
        for (const auto& [k, v] : saved_)
            setenv(k.c_str(), v.c_str(), 1);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    static void pause() { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }
    std::string state() const { return dir_ + "/uuid.state"; }
    std::string dir_;
    std::vector<std::pair<std::string, std::string>> saved_;
};

std::optional<State> read_state_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char b[17];
    in.read(reinterpret_cast<char*>(b), sizeof b);
    if (in.gcount() != 16)
        return std::nullopt;
    return kavro::uuid::decode_state(b);
}

void write_state_file(const std::string& path, const State& s) {
    unsigned char b[16];
    kavro::uuid::encode_state(s, b);
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, b, 16), 16);
    close(fd);
}

std::string file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// ---- forms and nodes ------------------------------------------------------------------------

TEST_F(PrivateTmp, EveryGeneratorWritesItsVersionAndVariant) {
    struct Gen {
        char* (*make)();
        bool compressed;
        char version;
    } gens[] = {{uuid1mac, false, '1'},     {uuid1rand, false, '1'},     {uuid4, false, '4'},
                {uuid1maccompr, true, '1'}, {uuid1randcompr, true, '1'}, {uuid4compr, true, '4'}};
    for (const auto& g : gens) {
        for (int i = 0; i < 200; ++i) {
            std::string s = str(g.make());
            if (g.compressed) {
                ASSERT_EQ(s.size(), 22u) << s;
                ASSERT_NE(std::string("!*01").find(s[0]), std::string::npos) << s;
                s = str(expanduuidcompr(s.c_str()));
            }
            ASSERT_EQ(s.size(), 36u) << s;
            EXPECT_EQ(s[14], g.version) << s;
            EXPECT_NE(std::string("89ab").find(s[19]), std::string::npos) << s;
            EXPECT_EQ(s.find_first_not_of("0123456789abcdef-"), std::string::npos) << s;
            for (int p : {8, 13, 18, 23})
                EXPECT_EQ(s[p], '-') << s;
        }
    }
}

TEST_F(PrivateTmp, HardwareNodeIsTheAddressOfEth0AndTheRandomNodeIsMarked) {
    const std::string mac = str(uuid1macmac(str(uuid1mac()).c_str()));
    unsigned char hw[6];
    if (get_mac_address(hw) == 0) {
        char text[18];
        std::snprintf(text, sizeof text, "%02x:%02x:%02x:%02x:%02x:%02x", hw[0], hw[1], hw[2],
                      hw[3], hw[4], hw[5]);
        // An address with the top bit set reads as a random node.
        EXPECT_EQ(mac, hw[0] < 0x80 ? std::string(text) : "<NULL>");
        std::ifstream sys("/sys/class/net/eth0/address"); // where sysfs is mounted
        std::string listed;
        if (sys >> listed) {
            EXPECT_EQ(listed, text);
        }
    } else {
        // No eth0: the hardware-address UUIDs carry the random node.
        EXPECT_EQ(node_of(0), node_of(1));
    }
    const std::string rand = str(uuid1rand());
    EXPECT_GE(std::stoi(rand.substr(24, 2), nullptr, 16), 0x80) << rand;
    EXPECT_EQ(str(uuid1macmac(rand.c_str())), "<NULL>");
    EXPECT_EQ(str(uuidversion(rand.c_str())), "V1b");
    // The random node stays the same for the whole process.
    EXPECT_EQ(str(uuid1rand()).substr(24), rand.substr(24));
}

// Without eth0 (here: in a network namespace of its own, which needs root) the hardware-address
// UUIDs carry the random node. In a fresh process, so that no node is known yet.
[[noreturn]] void exit_with_the_node_without_eth0() {
    if (unshare(CLONE_NEWNET) != 0)
        std::_Exit(2);
    setenv("TMP", "/nonexistent-kavro-folder", 1); // no state file needed
    unsigned char hw[6];
    const bool no_eth0 = get_mac_address(hw) != 0;
    const auto hardware = node_of(0), random = node_of(1);
    const std::string u = str(uuid1mac());
    char node[13];
    std::snprintf(node, sizeof node, "%02x%02x%02x%02x%02x%02x", random[0], random[1], random[2],
                  random[3], random[4], random[5]);
    const bool ok = no_eth0 && hardware == random && random[0] >= 0x80 && u.substr(24) == node &&
                    str(uuidversion(u.c_str())) == "V1b" && str(uuid1macmac(u.c_str())) == "<NULL>";
    std::_Exit(ok ? 0 : 1);
}

TEST(UuidNodes, WithoutEth0TheHardwareNodeIsTheRandomNode) {
    const pid_t probe = fork();
    ASSERT_GE(probe, 0);
    if (probe == 0)
        _exit(unshare(CLONE_NEWNET) == 0 ? 0 : 2);
    int status = 0;
    ASSERT_EQ(waitpid(probe, &status, 0), probe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        GTEST_SKIP() << "no network namespace of its own here";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exit_with_the_node_without_eth0(), ::testing::ExitedWithCode(0), "");
}

// Without memory for the state file's path the generators still answer, and nothing thrown
// reaches the engine; a version-1 UUID is then made from the process's memory alone.
TEST_F(PrivateTmp, NoMemoryThrowsNothing) {
    char* (*const makers[])() = {uuid1mac,       uuid1maccompr, uuid1rand,
                                 uuid1randcompr, uuid4,         uuid4compr};
    char* made[6] = {};
    int threw = 0;
    Uuid u{};
    {
        NoMemory none; // checks wait until it is gone: they allocate
        for (int i = 0; i < 6; ++i) {
            try {
                made[i] = makers[i]();
            } catch (...) {
                ++threw;
            }
        }
        try {
            uuid_create_v1(&u, 0);
        } catch (...) {
            ++threw;
        }
    }
    EXPECT_EQ(threw, 0);
    for (int i = 0; i < 6; ++i) {
        auto owned = own(made[i]); // the buffer comes from the engine's allocator, not the heap
        ASSERT_TRUE(owned) << i;
        EXPECT_EQ(std::strlen(owned.get()), i % 2 ? 22u : 36u) << owned.get();
    }
    EXPECT_EQ(u.time_hi_and_version >> 12, 1);
}

// ---- timestamps -----------------------------------------------------------------------------

// More UUIDs than the clock has readings: the timestamps still rise strictly, UUIDs made within
// one microsecond differ by exactly 1, and none runs ahead of the clock by more than the counter
// of one reading allows.
TEST_F(PrivateTmp, TimestampsRiseStrictlyAndStayWithTheClock) {
    std::uint64_t before_prev = clock_now();
    Uuid prev = v1(0);
    int same_reading = 0;
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t before = clock_now();
        const Uuid u = v1(0);
        const std::uint64_t after = clock_now();
        const std::uint64_t t = timestamp_of(u), p = timestamp_of(prev);
        ASSERT_GT(t, p) << "UUID " << i;
        ASSERT_LE(t, after + max_lead) << "UUID " << i;
        if (before_prev == after) { // both made on one clock reading
            ASSERT_EQ(t, p + 1) << "UUID " << i;
            ++same_reading;
        }
        ASSERT_EQ(seq_of(u), seq_of(prev));
        ASSERT_EQ(std::memcmp(u.node, prev.node, 6), 0);
        before_prev = before;
        prev = u;
    }
    RecordProperty("pairs_on_one_reading", same_reading);
}

// The clock sequence is the machine's, not a node's: the hardware and the random node share it,
// so switching between them draws nothing new.
TEST_F(PrivateTmp, SwitchingNodesKeepsTheMachinesClockSequence) {
    const unsigned seq = seq_of(v1(0));
    for (int i = 0; i < 100; ++i) {
        const Uuid a = v1(0), b = v1(1);
        ASSERT_EQ(seq_of(a), seq) << i;
        ASSERT_EQ(seq_of(b), seq) << i;
        if (i % 10 == 0)
            pause(); // past the range: the next UUID reserves through the file again
    }
}

// The random generator's seed alone does not decide a version-4 UUID: with only a 32-bit seed,
// processes seeded alike would repeat each other's UUIDs.
TEST(UuidGeneration, VersionFourDoesNotRepeatWithTheSharedSeed) {
    Uuid first{}, a{}, b{};
    uuid_create_v4(&first); // the generator's own first seeding is behind us
    kavro::rng::seed(4242);
    uuid_create_v4(&a);
    kavro::rng::seed(4242);
    uuid_create_v4(&b);
    EXPECT_NE(bytes_of(a), bytes_of(b));
}

// A forked child continues the parent's pseudo-random sequence; its version-4 UUIDs must still
// be its own.
TEST(UuidGeneration, ForkedChildMakesOtherVersionFourUuids) {
    Uuid first{};
    uuid_create_v4(&first);
    constexpr int n = 100;
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(out[0]);
        std::vector<Uuid> made(n);
        for (auto& u : made)
            uuid_create_v4(&u);
        const auto size = static_cast<ssize_t>(made.size() * sizeof(Uuid));
        _exit(write(out[1], made.data(), made.size() * sizeof(Uuid)) == size ? 0 : 1);
    }
    close(out[1]);
    std::set<Bytes> all;
    for (int i = 0; i < n; ++i) {
        Uuid u{};
        uuid_create_v4(&u);
        all.insert(bytes_of(u));
    }
    std::vector<Uuid> theirs(n);
    std::size_t got = 0;
    auto* p = reinterpret_cast<char*>(theirs.data());
    ssize_t r;
    while (got < n * sizeof(Uuid) && (r = read(out[0], p + got, n * sizeof(Uuid) - got)) > 0)
        got += static_cast<std::size_t>(r);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_EQ(got, n * sizeof(Uuid));
    for (const auto& u : theirs)
        all.insert(bytes_of(u));
    EXPECT_EQ(all.size(), 2u * n);
}

// ---- concurrency ----------------------------------------------------------------------------

TEST_F(PrivateTmp, ManyThreadsNeverMakeTheSameUuid) {
    constexpr int threads = 16, per_thread = 12000;
    std::vector<std::vector<Bytes>> made(threads);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            made[t].reserve(per_thread);
            for (int i = 0; i < per_thread; ++i) {
                Uuid u{};
                switch ((i + t) % 3) {
                case 0:
                    uuid_create_v1(&u, 0);
                    break;
                case 1:
                    uuid_create_v1(&u, 1);
                    break;
                default:
                    uuid_create_v4(&u);
                }
                made[t].push_back(bytes_of(u));
            }
        });
    for (auto& th : pool)
        th.join();
    std::set<Bytes> all;
    for (const auto& m : made)
        all.insert(m.begin(), m.end());
    EXPECT_EQ(all.size(), std::size_t{threads} * per_thread);
}

// Processes that share the state file, started at the same moment, each making version-1
// UUIDs as fast as they can; `random_every` > 0 mixes in UUIDs of the random node.
void no_uuid_in_common(const std::string& dir, int processes, int per_process, int random_every) {
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> children;
    for (int p = 0; p < processes; ++p) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(go[1]);
            char c;
            if (read(go[0], &c, 1) != 0)
                _exit(3);
            std::vector<Uuid> out(per_process);
            for (int i = 0; i < per_process; ++i)
                uuid_create_v1(&out[i], random_every > 0 && i % random_every == 0);
            const std::string file = dir + "/made." + std::to_string(p);
            const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const auto size = static_cast<ssize_t>(out.size() * sizeof(Uuid));
            _exit(fd >= 0 && write(fd, out.data(), out.size() * sizeof(Uuid)) == size ? 0 : 4);
        }
        children.push_back(pid);
    }
    close(go[0]);
    close(go[1]); // all start now
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }

    std::set<Bytes> all;
    // No timestamp is issued twice for the shared hardware node, so not even a clock sequence
    // that two processes happened to draw alike could make them collide.
    const auto hardware = node_of(0);
    std::set<std::uint64_t> hardware_times;
    std::size_t hardware_count = 0;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> spans;
    for (int p = 0; p < processes; ++p) {
        const std::string made = file_text(dir + "/made." + std::to_string(p));
        ASSERT_EQ(made.size(), per_process * sizeof(Uuid));
        std::uint64_t lo = UINT64_MAX, hi = 0;
        for (int i = 0; i < per_process; ++i) {
            Uuid u;
            std::memcpy(&u, made.data() + i * sizeof(Uuid), sizeof u);
            all.insert(bytes_of(u));
            lo = std::min(lo, timestamp_of(u));
            hi = std::max(hi, timestamp_of(u));
            if (std::memcmp(u.node, hardware.data(), 6) == 0) {
                hardware_times.insert(timestamp_of(u));
                ++hardware_count;
            }
        }
        spans.emplace_back(lo, hi);
    }
    EXPECT_EQ(all.size(), std::size_t(processes) * per_process);
    // And the processes really ran at the same time.
    EXPECT_GT(std::min(spans[0].second, spans[1].second), std::max(spans[0].first, spans[1].first));
    EXPECT_EQ(hardware_times.size(), hardware_count);
}

TEST_F(PrivateTmp, TwoProcessesAtOnceShareNoUuid) {
    no_uuid_in_common(dir_, 2, 150000, 0);
}

TEST_F(PrivateTmp, ProcessesMixingNodesShareNoUuid) {
    no_uuid_in_common(dir_, 4, 150000, 5);
}

// Processes that shared the state file lose it at the same moment (its folder is removed) and go
// on alone. Each then continues its own timestamps, which no longer exclude the other's, so the
// clock sequence that they shared through the file must not be kept.
TEST_F(PrivateTmp, ProcessesThatLoseTheFileTogetherShareNoUuid) {
    const std::string shared = dir_ + "/shared";
    ASSERT_TRUE(fs::create_directory(shared));
    setenv("TMP", shared.c_str(), 1);
    constexpr int processes = 2, per_process = 100000;
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> children;
    for (int p = 0; p < processes; ++p) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(ready[0]);
            close(go[1]);
            std::vector<Uuid> out(per_process);
            uuid_create_v1(&out[0], 0); // through the shared file
            char c = 'r';
            if (write(ready[1], &c, 1) != 1 || read(go[0], &c, 1) != 0)
                _exit(3);
            for (int i = 1; i < per_process; ++i)
                uuid_create_v1(&out[i], 0);
            const std::string file = dir_ + "/made." + std::to_string(p);
            const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const auto size = static_cast<ssize_t>(out.size() * sizeof(Uuid));
            _exit(fd >= 0 && write(fd, out.data(), out.size() * sizeof(Uuid)) == size ? 0 : 4);
        }
        children.push_back(pid);
    }
    close(ready[1]);
    close(go[0]);
    for (int p = 0; p < processes; ++p) {
        char c;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
    }
    close(ready[0]);
    fs::remove_all(shared);
    close(go[1]); // all go on now, without the file
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    std::set<Bytes> all;
    for (int p = 0; p < processes; ++p) {
        const std::string made = file_text(dir_ + "/made." + std::to_string(p));
        ASSERT_EQ(made.size(), per_process * sizeof(Uuid));
        for (int i = 0; i < per_process; ++i) {
            Uuid u;
            std::memcpy(&u, made.data() + i * sizeof(Uuid), sizeof u);
            all.insert(bytes_of(u));
        }
    }
    // Two clock sequences drawn alike (one chance in 16384) would still collide: the two
    // processes share nothing any more that could tell them apart.
    EXPECT_EQ(all.size(), std::size_t(processes) * per_process);
}

// Runs `make` in a process of its own, as an engine started afresh, and hands back what it made.
std::vector<Uuid> made_in_a_new_process(const std::string& file,
                                        const std::function<std::vector<Uuid>()>& make) {
    const pid_t pid = fork();
    if (pid == 0) {
        const std::vector<Uuid> out = make();
        const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const auto size = static_cast<ssize_t>(out.size() * sizeof(Uuid));
        _exit(fd >= 0 && write(fd, out.data(), out.size() * sizeof(Uuid)) == size ? 0 : 4);
    }
    int status = -1;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return {};
    const std::string made = file_text(file);
    std::vector<Uuid> out(made.size() / sizeof(Uuid));
    std::memcpy(out.data(), made.data(), out.size() * sizeof(Uuid));
    return out;
}

// An engine makes UUIDs of both nodes for 25 ms while the clock is 200 ms ahead; it stops, the
// clock is set right, and a new engine makes a UUID at once and, a little later, UUIDs of both
// nodes through the same 25 ms again. The timestamps repeat, so only the clock sequence can keep
// the UUIDs apart: the new engine's must be none of the old one's, whatever node the old one
// wrote last.
TEST_F(PrivateTmp, ClockSetBackAfterARestartRepeatsNoUuid) {
    constexpr std::int64_t ahead_us = 200'000, span_us = 25'000;
    const std::vector<Uuid> before = made_in_a_new_process(dir_ + "/before", [] {
        kavro::test::shift_clock(ahead_us);
        std::vector<Uuid> out;
        const std::uint64_t end = clock_now() + 10 * span_us;
        for (int i = 0; clock_now() < end; ++i)
            uuid_create_v1(&out.emplace_back(), i & 1);
        return out;
    });
    ASSERT_FALSE(before.empty());
    std::uint64_t first = UINT64_MAX, last = 0;
    for (const auto& u : before) {
        first = std::min(first, timestamp_of(u));
        last = std::max(last, timestamp_of(u));
    }
    const std::vector<Uuid> after = made_in_a_new_process(dir_ + "/after", [first, last] {
        std::vector<Uuid> out;
        uuid_create_v1(&out.emplace_back(), 0);
        const std::uint64_t now = clock_now(), from = first - 10'000; // 1 ms before
        if (from > now)
            std::this_thread::sleep_for(std::chrono::microseconds((from - now) / 10));
        for (int i = 0; i < 20'000'000; ++i) {
            Uuid& u = out.emplace_back();
            uuid_create_v1(&u, i & 1);
            if (timestamp_of(u) > last)
                break;
        }
        return out;
    });
    ASSERT_FALSE(after.empty());
    // The new engine really went through the old one's time again.
    ASSERT_LT(timestamp_of(after.front()), first);
    ASSERT_GT(timestamp_of(after.back()), last);

    std::set<unsigned> old_seqs, new_seqs;
    for (const auto& u : before)
        old_seqs.insert(seq_of(u));
    for (const auto& u : after)
        new_seqs.insert(seq_of(u));
    std::vector<unsigned> common;
    std::set_intersection(old_seqs.begin(), old_seqs.end(), new_seqs.begin(), new_seqs.end(),
                          std::back_inserter(common));
    EXPECT_TRUE(common.empty()) << common.size() << " clock sequences of the old engine reused";

    std::vector<Bytes> all;
    for (const auto* made : {&before, &after})
        for (const auto& u : *made)
            all.push_back(bytes_of(u));
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "a UUID made twice";
}

// ---- the state file -------------------------------------------------------------------------

TEST(UuidStateFile, PathFollowsTheEnvironment) {
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* v : {"TMP", "TEMP"})
        if (const char* s = std::getenv(v))
            saved.emplace_back(v, s);
    struct Case {
        const char *tmp, *temp, *path;
    } cases[] = {
        {nullptr, nullptr, "/tmp/uuid.state"},
        {nullptr, "/var/tmp", "/var/tmp/uuid.state"},
        {"/srv/t", "/var/tmp", "/srv/t/uuid.state"},
        {"/srv/t/", nullptr, "/srv/t//uuid.state"},
        {"", "/var/tmp", "/var/tmp/uuid.state"}, // empty is unset, not the root folder
        {"", "", "/tmp/uuid.state"},
    };
    for (const auto& c : cases) {
        c.tmp ? setenv("TMP", c.tmp, 1) : unsetenv("TMP");
        c.temp ? setenv("TEMP", c.temp, 1) : unsetenv("TEMP");
        EXPECT_EQ(kavro::uuid::state_path(), c.path)
            << (c.tmp ? c.tmp : "-") << " " << (c.temp ? c.temp : "-");
    }
    unsetenv("TMP");
    unsetenv("TEMP");
    for (const auto& [k, v] : saved)
        setenv(k.c_str(), v.c_str(), 1);
}

TEST_F(PrivateTmp, StateFileIsPrivateAndHoldsTheLastUuid) {
    const mode_t old = umask(0);
    const Uuid u = v1(0);
    umask(old);
    struct stat st {};
    ASSERT_EQ(lstat(state().c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(st.st_uid, geteuid());
    EXPECT_EQ(st.st_size, 16);
    const auto s = read_state_file(state());
    ASSERT_TRUE(s);
    EXPECT_EQ(std::memcmp(s->node, u.node, 6), 0);
    EXPECT_EQ(s->clock_seq & 0x3FFFu, seq_of(u));
    // The end of the range this process reserved: at or after the UUID, within one counter.
    EXPECT_GE(s->timestamp, timestamp_of(u));
    EXPECT_LE(s->timestamp, timestamp_of(u) + max_lead);
}

// Whichever node wrote the record (this process's hardware or random node, another process's
// random node, an address from elsewhere), its clock sequence goes on for both generators, and
// moves on by one when the clock was set back.
TEST_F(PrivateTmp, StoredClockSequenceGoesOnWhicheverNodeWroteIt) {
    const auto hardware = node_of(0), random = node_of(1);
    const std::array<unsigned char, 6> another_process = {0x9a, 0x10, 0x22, 0x33, 0x44, 0x55},
                                       elsewhere = {0x00, 0x1b, 0x21, 0x0a, 0x0b, 0x0c};
    struct Case {
        std::int64_t ahead; // where the record's timestamp lies from the clock, in 100 ns
        std::uint16_t stored, expected;
    } cases[] = {
        {100'000'000, 0x1234, 0x1235}, // ten seconds ahead: the clock went back
        {-10'000'000, 0x0abc, 0x0abc}, // a second ago
        {100'000'000, 0xffff, 0x0000}, // the 16 bits wrap, the UUID carries 14 of them
    };
    for (const auto& writer : {hardware, random, another_process, elsewhere}) {
        for (const auto& c : cases) {
            for (int random_node = 0; random_node < 2; ++random_node) {
                SCOPED_TRACE(testing::Message() << "writer " << int(writer[0]) << ", ahead "
                                                << c.ahead << ", random node " << random_node);
                State s{};
                s.timestamp = clock_now() + static_cast<std::uint64_t>(c.ahead);
                std::memcpy(s.node, writer.data(), 6);
                s.clock_seq = c.stored;
                write_state_file(state(), s);
                pause();
                const Uuid u = v1(random_node);
                EXPECT_EQ(seq_of(u), c.expected & 0x3FFFu);
                if (c.ahead > 0) {
                    EXPECT_LE(timestamp_of(u), clock_now() + max_lead); // back on the clock
                } else {
                    EXPECT_GT(timestamp_of(u), s.timestamp);
                }
                const auto now = read_state_file(state());
                ASSERT_TRUE(now);
                EXPECT_EQ(now->clock_seq, c.expected);
                EXPECT_EQ(std::memcmp(now->node, u.node, 6), 0);
            }
        }
    }
}

// A torn record (here 5 bytes) is no state: it is replaced by a whole one.
TEST_F(PrivateTmp, ShortStateFileIsReplacedByAWholeRecord) {
    {
        const int fd = open(state().c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_EQ(write(fd, "\x01\x02\x03\x04\x05", 5), 5);
        close(fd);
    }
    const Uuid u = v1(0);
    const auto s = read_state_file(state());
    ASSERT_TRUE(s);
    EXPECT_EQ(std::memcmp(s->node, u.node, 6), 0);
    EXPECT_GE(s->timestamp, timestamp_of(u));
}

// Whatever someone planted under the state file's name is left as it was, and UUIDs are still
// made.
TEST_F(PrivateTmp, PlantedFilesAreNeverWrittenThrough) {
    const std::string target = dir_ + "/target", precious = "precious data\n";
    struct Plant {
        const char* what;
        void (*plant)(const std::string& state, const std::string& target);
        bool needs_root;
    } plants[] = {
        {"symbolic link to a file",
         [](const std::string& st, const std::string& t) { fs::create_symlink(t, st); }, false},
        {"dangling symbolic link",
         [](const std::string& st, const std::string& t) {
             fs::remove(t);
             fs::create_symlink(t, st);
         },
         false},
        {"hard link",
         [](const std::string& st, const std::string& t) { fs::create_hard_link(t, st); }, false},
        {"readable by others",
         [](const std::string& st, const std::string&) {
             std::ofstream(st) << "precious data\n";
             chmod(st.c_str(), 0644);
         },
         false},
        {"another user's file",
         [](const std::string& st, const std::string&) {
             std::ofstream(st) << "precious data\n";
             chmod(st.c_str(), 0600);
             if (chown(st.c_str(), 65534, 65534) != 0)
                 std::abort();
         },
         true},
        {"FIFO", [](const std::string& st, const std::string&) { mkfifo(st.c_str(), 0600); },
         false},
        {"folder", [](const std::string& st, const std::string&) { fs::create_directory(st); },
         false},
    };
    for (const auto& p : plants) {
        SCOPED_TRACE(p.what);
        if (p.needs_root && geteuid() != 0)
            continue; // only root can plant a file of another user
        fs::remove_all(state());
        std::ofstream(target) << precious;
        chmod(target.c_str(), 0600);
        p.plant(state(), target);
        struct stat before {};
        ASSERT_EQ(lstat(state().c_str(), &before), 0);
        const bool target_existed = fs::exists(target);

        pause();
        const std::string made = str(uuid1mac());
        EXPECT_EQ(made.size(), 36u);

        struct stat after {};
        ASSERT_EQ(lstat(state().c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(fs::exists(target), target_existed);
        if (target_existed) {
            EXPECT_EQ(file_text(target), precious);
        }
        if (S_ISREG(before.st_mode)) {
            EXPECT_EQ(file_text(state()), precious);
        }
    }
}

// A reader, or a crash, at any moment finds the whole old record or the whole new one: the
// record is never truncated before it is written.
TEST_F(PrivateTmp, StateRecordIsNeverSeenPartial) {
    v1(0); // a record exists
    for (int round = 0; round < 10; ++round) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL); // never outlives the test
            // Each range lasts about 0.1 ms of clock, so the record is written all the time.
            for (int i = 0;; ++i) {
                Uuid u;
                uuid_create_v1(&u, i & 1);
            }
        }
        // Kills and reaps the writer however the round ends.
        struct Reap {
            pid_t pid;
            void now() {
                if (pid > 0) {
                    kill(pid, SIGKILL);
                    waitpid(pid, nullptr, 0);
                }
                pid = 0;
            }
            ~Reap() { now(); }
        } reap{pid};
        std::mt19937 gen(static_cast<unsigned>(round));
        const int reads = 2000 + static_cast<int>(gen() % 2000);
        for (int i = 0; i < reads; ++i) {
            const int fd = open(state().c_str(), O_RDONLY);
            ASSERT_GE(fd, 0);
            unsigned char b[32];
            const ssize_t n = read(fd, b, sizeof b);
            close(fd);
            ASSERT_EQ(n, 16) << "read " << i << " of round " << round;
        }
        reap.now();
        struct stat st {};
        ASSERT_EQ(stat(state().c_str(), &st), 0);
        ASSERT_EQ(st.st_size, 16) << "after the kill of round " << round;
    }
}

} // namespace
