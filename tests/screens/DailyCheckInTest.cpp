#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "AdScreenFixture.h"
#include "BusRecorder.h"
#include "core/GameButton.h"
#include "engine/ads/FeedAd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ModelEventManager.h"
#include "framework/ModuleManager.h"
#include "models/GameSysModel.h"
#include "models/UserModel.h"
#include "models/UserSlotModel.h"
#include "models/config/ConfigAdBottomModel.h"
#include "models/config/ConfigDailyRewardModel.h"
#include "screens/AlertWindowView.h"
#include "screens/DailyCheckInView.h"
#include "screens/MainView.h"

namespace {
constexpr WinEnum kCheckIn = WinEnum::DailyCheckInView;

std::string point(int day) {
    return "bg/point" + std::to_string(day);
}

// One reward display of a day's slot as drawn.
struct Display {
    float x;
    std::string sprite;
    std::string amount;
    bool operator==(const Display&) const = default;
};
void PrintTo(const Display& d, std::ostream* os) {
    *os << "{x " << d.x << ", " << d.sprite << ", " << d.amount << "}";
}
}  // namespace

class DailyCheckInTest : public AdScreenFixture {
  protected:
    std::shared_ptr<DailyCheckInView> openCheckIn() { return open<DailyCheckInView>(kCheckIn); }

    GameButton* button(int day) { return find(kCheckIn, point(day))->getComponent<GameButton>().get(); }
    bool active(int day, const char* child) { return find(kCheckIn, point(day) + "/" + child)->activeSelf(); }
    // Each day as the player sees it: S signed (grey, ticked), C claimable (framed, its number
    // as the button's parameter), N not yet reachable (plain, no parameter).
    std::string days() {
        std::string out;
        for (int day = 1; day <= 7; ++day) {
            GameButton* b = button(day);
            const bool grey = b->isGray && active(day, "signed") && !active(day, "claim");
            const bool claim = !b->isGray && active(day, "claim") && !active(day, "signed") &&
                               b->game_event_param == std::to_string(day);
            const bool plain = !b->isGray && !active(day, "claim") && !active(day, "signed");
            out += grey && b->game_event_param.empty()    ? 'S'
                   : claim                                ? 'C'
                   : plain && b->game_event_param.empty() ? 'N'
                                                          : '?';
        }
        return out;
    }
    std::string dayKey(int daysBack) {
        return GameSysModel::timeKeyAt("day",
                                       GameSysModel::getInstance().getGameServerTime() - 86400 * daysBack);
    }
    engine::GameObject* closeButton() { return find(kCheckIn, "bg/btn_close"); }
    std::vector<std::shared_ptr<engine::ads::FeedAd>> feedAds() { return sdk().feedAds(); }
};

TEST_F(DailyCheckInTest, EachStoredMarkAndDayKeyDrawsTheDaysStates) {
    ASSERT_TRUE(loginWithTables());
    struct Case {
        int mark;
        int keyDaysBack;  // -1: never signed
        const char* days;
    };
    const Case cases[] = {
        {0, -1, "CNNNNNN"},  // never signed: day 1 claimable
        {3, 1, "SSSCNNN"},   // day 3 signed yesterday: day 4 claimable
        {3, 0, "SSSNNNN"},   // day 3 signed today
        {3, 2, "CNNNNNN"},   // a day missed: the streak starts again
        {7, 1, "SSSSSSS"},   // the week is done: nothing to claim
        {7, 0, "SSSSSSS"},  {1, 0, "SNNNNNN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mark " + std::to_string(c.mark) + ", signed " + std::to_string(c.keyDaysBack) +
                     " days ago");
        UserVo& user = UserModel::getInstance().data;
        user.daily_mark = c.mark;
        user.daily_time_key = c.keyDaysBack < 0 ? std::nullopt : std::optional(dayKey(c.keyDaysBack));
        ASSERT_TRUE(openCheckIn());
        EXPECT_EQ(days(), c.days);
        ModuleManager::CLoseModule(kCheckIn);
        advance(0.2);
        ASSERT_FALSE(shown(kCheckIn));
    }
}

