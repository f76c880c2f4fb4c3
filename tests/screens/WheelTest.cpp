#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AdScreenFixture.h"
#include "core/GameEventManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ModuleManager.h"
#include "models/GameSysModel.h"
#include "models/UserModel.h"
#include "models/UserSlotModel.h"
#include "screens/MainView.h"
#include "screens/WheelView.h"

namespace {
constexpr WinEnum kWheel = WinEnum::Game_Wheel_View;

// How far the wheel's angle lies before the target, in [0, 360).
float before(float angle, float target) {
    float d = std::fmod(target - std::fmod(angle, 360.f) + 720.f, 360.f);
    return d;
}
}  // namespace

class WheelTest : public AdScreenFixture {
  protected:
    std::shared_ptr<WheelView> openWheel() { return open<WheelView>(kWheel); }

    // Turns the wheel from `start` degrees to the sector `target` in steps of `dt` through
    // the view's motion, as its fixed step would; the number of steps, or -1 when it did not
    // stop within `limit`.
    static long turn(WheelView& view, float start, int target, float dt, bool gathered = true,
                     long limit = 20000) {
        view.wheel_run->transform().localEulerAngles = {0, 0, start};
        view.startToRun();
        view.setResult(target);
        for (long n = 1; n <= limit; ++n) {
            if (gathered)
                view.advanceMotion(dt);
            else
                view.stepMotion(dt);
            if (!view.isRun) return n;
        }
        return -1;
    }

    // Clicks the run button and plays the reward video to its close (the stand-in's video
    // loads in 0.5 s and closes 5 s after it shows).
    void watchVideo() {
        ASSERT_TRUE(click(kWheel, "bg/btn_run"));
        pump(5.6);
    }
    std::string text(const std::string& path) {
        return find(kWheel, path)->getComponent<engine::ui::Text>()->text();
    }
    std::string sprite(const std::string& path) {
        auto image = find(kWheel, path)->getComponent<engine::ui::Image>();
        return image->sprite() ? image->sprite()->path() : "none";
    }
};

TEST_F(WheelTest, EveryTurnStopsTwoToThreeDegreesBeforeItsTarget) {
    auto view = openWheel();
    ASSERT_TRUE(view);
    for (float dt : {0.02f, 0.01f, 0.05f, 0.1f}) {
        for (float start : {0.f, 100.f, 180.f, 359.5f}) {
            for (int target = 0; target < WheelView::kSectors; ++target) {
                SCOPED_TRACE("step " + std::to_string(dt) + ", start " + std::to_string(start) + ", sector " +
                             std::to_string(target));
                const long steps = turn(*view, start, target, dt);
                ASSERT_GT(steps, 0) << "still turning";
                // The full speed-up and a slow-down, whatever the start: at least 2 s of turning.
                EXPECT_GE(float(steps) * dt, 2.f);
                const float short_ = before(view->curr_angle, 45.f * float(target));
                EXPECT_GE(short_, 2.f);
                EXPECT_LE(short_, 3.f);
                EXPECT_FLOAT_EQ(view->wheel_run->transform().localEulerAngles.z, view->curr_angle);
            }
        }
    }
}

TEST_F(WheelTest, FixedStepsShorterThanTheMotionNeedsAreGathered) {
    auto view = openWheel();
    ASSERT_TRUE(view);
    // Taken one by one, steps of 2 ms never reach the crawl: the wheel would turn for ever.
    EXPECT_EQ(turn(*view, 0, 3, 0.002f, false, 200000), -1);
    view->isRun = false;
    for (float dt : {0.002f, 0.005f, 0.008f}) {
        SCOPED_TRACE("step " + std::to_string(dt));
        ASSERT_GT(turn(*view, 0, 3, dt), 0);
        const float short_ = before(view->curr_angle, 135);
        EXPECT_GE(short_, 2.f);
        EXPECT_LE(short_, 3.f);
    }
}

TEST_F(WheelTest, ATurnStartsFromWhereTheWheelStandsAndSpeedsUpForTwoSeconds) {
    auto view = openWheel();
    ASSERT_TRUE(view);
    view->wheel_run->transform().localEulerAngles = {0, 0, 400};
    view->startToRun();
    EXPECT_FLOAT_EQ(view->curr_angle, 40);
    EXPECT_TRUE(view->isIncSpeed);
    EXPECT_FLOAT_EQ(view->fpsIncrementSpeed, 1);
    const float target = view->endAngle;
    EXPECT_EQ(std::fmod(target, 45.f), 0.f);
    EXPECT_TRUE(log.containsError("result_index========" + std::to_string(int(target / 45))));
    int speedUp = 0;
    while (view->isIncSpeed) {
        view->stepMotion(0.02f);
        ++speedUp;
    }
    EXPECT_NEAR(speedUp, 100, 1);
}

