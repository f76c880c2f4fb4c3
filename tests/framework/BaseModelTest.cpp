/*
 * Checks how a model singleton is built, how it receives rows from the event bus, and what is left
 * when building it fails. The first getInstance constructs the model and then runs init,
 * initDataListener and initDataVo in that order; the second of these subscribes the model to a
 * key, under which dispatched rows reach updateCommandData. Each model lives on after its test, so
 * each scenario has its own class and its own counters or lists.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/BaseModelEventManager.h"
#include "framework/BaseModel.h"
#include "framework/BaseVo.h"
#include "framework/UpdateStyle.h"

using engine::Json;

namespace {

class CountVo : public BaseVo {
  public:
    int64_t gold = 0;
    int32_t level = 0;
    const Table& properties() const override {
        // Built on the first call and shared by all objects of the class; it holds pointers to
        // members, not values.
        static const Table table = Table::of<CountVo>({{"gold", &CountVo::gold}, {"level", &CountVo::level}});
        return table;
    }
};

// Outside the model because its constructor already writes here. The model is built once, so the
// list holds the same four steps whichever test asks for it first.
std::vector<std::string> steps;

class OrderModel : public BaseModel<OrderModel> {
  public:
    OrderModel() { steps.push_back("constructor"); }
    void init() override {
        steps.push_back("init");
        // Asks for the instance while it is still being built. The call must return that same
        // object without starting the hooks again or waiting for them to finish.
        reentered = &OrderModel::getInstance();
    }
    void initDataListener() override {
        steps.push_back("initDataListener");
        // With both flags off only the row listener is added, which is why the bus counts one for
        // this key.
        setDataListen("TEST_ORDER_MODEL", false, false);
    }
    void initDataVo() override { steps.push_back("initDataVo"); }
    // Merging leaves members that a row does not name as they were.
    void updateCommandData(const Json& obj) override { UpdateStyle::merge(data, obj); }

    CountVo data;
    OrderModel* reentered = nullptr;
};

}  // namespace

TEST(BaseModel, OneInstanceWithItsHooksRunOnceInOrder) {
    OrderModel& first = OrderModel::getInstance();
    OrderModel& second = OrderModel::getInstance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(steps, (std::vector<std::string>{"constructor", "init", "initDataListener", "initDataVo"}));
    EXPECT_EQ(first.reentered, &first) << "a call from inside a hook returns the model being built";
}

TEST(BaseModel, TheSubscriptionDeliversRowsToTheModel) {
    OrderModel& model = OrderModel::getInstance();
    ModelEventManager::DispatchEvent("TEST_ORDER_MODEL", Json::parse(R"({"gold": 5, "level": 2})"));
    // This row names only level, as text: "3" becomes 3 and gold keeps its 5. The next dispatch
    // uses a key the model does not listen to, so its 99 must not arrive.
    ModelEventManager::DispatchEvent("TEST_ORDER_MODEL", Json::parse(R"({"level": "3"})"));
    ModelEventManager::DispatchEvent("TEST_OTHER_KEY", Json::parse(R"({"gold": 99})"));
    EXPECT_EQ(model.data.gold, 5);
    EXPECT_EQ(model.data.level, 3);
    EXPECT_EQ(BaseModelEventManager::instance().listenerCount("TEST_ORDER_MODEL"), 1u);
}

namespace {

class HookedModel : public BaseModel<HookedModel> {
  public:
    // The two flags add listeners for the key with "_before" and "_after" appended.
    void initDataListener() override { setDataListen("TEST_HOOKED", true, true); }
    void updateCommandData(const Json&) override { calls.push_back("row"); }
    void updateCommandDataOnBefore() override { calls.push_back("before"); }
    void updateCommandDataOnAfter() override { calls.push_back("after"); }
    std::vector<std::string> calls;
};

}  // namespace

TEST(BaseModel, BeforeAndAfterHooksListenWithoutAValue) {
    HookedModel& model = HookedModel::getInstance();
    // This dispatch also goes out under the "_before" and "_after" keys, but with a value, so it
    // does not reach hooks that listen without one. The plain Dispatch calls below do.
    ModelEventManager::DispatchEvent("TEST_HOOKED", Json::object());
    EXPECT_EQ(model.calls, std::vector<std::string>{"row"}) << "a row dispatch carries a value";
    BaseModelEventManager::Dispatch("TEST_HOOKED_before");
    BaseModelEventManager::Dispatch("TEST_HOOKED_after");
    EXPECT_EQ(model.calls, (std::vector<std::string>{"row", "before", "after"}));
}

TEST(ModelEventManager, DispatchesBeforeKeyThenKeyThenAfterKey) {
    std::vector<std::string> order;
    // Added in the reverse of the expected order, so the result cannot come from the order of
    // registration.
    for (const char* key : {"TEST_ROW_after", "TEST_ROW", "TEST_ROW_before"})
        ModelEventManager::AddEventListener(key, {engine::Owner::none(), [&order, key](const Json& v) {
                                                      order.push_back(std::string(key) + "=" + v.dump());
                                                  }});
    ModelEventManager::DispatchEvent("TEST_ROW", Json(7));
    EXPECT_EQ(order, (std::vector<std::string>{"TEST_ROW_before=7", "TEST_ROW=7", "TEST_ROW_after=7"}));
}

namespace {

// These counters must outlast an object whose constructor threw, so they cannot be members.
int flakyConstructions = 0;
int flakyHookRuns = 0;

class FlakyModel : public BaseModel<FlakyModel> {
  public:
    FlakyModel() {
        // Only the first construction fails; the count is raised before the throw, so the failed
        // attempt is included.
        if (++flakyConstructions == 1) throw std::runtime_error("constructor failed");
    }
    void initDataVo() override {
        if (++flakyHookRuns == 1) throw std::runtime_error("hook failed");
    }
};

}  // namespace

TEST(BaseModel, AFailingConstructorLeavesNoInstanceAndAFailingHookKeepsIt) {
    // The first call throws in the constructor and leaves nothing, so the second constructs again
    // (count 2) and throws in the hook (run 1). By then the instance is kept: the third call
    // returns it, and both counts stay as they are.
    EXPECT_THROW(FlakyModel::getInstance(), std::runtime_error);
    EXPECT_EQ(flakyConstructions, 1);
    EXPECT_THROW(FlakyModel::getInstance(), std::runtime_error);  // built, then its hook fails
    EXPECT_EQ(flakyConstructions, 2);
    FlakyModel& model = FlakyModel::getInstance();
    EXPECT_EQ(&model, &FlakyModel::getInstance());
    EXPECT_EQ(flakyConstructions, 2);
    EXPECT_EQ(flakyHookRuns, 1) << "hooks are not run again";
}

namespace {

std::atomic<int> raceConstructions{0};

class RaceModel : public BaseModel<RaceModel> {
  public:
    RaceModel() { ++raceConstructions; }
    void initDataVo() override {
        // Widen the window in which another thread could see a model whose hooks are not done.
        for (int i = 0; i < 1000; ++i) std::this_thread::yield();
        ready = true;
    }
    // Set at the very end of the last hook. Other threads read it, so it is atomic; a false would
    // mean that getInstance had returned too early.
    std::atomic<bool> ready{false};
};

}  // namespace

TEST(BaseModel, ConcurrentFirstCallsMakeOneModelAndWaitForItsHooks) {
    constexpr int kThreads = 8;
    std::latch go(kThreads);
    std::vector<RaceModel*> seen(kThreads);
    std::vector<char> readyWhenSeen(kThreads);  // not vector<bool>: its bits share bytes across threads
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            go.arrive_and_wait();
            RaceModel& m = RaceModel::getInstance();
            seen[i] = &m;
            // Read straight after getInstance returns; a check made after the joins would find it
            // true in any case.
            readyWhenSeen[i] = m.ready;
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(raceConstructions.load(), 1);
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(seen[i], seen[0]);
        EXPECT_TRUE(readyWhenSeen[i]);
    }
}