TEST_F(DailyCheckInTest, ClaimingTodaySignsWithTheServerAndRedrawsInPlace) {
    ASSERT_TRUE(loginWithTables());
    BusRecorder events({"CLOSE_DAILY_VIEW"});
    auto view = openCheckIn();
    ASSERT_EQ(days(), "CNNNNNN");
    const int64_t gold = UserModel::getInstance().data.gold;
    const size_t before = apiRequestsSeen();

    ASSERT_TRUE(click(kCheckIn, point(1)));
    ASSERT_TRUE(finish());
    EXPECT_EQ(apiRequestsSeen(), before + 1);
    EXPECT_EQ(days(), "SNNNNNN");
    EXPECT_EQ(events.events(), std::vector<std::string>{"CLOSE_DAILY_VIEW"});
    EXPECT_EQ(UserModel::getInstance().data.gold, gold + 5000);  // day 1 of the stand-in's table
    EXPECT_TRUE(shown(kCheckIn));

    // The next day the streak goes on with day 2; a later day is not reachable yet.
    ModuleManager::CLoseModule(kCheckIn);
    advance(0.2);
    passDays(1);
    ASSERT_TRUE(openCheckIn());
    EXPECT_EQ(days(), "SCNNNNN");
    ASSERT_TRUE(click(kCheckIn, point(5)));
    ASSERT_TRUE(finish());
    EXPECT_EQ(apiRequestsSeen(), before + 1);  // nothing sent
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->desc->text(), "今日已领取");
    EXPECT_EQ(confirmAlert(), "今日已领取");

    const int64_t spins = UserSlotModel::getInstance().data.user_spins;
    ASSERT_TRUE(click(kCheckIn, point(2)));
    ASSERT_TRUE(finish());
    EXPECT_EQ(days(), "SSNNNNN");
    EXPECT_EQ(UserSlotModel::getInstance().data.user_spins, spins + 10);
}

TEST_F(DailyCheckInTest, AClaimTheServerRefusesShowsItsTextAndRedrawsNothing) {
    ASSERT_TRUE(loginWithTables());
    BusRecorder events({"CLOSE_DAILY_VIEW"});
    auto view = openCheckIn();
    // Two clicks before the reply: two requests; the server signs the first and refuses the second.
    ASSERT_TRUE(WindowInput::click(kCheckIn, point(1)));
    ASSERT_TRUE(WindowInput::click(kCheckIn, point(1)));
    ASSERT_TRUE(finish());
    EXPECT_EQ(days(), "SNNNNNN");
    EXPECT_EQ(events.events().size(), 1u);
    EXPECT_EQ(confirmAlert(), "今日已签到");
    EXPECT_TRUE(shown(kCheckIn));
}

TEST_F(DailyCheckInTest, TheDaysShowTheirRewardsFromTheTable) {
    ASSERT_TRUE(loginWithTables());
    // The stand-in's table: day 1 "gold:5000", day 2 "spins:10", day 7 "gold:100000;spins:50".
    // A broken entry beside a good one is left out; a later entry for a day is the one drawn.
    ModelEventManager::DispatchEvent(
        "CONFIG_DAILY_REWARD", engine::Json::parse(R"({"Id": 30, "keep_day": 3, "items": "power;coin:7"})"));
    ModelEventManager::DispatchEvent("CONFIG_DAILY_REWARD",
                                     engine::Json::parse(R"({"Id": 31, "keep_day": 9, "items": "coin:1"})"));
    auto view = openCheckIn();
    EXPECT_TRUE(log.containsError("daily reward of day 3: reward entry \"power\" has no name and amount"));

    auto picture = [&](const std::string& path) {
        auto image = find(kCheckIn, path)->getComponent<engine::ui::Image>();
        return image->sprite() ? image->sprite()->path() : std::string("none");
    };
    auto amount = [&](const std::string& path) {
        return find(kCheckIn, path + "/value")->getComponent<engine::ui::Text>()->text();
    };
    // Names are used as they are: "gold" shows the gold picture, not the coin.
    EXPECT_EQ(picture("bg/point1/Image"), "Image/rewarditem/gold");
    EXPECT_EQ(amount("bg/point1/Image"), "5000");
    EXPECT_EQ(picture("bg/point2/Image"), "Image/rewarditem/spins");
    EXPECT_EQ(amount("bg/point2/Image"), "10");
    EXPECT_EQ(picture("bg/point3/Image"), "Image/rewarditem/coin");
    EXPECT_EQ(amount("bg/point3/Image"), "7");

    // Day 7's two rewards share the slot, 80 apart and centred on the display's place, the
    // second to the left of the first.
    engine::GameObject* day7 = find(kCheckIn, point(7));
    std::vector<engine::GameObject*> displays;
    for (const auto& child : day7->children())
        if (child->name() == "Image") displays.push_back(child.get());
    ASSERT_EQ(displays.size(), 2u);
    EXPECT_FLOAT_EQ(displays[0]->transform().anchoredPosition.x, 40);
    EXPECT_FLOAT_EQ(displays[1]->transform().anchoredPosition.x, -40);
    auto spritePath = [](engine::GameObject* o) {
        return o->getComponent<engine::ui::Image>()->sprite()->path();
    };
    auto text = [](engine::GameObject* o) {
        return o->find("value")->getComponent<engine::ui::Text>()->text();
    };
    EXPECT_EQ(spritePath(displays[0]), "Image/rewarditem/gold");
    EXPECT_EQ(text(displays[0]), "100000");
    EXPECT_EQ(spritePath(displays[1]), "Image/rewarditem/spins");
    EXPECT_EQ(text(displays[1]), "50");
}

