#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/BaseModelEventManager.h"
#include "core/GameEventManager.h"
#include "engine/Json.h"

namespace {

std::string uniqueKey(const std::string& suffix) {
    auto info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name() + "." + suffix;
}

struct Button {
    std::string param;
};

// Describes a received value as a listener of the game would read it.
std::string describe(const EventValue& v) {
    if (!v.hasValue()) return "none";
    if (v.isText()) return "text:" + v.text();
    if (auto b = v.pointer<Button>()) return "button:" + b->param;
    if (auto i = v.get<int>()) return "int:" + std::to_string(*i);
    return "other";
}

struct Screen : std::enable_shared_from_this<Screen> {
    void onClick(const EventValue& v) { seen.push_back(describe(v)); }
    void listen(const std::string& key) {
        GameEventManager::AddEventListener(key, Listener::of(this, &Screen::onClick));
    }
    void unlisten(const std::string& key) {
        GameEventManager::RemoveEventListner(key, Listener::of(this, &Screen::onClick));
    }
    std::vector<std::string> seen;
};

std::vector<std::string> freeSeen;
void onFree(const EventValue& v) {
    freeSeen.push_back(describe(v));
}

}  // namespace

TEST(GameEventManager, ListenersReceiveTheRaisersValueWhateverItsType) {
    const std::string key = uniqueKey("click");
    auto screen = std::make_shared<Screen>();
    screen->listen(key);
    Button button{"7"};
    const std::string text = "3";
    GameEventManager::DispatchEvent(key, "1");
    GameEventManager::DispatchEvent(key, std::string("2"));
    GameEventManager::DispatchEvent(key, std::string_view(text));
    GameEventManager::DispatchEvent(key);
    GameEventManager::DispatchEvent(key, nullptr);
    GameEventManager::DispatchEvent(key, &button);
    GameEventManager::DispatchEvent(key, 42);
    GameEventManager::DispatchEvent(key, 1.5);
    EXPECT_EQ(screen->seen, (std::vector<std::string>{"text:1", "text:2", "text:3", "none", "none",
                                                      "button:7", "int:42", "other"}));
    EXPECT_EQ(EventValue(42).text(), "");
    screen->unlisten(key);
}

TEST(GameEventManager, MemberFreeAndLambdaListenersAreRemovedAsTheyWereAdded) {
    const std::string key = uniqueKey("k");
    auto screen = std::make_shared<Screen>();
    std::vector<std::string> lambdaSeen;
    GameEventManager::Callback lambda{engine::Owner::none(),
                                      [&](const EventValue& v) { lambdaSeen.push_back(describe(v)); }};
    freeSeen.clear();
    screen->listen(key);
    GameEventManager::AddEventListener(key, &onFree);
    GameEventManager::AddEventListener(key, lambda);
    GameEventManager::DispatchEvent(key, "a");
    // Each is removed by a listener built anew, except the lambda, removed by its copy.
    screen->unlisten(key);
    GameEventManager::RemoveEventListner(key, &onFree);
    GameEventManager::DispatchEvent(key, "b");
    GameEventManager::RemoveEventListner(key, lambda);
    GameEventManager::DispatchEvent(key, "c");
    EXPECT_EQ(screen->seen, (std::vector<std::string>{"text:a"}));
    EXPECT_EQ(freeSeen, (std::vector<std::string>{"text:a"}));
    EXPECT_EQ(lambdaSeen, (std::vector<std::string>{"text:a", "text:b"}));
    EXPECT_FALSE(BaseGEManager::instance().hasKey(key));
}

TEST(GameEventManager, AJsonListenerIsNotAListenerOfAnyValue) {
    const std::string key = uniqueKey("DATA_X");
    std::vector<std::string> seen;
    // The model bus keeps the first signature added under a key.
    BaseModelEventManager::addEventListen(
        key, EventListener<engine::Json>(engine::Owner::none(),
                                         [&](const engine::Json& row) { seen.push_back(row.dump()); }));
    BaseModelEventManager::addEventListen(
        key,
        GameEventManager::Callback(engine::Owner::none(), [&](const EventValue&) { seen.push_back("any"); }));
    BaseModelEventManager::Dispatch<EventValue>(key, engine::Json{{"a", 1}});
    BaseModelEventManager::Dispatch<engine::Json>(key, engine::Json{{"a", 2}});
    // The global bus does not see the model bus's key.
    GameEventManager::DispatchEvent(key, "x");
    EXPECT_EQ(seen, (std::vector<std::string>{"{\"a\":2}"}));
    EXPECT_EQ(BaseModelEventManager::instance().listenerCount(key), 1u);
    EXPECT_FALSE(BaseGEManager::instance().hasKey(key));
}