TEST_F(WheelTest, TheFaceShowsTheServersPrizesRoundTheWheel) {
    ASSERT_TRUE(loginWithTables());
    auto view = openWheel();
    ASSERT_TRUE(view);
    // The stand-in's table: "gold_s:5000;gold_m:20000;spins_s:10;gold_l:100000", twice round.
    const char* names[] = {"gold_s", "gold_m", "spins_s", "gold_l"};
    const char* amounts[] = {"5000", "20000", "10", "100000"};
    for (int i = 0; i < 8; ++i) {
        const std::string sector = "bg/wheel_run/sector" + std::to_string(i);
        EXPECT_EQ(sprite(sector + "/item"), std::string("Image/rewarditem/") + names[i % 4]);
        EXPECT_EQ(text(sector + "/value"), amounts[i % 4]);
        EXPECT_FLOAT_EQ(find(kWheel, sector)->transform().localEulerAngles.z, -45.f * float(i));
    }
    // Which sectors show what a reply paid.
    const auto& prizes = view->sectorPrizes();
    EXPECT_EQ(WheelView::sectorsPaying(prizes, 20000, 0), (std::vector<int>{1, 5}));
    EXPECT_EQ(WheelView::sectorsPaying(prizes, 0, 10), (std::vector<int>{2, 6}));
    EXPECT_EQ(WheelView::sectorsPaying(prizes, 100000, 0), (std::vector<int>{3, 7}));
    EXPECT_TRUE(WheelView::sectorsPaying(prizes, 10, 0).empty());  // 10 gold is no prize
    EXPECT_TRUE(WheelView::sectorsPaying(prizes, 0, 0).empty());
}

TEST_F(WheelTest, WithoutAWheelTableTheFaceIsBare) {
    auto view = openWheel();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->sectorPrizes().empty());
    EXPECT_FALSE(find(kWheel, "bg/wheel_run/sector0")->activeSelf());
}

TEST_F(WheelTest, AWatchedVideoTurnsTheWheelOntoThePrizeThenTheCountdownRuns) {
    ASSERT_TRUE(loginWithTables());
    auto view = openWheel();
    ASSERT_TRUE(view);
    EXPECT_FALSE(find(kWheel, "bg/time")->activeSelf());  // free now
    const int64_t gold = UserModel::getInstance().data.gold;
    const int64_t spins = UserSlotModel::getInstance().data.user_spins;

    watchVideo();
    ASSERT_TRUE(view->isRun);
    ASSERT_TRUE(finish());  // "Advideo/wheel_reward" answered
    const int64_t goldGain = UserModel::getInstance().data.gold - gold;
    const int64_t spinsGain = UserSlotModel::getInstance().data.user_spins - spins;
    EXPECT_TRUE((goldGain > 0) != (spinsGain > 0)) << goldGain << " gold, " << spinsGain << " spins";
    EXPECT_FALSE(find(kWheel, "bg/prize")->activeSelf());
    EXPECT_FALSE(find(kWheel, "bg/time")->activeSelf());  // not while it turns

    for (int i = 0; i < 300 && view->isRun; ++i) advance(0.1);
    ASSERT_FALSE(view->isRun);
    // It stopped on a sector showing what was paid, and says so.
    const int sector = int(std::lround(std::fmod(view->curr_angle, 360.f) / 45)) % 8;
    const RewardItem& prize = view->sectorPrizes().at(size_t(sector));
    EXPECT_EQ(prize.amount, std::to_string(goldGain > 0 ? goldGain : spinsGain));
    EXPECT_EQ(prize.name.rfind(goldGain > 0 ? "gold" : "spins", 0), 0u);
    EXPECT_TRUE(find(kWheel, "bg/prize")->activeSelf());
    EXPECT_EQ(text("bg/prize/Text"), "恭喜获得 ×" + prize.amount);
    EXPECT_EQ(sprite("bg/prize/item"), "Image/rewarditem/" + prize.name);

    // The wheel is free again 600 s after the prize. The client's server clock runs 1 s ahead
    // of the stand-in's (its clock rule), and the clocks stand still unless moved.
    ASSERT_TRUE(find(kWheel, "bg/time")->activeSelf());
    EXPECT_EQ(text("bg/time"), "下次免费 00:09:59");
    serverNow += 61;
    device.now += 61;
    advance(0.02);
    EXPECT_EQ(text("bg/time"), "下次免费 00:08:58");
    serverNow += 540;
    device.now += 540;
    advance(0.02);
    EXPECT_FALSE(find(kWheel, "bg/time")->activeSelf());
}

