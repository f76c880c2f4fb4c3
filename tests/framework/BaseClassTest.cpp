/*
 * Checks that the singleton base gives each derived class one object of its own, even when eight
 * threads ask for it first at the same moment.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

#include "framework/BaseClass.h"

namespace {

// Atomic, so that two constructors running at once would both be counted.
std::atomic<int> constructed{0};

class Registry : public BaseClass<Registry> {
  public:
    Registry() {
        ++constructed;
        // Widen the window in which a second thread could also see no instance.
        for (int i = 0; i < 1000; ++i) std::this_thread::yield();
    }
    int value = 0;
};

class Other : public BaseClass<Other> {};

}  // namespace

TEST(BaseClass, OneInstancePerClassEvenForConcurrentFirstCalls) {
    constexpr int kThreads = 8;
    std::latch go(kThreads);
    // Sized beforehand, so each thread writes only its own element and needs no lock.
    std::vector<Registry*> seen(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            // Holds every thread until the eighth has arrived, so the first calls overlap.
            go.arrive_and_wait();
            seen[i] = &Registry::getInstance();
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(constructed.load(), 1);
    for (Registry* r : seen) EXPECT_EQ(r, seen[0]);

    Registry::getInstance().value = 5;
    EXPECT_EQ(Registry::getInstance().value, 5);
    // Pointers to unrelated classes cannot be compared directly, hence the casts.
    EXPECT_NE(static_cast<void*>(&Other::getInstance()), static_cast<void*>(&Registry::getInstance()));
    EXPECT_EQ(&Other::getInstance(), &Other::getInstance());
}
