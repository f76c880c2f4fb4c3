// The main window end to end: logged in against the stand-in, clicks through the pointer
// routing, both clocks manual. Spins whose result must be exact (a given list, an amount of
// gold, a pending attack, a short list) are answered by a scripted loopback server instead.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "BusRecorder.h"
#include "ReelSymbols.h"
#include "ScreenFixture.h"
#include "core/AudioManager.h"
#include "core/GameConfig.h"
#include "core/GameEventManager.h"
#include "engine/Json.h"
#include "engine/audio/AudioSource.h"
#include "framework/BaseController.h"
#include "framework/ModelHelper.h"
#include "framework/ModuleManager.h"
#include "models/GameSysModel.h"
#include "models/UserModel.h"
#include "models/UserSlotModel.h"
#include "screens/LoginView.h"
#include "screens/MainView.h"
#include "screens/SlotAdRewardView.h"
#include "standin/GameState.h"

namespace {

using Events = std::vector<std::string>;
using Names = std::vector<std::string>;
constexpr WinEnum kMain = WinEnum::Game_Main_View;

// Windows built by other issues may have no row yet. In these tests a controller that only
// notes each opening ("show window NAME", the line a real window's show writes) takes such an
// id, so the test sees what the main window asked the module manager to open.
class OpeningRecorder : public BaseController {
  public:
    // The text must match the prefix that openings() searches for, otherwise a recorded window
    // would be missing from the lists the tests compare.
    void show() override { engine::log::info("show window " + winEnumName(controller_name)); }
    void close() override {}
};

class MainWindowTest : public ScreenFixture {
  protected:
    MainWindowTest() { options.seed = 11; }

    void SetUp() override {
        ScreenFixture::SetUp();
        // No heartbeat: it would reach the scripted server in the middle of a test, take one
        // of its answers and change the spin state the test reads. Its countdown is stopped
        // rather than paused, since an error alert's OK lifts a pause.
        GameSysModel::getInstance().closeRunServerUpdate();
        for (WinEnum id : {WinEnum::Game_Top_View, WinEnum::GAME_ENEMY_VIEW, WinEnum::GAME_USER_ID_CHECKIN,
                           WinEnum::DailyCheckInView, WinEnum::Game_Reconvert_spin_View,
                           WinEnum::GAME_AD_REWARD_VIEW, WinEnum::SLOT_CITY_VIEW, WinEnum::Game_Rank_View,
                           WinEnum::Game_Task_View, WinEnum::Game_Wheel_View}) {
            // A window that already has its controller keeps it, so the recorder only fills gaps
            // and a test may meet either kind. Both write the same log line, which is all that
            // openings() needs.
            if (ModuleManager::GetController(id)) continue;
            auto recorder = std::make_shared<OpeningRecorder>();
            recorder->setControllerName(id);
            ModuleManager::CreateModule(recorder);
        }
    }

    // A player's way in: the login window, its agreement box and its button; the login's
    // reply opens the main window.
    std::shared_ptr<MainView> startThroughLogin() {
        EXPECT_TRUE(open<LoginView>(WinEnum::Game_Login_View));
        EXPECT_TRUE(finish());
        // Marked after the login window is up and before the button is pressed, so openings()
        // starts with the main window and leaves out the login window's own line.
        openingsSeen_ = log.lines().size();
        EXPECT_TRUE(click(WinEnum::Game_Login_View, "bottom/btn_check_agree"));
        EXPECT_TRUE(click(WinEnum::Game_Login_View, "bottom/btn_login"));
        EXPECT_TRUE(finish());
        advance(kPopIn);
        EXPECT_FALSE(engine::WindowManager::instance().get(int(WinEnum::Game_Login_View)))
            << "the main window took the login window's place";
        return window<MainView>(kMain);
    }
    // The same player as the tables, the login and the day's sign-in leave them, so that no
    // check-in covers the window; then the main window, as the login window opens it.
    std::shared_ptr<MainView> start() {
        // The order counts: the tables first, then the login that makes the player, then the
        // sign-in, which needs a player to belong to. Only after that does the main window open,
        // as its entry checks read the state these replies leave.
        EXPECT_TRUE(
            exchange([](auto cb) { UserModel::getInstance().API_ADData(engine::Owner::none(), cb); }));
        EXPECT_TRUE(login());
        EXPECT_TRUE(exchange([](auto cb) { UserModel::getInstance().API_DAILY(engine::Owner::none(), cb); }));
        return openMain();
    }
    std::shared_ptr<MainView> openMain() {
        // Taken before the opening, so the list of openings begins with Game_Main_View itself. A
        // test that wants only what follows calls forgetOpenings() afterwards.
        openingsSeen_ = log.lines().size();
        return open<MainView>(kMain);
    }

    // The windows shown (or asked for) since the main window last opened, in order.
    Names openings() {
        Names out;
        const auto lines = log.lines();
        for (size_t i = openingsSeen_; i < lines.size(); ++i)
            if (lines[i].text.rfind("show window ", 0) == 0) out.push_back(lines[i].text.substr(12));
        return out;
    }
    void forgetOpenings() { openingsSeen_ = log.lines().size(); }

