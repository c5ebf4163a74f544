// UUID generation (RFC 4122): version 1 from the clock, a clock sequence and a node; version 4
// from random bits. The SQL functions return the standard or the compressed text form.
//
// Uniqueness between processes. The engine runs one process per connection in some setups, and
// all of them share the state file. So the file is the machine's one record of version-1 time:
// its timestamp is the end of the latest range of timestamps that some process reserved. A
// process reserves a range under an exclusive lock on the file (read, advance, write, unlock),
// starting after the recorded end, and then issues UUIDs from it without touching the file
// until the range is used up or the clock has passed it. Ranges never overlap, so two processes
// never issue the same timestamp, whichever node or clock sequence they use. A range ends at
// most `max_lead` units after the clock reading that reserved it, which keeps timestamps close
// to real time and lets a recorded end far beyond the clock be recognised as a clock that was
// set back: then the clock sequence is advanced, as RFC 4122 asks.
//
// The clock sequence is the machine's, whatever node a UUID carries. While the clock runs
// forward the ranges keep every timestamp apart; a clock set back brings timestamps that were
// used before, and the sequence moved on by one at each such step keeps the second use apart
// from the first, for the hardware and the random node alike. (RFC 4122 draws a new sequence
// when the node changes. Here the two nodes take turns whenever uuid1mac and uuid1rand are
// mixed, so the sequence would be drawn afresh at nearly every UUID, and after a step back every
// reused timestamp could repeat an earlier UUID with chance 1 in 16384.)
//
// Without a usable state file a process works alone from its memory, with a clock sequence of its
// own once it loses a file that others may have lost as well. The state file itself (where it
// is, its record, opening and locking it) is in uuid_state.cpp.
#include "ident/uuid.hpp"

#include "frame/random.hpp"
#include "ident/md5.hpp"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <optional>

#include <net/if.h>
#include <pthread.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/sysinfo.h>
#include <sys/time.h>
#include <unistd.h>

