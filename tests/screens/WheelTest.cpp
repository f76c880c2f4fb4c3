#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AdScreenFixture.h"
#include "core/GameEventManager.h"
#include "core/Listener.h"
#include "core/Subscription.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ModelEventManager.h"
#include "framework/ModuleManager.h"
#include "models/GameSysModel.h"
#include "models/UserModel.h"
#include "models/UserSlotModel.h"
#include "models/UserWheelModel.h"
#include "screens/GameRoot.h"
#include "screens/MainView.h"
#include "screens/WheelView.h"

namespace {
constexpr WinEnum kWheel = WinEnum::Game_Wheel_View;

// How far the wheel's angle lies before the target, in [0, 360).
float before(float angle, float target) {
    float d = std::fmod(target - std::fmod(angle, 360.f) + 720.f, 360.f);
    return d;
}

// A value object's writable properties as JSON.
engine::Json fields(const BaseVo& vo) {
    engine::Json out = engine::Json::object();
    for (const auto& p : vo.properties().properties())
        if (!p.readOnly()) out[p.name()] = p.get(vo);
    return out;
}

// The player's records that a prize would change: gold, spins, the wheel's next free time.
engine::Json playerRecords() {
    return {{"user", fields(UserModel::getInstance().data)},
            {"slot", fields(UserSlotModel::getInstance().data)},
            {"wheel", fields(UserWheelModel::getInstance().data)}};
}

// What a window shows apart from where its objects stand: each object's path, whether it is
// active, its text and its picture.
void describeWindow(const engine::GameObject& o, const std::string& path, std::vector<std::string>& out) {
    std::string line = path + (o.activeSelf() ? " on" : " off");
    if (auto text = o.getComponent<engine::ui::Text>()) line += " text \"" + text->text() + "\"";
    if (auto image = o.getComponent<engine::ui::Image>())
        line += " sprite " + (image->sprite() ? image->sprite()->path() : std::string("none"));
    out.push_back(line);
    for (const auto& child : o.children()) describeWindow(*child, path + "/" + child->name(), out);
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
    // Runs the fixed step until the wheel stands still.
    void untilStill(const WheelView& view) {
        for (int i = 0; i < 300 && view.isRun; ++i) advance(0.1);
        ASSERT_FALSE(view.isRun) << "still turning";
    }
    std::vector<std::string> windowShows() {
        std::vector<std::string> out;
        describeWindow(*find(kWheel, ""), "", out);
        return out;
    }
    // Logs in with the server's tables (its wheel table among them) and stops the heartbeat,
    // so that every request the stand-in takes afterwards is the window's.
    void loginQuiet() {
        ASSERT_TRUE(loginWithTables());
        GameSysModel::getInstance().PauseServerUpdate();
    }
};

// Every reply row the models could take, on any model's data key, while it lives.
class ModelRows {
  public:
    ModelRows() {
        for (const ModelRow& model : GameRoot::models())
            subscriptions_.push_back(ModelEventManager::subscribe(
                model.dataKey,
                EventListener<engine::Json>(engine::Owner::none(), [this, model](const engine::Json&) {
                    keys.push_back(model.dataKey);
                })));
    }
    std::vector<std::string> keys;