    // The account as the entry checks read it: the ID name and number empty or filled,
    // today's sign-in due or done, spins to reconvert (an hour's worth) or none.
    void setEntryState(bool idEmpty, bool signDue, bool reconvert) {
        auto& sys = GameSysModel::getInstance();
        UserVo& user = UserModel::getInstance().data;
        user.id_name = idEmpty ? "" : "张三";
        user.id_number = idEmpty ? "" : "1101**********1234";
        // The sign-in counts as done when the stored key equals today's, and an empty key never
        // does.
        user.daily_time_key = signDue ? "" : sys.getTimeKey("day");
        UserSlotVo& slot = UserSlotModel::getInstance().data;
        slot.user_spins = 0;
        // An hour before the server's present time gives spins to reconvert; 0 stands for none.
        // The spins are set to 0 as well, so that a full bar cannot get in the way.
        slot.convert_time = reconvert ? int32_t(sys.getGameServerTime() - 3600) : 0;
    }

    // Spins from now on go to the scripted loopback server, which answers each with the next
    // body of `bodies` (the last one again when they run out).
    void scriptSpins(std::vector<std::string> bodies, bool holdSecond = false) {
        ModelHelper::getInstance().baseUrl = server.url();
        server.handle("/api",
                      [this, bodies, holdSecond](const LoopbackServer::Request&, httplib::Response& res) {
                          // The counter runs on through the whole test and a new script does not
                          // reset it. For scripts of one body this makes no difference, as min(n,
                          // 0) is 0 whatever n has reached.
                          size_t n = answered_++;
                          // Only the answer with index 1, the second one, waits for
                          // server.release(). That lets a test place it at a chosen moment of the
                          // first run.
                          if (holdSecond && n == 1) server.holdUntilReleased();
                          res.set_content(bodies[std::min(n, bodies.size() - 1)], "application/json");
                      });
    }
    // Builds a reply of one action row. last_result is the list as text, such as "[1,2,3]", and
    // not a JSON array; the model parses it in LastResult().
    static std::string slotReply(const std::string& result, int64_t gold, const std::string& status = "",
                                 int64_t spins = 40) {
        engine::Json row = {{"user_spins", spins},
                            {"last_reward_gold", gold},
                            {"last_result", result},
                            {"slot_status", status}};
        return engine::Json::array({{{"action_key", "DATA_USER_SLOT_INFO"}, {"action_data", row}}}).dump();
    }

    // Clicks the spin button and runs until its answer has been handled; the clock stands
    // still meanwhile, so the columns' times count from here.
    bool spin() {
        // A failed click is reported as false at once, so the caller's ASSERT stops there instead
        // of going on without a spin.
        if (!click(kMain, "bg/bottom/btn_spin")) return false;
        return finish();
    }
    void step(int steps = 1) {
        // One advance for each fixed step, so a test can look at the state between steps and count
        // time in whole steps.
        for (int i = 0; i < steps; ++i) advance(engine::Engine::kFixedStep);
    }

    // Columns are numbered from 1 here and in expectedSymbols, while slotCols starts at 0. Items 0
    // to 2 are the rows from which a stopped column's result is read; further items of the strip
    // are ignored.
    std::vector<std::string> shownSymbols(const MainView& view, int c) {
        std::vector<std::string> out;
        const auto& col = view.slotCols.at(size_t(c - 1));
        for (int r = 0; r < 3; ++r) out.push_back(symbolOf(col->items[size_t(r)].get()));
        return out;
    }
    // What column c must show of `list` on items 0 to 2.
    static std::vector<std::string> expectedSymbols(const std::vector<int32_t>& list, int c) {
        std::vector<std::string> out;
        // The list runs row by row, so column c takes the entries c-1, c+2 and c+5. For
        // [1,2,3,4,5,6,1,2,3], column 2 reads the indexes 1, 4 and 7: item2, item5, item2. A list
        // of fewer than nine throws in at(), so short results are checked entry by entry instead.
        for (int r = 0; r < 3; ++r) out.push_back("item" + std::to_string(list.at(size_t(3 * r + c - 1))));
        return out;
    }
    static bool atRest(const MainView& view) {
        for (const auto& col : view.slotCols)
            if (!col || !col->isRunFinish) return false;
        return true;
    }
    // Live copies of the gold effect under the window's root.
    static int effects(const MainView& view, const std::string& name) {
        int n = 0;
        for (const auto& child : view.root()->children())
            if (child->name() == name && child->activeSelf() && !child->destroyPending()) ++n;
        return n;
    }
    // The audio manager's live "spin_run" one-shots.
    static size_t spinSounds() {
        size_t n = 0;
        for (const auto& sound : AudioManager::Instance->audioObj) {
            // One-shots that have ended may still be in the list, as null or waiting for
            // destruction; neither counts as playing.
            if (!sound || sound->destroyPending()) continue;
            auto source = sound->getComponent<engine::AudioSource>();
            n += source && source->clip() && source->clip()->name() == "spin_run";
        }
        return n;
    }

    size_t openingsSeen_ = 0;
    // Atomic because the handler runs on the server's threads, where two requests may be answered
    // at the same time. Each takes a number of its own.
    std::atomic<size_t> answered_{0};
};

}  // namespace

