#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BusRecorder.h"
#include "CityScreenFixture.h"
#include "engine/http/HttpTransport.h"
#include "framework/ModelHelper.h"
#include "models/UserEnemyResultModel.h"
#include "models/UserSlotModel.h"
#include "screens/MainView.h"
#include "screens/SlotEnemyView.h"

namespace {

constexpr WinEnum kRaid = WinEnum::GAME_ENEMY_VIEW;
constexpr WinEnum kMain = WinEnum::Game_Main_View;

// Wraps the city fixture with shorthand for the seats and a recorder for the event that ends a
// raid. Seats are numbered 1 to 4, as in the template's object names.
class RaidScreen : public CityScreenFixture {
  protected:
    std::shared_ptr<SlotEnemyView> openRaid() { return open<SlotEnemyView>(kRaid); }

    engine::GameObject* seat(int n) { return find(kRaid, "bg/stole_target_" + std::to_string(n)); }
    // A seat taken shows its pit, a child object of the seat.
    bool pitShown(int n) { return seat(n)->find("pit")->activeInHierarchy(); }
    // Reads the image component's switch and not the object's active flag. A taken seat hides only
    // its own picture; were the whole object inactive, the pit inside it would vanish too.
    bool seatImageOn(int n) { return seat(n)->getComponent<engine::ui::Image>()->enabled(); }

    // Clicks the object at `path` and runs frames until the answer is handled.
    void clickAndAnswer(const std::string& path) {
        // A failed ASSERT here leaves only this helper, so the calling test goes on with its next
        // line.
        ASSERT_TRUE(click(kRaid, path));
        ASSERT_TRUE(finish());
    }

    void SetUp() override {
        CityScreenFixture::SetUp();
        finishes =
            std::make_unique<BusRecorder>(std::initializer_list<std::string>{"SHOW_SLOT_RESULT_FINISH"});
    }
    // What the main window hears from the screen.
    const std::vector<std::string>& finished() { return finishes->events(); }
    // For tests that play several raids, so each one counts its own finish event.
    void forgetFinished() { finishes->clear(); }

  private:
    std::unique_ptr<BusRecorder> finishes;  // made after the fixture's reset empties the bus
};

}  // namespace

TEST_F(RaidScreen, AnAttackShowsTheEnemyBuildingAndEndsWithTheServersAnswer) {
    setPending("attack", "", 3000);
    // The reward is checked as a difference from this balance, so the test doesn't depend on what
    // the account starts with.
    const int64_t gold = UserModel::getInstance().data.gold;
    auto raid = openRaid();
    ASSERT_TRUE(raid);
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(seat(n)->activeInHierarchy()) << "seat " << n;
    EXPECT_TRUE(find(kRaid, "bg/enemy_building")->activeInHierarchy());
    EXPECT_EQ(raid->enemy_treasure->text(), "敌人的城市") << "the template's title stays";

    const size_t requests = apiRequestsSeen();
    clickAndAnswer("bg/enemy_building/btn_attack");
    EXPECT_EQ(apiRequestsSeen(), requests + 1);
    EXPECT_EQ(UserEnemyResultModel::getInstance().data.attack_succ, 1) << "the server took it as an attack";
    EXPECT_EQ(UserModel::getInstance().data.gold, gold + 20000);

    // The status is cleared: the main window hears of it before the screen starts to close.
    EXPECT_EQ(finished(), (std::vector<std::string>{"SHOW_SLOT_RESULT_FINISH"}));
    EXPECT_TRUE(shown(kRaid));
    advance(0.3);  // the close animation
    EXPECT_FALSE(shown(kRaid));
    EXPECT_FALSE(window<SlotEnemyView>(kRaid)) << "unloaded on close";
}

