/*
 * Opens the ad test window through the module system and sends it text commands by the
 * CLICK_TO_SHOW_AD event, then checks which ad request, if any, reaches the SDK double. The window
 * listens only while it is loaded, so the tests open it first, except where they check that
 * nothing listens yet. Filled ad tables are needed for a command to lead to a request. The tests
 * cover the window's registration and lifetime, the parsing of commands, the reward user id, and
 * closing the feed ad.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "WindowInput.h"
#include "ads/TestAdController.h"
#include "ads/TestAdView.h"
#include "core/CoreComponents.h"
#include "core/GameEnv.h"
#include "engine/window/WindowManager.h"
#include "framework/ModuleHelper.h"
#include "framework/ModuleManager.h"
#include "screens/GameRoot.h"

using engine::ads::AdKind;
using Strings = std::vector<std::string>;

namespace {

class TestAdWindowTest : public AdsFixture {
  protected:
    void SetUp() override {
        AdsFixture::SetUp();
        clearAdTables();
        registerCoreComponents();
        engine::GameObject::create("GameEnv")->addComponent<GameEnv>();
        GameRoot::install();
        ModuleHelper::getInstance().initModule();
        // Fixes the sizes expected in the command table: command 7 asks for the full 1080x1920,
        // command 5 for half of each side, 540x960.
        CSJFunctionScript::screenSize = {1080, 1920};
    }
    void TearDown() override {
        clearAdTables();
        GameEnv::instance = nullptr;
        AdsFixture::TearDown();
    }
    void open() {
        ModuleManager::OpenModule(WinEnum::Game_Ad_Test_View);
        // Moves time on a little after the open request; the tests use the window straight
        // afterwards.
        advance(0.02);
    }
    bool loaded() { return ModuleManager::GetWindow(WinEnum::Game_Ad_Test_View) != nullptr; }
};

}  // namespace

TEST_F(TestAdWindowTest, RegisteredWithItsFlagsAndListeningOnlyWhileLoaded) {
    auto c = ModuleManager::GetController<TestAdController>(WinEnum::Game_Ad_Test_View);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(int(c->ControllerName()), 110005);
    EXPECT_TRUE(c->isCLoseAndUnloader);
    EXPECT_TRUE(c->isNoUseScaleWindow);
    EXPECT_FALSE(c->isCloseOtherModule);
    EXPECT_EQ(c->layer, engine::WindowLayer::Bottom);

    fillAdTables();
    // The tables are already filled here, so the absence of a load shows that nobody listened, not
    // that there was no placement to pick.
    GameEventManager::DispatchEvent("CLICK_TO_SHOW_AD", "8");
    EXPECT_TRUE(sdk().loads().empty()) << "nothing listens before the window is loaded";

    open();
    ASSERT_TRUE(loaded());
    auto view = ModuleManager::GetWindow<TestAdView>(WinEnum::Game_Ad_Test_View);
    ASSERT_NE(view, nullptr);
    auto listened = view->listenedEvents();
    EXPECT_EQ(std::count(listened.begin(), listened.end(), "CLICK_TO_SHOW_AD"), 1);
    // Goes through the real button rather than the event, which ties btn_8 to the same result as
    // the text "8".
    ASSERT_TRUE(WindowInput::click(WinEnum::Game_Ad_Test_View, "bg/btn_8"));
    ASSERT_EQ(sdk().loads().size(), 1u);
    EXPECT_EQ(sdk().loads()[0].kind, AdKind::Splash);

    ModuleManager::CLoseModule(WinEnum::Game_Ad_Test_View);
    advance(1);  // past the close animation
    EXPECT_FALSE(loaded()) << "unloaded on close";
    GameEventManager::DispatchEvent("CLICK_TO_SHOW_AD", "8");
    EXPECT_EQ(sdk().loads().size(), 1u) << "the listener went with the window";

    // Reopened: built afresh, listening once.
    open();
    // One more load, from 1 to 2, is expected. A listener left over from the first opening would
    // answer too and make it 3.
    GameEventManager::DispatchEvent("CLICK_TO_SHOW_AD", "8");
    EXPECT_EQ(sdk().loads().size(), 2u);
}

TEST_F(TestAdWindowTest, TheCommandTable) {
    struct Case {
        EventValue payload;
        std::optional<AdKind> kind;  // nothing: no load
        Strings firstParams;
    };
    // Blanks around the number and a leading plus are accepted. Trailing characters, a doubled
    // sign, values one past either end of the 32-bit range, and payloads that are not text load
    // nothing. Commands 2 and 10 are valid but load nothing, because they close the feed ad.
    const std::vector<Case> cases = {
        {"1", AdKind::Feed, {"codeId=bottom-1"}},
        {" 3 ", AdKind::RewardVideo, {"codeId=reward-1"}},
        {"+4", AdKind::FullScreenVideo, {"codeId=video-1", "express2=true", "imageAcceptedSize=1080x1920"}},
        {"5", AdKind::FullScreenVideo, {"codeId=half-1", "express2=true", "imageAcceptedSize=540x960"}},
        {"\t7", AdKind::FullScreenVideo, {"codeId=half-1", "express2=true", "imageAcceptedSize=1080x1920"}},
        {"8", AdKind::Splash, {"codeId=splash-1"}},
        {"2", std::nullopt, {}},
        {"10", std::nullopt, {}},
        {"6", std::nullopt, {}},
        {"9", std::nullopt, {}},
        {"0", std::nullopt, {}},
        {"11", std::nullopt, {}},
        {"-1", std::nullopt, {}},
        {"abc", std::nullopt, {}},
        {"", std::nullopt, {}},
        {"1.0", std::nullopt, {}},
        {"1x", std::nullopt, {}},
        {"+-1", std::nullopt, {}},
        {"2147483648", std::nullopt, {}},
        {"-2147483649", std::nullopt, {}},
        {EventValue(1), std::nullopt, {}},
        {EventValue(), std::nullopt, {}},
    };
    fillAdTables();
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload.isText() ? "\"" + c.payload.text() + "\"" : std::string("not a text"));
        // Loads pile up across the cases, so each is judged by the change it makes: one more for a
        // case with a kind, none for the others.
        const size_t before = sdk().loads().size();
        GameEventManager::DispatchEvent("CLICK_TO_SHOW_AD", c.payload);
        auto loads = sdk().loads();
        if (!c.kind) {
            EXPECT_EQ(loads.size(), before);
            continue;
        }
        ASSERT_EQ(loads.size(), before + 1);
        EXPECT_EQ(loads.back().kind, *c.kind);
        auto params = loads.back().unit.describe();
        params.resize(c.firstParams.size());
        EXPECT_EQ(params, c.firstParams);
    }
    // The table cannot tell a refused number from an unknown command, as neither loads anything.
    // Asking the parser directly shows that the lowest 32-bit value, with blanks around it, is
    // still a number.
    EXPECT_EQ(TestAdView::parseCommand(" -2147483648 "), std::optional<int32_t>(INT32_MIN));
}

TEST_F(TestAdWindowTest, CommandThreeSendsARandomUserIdAndClosesDisposeTheFeedAd) {
    fillAdTables();
    open();
    // Repeated because the id is random: thirty draws give a value outside the range more chance
    // to show up.
    for (int i = 0; i < 30; ++i) GameEventManager::DispatchEvent("CLICK_TO_SHOW_AD", "3");
    for (auto& load : sdk().loads()) {
        auto params = load.unit.describe();
        // The user id is the fifth parameter of a reward request. The prefix is asserted first,
        // since the conversion below throws when no digits follow the seven characters of
        // "userID=".
        ASSERT_EQ(params[4].rfind("userID=", 0), 0u);
        const long long id = std::stoll(params[4].substr(7));
        EXPECT_GE(id, 1);
        // The upper bound is exclusive, so the largest id allowed is 9999998.
        EXPECT_LT(id, 9999999);
    }

    GameEventManager::DispatchEvent("CLICK_TO_SHOW_AD", "1");
    pump(1);
    auto ads = sdk().feedAds();
    ASSERT_EQ(ads.size(), 1u);
    ASSERT_TRUE(ads[0]->onScreen());
    GameEventManager::DispatchEvent("CLICK_TO_SHOW_AD", "10");
    EXPECT_FALSE(ads[0]->onScreen());
    // Command 10 has already disposed the ad, so command 2 finds nothing left to close and the
    // count must stay at 1.
    GameEventManager::DispatchEvent("CLICK_TO_SHOW_AD", "2");
    EXPECT_EQ(ads[0]->disposeCount(), 1);
}

TEST_F(TestAdWindowTest, CommandsWithAnEmptyTableRequestNothing) {
    open();
    // These are the commands that request an ad when the tables are filled.
    for (const char* cmd : {"1", "3", "4", "5", "7", "8"})
        GameEventManager::DispatchEvent("CLICK_TO_SHOW_AD", cmd);
    EXPECT_TRUE(sdk().loads().empty());
    EXPECT_TRUE(loaded()) << "the window stays usable";
}