  private:
    std::vector<Subscription> subscriptions_;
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

// The face is the template's own, whatever the server's tables hold (here: none), and the
// turn's targets are its sectors: the one drawn stops under the pointer.
TEST_F(WheelTest, TheFaceIsEightFixedSectorsAndATurnStopsOnTheOneDrawn) {
    ASSERT_TRUE(login());
    auto view = openWheel();
    ASSERT_TRUE(view);
    const char* pictures[] = {"gold_s", "gold_m", "spins_s", "gold_l"};
    for (int i = 0; i < WheelView::kSectors; ++i) {
        SCOPED_TRACE("sector " + std::to_string(i));
        engine::GameObject* sector = find(kWheel, "bg/wheel_run/sector" + std::to_string(i));
        ASSERT_TRUE(sector);
        EXPECT_TRUE(sector->activeInHierarchy());
        EXPECT_FLOAT_EQ(sector->transform().localEulerAngles.z, -45.f * float(i));
        auto image = sector->find("item")->getComponent<engine::ui::Image>();
        ASSERT_TRUE(image->sprite());
        EXPECT_EQ(image->sprite()->path(), std::string("Image/rewarditem/") + pictures[i % 4]);
    }
    for (int target = 0; target < WheelView::kSectors; ++target) {
        SCOPED_TRACE("target " + std::to_string(target));
        ASSERT_GT(turn(*view, 0, target, 0.02f), 0);
        // The sector's own turn plus the wheel's: 2 to 3 degrees short of straight up.
        const float z =
            view->wheel_run->transform().localEulerAngles.z +
            find(kWheel, "bg/wheel_run/sector" + std::to_string(target))->transform().localEulerAngles.z;
        const float short_ = before(z + 720.f, 0);
        EXPECT_GE(short_, 2.f);
        EXPECT_LE(short_, 3.f);
    }
}

// A watched video turns the wheel, and that is all it does: no request (the heartbeat is
// paused, so the stand-in's count is the window's), no reply row for any model, the player's
// records as they were, and the window shows what it showed before.
TEST_F(WheelTest, AWatchedVideoTurnsTheWheelAndChangesNothingElse) {
    loginQuiet();
    auto view = openWheel();
    ASSERT_TRUE(view);
    const size_t requests = apiRequestsSeen();
    const engine::Json records = playerRecords();
    const auto shows = windowShows();
    ModelRows rows;

    watchVideo();
    ASSERT_TRUE(view->isRun);
    untilStill(*view);
    ASSERT_TRUE(finish());
    EXPECT_NE(view->curr_angle, 0.f);
    EXPECT_TRUE(log.containsError("result_index========" + std::to_string(int(view->endAngle / 45))));

    EXPECT_EQ(apiRequestsSeen(), requests);
    EXPECT_TRUE(rows.keys.empty()) << rows.keys.front();
    EXPECT_EQ(playerRecords(), records) << playerRecords().dump();
    EXPECT_EQ(windowShows(), shows);
}

TEST_F(WheelTest, AVideoClosedDuringATurnStartsNothingAVideoAfterItStartsAgain) {
    loginQuiet();
    auto view = openWheel();
    ASSERT_TRUE(view);
    const size_t requests = apiRequestsSeen();
    watchVideo();
    ASSERT_TRUE(view->isRun);
    advance(0.5);
    const float speed = view->fpsIncrementSpeed, timeLeft = view->all_time, target = view->endAngle;
    GameEventManager::DispatchEvent("close_reward_ad", {});
    EXPECT_FLOAT_EQ(view->fpsIncrementSpeed, speed);
    EXPECT_FLOAT_EQ(view->all_time, timeLeft);
    EXPECT_FLOAT_EQ(view->endAngle, target);

    untilStill(*view);
    const float stoppedAt = std::fmod(view->curr_angle, 360.f);
    GameEventManager::DispatchEvent("close_reward_ad", {});
    EXPECT_TRUE(view->isRun);
    EXPECT_TRUE(view->isIncSpeed);
    EXPECT_FLOAT_EQ(view->curr_angle, stoppedAt);
    untilStill(*view);
    ASSERT_TRUE(finish());
    EXPECT_EQ(apiRequestsSeen(), requests);
}

TEST_F(WheelTest, AVideoThatClosesAfterTheWindowClosedDoesNothing) {
    loginQuiet();
    openWheel();
    const size_t requests = apiRequestsSeen();
    const engine::Json records = playerRecords();
    ASSERT_TRUE(click(kWheel, "bg/btn_run"));
    ASSERT_TRUE(click(kWheel, "bg/btn_close"));
    advance(0.2);
    ASSERT_FALSE(shown(kWheel));
    pump(6);  // the video closes: "close_reward_ad" is raised to no one
    ASSERT_TRUE(finish());
    EXPECT_EQ(apiRequestsSeen(), requests);
    EXPECT_EQ(playerRecords(), records);
}

TEST_F(WheelTest, ClosingDuringATurnEndsTheTurnAndTheWheelOpensStill) {
    loginQuiet();
    openWheel();
    watchVideo();
    ASSERT_TRUE(window<WheelView>(kWheel)->isRun);
    ModuleManager::CLoseModule(kWheel);
    advance(0.2);
    EXPECT_FALSE(shown(kWheel));
    // Opened again, the wheel stands still where its template puts it.
    auto view = openWheel();
    EXPECT_FALSE(view->isRun);
    EXPECT_FLOAT_EQ(view->wheel_run->transform().localEulerAngles.z, 0);
}

TEST_F(WheelTest, WithoutRewardVideosTheRunButtonAsksForNothing) {
    ASSERT_TRUE(login());  // no ad tables
    auto view = openWheel();
    watchVideo();
    EXPECT_TRUE(sdk().loads().empty());
    EXPECT_FALSE(view->isRun);
    EXPECT_TRUE(shown(kWheel));
}

// The main window's wheel countdown reads the player's next free time, which a turn leaves
// alone: it stays hidden after the wheel has turned.
TEST_F(WheelTest, TheMainWindowsButtonOpensItAndItsTurnStartsNoCountdown) {
    loginQuiet();
    // Signed in today, so that no check-in covers the main window.
    ASSERT_TRUE(exchange([](auto cb) { UserModel::getInstance().API_DAILY(engine::Owner::none(), cb); }));
    constexpr WinEnum kMain = WinEnum::Game_Main_View;
    auto main = open<MainView>(kMain);
    ASSERT_TRUE(main);
    engine::GameObject* countdown = main->wheel_time_text->gameObject()->parent();
    EXPECT_FALSE(countdown->activeSelf());
    ASSERT_TRUE(click(kMain, "bg/top_buttons/btn_wheel"));
    advance(kPopIn);
    ASSERT_TRUE(shown(kWheel));
    auto view = window<WheelView>(kWheel);
    ASSERT_TRUE(view);

    watchVideo();
    ASSERT_TRUE(view->isRun);
    untilStill(*view);
    ASSERT_TRUE(finish());

    ASSERT_TRUE(click(kWheel, "bg/btn_close"));
    advance(0.2);
    EXPECT_FALSE(shown(kWheel));
    ASSERT_TRUE(shown(kMain));
    EXPECT_EQ(UserModel::getInstance().data.wheel_next_time, 0);
    EXPECT_FALSE(countdown->activeSelf());
}
