#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BusRecorder.h"
#include "CityScreenFixture.h"
#include "core/GameButton.h"
#include "engine/ui/Image.h"
#include "models/UserBuildingsModel.h"
#include "screens/GameTopView.h"
#include "screens/SlotCityMapsView.h"
#include "screens/SlotCityView.h"
#include "standin/BuildingActions.h"

namespace {

constexpr WinEnum kCity = WinEnum::SLOT_CITY_VIEW;
constexpr WinEnum kMaps = WinEnum::SLOT_CITY_MAPS_VIEW;
// The prices of city 1 in the stand-in's table.
constexpr int64_t kPriceA = 20000;
constexpr int64_t kPriceE = 80000;

// Addresses the five buildings by their letters, a to e. In the tests setCity() takes the five
// levels in that order, then the gold, then the city's id, which is 1 when left out.
class CityScreen : public CityScreenFixture {
  protected:
    std::shared_ptr<SlotCityView> openCity() { return open<SlotCityView>(kCity); }

    std::string slot(char letter) { return std::string("background/buildings/building") + letter; }
    engine::GameObject* picture(char letter) { return find(kCity, slot(letter) + "/building"); }
    engine::GameObject* hammer(char letter) { return find(kCity, slot(letter) + "/hammer"); }
    // Gives "none" for an image without a sprite, so a missing picture fails as a readable
    // mismatch. The building's object itself must exist, so the city has to be open.
    std::string spriteOf(char letter) {
        auto sprite = picture(letter)->getComponent<engine::ui::Image>()->sprite();
        return sprite ? sprite->path() : "none";
    }
    bool grey(char letter) { return hammer(letter)->getComponent<GameButton>()->isGray; }
    // The build effects now standing on a building's picture.
    size_t effectsOn(char letter) {
        // Each name comparison adds 0 or 1. Effects are counted, not just detected, because two
        // upgrades can leave two on the same picture.
        size_t n = 0;
        for (const auto& child : picture(letter)->children()) n += child->name() == "Effect_make_building";
        return n;
    }
    // Clicks the hammer of `letter` and runs frames until the answer is handled.
    void upgrade(char letter) {
        // A failed ASSERT here returns from this helper only; the calling test goes on with its
        // next line.
        ASSERT_TRUE(click(kCity, slot(letter) + "/hammer"));
        ASSERT_TRUE(finish());
    }
    std::vector<std::string> areaSprites() {
        // Entry 0 is area_1 and entry 4 is area_5. The map window must be open and every area must
        // have a sprite, as neither is checked here.
        std::vector<std::string> sprites;
        for (int k = 1; k <= 5; ++k)
            sprites.push_back(find(kMaps, "area/area_" + std::to_string(k))
                                  ->getComponent<engine::ui::Image>()
                                  ->sprite()
                                  ->path());
        return sprites;
    }

    void SetUp() override {
        // The recorder starts after the base set-up, so events raised during that set-up are not
        // in topEvents(), and tests can compare its size with exact counts.
        CityScreenFixture::SetUp();
        topRecorder =
            std::make_unique<BusRecorder>(std::initializer_list<std::string>{"UPDATE_GAME_TOP_VIEW"});
    }
    // Each "UPDATE_GAME_TOP_VIEW" the city raised.
    const std::vector<std::string>& topEvents() { return topRecorder->events(); }

  private:
    std::unique_ptr<BusRecorder> topRecorder;  // made after the fixture's reset empties the bus
};

const std::string kDone = "Image/slotmaps/map_area_succ";
const std::string kLocked = "Image/slotmaps/map_area_lock";

}  // namespace

TEST_F(CityScreen, EachBuildingIsDrawnByItsLevel) {
    // Levels a 0, b 1, c 6, d 7 and e 3 cover both ends of the drawable range, 1 to 6, and one
    // value beyond each end.
    setCity(0, 1, 6, 7, 3, 1000);
    ASSERT_TRUE(openCity());

    EXPECT_FALSE(picture('a')->activeInHierarchy()) << "level 0: no building yet";
    EXPECT_TRUE(hammer('a')->activeInHierarchy()) << "level 0: it can be built";
    EXPECT_TRUE(picture('b')->activeInHierarchy());
    // The path is the letter's place in the alphabet, then the letter with its level: b at level 1
    // gives 2/b1, e at level 3 gives 5/e3.
    EXPECT_EQ(spriteOf('b'), "Image/slotbuildings/2/b1");
    EXPECT_TRUE(hammer('b')->activeInHierarchy());
    EXPECT_EQ(spriteOf('c'), "Image/slotbuildings/3/c6");
    EXPECT_TRUE(hammer('c')->activeInHierarchy());
    EXPECT_EQ(spriteOf('e'), "Image/slotbuildings/5/e3");
    // Above 6 the hammer goes and the picture keeps the template's, the top building.
    EXPECT_FALSE(hammer('d')->activeInHierarchy());
    EXPECT_TRUE(picture('d')->activeInHierarchy());
    EXPECT_EQ(spriteOf('d'), "Image/slotbuildings/4/d6");
    EXPECT_TRUE(shown(WinEnum::Game_Top_View)) << "the city opens the top bar after its show";

    // A level below 0 is no level: logged, and the building keeps its picture.
    log.clear();
    setCity(1, 1, 1, 1, -1, 1000);
    openCity();
    // e6 and not the e3 of the first opening: the window opened again starts from its template's
    // picture, and the bad level leaves that in place.
    EXPECT_EQ(spriteOf('e'), "Image/slotbuildings/5/e6");
    EXPECT_TRUE(log.containsError("building e has the level -1")) << log.all();
}