TEST_F(MainWindowTest, OpeningAfterLoginShowsTheTopBarThenTheCheckInAndTheServersSpins) {
    // Created before the login, since the event is sent while the main window opens and a later
    // recorder would miss it.
    BusRecorder bus{"UPDATE_GAME_TOP_VIEW"};
    auto view = startThroughLogin();
    ASSERT_TRUE(view);
    // A new player: no raid pending, the real-name form skipped while debugging, the
    // sign-in due.
    EXPECT_EQ(openings(), (Names{"Game_Main_View", "Game_Top_View", "DailyCheckInView"}));
    EXPECT_EQ(bus.events(), (Events{"UPDATE_GAME_TOP_VIEW"}));
    EXPECT_TRUE(view->isShowResultFinish);
    EXPECT_EQ(view->slotCols.size(), 3u);
    EXPECT_EQ(view->last_reward_gold->text(), "0");
    EXPECT_EQ(view->user_spine->text(), "50");
    EXPECT_EQ(view->spine_timer_text->text(), "体力x1");
    EXPECT_EQ(view->spin_desc_text->text(), "每30分钟恢复10点体力");
    advance(0.2);
    // The fill is reached over time, not at once, so 0.2 seconds run first. 50 spins of 120 fill
    // about 0.417 of the bar.
    EXPECT_FLOAT_EQ(view->bar_spin->fillAmount(), 50.f / 120.f) << "against the server's cap";
    // The check is on the parent, because the whole countdown box is hidden and not just its text.
    EXPECT_FALSE(view->wheel_time_text->gameObject()->parent()->activeSelf()) << "the wheel never turned";
}

TEST_F(MainWindowTest, ASpinAgainstTheStandinChargesASpinAndTheReelsStopOnItsResult) {
    auto view = start();
    ASSERT_TRUE(view);
    const size_t before = apiRequestsSeen();
    const int64_t spins = UserSlotModel::getInstance().data.user_spins;
    // The text shows the spin count only up to the cap: 127 spins are shown as 120. A count well
    // below it makes the text checked after the spin really follow the charge.
    ASSERT_LT(spins, 100);
    ASSERT_TRUE(spin());
    EXPECT_EQ(apiRequestsSeen(), before + 1);
    EXPECT_EQ(view->user_spine->text(), std::to_string(spins - 1)) << "the spin the server charged";
    EXPECT_FALSE(view->isShowResultFinish);
    // Longer than a whole run. By the times in the next test, the third column stops at 1.4
    // seconds and its bounce ends about 0.26 later, near 1.66.
    advance(2);
    ASSERT_TRUE(atRest(*view));
    const std::vector<int32_t> list = UserSlotModel::getInstance().data.LastResult();
    ASSERT_EQ(list.size(), 9u);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(shownSymbols(*view, c), expectedSymbols(list, c)) << c;
    // Needed for the last check: with a raid pending the lock would stay taken even though the
    // reels are at rest.
    ASSERT_FALSE(UserSlotModel::getInstance().isShowEnemyView()) << "the seed's first spin starts no raid";
    EXPECT_TRUE(view->isShowResultFinish);
}

TEST_F(MainWindowTest, TheColumnsStopInTurnOnTheResultAndOnlyTheThirdFinishesAfterItsBounce) {
    auto view = start();
    ASSERT_TRUE(view);
    scriptSpins({slotReply("[1,2,3,4,5,6,1,2,3]", 0)});
    BusRecorder bus{"SHOW_SLOT_RESULT_FINISH"};
    ASSERT_TRUE(spin());
    ASSERT_EQ(server.requestCount(), 1u);
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.field("module"), "Slot");
    EXPECT_EQ(request.field("action"), "result");
    EXPECT_EQ(request.field("spin_level"), "1");

    // -1 means not seen yet. Only the first step that finds a column stopped, or the event sent,
    // is recorded, so later steps do not overwrite the time.
    std::vector<double> stops(3, -1);
    double finished = -1;
    bool clickedWhileShowing = false;
    for (int n = 1; n <= 120; ++n) {
        step();
        // Time is counted in steps since the answer was handled, because the clock stood still
        // while spin() waited for it.
        const double t = n * engine::Engine::kFixedStep;
        for (int c = 0; c < 3; ++c)
            if (stops[c] < 0 && !view->slotCols[c]->isRuning) stops[c] = t;
        if (finished < 0 && !bus.events().empty()) {
            finished = t;
            EXPECT_TRUE(view->isShowResultFinish);
        } else if (finished < 0) {
            EXPECT_FALSE(view->isShowResultFinish) << t;
        }
        if (!clickedWhileShowing && t >= 0.5) {
            clickedWhileShowing = true;
            // Sent once, at half a second, while all three columns still run. It uses the direct
            // click, which runs no frame, so the measured stop times are not shifted.
            ASSERT_TRUE(WindowInput::click(kMain, "bg/bottom/btn_spin"));
        }
    }
    // The stops lie a quarter of a second apart. The tolerance allows for times that are only seen
    // at whole steps.
    EXPECT_NEAR(stops[0], 0.9, 0.021);
    EXPECT_NEAR(stops[1], 1.15, 0.021);
    EXPECT_NEAR(stops[2], 1.4, 0.021);
    EXPECT_NEAR(finished - stops[2], 0.26, 0.05) << "after the third column's bounce";
    EXPECT_EQ(bus.events(), (Events{"SHOW_SLOT_RESULT_FINISH"}));
    // Lets a request the click might have sent reach the server first; without it the count below
    // could be read too early.
    ASSERT_TRUE(finish());
    EXPECT_EQ(server.requestCount(), 1u) << "a click while the result shows sends nothing";

    const std::vector<std::vector<std::string>> expected = {
        {"item1", "item4", "item1"}, {"item2", "item5", "item2"}, {"item3", "item6", "item3"}};
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(shownSymbols(*view, c), expected[c - 1]) << c;
}