TEST_F(RaidScreen, ARaidShowsThePitsOfTheSeatsTakenAndSendsTheSeatClicked) {
    // The key marks a seat as taken, whatever its value: seat 1 holds false and seat 3 holds 5000,
    // yet both show their pits below. Seats 2 and 4 have no key and keep their pictures.
    setPending("stole", R"({"1": false, "3": 5000})", 6000);
    auto raid = openRaid();
    ASSERT_TRUE(raid);
    EXPECT_FALSE(find(kRaid, "bg/enemy_building")->activeInHierarchy());
    for (int n : {1, 3}) {
        EXPECT_TRUE(pitShown(n)) << "seat " << n;
        EXPECT_FALSE(seatImageOn(n)) << "seat " << n;
        EXPECT_TRUE(seat(n)->activeInHierarchy()) << "seat " << n << " keeps its children visible";
    }
    for (int n : {2, 4}) {
        EXPECT_FALSE(pitShown(n)) << "seat " << n;
        EXPECT_TRUE(seatImageOn(n)) << "seat " << n;
    }

    const int64_t gold = UserModel::getInstance().data.gold;
    clickAndAnswer("bg/stole_target_4");
    EXPECT_EQ(UserEnemyResultModel::getInstance().data.stole_succ, 1);
    EXPECT_EQ(UserModel::getInstance().data.gold, gold + 10000);
    // The answer also refreshed the seat map, which now has a key for the seat just clicked.
    EXPECT_EQ(UserSlotModel::getInstance().data.EnemyStoleSeats().count("4"), 1u) << "the server took seat 4";
    EXPECT_EQ(finished().size(), 1u);
    advance(0.3);
    EXPECT_FALSE(shown(kRaid));
}

TEST_F(RaidScreen, AnAnswerThatLeavesTheRaidPendingRedrawsTheSeatsAndStays) {
    setPending("stole", R"({"1": false})");
    openRaid();
    // A server that lets the player dig more than once, in place of the stand-in.
    ModelHelper::getInstance().baseUrl = server.url();
    // The seat map travels as a JSON string inside the JSON, hence the escaped quotes. The status
    // is still stole, so the screen redraws with seat 4 added and sends no finish event.
    answer(R"([{"action_key": "DATA_USER_SLOT_INFO",
                "action_data": {"slot_status": "stole", "enemy_stole_seats": "{\"1\": false, \"4\": 10000}"}}])");

    clickAndAnswer("bg/stole_target_4");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].field("module"), "Slot");
    EXPECT_EQ(server.requests()[0].field("action"), "enemy");
    EXPECT_EQ(server.requests()[0].field("type"), "stole");
    EXPECT_EQ(server.requests()[0].field("seat"), "4");
    EXPECT_TRUE(pitShown(4));
    EXPECT_FALSE(seatImageOn(4));
    EXPECT_TRUE(shown(kRaid));
    EXPECT_TRUE(finished().empty());

    // The client does not check the seat: one that shows its pit is sent all the same.
    clickAndAnswer("bg/stole_target_1/pit");
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[1].field("seat"), "1");

    // An answer without the spin state leaves the status as it was.
    answer("[]");
    clickAndAnswer("bg/stole_target_2");
    EXPECT_EQ(server.requests().size(), 3u);
    EXPECT_TRUE(shown(kRaid));
    EXPECT_TRUE(finished().empty());
}

TEST_F(RaidScreen, TheAttackRequestCarriesTypeAttackAndSeatZero) {
    setPending("attack");
    openRaid();
    ModelHelper::getInstance().baseUrl = server.url();
    answer("[]");
    // Clicks the building itself, where the earlier attack test clicked btn_attack inside it;
    // either one sends the attack.
    clickAndAnswer("bg/enemy_building");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].field("type"), "attack");
    EXPECT_EQ(server.requests()[0].field("seat"), "0");
    EXPECT_TRUE(shown(kRaid)) << "still pending";
}

TEST_F(RaidScreen, ARefusedRaidLeavesTheScreenAsItWas) {
    setPending("stole", R"({"2": false})");
    openRaid();
    clickAndAnswer("bg/stole_target_2");  // already taken: the server says no
    EXPECT_EQ(confirmAlert(), "这个位置已经被偷过了");
    EXPECT_TRUE(shown(kRaid));
    EXPECT_TRUE(pitShown(2));
    EXPECT_TRUE(finished().empty());

    // The player may click again.
    clickAndAnswer("bg/stole_target_3");
    EXPECT_EQ(finished().size(), 1u);
}

