#include "frame/random.hpp"
#include "ident/uuid.hpp"

#include <gtest/gtest.h>

#include <atomic>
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