TEST_F(MainWindowTest, AGoldPayoutShowsTheSmallOrTheLargeEffectForThreeSeconds) {
    auto view = start();
    ASSERT_TRUE(view);
    struct Case {
        int64_t gold;
        int few, lot;
    };
    // The two sides of the limit: 999999 gives the small effect and 1000000 the large one. Zero
    // and a negative amount give none, yet the text still shows the amount, "-5" included.
    const Case cases[] = {{999999, 1, 0}, {1000000, 0, 1}, {0, 0, 0}, {-5, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        scriptSpins({slotReply("[2,2,2,3,4,5,6,1,3]", c.gold)});
        ASSERT_TRUE(spin());
        // Just after the run's end near 1.66 seconds, so the effect has appeared and is far from
        // over.
        advance(1.8);
        ASSERT_TRUE(view->isShowResultFinish);
        EXPECT_EQ(effects(*view, "Effect_show_coin_reward_few"), c.few);
        EXPECT_EQ(effects(*view, "Effect_show_coin_reward_lot"), c.lot);
        EXPECT_EQ(view->last_reward_gold->text(), std::to_string(c.gold));
        // Brings the time to 4.9 seconds, past the effect's end near 4.66. This also leaves the
        // window without effects for the next case, which counts from zero again.
        advance(3.1);
        EXPECT_EQ(
            effects(*view, "Effect_show_coin_reward_few") + effects(*view, "Effect_show_coin_reward_lot"), 0);
    }
}

TEST_F(MainWindowTest, AnAttackPendingOpensTheRaidScreenAndKeepsTheLockUntilItFinishes) {
    auto view = start();
    ASSERT_TRUE(view);
    scriptSpins({slotReply("[5,5,5,5,1,2,3,4,6]", 5000, "attack")});
    ASSERT_TRUE(spin());
    // After the answer and before the reels stop, so the first opening listed below is the one
    // that the result caused.
    forgetOpenings();
    advance(1.8);
    ASSERT_FALSE(openings().empty());
    EXPECT_EQ(openings().front(), "GAME_ENEMY_VIEW");
    EXPECT_FALSE(view->isShowResultFinish);
    EXPECT_EQ(effects(*view, "Effect_show_coin_reward_few"), 1);
    ASSERT_TRUE(click(kMain, "bg/bottom/btn_spin"));
    ASSERT_TRUE(finish());
    EXPECT_EQ(server.requestCount(), 1u) << "locked while the raid is pending";

    // The raid screen's request has cleared the attack; its finish frees the spin button and
    // the spin's gold shows once more.
    UserSlotModel::getInstance().data.slot_status = "";
    GameEventManager::DispatchEvent("SHOW_SLOT_RESULT_FINISH");
    EXPECT_TRUE(view->isShowResultFinish);
    // The first effect came near 1.66 seconds and lasts three, so it is still there beside the new
    // one.
    EXPECT_EQ(effects(*view, "Effect_show_coin_reward_few"), 2);
}

TEST_F(MainWindowTest, OpeningWithARaidPendingShowsTheRaidScreenThenTheTopBarThenOneEntryCheck) {
    ASSERT_TRUE(start());
    const Names first{"Game_Main_View", "GAME_ENEMY_VIEW", "Game_Top_View"};
    struct Case {
        const char* status;
        bool debug, idEmpty, signDue, reconvert;
        const char* check;  // the one entry check's window; none when empty
    };
    // At most one check opens a window, in a fixed order: the real-name form, which debug skips,
    // then the sign-in, then the reconvert window. In the second row all three are due but debug
    // is on, so the check-in wins; in the last row debug is off and the form comes first.
    const Case cases[] = {
        {"attack", true, false, false, false, ""},
        {"attack", true, true, true, true, "DailyCheckInView"},
        {"stole", true, false, false, true, "Game_Reconvert_spin_View"},
        {"stole", false, true, true, true, "GAME_USER_ID_CHECKIN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.status << c.debug << c.idEmpty << c.signDue << c.reconvert);
        // These three settings are read while the window opens, so they have to be in place before
        // openMain().
        GameConfig::isDebug = c.debug;
        setEntryState(c.idEmpty, c.signDue, c.reconvert);
        UserSlotModel::getInstance().data.slot_status = c.status;
        auto view = openMain();
        ASSERT_TRUE(view);
        Names expected = first;
        if (*c.check) expected.push_back(c.check);
        EXPECT_EQ(openings(), expected);
        EXPECT_TRUE(view->isShowResultFinish) << "the raid screen's opening takes no lock";
    }
}

TEST_F(MainWindowTest, ASpinRefusedByAServerErrorRowLeavesTheLockFreeAndTheColumnsStill) {
    auto view = start();
    ASSERT_TRUE(view);
    standin->withState([](standin::GameState& state) {
        standin::Player* p = state.findPlayer(1);
        ASSERT_TRUE(p);
        // Only the server's record is emptied. The client still believes it has spins and sends
        // the request, which is how the refusal comes from the server and not from a check in the
        // window.
        p->slot["user_spins"] = 0;
    });
    auto strips = [&] {
        std::vector<Names> out;
        for (const auto& col : view->slotCols) {
            Names strip;
            // Notes the symbol and the height of each item, the ones out of view included, so both
            // a changed picture and the slightest scroll make the strips differ.
            for (const auto& item : col->items)
                strip.push_back(symbolOf(item.get()) + "@" +
                                std::to_string(item->transform().anchoredPosition.y));
            out.push_back(strip);
        }
        return out;
    };
    const auto before = strips();
    const std::string spinsText = view->user_spine->text();
    BusRecorder bus{"SHOW_SLOT_RESULT_FINISH"};
    const size_t requests = apiRequestsSeen();
    // The second attempt is the real proof: if the first refusal had taken the lock, its click
    // would send nothing and the request count would stay one short.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(spin());
        EXPECT_EQ(apiRequestsSeen(), requests + size_t(attempt)) << "each click sends: the lock is free";
        EXPECT_EQ(confirmAlert(), "体力不足");
        EXPECT_TRUE(view->isShowResultFinish);
        step(10);
        for (const auto& col : view->slotCols) {
            EXPECT_FALSE(col->isRuning);
            EXPECT_TRUE(col->isRunFinish);
        }
        EXPECT_EQ(strips(), before) << "no column moved";
        EXPECT_EQ(view->user_spine->text(), spinsText);
    }
    // Longer than a whole run, so a finish that was scheduled by mistake would have been recorded
    // by now.
    advance(2);
    EXPECT_TRUE(bus.events().empty());
}

TEST_F(MainWindowTest, TheSpinBarAndTextsFollowTheSpinsAgainstTheCap) {
    auto view = start();
    ASSERT_TRUE(view);
    ASSERT_EQ(GameSysModel::getInstance().data.FullSpin(), 120);
    struct Case {
        int64_t spins;
        float fill;
        const char* value;
        const char* desc;
    };
    // 127 spins are 7 above the cap of 120: the bar is full, the text stays at 120 and the
    // description names the extra 7. The order makes the bar move down as well as up, for example
    // from full to 0 and then to 30/120, a quarter.
    const Case cases[] = {{120, 1.f, "120", "每30分钟恢复10点体力"},
                          {107, 107.f / 120.f, "107", "每30分钟恢复10点体力"},
                          {127, 1.f, "120", "附加体力值:7"},
                          {0, 0.f, "0", "每30分钟恢复10点体力"},
                          {30, 0.25f, "30", "每30分钟恢复10点体力"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spins);
        UserSlotModel::getInstance().data.user_spins = c.spins;
        GameEventManager::DispatchEvent("UPDATE_USER_INFO");
        EXPECT_EQ(view->user_spine->text(), c.value);
        EXPECT_EQ(view->spin_desc_text->text(), c.desc);
        // The texts change with the event and are read at once, but the bar needs time to reach
        // its new fill.
        advance(0.6);
        EXPECT_FLOAT_EQ(view->bar_spin->fillAmount(), c.fill);
    }
}

TEST_F(MainWindowTest, TheSpinLevelButtonStepsThroughTheLevelsThePlayerCanUse) {
    auto view = start();
    ASSERT_TRUE(view);
    auto levels = [&](int clicks) {
        // Starts with the text before the first click, so n clicks give n + 1 names. The first
        // list ends at level 1 again, which is where the second one has to begin.
        Names out{view->spine_timer_text->text()};
        for (int i = 0; i < clicks; ++i) {
            EXPECT_TRUE(click(kMain, "bg/middle/spin_timer"));
            out.push_back(view->spine_timer_text->text());
        }
        return out;
    };
    // 50 spins reach level 2 only; 600 reach every level of the table.
    EXPECT_EQ(levels(2), (Names{"体力x1", "体力x2", "体力x1"}));
    UserSlotModel::getInstance().data.user_spins = 600;
    EXPECT_EQ(levels(4), (Names{"体力x1", "体力x2", "体力x3", "体力x5", "体力x1"}));

    // The level goes with the spin, and a new opening starts at 1 again.
    EXPECT_TRUE(click(kMain, "bg/middle/spin_timer"));
    scriptSpins({slotReply("[1,2,3,4,5,6,1,2,3]", 0)});
    ASSERT_TRUE(spin());
    EXPECT_EQ(server.requests().at(0).field("spin_level"), "2");
    view = openMain();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->spine_timer_text->text(), "体力x1");
}

