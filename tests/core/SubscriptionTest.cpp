#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/BaseGEManager.h"
#include "core/BaseModelEventManager.h"
#include "core/GameEventManager.h"
#include "core/Subscription.h"
#include "engine/GameObject.h"
#include "engine/Json.h"

using engine::GameObject;

namespace {

// A component listening on both buses through subscriptions it keeps as members.
struct TopBar : engine::Component {
    std::vector<std::string> heard;
    // A copy of the component subscribes anew when it wakes (engine/ComponentCopy.h).
    engine::NotCopied<Subscription> onClick;
    engine::NotCopied<Subscription> onRow;
    void awake() override {
        *onClick = GameEventManager::subscribe("TOPBAR_CLICK", Listener::of(this, &TopBar::click));
        *onRow = BaseModelEventManager::subscribe("TOPBAR_ROW", Listener::of(this, &TopBar::row));
    }
    void click(const EventValue& v) { heard.push_back("click:" + v.text()); }
    void row(const engine::Json& v) { heard.push_back("row:" + v.dump()); }
};

size_t onGlobal(const std::string& key) {
    return BaseGEManager::instance().listenerCount(key);
}
size_t onModel(const std::string& key) {
    return BaseModelEventManager::instance().listenerCount(key);
}

}  // namespace

class SubscriptionTest : public EngineFixture {};

TEST_F(SubscriptionTest, AComponentsSubscriptionsEndWithItOnBothBuses) {
    struct Case {
        const char* name;
        bool heldElsewhere;  // a shared_ptr outside the scene keeps the component's memory
    } cases[] = {{"freed with its object", false}, {"held beyond its object", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The model bus keeps a key whose entry is empty and takes no listener there again.
        eng().reset();
        auto bar = GameObject::create("TopBar")->addComponent<TopBar>();
        GameEventManager::DispatchEvent("TOPBAR_CLICK", "1");
        BaseModelEventManager::Dispatch<engine::Json>("TOPBAR_ROW", engine::Json(2));
        EXPECT_EQ(bar->heard, (std::vector<std::string>{"click:1", "row:2"}));
        EXPECT_TRUE(bar->onClick->connected());
        EXPECT_EQ(onGlobal("TOPBAR_CLICK"), 1u);
        EXPECT_EQ(onModel("TOPBAR_ROW"), 1u);

        std::weak_ptr<TopBar> weak = bar;
        std::shared_ptr<TopBar> held = c.heldElsewhere ? bar : nullptr;
        GameObject::destroy(bar->gameObject());
        bar.reset();
        advance(0.02);
        EXPECT_EQ(weak.expired(), !c.heldElsewhere);
        EXPECT_EQ(onGlobal("TOPBAR_CLICK"), 0u);
        EXPECT_EQ(onModel("TOPBAR_ROW"), 0u);
    }
}

TEST_F(SubscriptionTest, ASubscriptionEndsWhenItIsDestroyedReassignedOrMovedFrom) {
    auto bar = GameObject::create("TopBar")->addComponent<TopBar>();
    Subscription moved = std::move(*bar->onClick);
    EXPECT_FALSE(bar->onClick->connected());
    EXPECT_TRUE(moved.connected());
    EXPECT_EQ(onGlobal("TOPBAR_CLICK"), 1u);

    moved = GameEventManager::subscribe("TOPBAR_OTHER", Listener::of(bar.get(), &TopBar::click));
    EXPECT_EQ(onGlobal("TOPBAR_CLICK"), 0u) << "reassigning ended the first";
    EXPECT_EQ(onGlobal("TOPBAR_OTHER"), 1u);
    { Subscription scoped = std::move(moved); }
    EXPECT_EQ(onGlobal("TOPBAR_OTHER"), 0u);

    bar->onRow->disconnect();
    bar->onRow->disconnect();  // once is enough; twice is harmless
    EXPECT_EQ(onModel("TOPBAR_ROW"), 0u);
}

TEST_F(SubscriptionTest, ItTakesOutItsOwnRegistrationAndKeepsTheBusesRules) {
    std::vector<std::string> calls;
    auto listener = [&](const char* name) {
        return GameEventManager::Callback{engine::Owner::none(),
                                          [&calls, name](const EventValue&) { calls.push_back(name); }};
    };
    // Two equal listeners (one receiver, one operation) with owners of their own: the
    // subscription takes out its own registration, not the last equal one.
    struct Counter {
        int calls = 0;
        void on(const EventValue&) { ++calls; }
    } counter;
    auto tokenA = std::make_shared<int>(0), tokenB = std::make_shared<int>(0);
    auto sub = GameEventManager::subscribe(
        "SUB_KEY", Listener::of(engine::Owner::token(tokenA), &counter, &Counter::on));
    GameEventManager::AddEventListener("SUB_KEY",
                                       Listener::of(engine::Owner::token(tokenB), &counter, &Counter::on));
    sub.disconnect();
    GameEventManager::DispatchEvent("SUB_KEY");
    EXPECT_EQ(counter.calls, 1);
    tokenB.reset();  // what is left is B's registration, now skipped
    GameEventManager::DispatchEvent("SUB_KEY");
    EXPECT_EQ(counter.calls, 1);

    // Ended during a dispatch: that dispatch still calls it, the next does not.
    calls.clear();
    Subscription late;
    auto ender = GameEventManager::subscribe("SUB_LATE", {engine::Owner::none(), [&](const EventValue&) {
                                                              calls.push_back("ender");
                                                              late.disconnect();
                                                          }});
    late = GameEventManager::subscribe("SUB_LATE", listener("late"));
    GameEventManager::DispatchEvent("SUB_LATE");
    GameEventManager::DispatchEvent("SUB_LATE");
    EXPECT_EQ(calls, (std::vector<std::string>{"ender", "late", "ender"}));

    // The model bus drops an add that its entry cannot take: the subscription is not connected.
    auto row = BaseModelEventManager::subscribe(
        "SUB_ROW", EventListener<engine::Json>(engine::Owner::none(), [](const engine::Json&) {}));
    auto other = BaseModelEventManager::subscribe("SUB_ROW", EventListener<>(engine::Owner::none(), [] {}));
    EXPECT_TRUE(row.connected());
    EXPECT_FALSE(other.connected());

    // A reset empties the buses; a subscription made before it ends quietly.
    eng().reset();
    EXPECT_FALSE(ender.connected());
    ender.disconnect();
    EXPECT_FALSE(BaseGEManager::instance().hasKey("SUB_LATE"));
}