namespace kavro::uuid {

namespace {

constexpr std::uint64_t gregorian_offset = 0x01B21DD213814000ull;

std::uint64_t raw_clock() {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return static_cast<std::uint64_t>(tv.tv_sec) * 10'000'000u +
           static_cast<std::uint64_t>(tv.tv_usec) * 10u + gregorian_offset;
}

// Waits until the clock shows a reading after `r`.
std::uint64_t clock_after(std::uint64_t r) {
    std::uint64_t now;
    while ((now = raw_clock()) <= r)
        sched_yield();
    return now;
}

// ---- process-wide state ---------------------------------------------------------------------

struct Generator {
    std::mutex m;
    bool real_set = false, real_is_random = false, rand_set = false;
    unsigned char real_node[6] = {}, rand_node[6] = {};
    // The range of timestamps this process holds, `next` to `hi`, for every node, and the clock
    // sequence that goes with it.
    bool have_range = false;
    std::uint64_t next = 0, hi = 0;
    std::uint16_t seq = 0;
    bool range_from_file = false; // other processes may go on with `seq` from the file
    StateFile file;
};

Generator& generator();

// A forked child must neither share the parent's range nor its open file (and with it the
// parent's lock), and it makes its own random node.
void before_fork() {
    generator().m.lock();
}
void after_fork_parent() {
    generator().m.unlock();
}
void after_fork_child() {
    Generator& g = generator();
    g.have_range = false;
    g.range_from_file = false;
    g.file.forget();
    g.rand_set = false;
    if (g.real_is_random)
        g.real_set = false;
    g.m.unlock();
}

Generator& generator() {
    // Never destroyed: engine threads may still make UUIDs while the process exits. In static
    // storage, so that making it needs no memory.
    static Generator* g = [] {
        alignas(Generator) static unsigned char place[sizeof(Generator)];
        auto* p = new (place) Generator;
        pthread_atfork(before_fork, after_fork_parent, after_fork_child);
        return p;
    }();
    return *g;
}

// ---- randomness -----------------------------------------------------------------------------

// The generator's first draw seeds the shared generator from the clock (each random function
// seeds it once more on its own first call); every byte is mixed with the kernel's random bits
// (rng::draw_mixed), so that processes seeded alike still draw apart.
void random_bytes(unsigned char* out, std::size_t n) {
    static std::atomic<long> seeded{0};
    if (seeded.load(std::memory_order_acquire) == 0) {
        const std::uint64_t t = raw_clock() >> 10;
        rng::seed_once(seeded, 1,
                       static_cast<unsigned>(static_cast<std::uint32_t>(t) ^
                                             static_cast<std::uint32_t>(t >> 32)));
    }
    rng::draw_mixed(out, n);
}

std::uint16_t true_random() {
    unsigned char b[2];
    random_bytes(b, 2);
    return static_cast<std::uint16_t>(b[0] << 8 | b[1]);
}

// ---- nodes ----------------------------------------------------------------------------------

void random_node(Generator& g, unsigned char node[6]) {
    if (!g.rand_set) {
        unsigned char digest[16];
        get_random_info(digest);
        digest[0] |= 0x80; // marks a node that is no hardware address
        std::memcpy(g.rand_node, digest, 6);
        g.rand_set = true;
    }
    std::memcpy(node, g.rand_node, 6);
}

void node_for(Generator& g, int random, unsigned char node[6]) {
    if (random) {
        random_node(g, node);
        return;
    }
    if (!g.real_set) {
        g.real_is_random = get_mac_address(g.real_node) != 0;
        if (g.real_is_random)
            random_node(g, g.real_node);
        g.real_set = true;
    }
    std::memcpy(node, g.real_node, 6);
}

// Reserves a range of timestamps from the current clock reading on; `node` is recorded with it.
// False when the machine has used up the timestamps of this reading; the caller waits for the next
// one.
bool reserve(Generator& g, const unsigned char node[6]) {
    const bool locked = g.file.lock();
    std::uint64_t r = raw_clock();

    State last{};
    bool known = false, leaving_file = false;
    if (locked) {
        bool ours = false;
        const std::optional<State> stored = g.file.read(ours);
        known = stored.has_value();
        if (known) {
            last = *stored;
            // Nobody reserved since our last write: the rest of our range is free again.
            if (g.have_range && ours)
                last.timestamp = g.next - 1;
        } else {
            // A new or torn file tells nothing, but no process holds a timestamp beyond its
            // reading plus max_lead, so once the clock is past that, every range is behind us.
            r = clock_after(r + max_lead);
            last.timestamp = r - 1;
        }
    } else if (g.have_range) {
        // No usable file: this process alone, from its own memory.
        last.timestamp = g.next - 1;
        last.clock_seq = g.seq;
        known = true;
        leaving_file = g.range_from_file;
    }

    std::uint16_t seq = known && !leaving_file ? last.clock_seq : true_random();
    std::uint64_t base = last.timestamp;
    if (base > r + max_lead) {
        // The clock was set back: the timestamps from here on were used before, so the clock
        // sequence moves on.
        seq = static_cast<std::uint16_t>(seq + 1);
        base = r - 1;
    }
    // The file's clock sequence is shared: the processes that used it may all have lost it and
    // go on alone with timestamps that no longer exclude each other's. Only another sequence
    // keeps this process apart from them.
    while (leaving_file && ((seq ^ last.clock_seq) & 0x3FFF) == 0)
        seq = true_random();
    const std::uint64_t lo = std::max(r, base + 1);
    if (lo > r + max_lead) {
        if (locked)
            g.file.unlock();
        return false;
    }
    const std::uint64_t hi = r + max_lead;

    if (locked) {
        State now{};
        now.timestamp = hi;
        std::memcpy(now.node, node, 6);
        now.clock_seq = seq;
        g.file.write(now);
        g.file.unlock();
    }
    g.have_range = true;
    g.range_from_file = locked;
    g.next = lo;
    g.hi = hi;
    g.seq = seq;
    return true;
}

template <bool Compressed>
kavro::TextOut text_of(const Uuid& u) {
    char buf[37];
    if (Compressed)
        write_compressed(u, buf);
    else
        write_standard(u, buf);
    return box_text(buf, Compressed ? compressed_length + 1 : standard_length + 1);
}

} // namespace
} // namespace kavro::uuid

using namespace kavro;
using namespace kavro::uuid;

KAVRO_EXPORT void get_system_time(std::uint64_t* t) {
    if (t)
        *t = raw_clock();
}

KAVRO_EXPORT int get_mac_address(unsigned char node[6]) {
    if (!node)
        return -1;
    const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return -1;
    ifreq req{};
    std::strncpy(req.ifr_name, "eth0", sizeof req.ifr_name - 1);
    const int rc = ioctl(s, SIOCGIFHWADDR, &req);
    close(s);
    if (rc < 0)
        return -1;
    std::memcpy(node, req.ifr_hwaddr.sa_data, 6);
    return 0;
}