TEST_F(MainWindowTest, TheWheelCountdownShowsUntilTheNextTurnIsDue) {
    auto view = start();
    ASSERT_TRUE(view);
    const int64_t now = GameSysModel::getInstance().getGameServerTime();
    struct Case {
        int64_t next;
        bool shown;
        const char* text;
    };
    // A turn due at this very second still shows the countdown, at zero; one second earlier hides
    // it. 3725 seconds are 1 hour, 2 minutes and 5 seconds. The last case is 36500 days, or 876000
    // hours: hours are not folded into days, and its 3153600000 seconds do not fit in 32 bits,
    // hence the LL.
    const Case cases[] = {{now - 1, false, "开始"},
                          {now, true, "0:00:00"},
                          {now + 3725, true, "01:02:05"},
                          {0, false, "开始"},
                          {now + 365LL * 86400 * 100, true, "876000:00:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next - now);
        UserModel::getInstance().data.wheel_next_time = c.next;
        // One step is enough, as the countdown is brought up to date by the running frames and no
        // event is sent.
        step();
        EXPECT_EQ(view->wheel_time_text->gameObject()->parent()->activeSelf(), c.shown);
        EXPECT_EQ(view->wheel_time_text->text(), c.text);
    }
}

TEST_F(MainWindowTest, TheEntryChecksOpenTheFirstWindowThatApplies) {
    auto view = start();
    ASSERT_TRUE(view);
    struct Case {
        bool debug, idEmpty, signDue, reconvert;
        Names opened;
    };
    // The first two rows differ only in debug, which moves the opening from the form to the
    // check-in. From row to row fewer things are due, down to the last one, where nothing opens.
    const Case cases[] = {
        {false, true, true, true, {"GAME_USER_ID_CHECKIN"}},
        {true, true, true, true, {"DailyCheckInView"}},
        {false, false, true, true, {"DailyCheckInView"}},
        {false, false, false, true, {"Game_Reconvert_spin_View"}},
        {true, true, false, true, {"Game_Reconvert_spin_View"}},
        {false, false, false, false, {}},
    };
    // The flag is static and shared with the tests that run later in the same process, so it is
    // put back at the end.
    const bool debug = GameConfig::isDebug;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.debug << c.idEmpty << c.signDue << c.reconvert);
        GameConfig::isDebug = c.debug;
        setEntryState(c.idEmpty, c.signDue, c.reconvert);
        forgetOpenings();
        // The event the real-name form sends on closing runs the entry checks again in the window
        // that is already open, so no reopening is needed between cases.
        GameEventManager::DispatchEvent("CLOSE_USER_ID_CHECKIN_VIEW");
        EXPECT_EQ(openings(), c.opened);
    }
    GameConfig::isDebug = debug;
}

