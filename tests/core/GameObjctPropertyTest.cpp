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
    prop->setEventListen("PROP_EVENT", [&](const EventValue& v) { seen.push_back("first:" + v.text()); });
    prop->setEventListen("PROP_EVENT", [&](const EventValue& v) { seen.push_back("second:" + v.text()); });
    EXPECT_EQ(BaseGEManager::instance().listenerCount("PROP_EVENT"), 1u);
    GameEventManager::DispatchEvent("PROP_EVENT", "x");
    EXPECT_EQ(seen, (std::vector<std::string>{"second:x"}));

    GameObject::destroy(obj.get());
    advance(0.02);
    EXPECT_EQ(BaseGEManager::instance().listenerCount("PROP_EVENT"), 0u);
    GameEventManager::DispatchEvent("PROP_EVENT", "y");
    EXPECT_EQ(seen.size(), 1u);
}