TEST_F(WheelTest, AVideoClosedDuringATurnStartsNothingAVideoAfterItStartsAgain) {
    ASSERT_TRUE(loginWithTables());
    GameSysModel::getInstance().PauseServerUpdate();  // so that the requests can be counted
    auto view = openWheel();
    ASSERT_TRUE(view);
    watchVideo();
    ASSERT_TRUE(view->isRun);
    ASSERT_TRUE(finish());  // the prize's request
    const size_t requests = apiRequestsSeen();
    advance(0.5);
    const float speed = view->fpsIncrementSpeed, timeLeft = view->all_time;
    GameEventManager::DispatchEvent("close_reward_ad", {});
    EXPECT_FLOAT_EQ(view->fpsIncrementSpeed, speed);
    EXPECT_FLOAT_EQ(view->all_time, timeLeft);
    ASSERT_TRUE(finish());
    EXPECT_EQ(apiRequestsSeen(), requests);

    for (int i = 0; i < 300 && view->isRun; ++i) advance(0.1);
    ASSERT_FALSE(view->isRun);
    const float stoppedAt = std::fmod(view->curr_angle, 360.f);
    GameEventManager::DispatchEvent("close_reward_ad", {});
    EXPECT_TRUE(view->isRun);
    EXPECT_FLOAT_EQ(view->curr_angle, stoppedAt);
    EXPECT_FALSE(find(kWheel, "bg/prize")->activeSelf());
    ASSERT_TRUE(finish());
    EXPECT_EQ(apiRequestsSeen(), requests + 1);
}

TEST_F(WheelTest, AVideoThatClosesAfterTheWindowClosedDoesNothing) {
    ASSERT_TRUE(loginWithTables());
    openWheel();
    ASSERT_TRUE(click(kWheel, "bg/btn_run"));
    ASSERT_TRUE(click(kWheel, "bg/btn_close"));
    advance(0.2);
    ASSERT_FALSE(shown(kWheel));
    pump(6);  // the video closes: "close_reward_ad" is raised to no one
    ASSERT_TRUE(finish());
    EXPECT_EQ(UserModel::getInstance().data.wheel_next_time, 0);  // no prize asked for
}

TEST_F(WheelTest, ClosingDuringATurnEndsTheTurnAndItsReplyReachesNoWindow) {
    ASSERT_TRUE(loginWithTables());
    openWheel();
    watchVideo();
    ASSERT_TRUE(window<WheelView>(kWheel)->isRun);
    ModuleManager::CLoseModule(kWheel);
    advance(0.2);
    ASSERT_TRUE(finish());
    EXPECT_FALSE(shown(kWheel));
    EXPECT_GT(UserModel::getInstance().data.wheel_next_time, 0);  // the models took the reply
    // Opened again, the wheel stands still where its template puts it.
    auto view = openWheel();
    EXPECT_FALSE(view->isRun);
    EXPECT_FLOAT_EQ(view->wheel_run->transform().localEulerAngles.z, 0);
    EXPECT_TRUE(find(kWheel, "bg/time")->activeSelf());
}

TEST_F(WheelTest, WithoutRewardVideosTheRunButtonAsksForNothing) {
    ASSERT_TRUE(login());  // no ad tables
    auto view = openWheel();
    watchVideo();
    EXPECT_TRUE(sdk().loads().empty());
    EXPECT_FALSE(view->isRun);
    EXPECT_TRUE(shown(kWheel));
}

TEST_F(WheelTest, TheMainWindowsButtonOpensItAndItsPrizeStartsTheMainWindowsCountdown) {
    ASSERT_TRUE(loginWithTables());
    // Signed in today, so that no check-in covers the main window.
    ASSERT_TRUE(exchange([](auto cb) { UserModel::getInstance().API_DAILY(engine::Owner::none(), cb); }));
    constexpr WinEnum kMain = WinEnum::Game_Main_View;
    auto main = open<MainView>(kMain);
    ASSERT_TRUE(main);
    EXPECT_FALSE(main->wheel_time_text->gameObject()->parent()->activeSelf());
    ASSERT_TRUE(click(kMain, "bg/top_buttons/btn_wheel"));
    advance(kPopIn);
    ASSERT_TRUE(shown(kWheel));
    auto view = window<WheelView>(kWheel);
    ASSERT_TRUE(view);

    watchVideo();
    ASSERT_TRUE(view->isRun);
    ASSERT_TRUE(finish());
    for (int i = 0; i < 300 && view->isRun; ++i) advance(0.1);
    ASSERT_FALSE(view->isRun);
    EXPECT_TRUE(find(kWheel, "bg/prize")->activeSelf());
    EXPECT_EQ(text("bg/time"), "下次免费 00:09:59");

    ASSERT_TRUE(click(kWheel, "bg/btn_close"));
    advance(0.2);
    EXPECT_FALSE(shown(kWheel));
    ASSERT_TRUE(shown(kMain));
    EXPECT_TRUE(main->wheel_time_text->gameObject()->parent()->activeSelf());
}
