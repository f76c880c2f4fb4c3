/*
 * Checks the countdown that ends an effect object: when the time is used up, the callback runs and
 * the object is then destroyed or, with isJustEnable set, deactivated. Game time is advanced by
 * hand to just before and after the end.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/AutoDestoryComponent.h"

using engine::GameObject;

class AutoDestoryComponentTest : public EngineFixture {
  protected:
    // The fields are set after the component is added, so they must be in place before the first
    // frame counts down.
    std::shared_ptr<AutoDestoryComponent> make(float seconds, bool justDisable) {
        obj = GameObject::create("effect");
        auto c = obj->addComponent<AutoDestoryComponent>();
        c->destory_time = seconds;
        c->isJustEnable = justDisable;
        c->setCallback(engine::Owner::none(), [this] {
            ++calls;
            // Recorded inside the callback, because afterwards the object is already gone or
            // inactive and the order could not be seen.
            aliveAtCallback = !obj->destroyed() && !obj->destroyPending() && obj->activeSelf();
        });
        return c;
    }
    GameObject::Ptr obj;
    int calls = 0;
    bool aliveAtCallback = false;
};

TEST_F(AutoDestoryComponentTest, CallsBackJustBeforeDestroyingOnceTheTimeIsCounted) {
    make(3, false);
    advance(2.96);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(obj->destroyed());
    // The total is now 3.04 s, just past the 3 s set.
    advance(0.08);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(aliveAtCallback);
    EXPECT_TRUE(obj->destroyed());
    EXPECT_EQ(eng().findRoot("effect"), nullptr);
}

TEST_F(AutoDestoryComponentTest, JustDisableDeactivatesAndNeverFiresAgain) {
    auto c = make(0.1f, true);
    advance(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_FALSE(obj->destroyed());
    // Reactivation does not restart the countdown: the time goes on falling below zero without a
    // second callback.
    obj->setActive(true);
    advance(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_LT(c->destory_time, 0) << "keeps counting below zero";
}

TEST_F(AutoDestoryComponentTest, ANoTimeOrNoCallbackOrAThrowingCallbackStillEnds) {
    struct Case {
        float seconds;
        std::function<void()> cb;
    } cases[] = {
        {0, nullptr},
        {-1, [] {}},
        {0.05f, [] { throw std::runtime_error("callback failed"); }},
    };
    for (auto& c : cases) {
        eng().reset();
        auto o = GameObject::create("fx");
        auto d = o->addComponent<AutoDestoryComponent>();
        d->destory_time = c.seconds;
        d->setCallback(engine::Owner::none(), c.cb);
        advance(0.2);
        EXPECT_TRUE(o->destroyed()) << c.seconds;
    }
    EXPECT_TRUE(log.containsError("callback failed"));
}