TEST_F(MainWindowTest, WithDebugOffTheRealNameFormComesFirstAndItsReplyBringsTheCheckIn) {
    const bool debug = GameConfig::isDebug;
    // Set before the login, because the checks run as the main window opens.
    GameConfig::isDebug = false;
    auto view = startThroughLogin();
    ASSERT_TRUE(view);
    EXPECT_EQ(openings(), (Names{"Game_Main_View", "Game_Top_View", "GAME_USER_ID_CHECKIN"}));
    // The reply fills in the name and number in the user model. The next round of checks then
    // passes the form and reaches the sign-in, which is still due for a new player.
    ASSERT_TRUE(exchange([](auto cb) {
        UserModel::getInstance().API_IdCheck("张三", "11010119900307123X", engine::Owner::none(), cb);
    }));
    forgetOpenings();
    GameEventManager::DispatchEvent("CLOSE_USER_ID_CHECKIN_VIEW");
    EXPECT_EQ(openings(), (Names{"DailyCheckInView"}));
    GameConfig::isDebug = debug;
}

TEST_F(MainWindowTest, TheButtonsOpenTheirWindows) {
    auto view = start();
    ASSERT_TRUE(view);
    struct Case {
        const char* path;
        const char* opened;
    };
    const Case cases[] = {{"bg/top_buttons/btn_wheel", "Game_Wheel_View"},
                          {"bg/top_buttons/btn_checkin", "DailyCheckInView"},
                          {"bg/top_buttons/btn_rank", "Game_Rank_View"},
                          {"bg/top_buttons/btn_task", "Game_Task_View"},
                          {"bg/top_buttons/btn_video", "GAME_AD_REWARD_VIEW"},
                          {"bg/top_buttons/btn_gift", "GAME_AD_REWARD_VIEW"},
                          {"bg/bottom/btn_city", "SLOT_CITY_VIEW"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new main window for each button, so that a window opened by the previous case does not
        // lie over the button and catch the click.
        view = openMain();
        ASSERT_TRUE(view);
        forgetOpenings();
        ASSERT_TRUE(click(kMain, c.path));
        // The first window opened is the button's (a window may open others after itself).
        const Names opened = openings();
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.front(), c.opened);
    }
    // The ad-reward window shows the panel of the button that opened it.
    for (const auto& [path, panel, other] :
         {std::tuple{"bg/top_buttons/btn_video", "adtype_normal", "adtype_gift"},
          std::tuple{"bg/top_buttons/btn_gift", "adtype_gift", "adtype_normal"}}) {
        SCOPED_TRACE(path);
        view = openMain();
        ASSERT_TRUE(click(kMain, path));
        ASSERT_TRUE(window<SlotAdRewardView>(WinEnum::GAME_AD_REWARD_VIEW));
        // Both panels are checked, since a window that showed the two together would pass a test
        // for the right one alone.
        EXPECT_TRUE(find(WinEnum::GAME_AD_REWARD_VIEW, panel)->activeSelf());
        EXPECT_FALSE(find(WinEnum::GAME_AD_REWARD_VIEW, other)->activeSelf());
    }
    view = openMain();
    forgetOpenings();
    // The event carries the kind of ad as text. Values that belong to neither button are ignored,
    // and none of them falls back to a default panel.
    for (const char* other : {"", "0", "3", "normal"})
        GameEventManager::DispatchEvent("CLICK_TO_OPEN_ADREWARD", other);
    EXPECT_TRUE(openings().empty());
}