TEST_F(RaidScreen, ARaidButtonWhoseSeatIsNoWholeNumberIsIgnoredWithALoggedLine) {
    setPending("stole");
    openRaid();
    const size_t requests = apiRequestsSeen();
    // In turn: nothing, a letter, a fraction, hexadecimal, a number with text after it, and a
    // number beyond the 32-bit range. None may be cut down to a usable seat, such as 1 from 1.5 or
    // 2 from "2 seats".
    for (const char* bad : {"", "x", "1.5", "0x2", "2 seats", "99999999999"}) {
        SCOPED_TRACE(bad);
        // Cleared every round, so the error found below was logged for this input and not an
        // earlier one.
        log.clear();
        GameEventManager::DispatchEvent("CLICK_TO_RAID_ENEMY", std::string(bad));
        EXPECT_TRUE(finish());
        EXPECT_EQ(apiRequestsSeen(), requests);
        EXPECT_TRUE(log.containsError("CLICK_TO_RAID_ENEMY")) << log.all();
    }
    EXPECT_EQ(SlotEnemyView::parseSeat(" +3 "), 3) << "blanks around and a sign are a number";
    EXPECT_EQ(SlotEnemyView::parseSeat("7"), 7) << "a seat outside 1 to 4 is the server's to refuse";
    EXPECT_TRUE(shown(kRaid));
}

TEST_F(RaidScreen, AnAnswerAfterANewMainWindowReplacedTheScreenStillEndsTheRaid) {
    // Today's sign-in done, so that no check-in covers the raid screen.
    ASSERT_TRUE(exchange([](auto cb) { UserModel::getInstance().API_DAILY(engine::Owner::none(), cb); }));
    struct Case {
        const char* status;
        const char* button;
    };
    for (const Case& c :
         {Case{"attack", "bg/enemy_building/btn_attack"}, Case{"stole", "bg/stole_target_2"}}) {
        SCOPED_TRACE(c.status);
        setPending(c.status, "", 3000);
        forgetFinished();
        // The raid screen is not opened here: the main window puts it up itself because a raid is
        // pending.
        ASSERT_TRUE(open<MainView>(kMain));
        auto first = window<SlotEnemyView>(kRaid);
        ASSERT_TRUE(first);
        // The player clicks; before the answer comes the main window opens again (the login
        // pressed twice), which closes every window and puts a new raid screen up.
        ASSERT_TRUE(WindowInput::click(kRaid, c.button));
        // The request must still be in flight when the main window reopens, otherwise the answer
        // would reach the first screen and the case would prove nothing.
        ASSERT_EQ(engine::HttpTransport::instance().pending(), 1u);
        auto main = ModuleManager::Open<MainView>(kMain);
        ASSERT_TRUE(main);
        auto second = window<SlotEnemyView>(kRaid);
        ASSERT_TRUE(second);
        ASSERT_NE(second, first);
        // The screen that sent the request is gone before its answer arrives, so ending the raid
        // can't depend on that screen. Holding the pointer is what lets the test still ask it.
        EXPECT_FALSE(first->alive());

        ASSERT_TRUE(finish());
        EXPECT_EQ(UserSlotModel::getInstance().data.slot_status, "");
        // One event only, although two raid screens existed during this raid.
        EXPECT_EQ(finished(), (std::vector<std::string>{"SHOW_SLOT_RESULT_FINISH"}));
        EXPECT_TRUE(main->isShowResultFinish) << "the new main window's spin button is free";
        advance(0.3);
        EXPECT_FALSE(shown(kRaid)) << "the screen now up closes: no mask is left without a way out";
        EXPECT_FALSE(second->alive());
        EXPECT_FALSE(alert());

        advance(kPopIn);
        // A spin click that produces exactly one request shows that nothing covers the main window
        // any more.
        const size_t requests = apiRequestsSeen();
        ASSERT_TRUE(click(kMain, "bg/bottom/btn_spin"));
        ASSERT_TRUE(finish());
        EXPECT_EQ(apiRequestsSeen(), requests + 1) << "the click reaches the main window";
        EXPECT_FALSE(alert());
        advance(2);  // the reels come to rest
    }
}