TEST_F(CityScreen, TheHammerIsEnabledOnlyByGoldAboveThePrice) {
    setCity(0, 0, 0, 0, 0, kPriceA);
    openCity();
    EXPECT_TRUE(grey('a')) << "gold equal to the price";
    // Counted after the opening, so that only requests caused by the click can change the number.
    const size_t requests = apiRequestsSeen();
    ASSERT_TRUE(click(kCity, slot('a') + "/hammer"));
    EXPECT_TRUE(finish());
    EXPECT_EQ(apiRequestsSeen(), requests) << "a grey hammer sends nothing";

    setCity(0, 0, 0, 0, 0, kPriceA + 1);
    openCity();
    EXPECT_FALSE(grey('a')) << "one gold above it";
    EXPECT_TRUE(grey('b')) << "b costs more";
}

TEST_F(CityScreen, AnUpgradeRedrawsPlaysItsEffectAndUpdatesTheTopBar) {
    setCity(0, 0, 0, 0, 0, 100000);
    openCity();
    auto top = window<GameTopView>(WinEnum::Game_Top_View);
    ASSERT_TRUE(top);
    advance(0.5);
    EXPECT_EQ(top->gold->Value(), 100000);

    upgrade('a');
    EXPECT_EQ(UserBuildingsModel::getInstance().data.building_seat_level_a, 1);
    EXPECT_TRUE(picture('a')->activeInHierarchy());
    EXPECT_EQ(spriteOf('a'), "Image/slotbuildings/1/a1");
    EXPECT_EQ(effectsOn('a'), 1u);
    EXPECT_EQ(topEvents().size(), 1u);
    EXPECT_EQ(top->gold->Value(), 100000 - kPriceA) << "the top bar counts to the new gold";
    // 80000 gold left: e (80000) is no longer affordable, a still is.
    EXPECT_TRUE(grey('e'));
    EXPECT_FALSE(grey('a'));

    // The building fades in from nothing.
    advance(0.05);
    EXPECT_LT(picture('a')->getComponent<engine::ui::Image>()->color().a, 0.5f);
    advance(0.6);
    EXPECT_FLOAT_EQ(picture('a')->getComponent<engine::ui::Image>()->color().a, 1.f);

    // The effect removes itself 5 s after it began.
    advance(SlotCityView::kBuildEffectSeconds - 0.65 - 0.3);
    // From the upgrade's answer 0.05 + 0.6 + 4.05 = 4.7 s have been advanced, just short of the
    // effect's 5 s; the next 0.5 s takes it to 5.2 s.
    EXPECT_EQ(effectsOn('a'), 1u);
    advance(0.5);
    EXPECT_EQ(effectsOn('a'), 0u);
}

TEST_F(CityScreen, TwoClicksBeforeTheAnswerSendTwoUpgrades) {
    setCity(0, 0, 0, 0, 0, 100000);
    openCity();
    ASSERT_TRUE(WindowInput::click(kCity, slot('a') + "/hammer"));
    ASSERT_TRUE(WindowInput::click(kCity, slot('a') + "/hammer"));
    ASSERT_TRUE(finish());
    EXPECT_EQ(confirmAlert(), "") << "both are paid for";
    // The two answers may come back in either order; the server has built twice.
    standin->withState([](standin::GameState& state) {
        EXPECT_EQ(state.findPlayer(1)->buildings["building_seat_level_a"], 2);
    });
    EXPECT_EQ(topEvents().size(), 2u);
    // Each answer adds an effect of its own; the second neither replaces nor suppresses the first.
    EXPECT_EQ(effectsOn('a'), 2u);
}

TEST_F(CityScreen, AnAnswerWithAnErrorRowLeavesTheCityAsItWas) {
    // Level 6 still has its hammer, which goes only above 6, so the click reaches the server and
    // the refusal is the server's.
    setCity(0, 0, 6, 0, 0, 100000);
    openCity();
    upgrade('c');  // at the top level: the server refuses
    EXPECT_EQ(confirmAlert(), "该建筑已满级");
    EXPECT_EQ(spriteOf('c'), "Image/slotbuildings/3/c6");
    EXPECT_EQ(effectsOn('c'), 0u);
    EXPECT_TRUE(topEvents().empty());
}

