// The one liveness rule, as a screen author meets it: a component hands `this` as the owner
// of what runs later, is destroyed before that is due, and what it left behind never
// reaches it. Each component here is freed by the time its callback would run, so a call
// that slipped through would be a use after free (the address sanitizer stops the test).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ProtocolFixture.h"
#include "core/BaseGEManager.h"
#include "core/GameEventManager.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "framework/ModelHelper.h"
#include "models/UserSlotModel.h"

using engine::GameObject;

namespace {

// Counts through its own memory, so that a call reaching a freed one is caught.
struct Reel : engine::Component {
    int heard = 0;
    float glow = 0;
    int spins = 0;

    void listenToTheBus() {
        GameEventManager::AddEventListener("REEL_STOP", {this, [this](const EventValue&) { ++heard; }});
    }
    void glowUp() {
        engine::tween::value(this, 0.f, 1.f, 1.0, [this](const float& v) { glow = v; });
    }
    void spin() {
        UserSlotModel::getInstance().API_result(1, this, [this] { ++spins; });
    }
};

class OwnerRuleTest : public ProtocolFixture {
  protected:
    void SetUp() override {
        ProtocolFixture::SetUp();
        ModelHelper::getInstance().initModeListen();
    }
    // A reel on an object of its own; only the scene holds it.
    Reel* makeReel(std::weak_ptr<Reel>& weak) {
        auto reel = GameObject::create("reel")->addComponent<Reel>();
        weak = reel;
        return reel.get();
    }
    // Destroys the reel's object and runs the frame that frees it.
    void destroyAndFree(Reel* reel, const std::weak_ptr<Reel>& weak) {
        GameObject::destroy(reel->gameObject());
        advance(0.02);
        ASSERT_TRUE(weak.expired()) << "the reel should be freed by now";
    }
};

}  // namespace

TEST_F(OwnerRuleTest, ALambdaListenerOfADestroyedComponentIsNeverCalled) {
    std::weak_ptr<Reel> weak;
    Reel* reel = makeReel(weak);
    reel->listenToTheBus();
    GameEventManager::DispatchEvent("REEL_STOP");
    EXPECT_EQ(reel->heard, 1);

    destroyAndFree(reel, weak);
    GameEventManager::DispatchEvent("REEL_STOP");  // would write into the freed reel
    EXPECT_EQ(BaseGEManager::instance().listenerCount("REEL_STOP"), 1u) << "skipped, not removed";
}

TEST_F(OwnerRuleTest, AValueTweenOfADestroyedComponentStopsWithoutTouchingIt) {
    std::weak_ptr<Reel> weak;
    Reel* reel = makeReel(weak);
    reel->glowUp();
    advance(0.3);
    EXPECT_GT(reel->glow, 0.f);

    destroyAndFree(reel, weak);
    advance(1);  // the setter would write into the freed reel
    EXPECT_EQ(engine::tween::activeCount(), 0u);
}

TEST_F(OwnerRuleTest, ARequestCompletionOfADestroyedComponentIsDroppedAndTheRowsStillArrive) {
    answer(R"([{"action_key":"DATA_USER_SLOT_INFO","action_data":{"user_spins":12}}])");
    std::weak_ptr<Reel> weak;
    Reel* reel = makeReel(weak);
    reel->spin();
    destroyAndFree(reel, weak);

    ASSERT_TRUE(finish());  // the completion would write into the freed reel
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(UserSlotModel::getInstance().data.user_spins, 12) << "the models are updated all the same";
}

TEST_F(OwnerRuleTest, AWindowsWorkEndsWhenItsComponentIsDestroyedEvenWhileSomethingHoldsIt) {
    // Held by a shared_ptr here, so the memory stays: what counts is that nothing runs.
    auto reel = GameObject::create("held")->addComponent<Reel>();
    reel->listenToTheBus();
    reel->glowUp();
    engine::Scheduler::instance().after(0.5, reel.get(), [r = reel.get()] { ++r->heard; });
    engine::tween::sequence(reel.get()).appendInterval(0.5).appendCallback([r = reel.get()] { ++r->heard; });
    advance(0.1);
    GameObject::destroy(reel->gameObject());
    advance(0.02);  // destroyed at the end of this frame
    const float glowAtDestroy = reel->glow;
    advance(1);
    GameEventManager::DispatchEvent("REEL_STOP");
    EXPECT_EQ(reel->heard, 0);
    EXPECT_EQ(reel->glow, glowAtDestroy);
    EXPECT_FALSE(reel->alive());
}