TEST_F(MainWindowTest, ASecondReplyWhileTheReelsRunRetargetsThemAndTheyRestOnItAlone) {
    auto view = start();
    ASSERT_TRUE(view);
    const std::vector<int32_t> first{1, 1, 1, 2, 2, 2, 3, 3, 3}, second{4, 5, 6, 6, 5, 4, 1, 3, 5};
    scriptSpins({slotReply("[1,1,1,2,2,2,3,3,3]", 0), slotReply("[4,5,6,6,5,4,1,3,5]", 0)}, true);
    BusRecorder bus{"SHOW_SLOT_RESULT_FINISH"};
    // Both clicks get through because the lock is taken when an answer is handled, not when the
    // request is sent, and no frame runs between them.
    ASSERT_TRUE(WindowInput::click(kMain, "bg/bottom/btn_spin"));
    ASSERT_TRUE(WindowInput::click(kMain, "bg/bottom/btn_spin"));
    ASSERT_TRUE(runUntil([&] { return !view->isShowResultFinish; }));
    EXPECT_EQ(UserSlotModel::getInstance().data.LastResult(), first);
    // Makes sure the server already holds the second request, so that release() below lets go of
    // an answer that is really waiting.
    ASSERT_TRUE(runUntil([&] { return server.requestCount() == 2; }));

    // Column 1 has stopped on the first result and is bouncing; 2 and 3 still scroll.
    advance(1.0);
    ASSERT_FALSE(view->slotCols[0]->isRuning);
    ASSERT_TRUE(view->slotCols[2]->isRuning);
    server.release();
    ASSERT_TRUE(finish());
    EXPECT_EQ(UserSlotModel::getInstance().data.LastResult(), second);
    EXPECT_TRUE(view->slotCols[2]->isRuning) << "the running columns keep their time";

    advance(1.5);
    ASSERT_TRUE(atRest(*view));
    // Includes column 1, which had already stopped on the first result: it has to show the second
    // one too, or the window would mix two spins.
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(shownSymbols(*view, c), expectedSymbols(second, c)) << c;
    // Two answers but one run, so one finish. A second event would announce the same result twice.
    EXPECT_EQ(bus.events(), (Events{"SHOW_SLOT_RESULT_FINISH"}));
    EXPECT_TRUE(view->isShowResultFinish);
}

TEST_F(MainWindowTest, ASecondReplyAfterTheFinishStartsANewRun) {
    auto view = start();
    ASSERT_TRUE(view);
    const std::vector<int32_t> second{4, 5, 6, 6, 5, 4, 1, 3, 5};
    scriptSpins({slotReply("[1,1,1,2,2,2,3,3,3]", 0), slotReply("[4,5,6,6,5,4,1,3,5]", 0)}, true);
    BusRecorder bus{"SHOW_SLOT_RESULT_FINISH"};
    ASSERT_TRUE(WindowInput::click(kMain, "bg/bottom/btn_spin"));
    ASSERT_TRUE(WindowInput::click(kMain, "bg/bottom/btn_spin"));
    ASSERT_TRUE(runUntil([&] { return !view->isShowResultFinish; }));
    // Lets the first run end completely and free the lock while the second answer is still held;
    // only then does that answer count as a new run.
    advance(2);
    ASSERT_EQ(bus.events().size(), 1u);
    ASSERT_TRUE(view->isShowResultFinish);
    server.release();
    ASSERT_TRUE(finish());
    for (const auto& col : view->slotCols) EXPECT_TRUE(col->isRuning);
    advance(2);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(shownSymbols(*view, c), expectedSymbols(second, c)) << c;
    EXPECT_EQ(bus.events().size(), 2u);
}