// The digest of what tells this process apart: system figures, the time, the host name, the
// process id and some of the kernel's random bytes.
KAVRO_EXPORT void get_random_info(unsigned char digest[16]) {
    if (!digest)
        return;
    struct {
        long uptime;
        unsigned long loads[3], totalram, freeram, sharedram, bufferram, totalswap, freeswap;
        unsigned short procs;
        timeval t;
        char hostname[257];
        pid_t pid;
        unsigned char kernel[16];
    } info;
    std::memset(&info, 0, sizeof info);
    struct sysinfo si {};
    if (sysinfo(&si) == 0) {
        info.uptime = si.uptime;
        std::memcpy(info.loads, si.loads, sizeof info.loads);
        info.totalram = si.totalram;
        info.freeram = si.freeram;
        info.sharedram = si.sharedram;
        info.bufferram = si.bufferram;
        info.totalswap = si.totalswap;
        info.freeswap = si.freeswap;
        info.procs = si.procs;
    }
    gettimeofday(&info.t, nullptr);
    gethostname(info.hostname, 256);
    info.pid = getpid();
    if (rng::kernel_bytes(info.kernel, sizeof info.kernel) != sizeof info.kernel)
        std::memset(info.kernel, 0, sizeof info.kernel);
    const md5::Digest d = md5::of(&info, sizeof info);
    std::memcpy(digest, d.bytes, 16);
}

KAVRO_EXPORT void get_ieee_node_identifier(unsigned char node[6], int random_node) {
    if (!node)
        return;
    try {
        Generator& g = generator();
        std::lock_guard lock(g.m);
        node_for(g, random_node, node);
    } catch (...) { // a lock that cannot be taken: nothing may reach the engine
    }
}

namespace {

int create_v1(Uuid* u, int random_node) {
    Generator& g = generator();
    std::lock_guard lock(g.m);
    unsigned char node[6];
    node_for(g, random_node, node);

    std::uint64_t ts;
    for (;;) {
        const std::uint64_t r = raw_clock();
        if (g.have_range) {
            ts = std::max(r, g.next);
            if (ts <= g.hi)
                break;
        }
        if (reserve(g, node)) {
            ts = g.next;
            break;
        }
        clock_after(r);
    }
    g.next = ts + 1;

    u->time_low = static_cast<std::uint32_t>(ts);
    u->time_mid = static_cast<std::uint16_t>(ts >> 32);
    u->time_hi_and_version = static_cast<std::uint16_t>(((ts >> 48) & 0x0FFF) | 0x1000);
    u->clock_seq_hi_and_reserved = static_cast<std::uint8_t>(((g.seq >> 8) & 0x3F) | 0x80);
    u->clock_seq_low = static_cast<std::uint8_t>(g.seq);
    std::memcpy(u->node, node, 6);
    return 1;
}

} // namespace

KAVRO_EXPORT int uuid_create_v1(Uuid* u, int random_node) {
    if (!u)
        return 0;
    try {
        return create_v1(u, random_node);
    } catch (...) { // a lock that cannot be taken: no UUID, and nothing reaches the engine
        return 0;
    }
}

// One draw of 16 bytes, then the version and variant bits.
KAVRO_EXPORT int uuid_create_v4(Uuid* u) {
    if (!u)
        return 0;
    unsigned char b[16];
    try {
        random_bytes(b, sizeof b);
    } catch (...) { // a lock that cannot be taken: no UUID, and nothing reaches the engine
        return 0;
    }
    u->time_low =
        std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
    u->time_mid = static_cast<std::uint16_t>(b[4] << 8 | b[5]);
    u->time_hi_and_version = static_cast<std::uint16_t>(((b[6] << 8 | b[7]) & 0x0FFF) | 0x4000);
    u->clock_seq_low = b[8];
    u->clock_seq_hi_and_reserved = static_cast<std::uint8_t>((b[9] & 0x3F) | 0x80);
    std::memcpy(u->node, b + 10, 6);
    return 1;
}

namespace {

template <bool Compressed>
kavro::TextOut v1(int random_node) {
    Uuid u{};
    return uuid_create_v1(&u, random_node) ? text_of<Compressed>(u) : nullptr;
}

template <bool Compressed>
kavro::TextOut v4() {
    Uuid u{};
    return uuid_create_v4(&u) ? text_of<Compressed>(u) : nullptr;
}

} // namespace

KAVRO_EXPORT kavro::cstring<36>* uuid1mac() {
    return v1<false>(0);
}
KAVRO_EXPORT kavro::cstring<22>* uuid1maccompr() {
    return v1<true>(0);
}
KAVRO_EXPORT kavro::cstring<36>* uuid1rand() {
    return v1<false>(1);
}
KAVRO_EXPORT kavro::cstring<22>* uuid1randcompr() {
    return v1<true>(1);
}
KAVRO_EXPORT kavro::cstring<36>* uuid4() {
    return v4<false>();
}
KAVRO_EXPORT kavro::cstring<22>* uuid4compr() {
    return v4<true>();
}
