/*
 * Checks delayed calls against the frame in which they run. The shared Scheduler singleton takes a
 * delay, an owner and a function, and record() makes functions that note their name and the
 * current frame number in one list. Most tests queue calls first, then advance the clock and
 * compare that list. A call is dropped when its owner is gone, its handle is cancelled or the
 * engine is reset.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"

using engine::GameObject;
using engine::Owner;
using engine::Scheduler;

namespace {

// Has no behaviour of its own; it serves as a component that can own a call and is destroyed along
// with its object.
struct Marker : engine::Component {};

class SchedulerTest : public EngineFixture {
  protected:
    Scheduler& sched() { return Scheduler::instance(); }
    // Frame number (one frame = one fixed step) in which something ran.
    std::vector<std::pair<std::string, uint64_t>> ran;
    // The name is copied into the function, but the list is reached through this, so the function
    // must not outlive the test.
    std::function<void()> record(std::string name) {
        return [this, name] { ran.emplace_back(name, eng().frameCount()); };
    }
};

TEST_F(SchedulerTest, CallsRunOnceInTheFrameTheirGameTimeIsUpInDueOrder) {
    sched().after(0.1, Owner::none(), record("b"));
    sched().after(0.04, Owner::none(), record("a1"));
    sched().after(0.04, Owner::none(), record("a2"));
    sched().after(0.3, Owner::none(), record("c"));
    // A zero delay still waits for a frame: the call is noted in frame 1, not at the moment it is
    // queued.
    sched().after(0, Owner::none(), record("now"));
    advance(1.0);
    // Frames are 0.02 s: 0.04 s is up in frame 2, 0.1 s in frame 5, 0.3 s in frame 15.
    std::vector<std::pair<std::string, uint64_t>> want{{"now", 1}, {"a1", 2}, {"a2", 2}, {"b", 5}, {"c", 15}};
    EXPECT_EQ(ran, want);
    EXPECT_EQ(sched().size(), 0u);
}

TEST_F(SchedulerTest, LongFramesStillRunEachCallOnceInOrder) {
    // Both delays are shorter than 0.2 s, and the later one is queued first, so the order must
    // come from the due times. The second long frame would show a call that ran twice.
    sched().after(0.05, Owner::none(), record("a"));
    sched().after(0.01, Owner::none(), record("b"));
    eng().runFrame(0.2);
    eng().runFrame(0.2);
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[0].first, "b");
    EXPECT_EQ(ran[1].first, "a");
}

TEST_F(SchedulerTest, AGoneOwnerCancelsTheCall) {
    auto obj = GameObject::create("obj");
    auto comp = GameObject::create("holder")->addComponent<Marker>();
    auto token = std::make_shared<int>(0);
    auto keptObj = GameObject::create("kept");

    sched().after(0.1, Owner(obj.get()), record("object"));
    sched().after(0.1, Owner(comp.get()), record("component"));
    sched().after(0.1, Owner::token(token), record("token"));
    sched().after(0.1, Owner(keptObj), record("kept"));
    // An empty weak pointer counts as an owner that is gone, unlike Owner::none(), which lets the
    // call run.
    sched().after(0.1, Owner(std::weak_ptr<GameObject>()), record("already gone"));

    // Stops at 0.04 s, before the calls are due at 0.1 s, so the owners disappear while their
    // calls are still waiting.
    advance(0.04);
    GameObject::destroy(obj.get());           // the object itself
    GameObject::destroy(comp->gameObject());  // the component's object
    token.reset();
    advance(0.2);
    // The test still holds shared_ptrs to the destroyed object and component: being
    // destroyed, not being freed, is what cancels.
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0].first, "kept");
    EXPECT_EQ(sched().size(), 0u);
}

TEST_F(SchedulerTest, CancelByHandle) {
    auto a = sched().after(0.1, Owner::none(), record("a"));
    auto b = sched().after(0.1, Owner::none(), record("b"));
    EXPECT_TRUE(sched().pending(a));
    EXPECT_TRUE(sched().cancel(a));
    EXPECT_FALSE(sched().cancel(a));
    EXPECT_FALSE(sched().pending(a));
    // Zero is not the handle of a pending call, so it can stand for "no call", as the initial
    // value of a handle does in the next test.
    EXPECT_FALSE(sched().cancel(0));
    advance(0.2);
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0].first, "b");
    EXPECT_FALSE(sched().pending(b));
    EXPECT_FALSE(sched().cancel(b));  // already ran
}

TEST_F(SchedulerTest, CallsMadeOrCancelledFromACallTakeEffectSafely) {
    // Declared ahead of the first call, which captures it by reference; the real handle is stored
    // before a frame runs.
    Scheduler::Handle later = 0;
    sched().after(0.02, Owner::none(), [&] {
        ran.emplace_back("first", eng().frameCount());
        EXPECT_TRUE(sched().cancel(later));  // due in this same pass
        // A zero delay queued from inside a running call waits for the next frame, so it is noted
        // in frame 2 rather than in the same pass.
        sched().after(0, Owner::none(), record("spawned"));
    });
    later = sched().after(0.02, Owner::none(), record("cancelled"));
    advance(0.1);
    std::vector<std::pair<std::string, uint64_t>> want{{"first", 1}, {"spawned", 2}};
    EXPECT_EQ(ran, want);
}

TEST_F(SchedulerTest, AThrowingCallIsLoggedAndTheOthersRun) {
    sched().after(0.02, Owner::none(), [] { throw std::runtime_error("bad call"); });
    sched().after(0.02, Owner::none(), record("after"));
    advance(0.02);
    EXPECT_TRUE(log.containsError("bad call"));
    ASSERT_EQ(ran.size(), 1u);
}

TEST_F(SchedulerTest, ResetDropsPendingCalls) {
    sched().after(0.1, Owner::none(), record("a"));
    eng().reset();
    EXPECT_EQ(sched().size(), 0u);
    advance(0.2);
    EXPECT_TRUE(ran.empty());
}

}  // namespace