TEST_F(DailyCheckInTest, OfTwoEntriesForADayTheLaterOneIsAllThatIsDrawn) {
    ASSERT_TRUE(loginWithTables());
    struct Case {
        const char* earlier;
        const char* later;
        std::vector<Display> shown;
    };
    const Case cases[] = {
        {"gold:1;spins:2;power:3", "coin:9", {{0, "Image/rewarditem/coin", "9"}}},
        {"gold:1;spins:2;power:3",
         "gold:5;spins:6",
         {{40, "Image/rewarditem/gold", "5"}, {-40, "Image/rewarditem/spins", "6"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.earlier) + " then " + c.later);
        for (auto [id, items] : {std::pair{40, c.earlier}, std::pair{41, c.later}}) {
            engine::Json entry = {{"Id", id}, {"keep_day", 4}, {"items", items}};
            ModelEventManager::DispatchEvent("CONFIG_DAILY_REWARD", entry);
        }
        ASSERT_TRUE(openCheckIn());
        advance(0.05);  // past the frame that removes what the earlier entry added
        std::vector<Display> shown;
        for (const auto& child : find(kCheckIn, point(4))->children()) {
            if (child->name() != "Image") continue;
            EXPECT_TRUE(child->activeSelf());
            auto sprite = child->getComponent<engine::ui::Image>()->sprite();
            shown.push_back({child->transform().anchoredPosition.x, sprite ? sprite->path() : "none",
                             child->find("value")->getComponent<engine::ui::Text>()->text()});
        }
        EXPECT_EQ(shown, c.shown);
        ModuleManager::CLoseModule(kCheckIn);
        advance(0.2);
    }
}

TEST_F(DailyCheckInTest, TheCloseButtonShowsSixSecondsAfterItsOwnWindowWasBuilt) {
    ASSERT_TRUE(loginWithTables());
    openCheckIn();  // 0.4 s
    EXPECT_FALSE(closeButton()->activeSelf());
    advance(5.5);
    EXPECT_FALSE(closeButton()->activeSelf());
    advance(0.15);
    EXPECT_TRUE(closeButton()->activeSelf());

    // Closed early and opened again: the closed window's delay runs into nothing (it would
    // reach a freed view), and the new window's button shows on its own delay.
    ModuleManager::CLoseModule(kCheckIn);
    advance(0.2);
    ModuleManager::OpenModule(kCheckIn);
    advance(2);
    ModuleManager::CLoseModule(kCheckIn);
    advance(0.2);
    ModuleManager::OpenModule(kCheckIn);
    advance(5.7);  // past the closed window's 6 s
    EXPECT_FALSE(closeButton()->activeSelf());
    advance(0.4);
    EXPECT_TRUE(closeButton()->activeSelf());
    ASSERT_TRUE(click(kCheckIn, "bg/btn_close"));
    advance(0.2);
    EXPECT_FALSE(shown(kCheckIn));
}

TEST_F(DailyCheckInTest, TheBottomAdShowsWhileTheWindowIsOpenAndGoesWithIt) {
    ASSERT_TRUE(loginWithTables());
    openCheckIn();
    pump(0.6);  // the stand-in's feed load
    auto ads = feedAds();
    ASSERT_EQ(ads.size(), 1u);
    // One of the bottom table's placements, picked by weight.
    EXPECT_TRUE(ConfigAdBottomModel::getInstance().confs.contains(ads[0]->codeId())) << ads[0]->codeId();
    EXPECT_TRUE(ads[0]->onScreen());

    // The claim does not touch it; the close button removes it.
    pump(6);
    ASSERT_TRUE(click(kCheckIn, "bg/btn_close"));
    EXPECT_FALSE(ads[0]->onScreen());
    pump(0.2);
    EXPECT_FALSE(shown(kCheckIn));

    // Closed any other way, the window takes its ad along too.
    openCheckIn();
    pump(0.6);
    ads = feedAds();
    ASSERT_EQ(ads.size(), 2u);
    ASSERT_TRUE(ads[1]->onScreen());
    ModuleManager::CloseAllModule();
    pump(0.2);  // the close animation
    ASSERT_FALSE(shown(kCheckIn));
    EXPECT_FALSE(ads[1]->onScreen());

    // An ad that loads only after its window closed is not shown at all.
    ModuleManager::OpenModule(kCheckIn);
    pump(0.1);
    ModuleManager::CloseAllModule();
    pump(1);
    ads = feedAds();
    ASSERT_EQ(ads.size(), 3u);
    EXPECT_FALSE(ads[2]->onScreen());
}

TEST_F(DailyCheckInTest, WithoutABottomAdTableTheWindowStillWorks) {
    ASSERT_TRUE(login());  // no ad tables
    openCheckIn();
    pump(6);
    EXPECT_TRUE(feedAds().empty());
    EXPECT_TRUE(closeButton()->activeSelf());
    ASSERT_TRUE(click(kCheckIn, point(1)));
    ASSERT_TRUE(finish());
    EXPECT_EQ(days(), "SNNNNNN");
}

TEST_F(DailyCheckInTest, AReplyAfterTheWindowClosedLeavesItAlone) {
    ASSERT_TRUE(loginWithTables());
    BusRecorder events({"CLOSE_DAILY_VIEW"});
    openCheckIn();
    ASSERT_TRUE(WindowInput::click(kCheckIn, point(1)));
    ModuleManager::GetController(kCheckIn)->close();  // at once, before the reply
    ASSERT_TRUE(finish());
    EXPECT_TRUE(events.events().empty());
    EXPECT_EQ(UserModel::getInstance().data.daily_mark, 1);  // the models took the reply
}

TEST_F(DailyCheckInTest, TheMainWindowOpensItWhileTodayIsDueAndItsButtonOpensItAgain) {
    ASSERT_TRUE(loginWithTables());
    constexpr WinEnum kMain = WinEnum::Game_Main_View;
    // Not signed in today: the main window puts the check-in over itself as it opens.
    ASSERT_TRUE(open<MainView>(kMain));
    advance(kPopIn);
    ASSERT_TRUE(shown(kCheckIn));
    EXPECT_EQ(days(), "CNNNNNN");
    pump(0.6);
    ASSERT_EQ(feedAds().size(), 1u);
    EXPECT_TRUE(feedAds()[0]->onScreen());

    ASSERT_TRUE(click(kCheckIn, point(1)));
    ASSERT_TRUE(finish());
    EXPECT_EQ(days(), "SNNNNNN");
    pump(6);
    ASSERT_TRUE(click(kCheckIn, "bg/btn_close"));
    pump(0.2);
    EXPECT_FALSE(shown(kCheckIn));
    EXPECT_FALSE(feedAds()[0]->onScreen());
    EXPECT_TRUE(shown(kMain));

    // Signed today: the main window opened again leaves it closed; its button opens it.
    ASSERT_TRUE(open<MainView>(kMain));
    advance(kPopIn);
    EXPECT_FALSE(shown(kCheckIn));
    ASSERT_TRUE(click(kMain, "bg/top_buttons/btn_checkin"));
    advance(kPopIn);
    ASSERT_TRUE(shown(kCheckIn));
    EXPECT_EQ(days(), "SNNNNNN");
    ASSERT_TRUE(click(kCheckIn, point(2)));
    ASSERT_TRUE(finish());
    EXPECT_EQ(confirmAlert(), "今日已领取");
}