TEST_F(MainWindowTest, AShortResultListStillEndsTheRunAndFreesTheSpinButton) {
    auto view = start();
    ASSERT_TRUE(view);
    // Of [3,4,5,6], column 1 finds the indexes 0 and 3, which are 3 and 6. Index 6 does not exist,
    // so the third row is not checked.
    scriptSpins({slotReply("[3,4,5,6]", 0), slotReply("[]", 0)});
    BusRecorder bus{"SHOW_SLOT_RESULT_FINISH"};
    ASSERT_TRUE(spin());
    advance(2);
    EXPECT_TRUE(atRest(*view));
    EXPECT_EQ(bus.events(), (Events{"SHOW_SLOT_RESULT_FINISH"}));
    EXPECT_TRUE(view->isShowResultFinish);
    EXPECT_EQ(shownSymbols(*view, 1)[0], "item3");
    EXPECT_EQ(shownSymbols(*view, 1)[1], "item6");

    // An empty list too; and a new window shows what it can of a short stored list.
    ASSERT_TRUE(spin());
    advance(2);
    EXPECT_TRUE(view->isShowResultFinish);
    EXPECT_EQ(bus.events().size(), 2u);
    // Written into the model before the opening, because a new window draws its columns from the
    // stored list. Column 1 takes the indexes 0 and 3, column 3 takes index 2, which gives 2, 5
    // and 4.
    UserSlotModel::getInstance().data.last_result = "[2,3,4,5]";
    view = openMain();
    ASSERT_TRUE(view);
    EXPECT_EQ(shownSymbols(*view, 1)[0], "item2");
    EXPECT_EQ(shownSymbols(*view, 1)[1], "item5");
    EXPECT_EQ(shownSymbols(*view, 3)[0], "item4");
}

TEST_F(MainWindowTest, AWindowClosedMidRunLeavesNothingThatReachesTheNextOne) {
    auto view = start();
    ASSERT_TRUE(view);
    // The 5000 gold is there as a marker: if the old run could still finish in the new window, the
    // small effect would appear there.
    scriptSpins({slotReply("[1,1,1,2,2,2,3,3,3]", 5000)});
    ASSERT_TRUE(spin());
    // The sounds start about now, so their end is worked out from this time and not from the
    // reopening.
    const double started = eng().time();
    step(5);
    EXPECT_EQ(spinSounds(), 3u) << "one sound per column";

    // Reopened while the reels run: the old columns go, but their sounds are the audio
    // manager's one-shots and live out their lifetime, twice the clip's length.
    auto next = openMain();
    ASSERT_TRUE(next);
    EXPECT_FALSE(view->alive());
    step();
    EXPECT_EQ(spinSounds(), 3u) << "the close does not cut them";
    const double life = 2 * AudioManager::Instance->getAudio("spin_run")->length();
    // Checks that the sounds still have more than a tenth of a second left. Otherwise the advance
    // below would be given a negative time, or the end would already be past.
    ASSERT_GT(life, eng().time() - started + 0.1);
    // Stops 0.05 seconds before the end; the 0.1 that follows goes 0.05 beyond it. The two counts
    // thus enclose the lifetime from both sides.
    advance(life - (eng().time() - started) - 0.05);
    EXPECT_EQ(spinSounds(), 3u);
    advance(0.1);
    EXPECT_EQ(spinSounds(), 0u) << "gone at the end of their own lifetime";
    BusRecorder bus{"SHOW_SLOT_RESULT_FINISH"};
    advance(3);
    EXPECT_TRUE(bus.events().empty());
    EXPECT_TRUE(next->isShowResultFinish);
    EXPECT_TRUE(atRest(*next));
    EXPECT_EQ(effects(*next, "Effect_show_coin_reward_few"), 0);

    // Closed while the third column bounces, in the frame before its bounce would end: that
    // frame's tweens run before the old objects go, and none of them reaches the new window.
    ASSERT_TRUE(spin());
    while (next->slotCols[2]->isRuning) step();
    ASSERT_FALSE(next->slotCols[2]->isRunFinish);
    auto third = ModuleManager::Open<MainView>(kMain);  // no frame in between
    ASSERT_TRUE(third);
    // Cleared after the opening, so what is found below can only come from the frames that follow.
    bus.clear();
    // One long frame instead of many short ones, so that the rest of the bounce and the removal of
    // the old window fall into the same frame.
    eng().runFrame(0.25);
    advance(1);
    EXPECT_TRUE(bus.events().empty());
    EXPECT_EQ(effects(*third, "Effect_show_coin_reward_few"), 0);
    EXPECT_TRUE(third->isShowResultFinish);
}

TEST_F(MainWindowTest, ASpinAnsweredAfterTheWindowClosedDoesNothing) {
    auto view = start();
    ASSERT_TRUE(view);
    scriptSpins({slotReply("[1,2,3,4,5,6,1,2,3]", 0)});
    // The direct click runs no frame, so the request is still unanswered when openMain() replaces
    // the window that sent it.
    ASSERT_TRUE(WindowInput::click(kMain, "bg/bottom/btn_spin"));
    auto next = openMain();
    ASSERT_TRUE(next);
    ASSERT_TRUE(finish());
    // 40 is the default of slotReply. The models take the answer although its window is gone; only
    // the window's part, the lock and the reels, is dropped.
    EXPECT_EQ(UserSlotModel::getInstance().data.user_spins, 40) << "the reply reached the models";
    EXPECT_TRUE(next->isShowResultFinish);
    for (const auto& col : next->slotCols) EXPECT_FALSE(col->isRuning);
}
