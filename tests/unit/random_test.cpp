#include "frame/random.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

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

} // namespace
