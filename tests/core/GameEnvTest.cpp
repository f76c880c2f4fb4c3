#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "ads/CSJFunctionScript.h"
#include "core/GameEnv.h"
#include "core/GameEventManager.h"
#include "engine/GameObject.h"
#include "screens/GameRoot.h"

using engine::GameObject;

class GameEnvTest : public EngineFixture {
  protected:
    // The start scene's wiring, which carries the screen size on to the ad service.
    void SetUp() override {
        EngineFixture::SetUp();
        GameRoot::install();
    }
};

TEST_F(GameEnvTest, WakingNamesThePlatformAndRecordsTheScreen) {
    struct Row {
        int width, height;
        engine::Vec2 design;
    };
    const Row rows[] = {
        {1080, 1920, {750, 1920 / (1080 / 750.f)}},
        {720, 1280, {750, 1280 / (720 / 750.f)}},
        {1000, 2000, {750, 1500}},
        {750, 1334, {750, 1334}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height));
        log.clear();
        eng().setScreenSize(row.width, row.height);
        auto env = GameObject::create("GameEnv")->addComponent<GameEnv>();
        EXPECT_EQ(GameEnv::instance, env);
        EXPECT_EQ(env->PlatformType(), "android");
        EXPECT_TRUE(GameEnv::isAndroid());
        EXPECT_FALSE(GameEnv::isIos());
        EXPECT_FALSE(env->isEditor());
        EXPECT_EQ(env->screenWidth, row.width);
        EXPECT_EQ(env->screenHeight, row.height);
        EXPECT_EQ(CSJFunctionScript::screenSize, (engine::Vec2{float(row.width), float(row.height)}));
        EXPECT_FLOAT_EQ(env->getScreenSize().x, row.design.x);
        EXPECT_FLOAT_EQ(env->getScreenSize().y, row.design.y);
        EXPECT_EQ(log.count("GameEnv 初始化完毕"), 1u);
    }
    EXPECT_NEAR(GameEnv::instance->getScreenSize().y, 1334.0, 1e-3);
}

// The hook is the composition root's; a reset leaves none, so one test's hook (and what it
// captured) never hears a later test's environment wake.
TEST_F(GameEnvTest, WakingHandsTheScreenToTheHookUntilAReset) {
    std::vector<engine::Vec2> sizes;
    GameEnv::onScreenSize([&sizes](engine::Vec2 size) { sizes.push_back(size); });
    eng().setScreenSize(720, 1280);
    GameObject::create("GameEnv")->addComponent<GameEnv>();
    EXPECT_EQ(sizes, (std::vector<engine::Vec2>{{720, 1280}}));

    eng().reset();
    auto env = GameObject::create("GameEnv")->addComponent<GameEnv>();
    EXPECT_EQ(sizes.size(), 1u);
    EXPECT_EQ(GameEnv::instance, env);
    EXPECT_EQ(log.count("GameEnv 初始化完毕"), 2u);
}

TEST_F(GameEnvTest, ThePlatformIsFixedOnWakingNotBefore) {
    auto obj = GameObject::create("GameEnv");
    obj->setActive(false);
    auto env = obj->addComponent<GameEnv>();
    EXPECT_EQ(env->platform_type, "");
    env->platform_uid = "preset-uid";
    env->platform_type = "win";
    EXPECT_TRUE(env->isEditor());
    obj->setActive(true);
    EXPECT_EQ(env->platform_type, "android");
    EXPECT_EQ(env->platform_uid, "preset-uid");
    EXPECT_EQ(GameEnv::instance, env);
}

namespace {
struct TickCounter : std::enable_shared_from_this<TickCounter> {
    void onTick(const EventValue& v) {
        ++ticks;
        if (v.hasValue()) ++ticksWithValue;
    }
    int ticks = 0;
    int ticksWithValue = 0;
};
}  // namespace

TEST_F(GameEnvTest, RaisesTheFixedStepEventOncePerFixedStep) {
    auto counter = std::make_shared<TickCounter>();
    GameEventManager::AddEventListener("GAME_FixedUpdate", Listener::of(counter, &TickCounter::onTick));
    auto obj = GameObject::create("GameEnv");
    auto env = obj->addComponent<GameEnv>();
    struct Span {
        double seconds, frameLength;
        int ticks;  // in total so far
    };
    const Span spans[] = {
        {1.0, 0.02, 50},      // one step per frame
        {0.5, 1.0 / 60, 75},  // frames shorter than a step
        {0.3, 0.1, 90},       // several steps per frame
        {2.0, 0.25, 190},     // long frames
        {0.01, 0.01, 190},    // half a step: none yet
        {0.01, 0.01, 191},    // the other half
    };
    for (const Span& s : spans) {
        eng().advance(s.seconds, s.frameLength);
        EXPECT_EQ(counter->ticks, s.ticks) << "after " << s.seconds << " s in frames of " << s.frameLength;
    }
    EXPECT_EQ(counter->ticksWithValue, 0);
    EXPECT_EQ(env->fixedUpdateCount(), 191u);

    // Inactive or destroyed, the object raises nothing.
    obj->setActive(false);
    advance(0.2);
    EXPECT_EQ(counter->ticks, 191);
    obj->setActive(true);
    advance(0.2);
    EXPECT_EQ(counter->ticks, 201);
    // Destruction happens at the end of the next frame, whose step still ticks.
    GameObject::destroy(obj.get());
    advance(0.2);
    EXPECT_TRUE(env->destroyed());
    EXPECT_EQ(counter->ticks, 202);

    GameEventManager::RemoveEventListner("GAME_FixedUpdate", Listener::of(counter, &TickCounter::onTick));
}

TEST_F(GameEnvTest, ADestroyedEnvironmentIsNoLongerTheInstance) {
    auto first = GameObject::create("GameEnv");
    first->addComponent<GameEnv>();
    ASSERT_TRUE(GameEnv::isAndroid());
    GameObject::destroy(first.get());
    advance(0.02);
    EXPECT_EQ(GameEnv::instance, nullptr);
    EXPECT_FALSE(GameEnv::isAndroid());

    // Only the object that is the instance gives it up.
    auto older = GameObject::create("GameEnv");
    older->addComponent<GameEnv>();
    auto newer = GameObject::create("GameEnv");
    auto env = newer->addComponent<GameEnv>();
    GameObject::destroy(older.get());
    advance(0.02);
    EXPECT_EQ(GameEnv::instance, env);

    eng().reset();
    EXPECT_EQ(GameEnv::instance, nullptr);
    EXPECT_FALSE(GameEnv::isAndroid());
}
