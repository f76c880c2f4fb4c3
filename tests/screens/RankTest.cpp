#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "engine/Instantiate.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Text.h"
#include "framework/ModelEventManager.h"
#include "framework/ModuleManager.h"
#include "models/RankModel.h"
#include "models/UserModel.h"
#include "screens/MainView.h"
#include "screens/RankView.h"

namespace {
constexpr WinEnum kRank = WinEnum::Game_Rank_View;

std::string textOf(engine::GameObject* object, const char* path) {
    return object->find(path)->getComponent<engine::ui::Text>()->text();
}
}  // namespace

class RankTest : public ScreenFixture {
  protected:
    // `count` players, the last of them logged in.
    void players(int count) {
        for (int i = 1; i <= count; ++i)
            ASSERT_TRUE(login("uid-" + std::to_string(i), "dev-" + std::to_string(i)));
    }
    // Opens the ranking and lets its reply in, the clock standing still.
    std::shared_ptr<RankView> openRank() {
        auto view = ModuleManager::Open<RankView>(kRank);
        EXPECT_TRUE(view);
        EXPECT_TRUE(finish());
        return view;
    }
    engine::GameObject* content() { return find(kRank, "bg/Scroll View/Viewport/Content"); }
    // The reward icons of a row: the copies of its "reward_item", in order.
    static std::vector<engine::GameObject*> icons(engine::GameObject* row) {
        std::vector<engine::GameObject*> out;
        for (const auto& child : row->children())
            if (child->name() == "reward_item" && child->activeSelf()) out.push_back(child.get());
        return out;
    }
    // What a row shows, depth first: the texts that are not empty and the pictures, leaving
    // out the pictures that every row has (its panel and the coin before the score).
    static std::vector<std::string> shownOn(engine::GameObject* row) {
        std::vector<std::string> out;
        std::function<void(engine::GameObject*)> walk = [&](engine::GameObject* o) {
            if (!o->activeSelf()) return;
            if (auto text = o->getComponent<engine::ui::Text>(); text && !text->text().empty())
                out.push_back(text->text());
            if (auto image = o->getComponent<engine::ui::Image>(); image && image->sprite()) {
                const std::string path = image->sprite()->path();
                if (path != "Image/rank/row" && o->name() != "coin") out.push_back(path);
            }
            for (const auto& child : o->children()) walk(child.get());
        };
        walk(row);
        return out;
    }
    static std::string sprite(engine::GameObject* o) {
        auto image = o->getComponent<engine::ui::Image>();
        return image->sprite() ? image->sprite()->path() : "none";
    }
};

TEST_F(RankTest, FiveRowsDropIntoOneColumn) {
    players(5);
    auto view = openRank();
    ASSERT_EQ(view->rows().size(), 5u);
    EXPECT_FLOAT_EQ(content()->rectHeight(), 540);
    const float ys[] = {220, 110, 0, -110, -220};
    // Each row drops from 500 below its place in 0.01 s, then up in 0.1 s per row.
    advance(0.12);
    EXPECT_FLOAT_EQ(view->rows()[0]->transform().anchoredPosition.y, 220);
    EXPECT_LT(view->rows()[1]->transform().anchoredPosition.y, 110);
    EXPECT_LT(view->rows()[4]->transform().anchoredPosition.y, -220);
    advance(0.3);
    EXPECT_FLOAT_EQ(view->rows()[3]->transform().anchoredPosition.y, -110);
    EXPECT_LT(view->rows()[4]->transform().anchoredPosition.y, -220);
    advance(0.1);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        engine::GameObject* row = view->rows()[i];
        EXPECT_TRUE(row->activeSelf());
        EXPECT_FLOAT_EQ(row->transform().anchoredPosition.x, 0);
        EXPECT_FLOAT_EQ(row->transform().anchoredPosition.y, ys[i]);
        // The stand-in ranks by gold, ties by id: everyone has the new player's 10000.
        EXPECT_EQ(textOf(row, "name"), "玩家" + std::to_string(i + 1));
        EXPECT_EQ(textOf(row, "score_val"), "10000");
    }
    // The row template stays as its template has it: hidden, in its place.
    EXPECT_FALSE(view->base_row->activeSelf());
}

