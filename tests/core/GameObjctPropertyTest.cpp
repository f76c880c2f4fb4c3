#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/BaseGEManager.h"
#include "core/GameObjctProperty.h"

using engine::GameObject;

class GameObjctPropertyTest : public EngineFixture {};

TEST_F(GameObjctPropertyTest, ParamsKeepTheLastValueAndUnknownNamesReadEmpty) {
    auto prop = GameObject::create("item")->addComponent<GameObjctProperty>();
    prop->setParam("seat_id", "1");
    prop->setParam("seat_id", "2");
    EXPECT_EQ(prop->getParam("seat_id"), "2");
    EXPECT_EQ(prop->getParam("never"), "");
    int payload = 7;
    prop->setParamObj(&payload);
    EXPECT_EQ(prop->getParamsObj().pointer<int>(), &payload);
}

TEST_F(GameObjctPropertyTest, OneForwarderPerEventCallingTheLatestCallbackUntilTheObjectGoes) {
    auto obj = GameObject::create("item");
    auto prop = obj->addComponent<GameObjctProperty>();
    std::vector<std::string> seen;
    prop->setEventListen("PROP_EVENT", engine::Owner::none(),
                         [&](const EventValue& v) { seen.push_back("first:" + v.text()); });
    prop->setEventListen("PROP_EVENT", engine::Owner::none(),
                         [&](const EventValue& v) { seen.push_back("second:" + v.text()); });
    EXPECT_EQ(BaseGEManager::instance().listenerCount("PROP_EVENT"), 1u);
    GameEventManager::DispatchEvent("PROP_EVENT", "x");
    EXPECT_EQ(seen, (std::vector<std::string>{"second:x"}));

    GameObject::destroy(obj.get());
    advance(0.02);
    EXPECT_EQ(BaseGEManager::instance().listenerCount("PROP_EVENT"), 0u);
    GameEventManager::DispatchEvent("PROP_EVENT", "y");
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(GameObjctPropertyTest, AnObjectThatNeverWokeTakesItsForwardersWithItToo) {
    // A hidden part of a window: its listeners are set before it is ever shown, and the
    // window goes without showing it.
    auto obj = GameObject::create("hidden");
    obj->setActive(false);
    auto prop = obj->addComponent<GameObjctProperty>();
    int calls = 0;
    prop->setEventListen("HIDDEN_EVENT", engine::Owner::none(), [&](const EventValue&) { ++calls; });
    GameEventManager::DispatchEvent("HIDDEN_EVENT");
    EXPECT_EQ(calls, 1);

    GameObject::destroy(obj.get());
    advance(0.02);
    prop.reset();
    obj.reset();
    EXPECT_EQ(BaseGEManager::instance().listenerCount("HIDDEN_EVENT"), 0u);
    GameEventManager::DispatchEvent("HIDDEN_EVENT");
    EXPECT_EQ(calls, 1);
}
