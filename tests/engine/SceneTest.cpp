/*
 * Drives a scene by a manual clock and compares the hooks that ran with the ones expected.
 * Recorder writes one-off hooks into a list shared with the test and counts fixed steps and
 * frames, while Thrower fails in each fixed step. Step counts are exact because the tests choose
 * how much time passes. Destroying an object or component takes effect during the next frame, so
 * each destroy is followed by an advance before the results are checked.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/GameObject.h"

using engine::GameObject;

namespace {

struct Recorder : engine::Component {
    // Borrowed, not owned: the one-off hooks append through it, so the vector must live until the
    // last of them has run.
    std::vector<std::string>* events;
    explicit Recorder(std::vector<std::string>* e) : events(e) {}
    void awake() override { events->push_back("awake"); }
    void onEnable() override { events->push_back("enable"); }
    void start() override { events->push_back("start"); }
    void fixedUpdate() override { ++fixedSteps; }
    void update() override { ++frames; }
    void onDisable() override { events->push_back("disable"); }
    void onDestroy() override { events->push_back("destroy"); }
    int fixedSteps = 0;
    int frames = 0;
};

struct Thrower : engine::Component {
    void fixedUpdate() override { throw std::runtime_error("boom"); }
};

}  // namespace

// The event list outlives the scene, whose teardown still runs destroy hooks.
class SceneTest : public EngineFixture {
  protected:
    std::vector<std::string> ev;
};

TEST_F(SceneTest, HooksRunInOrderAndDestroyIsDeferredToTheEndOfTheFrame) {
    auto obj = GameObject::create("root");
    auto rec = obj->addComponent<Recorder>(&ev);
    EXPECT_EQ(ev, (std::vector<std::string>{"awake", "enable"}));
    advance(0.02);
    EXPECT_EQ(ev.back(), "start");
    obj->setActive(false);
    EXPECT_EQ(ev.back(), "disable");
    obj->setActive(true);
    EXPECT_EQ(ev.back(), "enable");

    // Destroy only queues the object. Until the next frame ends, it can still be found by name and
    // its component does not report itself destroyed.
    GameObject::destroy(obj.get());
    EXPECT_FALSE(rec->destroyed());
    EXPECT_NE(eng().findRoot("root"), nullptr);
    advance(0.02);
    EXPECT_TRUE(rec->destroyed());
    EXPECT_TRUE(obj->destroyed());
    EXPECT_EQ(eng().findRoot("root"), nullptr);
    EXPECT_EQ(ev.back(), "destroy");
    // With both of the test's references dropped, the weak pointer expires only if the engine kept
    // no strong reference of its own.
    std::weak_ptr<engine::Component> weak = rec;
    rec.reset();
    obj.reset();
    EXPECT_TRUE(weak.expired());
}

TEST_F(SceneTest, FindByPathAndInactiveParentsHideChildren) {
    auto root = GameObject::create("root");
    auto a = GameObject::create("a", root.get());
    auto b = GameObject::create("b", a.get());
    auto rec = b->addComponent<Recorder>(&ev);
    EXPECT_EQ(root->find("a/b"), b.get());
    EXPECT_EQ(root->find("a/c"), nullptr);
    EXPECT_EQ(b->path(), "root/a/b");
    a->setActive(false);
    EXPECT_FALSE(b->activeInHierarchy());
    advance(0.1);
    EXPECT_EQ(rec->fixedSteps, 0);
    a->setActive(true);
    // 0.1 s at 0.02 s a step gives five steps; the 0.1 s spent inactive is not made up afterwards.
    advance(0.1);
    EXPECT_EQ(rec->fixedSteps, 5);
}

TEST_F(SceneTest, FixedStepsFollowTheManualClockWhateverTheFrameLength) {
    auto obj = GameObject::create("root");
    auto rec = obj->addComponent<Recorder>(&ev);
    eng().advance(2.0);
    EXPECT_EQ(rec->fixedSteps, 100);
    // 60 frames of 1/60 s hold 50 steps of 0.02 s, so some frames run no fixed step and the count
    // goes from 100 to 150.
    eng().advance(1.0, 1.0 / 60);
    EXPECT_EQ(rec->fixedSteps, 150);
    // A stalled frame is clamped and cannot set off a spiral of catch-up steps.
    eng().runFrame(5.0);
    // The small addend keeps the cast from cutting a quotient such as 11.9999999 down by a whole
    // step.
    EXPECT_EQ(rec->fixedSteps, 150 + int(engine::Engine::kMaxFrame / engine::Engine::kFixedStep + 1e-6));
}

TEST_F(SceneTest, AThrowingHookIsLoggedAndTheLoopGoesOn) {
    auto obj = GameObject::create("root");
    obj->addComponent<Thrower>();
    // Shares its object with the thrower, so five steps here show that one component's exception
    // costs the other none of its steps.
    auto rec = obj->addComponent<Recorder>(&ev);
    advance(0.1);
    EXPECT_EQ(rec->fixedSteps, 5);
    EXPECT_TRUE(log.containsError("boom"));
}

TEST_F(SceneTest, PostedWorkRunsOnTheNextFrameInOrder) {
    std::vector<int> order;
    // Posting does not run the work inline: the list is still empty until a frame passes.
    eng().post([&] { order.push_back(1); });
    eng().post([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    advance(0.02);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(SceneTest, AComponentHeldBeyondItsObjectNoLongerPointsAtIt) {
    // Destroyed with its object, which is then freed.
    auto obj = GameObject::create("root");
    auto withObject = obj->addComponent<Recorder>(&ev);
    GameObject::destroy(obj.get());
    advance(0.02);
    obj.reset();
    EXPECT_TRUE(withObject->destroyed());
    EXPECT_EQ(withObject->gameObject(), nullptr);
    EXPECT_FALSE(withObject->isActiveAndEnabled());

    // Destroyed on its own, then its object goes too.
    auto other = GameObject::create("other");
    auto alone = other->addComponent<Recorder>(&ev);
    GameObject::destroy(alone.get());
    advance(0.02);
    EXPECT_TRUE(alone->destroyed());
    EXPECT_EQ(other->getComponent<Recorder>(), nullptr);
    EXPECT_EQ(alone->gameObject(), nullptr);
    eng().reset();
    other.reset();
    EXPECT_EQ(alone->gameObject(), nullptr);
}