TEST_F(RankTest, EachPlacesRewardsShowAsIconsFromTheTemplatesPlace) {
    players(4);
    auto view = openRank();
    ASSERT_EQ(view->rows().size(), 4u);
    const float x = view->base_row->find("reward_item")->transform().anchoredPosition.x;
    // The stand-in's places 1 to 3 pay "gold:…;spins:…"; two icons go to +0 and +50, gold as the
    // coin and spins as the spin picture.
    const char* gold[] = {"500000", "300000", "100000"};
    const char* spins[] = {"200", "100", "50"};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("place " + std::to_string(i + 1));
        auto items = icons(view->rows()[i]);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_FLOAT_EQ(items[0]->transform().anchoredPosition.x, x);
        EXPECT_FLOAT_EQ(items[1]->transform().anchoredPosition.x, x + 50);
        EXPECT_EQ(sprite(items[0]), "Image/rewarditem/coin");
        EXPECT_EQ(sprite(items[1]), "Image/rewarditem/spin");
        EXPECT_EQ(textOf(items[0], "value"), gold[i]);
        EXPECT_EQ(textOf(items[1], "value"), spins[i]);
    }
    EXPECT_TRUE(icons(view->rows()[3]).empty());  // place 4 wins nothing

    // One entry stays at the template's place; three go to −50, 0, +50. Entries without a name
    // and an amount are left out and logged, the others still shown.
    engine::GameObject* row = view->rows()[3];
    RankVo vo;
    vo.user_name = "x";
    vo.reward_item = "power:1;bad;spins:2;:3;shield:4";
    view->updateRankInfo(row, vo);
    auto items = icons(row);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FLOAT_EQ(items[0]->transform().anchoredPosition.x, x - 50);
    EXPECT_FLOAT_EQ(items[1]->transform().anchoredPosition.x, x);
    EXPECT_FLOAT_EQ(items[2]->transform().anchoredPosition.x, x + 50);
    EXPECT_EQ(sprite(items[0]), "Image/rewarditem/power");
    EXPECT_EQ(sprite(items[2]), "Image/rewarditem/shield");
    EXPECT_TRUE(log.containsError("reward entry \"bad\""));
    EXPECT_TRUE(log.containsError("reward entry \":3\""));

    auto one = engine::instantiate(view->base_row.get(), view->base_row->parent());
    vo.reward_item = "gold:500";
    vo.score = 0;
    view->updateRankInfo(one.get(), vo);
    items = icons(one.get());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0]->transform().anchoredPosition.x, x);
    EXPECT_EQ(sprite(items[0]), "Image/rewarditem/coin");
    EXPECT_EQ(textOf(items[0], "value"), "500");
    EXPECT_EQ(textOf(one.get(), "score_val"), "0");
}

TEST_F(RankTest, RowsShowWhatArrivedInTheOrderTheyArrived) {
    ASSERT_TRUE(login());
    auto view = openRank();
    RankModel::getInstance().ranks.clear();
    struct Row {
        int index;
        const char* name;
        int score;
        const char* rewards;
        std::vector<std::string> shown;  // every text and picture the row shows, in order
    };
    // The places are the server's: nothing on a row tells the place, the first rows get no
    // medal, and the fourth row no place number.
    const Row rows[] = {
        {3, "p3", 30, "gold:7", {"p3", "30", "Image/rewarditem/coin", "7"}},
        {1,
         "p1",
         90,
         "spins:2;power:1",
         {"p1", "90", "Image/rewarditem/spin", "2", "Image/rewarditem/power", "1"}},
        {4, "p4", 0, "", {"p4", "0"}},
        {2, "p2", 50, "gold:5", {"p2", "50", "Image/rewarditem/coin", "5"}},
    };
    for (const Row& r : rows)
        ModelEventManager::DispatchEvent(
            "DATA_RANK",
            {{"rank_index", r.index}, {"user_name", r.name}, {"score", r.score}, {"reward_item", r.rewards}});
    view->updateRankView();
    ASSERT_EQ(view->rows().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(shownOn(view->rows()[i]), rows[i].shown);
    }
}

