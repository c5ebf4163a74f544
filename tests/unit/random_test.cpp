#include "frame/random.hpp"
#include "ident/uuid.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(RandomSource, SameSeedSameSequence) {
    kavro::rng::seed(12345);
    const int a = kavro::rng::draw(), b = kavro::rng::draw();
    kavro::rng::seed(12345);
    EXPECT_EQ(kavro::rng::draw(), a);
    EXPECT_EQ(kavro::rng::draw(), b);
}

// The thread that seeds draws rand()'s own sequence: the answers of the random functions are
// rand()'s values, whichever thread computes them.
TEST(RandomSource, TheSeedingThreadDrawsTheCLibrarysSequence) {
    for (unsigned seed : {1u, 12345u, 0xFFFFFFFFu}) {
        std::srand(seed);
        std::vector<int> expected(200);
        for (auto& r : expected)
            r = std::rand();
        kavro::rng::seed(seed);
        for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(kavro::rng::draw(), expected[i]) << "seed " << seed << ", draw " << i;
    }
}

// Every other thread follows the latest seed with a sequence of its own: no two threads repeat
// each other's draws, and a thread that drew before a seeding starts over after it.
TEST(RandomSource, OtherThreadsFollowTheSeedWithSequencesOfTheirOwn) {
    kavro::rng::seed(777);
    const int own = kavro::rng::draw();
    constexpr int threads = 8, draws = 64;
    std::vector<std::vector<int>> got(threads);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (int k = 0; k < draws; ++k)
                got[t].push_back(kavro::rng::draw());
        });
    for (auto& t : pool)
        t.join();
    for (int a = 0; a < threads; ++a) {
        EXPECT_NE(got[a][0], own) << "thread " << a << " drew the seeding thread's sequence";
        for (int b = a + 1; b < threads; ++b)
            EXPECT_NE(got[a], got[b]) << "threads " << a << " and " << b;
    }
    // A re-seeding reaches a thread that has drawn already.
    std::vector<int> first, second;
    std::atomic<int> phase{0};
    std::thread follower([&] {
        first.push_back(kavro::rng::draw());
        phase = 1;
        while (phase.load() != 2)
            std::this_thread::yield();
        second.push_back(kavro::rng::draw());
    });
    while (phase.load() != 1)
        std::this_thread::yield();
    kavro::rng::seed(778);
    const int after = kavro::rng::draw();
    phase = 2;
    follower.join();
    std::srand(778);
    EXPECT_EQ(after, std::rand());
    EXPECT_NE(second[0], after);
}

// Version-4 UUIDs made at once on many threads are all different.
TEST(RandomSource, UuidsFromManyThreadsDiffer) {
    constexpr int threads = 16, each = 2000;
    std::vector<std::vector<std::string>> made(threads);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (int k = 0; k < each; ++k) {
                kavro::Uuid u{};
                ASSERT_EQ(uuid_create_v4(&u), 1);
                made[t].emplace_back(reinterpret_cast<const char*>(&u), sizeof u);
            }
        });
    for (auto& t : pool)
        t.join();
    std::set<std::string> all;
    for (const auto& m : made)
        all.insert(m.begin(), m.end());
    EXPECT_EQ(all.size(), std::size_t{threads} * each);
}

TEST(RandomSource, SeedsOncePerFlagAcrossThreads) {
    std::atomic<long> flag{0};
    std::atomic<int> seeded{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            for (int k = 0; k < 1000; ++k) {
                if (kavro::rng::seed_once(flag, 100 + i, 7u))
                    ++seeded;
                kavro::rng::draw();
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(seeded.load(), 1);
    EXPECT_GE(flag.load(), 100);
}

// The engine may fork while another of its threads is drawing: the child must not inherit the
// generator's lock held by a thread that does not exist in it, nor the UUID generator's.
TEST(RandomSource, ForkedChildDrawsWhileAnotherThreadDrew) {
    kavro::Uuid first{};
    uuid_create_v4(&first); // the generator exists before another thread can be creating it
    std::atomic<bool> stop{false};
    std::thread drawer([&] {
        while (!stop.load(std::memory_order_relaxed))
            kavro::rng::draw();
    });
    std::thread maker([&] {
        kavro::Uuid u{};
        while (!stop.load(std::memory_order_relaxed))
            uuid_create_v4(&u); // both locks, in their order
    });
    for (int i = 0; i < 200; ++i) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            alarm(2); // a child that hangs on a lock dies of SIGALRM
            kavro::rng::draw();
            kavro::Uuid u{};
            uuid_create_v4(&u);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            stop = true;
            drawer.join();
            maker.join();
            FAIL() << "child " << i << " hung: status " << status;
        }
    }
    stop = true;
    drawer.join();
    maker.join();
}

} // namespace