TEST_F(CityScreen, AnOtherLetterIsSentAndAnsweredWithoutAnEffect) {
    setCity(1, 0, 0, 0, 0, 100000);
    openCity();
    // No hammer carries the letter f, so the event is raised directly on the bus, with the city
    // already open to receive it.
    GameEventManager::DispatchEvent("CLICK_TO_CREATE_BUILDING", std::string("f"));
    ASSERT_TRUE(finish());
    EXPECT_EQ(topEvents().size(), 1u) << "the answered request redraws and tells the top bar";
    for (char letter : std::string("abcde")) EXPECT_EQ(effectsOn(letter), 0u) << letter;
}

TEST_F(CityScreen, ACityMissingFromTheTableCostsNothingAndTheServerDecides) {
    // The comparison with the price is strict, so a price of 0 still needs at least 1 gold: 0 gold
    // leaves the hammers grey, 1 gold enables all five.
    setCity(1, 1, 1, 1, 1, 0, 9);  // no city 9 in the table: every price is 0
    openCity();
    for (char letter : std::string("abcde"))
        EXPECT_TRUE(grey(letter)) << letter << ": no gold is not above 0";

    setCity(1, 1, 1, 1, 1, 1, 9);
    openCity();
    for (char letter : std::string("abcde")) EXPECT_FALSE(grey(letter)) << letter << ": 1 gold is above 0";
    EXPECT_TRUE(log.containsError("CONFIG_MAP has no entry for city 9")) << log.all();
    const size_t requests = apiRequestsSeen();
    upgrade('b');
    EXPECT_EQ(apiRequestsSeen(), requests + 1) << "the live hammer asks the server";
    EXPECT_EQ(confirmAlert(), "没有这座城市的价格") << "and the server refuses";
    EXPECT_TRUE(topEvents().empty());
}

TEST_F(CityScreen, AnUpgradeAnsweredAfterTheCityClosedDoesNothing) {
    setCity(0, 0, 0, 0, 0, 100000);
    openCity();
    ASSERT_TRUE(WindowInput::click(kCity, slot('a') + "/hammer"));
    // The close comes before finish(), so the answer arrives when the window is already gone. The
    // models and the view are then checked apart: the first must change, the second must stay
    // silent.
    ModuleManager::GetController(kCity)->close();
    ASSERT_TRUE(finish());
    EXPECT_EQ(UserBuildingsModel::getInstance().data.building_seat_level_a, 1)
        << "the models take the answer";
    EXPECT_TRUE(topEvents().empty()) << "the closed city's completion is dropped";
}

TEST_F(CityScreen, FinishingTheLastBuildingMovesToTheNextCityAndTheMapMarksItDone) {
    const int32_t top = standin::kTopBuildingLevel;
    // One upgrade short of a finished city, with 80001 gold. Paying 80000 for e leaves 1 gold,
    // which is why every hammer of city 2 is expected to be grey.
    setCity(top, top, top, top, top - 1, kPriceE + 1);
    openCity();
    EXPECT_FALSE(grey('e'));
    upgrade('e');
    EXPECT_EQ(UserBuildingsModel::getInstance().data.city_id, 2);
    for (char letter : std::string("abcde")) {
        EXPECT_FALSE(picture(letter)->activeInHierarchy()) << letter << ": the new city is empty";
        EXPECT_TRUE(grey(letter)) << letter << ": the new city's prices are higher than the gold left";
    }

    ASSERT_TRUE(click(kCity, "background/btn_map"));
    ASSERT_TRUE(shown(kMaps));
    // The current city is now 2, so only area 1 counts as done; city 2 itself is drawn locked,
    // like those after it.
    EXPECT_EQ(areaSprites(), (std::vector<std::string>{kDone, kLocked, kLocked, kLocked, kLocked}));
    ASSERT_TRUE(click(kMaps, "area/btn_close"));
    advance(0.3);
    EXPECT_FALSE(shown(kMaps));
    EXPECT_TRUE(shown(kCity));
}

TEST_F(CityScreen, TheMapMarksTheCitiesBeforeTheCurrentOneDone) {
    struct Case {
        int32_t city;
        std::vector<std::string> areas;
    };
    // City n marks the areas 1 to n - 1: city 3 gives two done, city 5 gives four and leaves its
    // own area locked. Cities 0 and 1 have none before them.
    const Case cases[] = {
        {0, {kLocked, kLocked, kLocked, kLocked, kLocked}},
        {1, {kLocked, kLocked, kLocked, kLocked, kLocked}},
        {3, {kDone, kDone, kLocked, kLocked, kLocked}},
        {5, {kDone, kDone, kDone, kDone, kLocked}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.city);
        setCity(0, 0, 0, 0, 0, 0, c.city);
        open<SlotCityMapsView>(kMaps);
        EXPECT_EQ(areaSprites(), c.areas);
    }
}

TEST_F(CityScreen, TheCloseButtonGoesBackToTheMainWindow) {
    openCity();
    ASSERT_TRUE(click(kCity, "background/btn_back"));
    advance(0.3);
    EXPECT_TRUE(shown(WinEnum::Game_Main_View));
    EXPECT_FALSE(shown(kCity)) << "the main window closes the city";
    // Not being shown could still mean a hidden window, so this also checks that the view itself
    // can no longer be had.
    EXPECT_FALSE(window<SlotCityView>(kCity)) << "unloaded on close";
}
