/*
 * Checks a base class that gives each derived type one shared object: racing first callers must
 * get the same one, two types must get different ones, and a constructor that throws must leave
 * nothing behind. The counters are static members of the sample types, so they tell how often a
 * constructor ran. Each counted type serves a single test, since its count would carry over into
 * another.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/MainBaseClass.h"

namespace {

struct Slow : MainBaseClass<Slow> {
    static inline std::atomic<int> made{0};
    Slow() {
        ++made;
        // Give the other first callers time to arrive while this one is being made.
        for (int i = 0; i < 1000; ++i) std::this_thread::yield();
    }
};

struct First : MainBaseClass<First> {};
struct Second : MainBaseClass<Second> {};

struct Fragile : MainBaseClass<Fragile> {
    static inline int attempts = 0;
    Fragile() {
        if (++attempts == 1) throw std::runtime_error("not yet");
    }
};

}  // namespace

TEST(MainBaseClass, ConcurrentFirstCallsMakeOneInstance) {
    constexpr int kThreads = 8;
    std::latch go(kThreads);
    std::vector<Slow*> seen(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            // Holds every thread until the eighth has arrived, so the first calls overlap.
            go.arrive_and_wait();
            seen[i] = &Slow::getInstance();
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(Slow::made, 1);
    for (Slow* s : seen) EXPECT_EQ(s, seen[0]);
    EXPECT_EQ(&Slow::getInstance(), seen[0]);
}

TEST(MainBaseClass, EachTypeHasItsOwnInstance) {
    EXPECT_EQ(&First::getInstance(), &First::getInstance());
    EXPECT_NE(static_cast<void*>(&First::getInstance()), static_cast<void*>(&Second::getInstance()));
}

TEST(MainBaseClass, AFailedConstructionLeavesNoInstanceAndTheNextCallTriesAgain) {
    EXPECT_THROW(Fragile::getInstance(), std::runtime_error);
    Fragile& made = Fragile::getInstance();
    EXPECT_EQ(Fragile::attempts, 2);
    EXPECT_EQ(&Fragile::getInstance(), &made);
    EXPECT_EQ(Fragile::attempts, 2);
}