TEST_F(RankTest, NoRowsLeaveAnEmptyList) {
    ASSERT_TRUE(login());
    auto view = openRank();
    RankModel::getInstance().ranks.clear();
    view->updateRankView();
    EXPECT_TRUE(view->rows().empty());
    // No cells: the content is the extra gaps less one row gap.
    EXPECT_FLOAT_EQ(content()->rectHeight(), -10);
}

TEST_F(RankTest, EveryOpeningAsksAgainAndALateReplyReachesNoWindow) {
    players(3);
    // Closed before its reply: the reply fills the model and builds no rows anywhere.
    ModuleManager::OpenModule(kRank);
    ModuleManager::CLoseModule(kRank);
    advance(0.2);
    ASSERT_FALSE(shown(kRank));
    ModuleManager::OpenModule(kRank);
    ASSERT_TRUE(finish());
    auto view = window<RankView>(kRank);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->rows().size(), 3u);
    size_t copies = 0;
    for (const auto& child : content()->children()) copies += child->name() == "row";
    EXPECT_EQ(copies, 4u);  // the template and its three copies

    ASSERT_TRUE(login("uid-4", "dev-4"));
    ModuleManager::CLoseModule(kRank);
    advance(0.2);
    view = openRank();
    EXPECT_EQ(view->rows().size(), 4u);
}

TEST_F(RankTest, ALongListScrolls) {
    players(12);
    auto view = openRank();
    advance(kPopIn + 1.2);  // the pop-in and every drop-in
    ASSERT_EQ(view->rows().size(), 12u);
    EXPECT_FLOAT_EQ(content()->rectHeight(), 12 * 100 + 11 * 10);
    const float top = content()->transform().anchoredPosition.y;
    // A drag up the list moves it up; what lies under the viewport's edge is clipped.
    const engine::Vec2 at = engine::ui::screenCenter(*find(kRank, "bg/Scroll View"));
    engine::ui::pointerDown(at.x, at.y);
    for (int i = 1; i <= 10; ++i) {
        engine::ui::pointerMove(at.x, at.y + 30.f * float(i));
        advance(0.02);
    }
    engine::ui::pointerUp(at.x, at.y + 300);
    advance(1);
    EXPECT_GT(content()->transform().anchoredPosition.y, top + 100);
}

TEST_F(RankTest, TheMainWindowsButtonOpensItWithTheServersRows) {
    players(3);
    // Signed in today, so that no check-in covers the main window.
    ASSERT_TRUE(exchange([](auto cb) { UserModel::getInstance().API_DAILY(engine::Owner::none(), cb); }));
    constexpr WinEnum kMain = WinEnum::Game_Main_View;
    ASSERT_TRUE(open<MainView>(kMain));
    const size_t before = apiRequestsSeen();
    ASSERT_TRUE(click(kMain, "bg/top_buttons/btn_rank"));
    ASSERT_TRUE(finish());
    EXPECT_EQ(apiRequestsSeen(), before + 1);
    advance(kPopIn + 0.4);
    ASSERT_TRUE(shown(kRank));
    auto view = window<RankView>(kRank);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->rows().size(), 3u);
    // The day's sign-in paid the last player 5000 gold: first place now, listed last as the
    // stand-in sends its rows by player.
    EXPECT_EQ(textOf(view->rows()[2], "name"), "玩家3");
    EXPECT_EQ(textOf(view->rows()[2], "score_val"), "15000");
    EXPECT_EQ(RankModel::getInstance().ranks.entryAt(2).first, 1);
    EXPECT_FLOAT_EQ(view->rows()[2]->transform().anchoredPosition.y, -110);

    ASSERT_TRUE(click(kRank, "bg/btn_close"));
    advance(0.2);
    EXPECT_FALSE(shown(kRank));
    EXPECT_TRUE(shown(kMain));
}
