/*
 * Launches the game through Launcher with start objects and screens that write each call to a
 * shared journal, so a test can compare the exact order of calls. Types are handed over as
 * factories in a GameTypes, to which a test adds the screens it needs. A launch starts main, then
 * hotfix, then opens screen 0; later frames drive both start objects. The tests also cover
 * failures at each stage and a reset.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Launcher.h"

using engine::GameStart;
using engine::GameTypes;
using engine::Launcher;
using engine::ScreenNavigator;

namespace {

using Journal = std::vector<std::string>;

struct RecordingStart : GameStart {
    RecordingStart(Journal& j, std::string n, bool failing = false)
        : journal(j), name(std::move(n)), fails(failing) {}
    void start() override {
        // Written before the throw, so a failing start still shows up in the journal.
        journal.push_back(name + ".start");
        if (fails) throw std::runtime_error(name + " failed");
    }
    void update() override { journal.push_back(name + ".update"); }
    void lateUpdate() override { journal.push_back(name + ".lateUpdate"); }
    // Refers to the fixture's journal, so this object must not be called once the fixture is gone.
    Journal& journal;
    std::string name;
    bool fails;
};

struct RecordingScreen : engine::Screen {
    RecordingScreen(Journal& j, bool failing = false) : journal(j), fails(failing) {}
    void BeginInit() override {
        // The constructor receives no id, so Name has to be set before BeginInit is called; screen
        // 0 then writes "screen0.BeginInit".
        journal.push_back("screen" + std::to_string(Name) + ".BeginInit");
        if (fails) throw std::runtime_error("screen failed");
        // Reached only without a failure, which is why a failing screen stays unloaded.
        IsLoad = true;
    }
    Journal& journal;
    bool fails;
};

}  // namespace

class LauncherTest : public EngineFixture {
  protected:
    // Registers no screens. The factories capture the fixture, so they must not outlive it.
    GameTypes types(bool mainFails = false) {
        GameTypes t;
        t.mainStart = [this, mainFails] {
            return std::make_unique<RecordingStart>(journal, "main", mainFails);
        };
        t.hotFixStart = [this] { return std::make_unique<RecordingStart>(journal, "hotfix"); };
        return t;
    }
    Launcher& launcher() { return Launcher::instance(); }
    Journal journal;
};

TEST_F(LauncherTest, StartsMainThenHotFixThenOpensScreenZeroAndDrivesBothEveryFrame) {
    GameTypes t = types();
    t.screens[0] = [this] { return std::make_shared<RecordingScreen>(journal); };
    // Registered but not opened: only screen 0 appears in the journal.
    t.screens[7] = [this] { return std::make_shared<RecordingScreen>(journal); };
    std::vector<bool> bindings;
    launcher().launch(
        t, [&](bool b) { bindings.push_back(b); }, "default");

    EXPECT_EQ(journal, (Journal{"main.start", "hotfix.start", "screen0.BeginInit"}));
    // The callback runs once in the launch, with true.
    EXPECT_EQ(bindings, std::vector<bool>{true});
    EXPECT_TRUE(launcher().launched());
    EXPECT_EQ(launcher().gameId(), "default");
    ASSERT_NE(ScreenNavigator::instance().current(), nullptr);
    EXPECT_TRUE(ScreenNavigator::instance().current()->IsLoad);
    EXPECT_TRUE(ScreenNavigator::instance().hasScreen(7));

    journal.clear();
    // Two frames' worth of time. Within a frame both updates come before either lateUpdate, and
    // main comes before hotfix.
    advance(0.04);
    EXPECT_EQ(journal, (Journal{"main.update", "hotfix.update", "main.lateUpdate", "hotfix.lateUpdate",
                                "main.update", "hotfix.update", "main.lateUpdate", "hotfix.lateUpdate"}));

    // One launch per run.
    journal.clear();
    // The second call is refused as a whole: nothing is started and the first game id stays.
    launcher().launch(types(), {}, "again");
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(launcher().gameId(), "default");
    EXPECT_TRUE(log.containsError("already launched"));
}

TEST_F(LauncherTest, WithoutScreenZeroTheNavigatorLogsAndNothingOpens) {
    launcher().launch(types(), {}, "default");
    EXPECT_EQ(journal, (Journal{"main.start", "hotfix.start"}));
    EXPECT_EQ(ScreenNavigator::instance().current(), nullptr);
    EXPECT_TRUE(log.contains("screen navigator: no screen registered under id 0"));
    advance(0.02);
    // Two starts plus one update and one lateUpdate for each of the two objects: 2 + 4 = 6.
    EXPECT_EQ(journal.size(), 6u);  // both start objects still run every frame
}

TEST_F(LauncherTest, AFailingStartObjectReachesTheCallerAndStopsTheLaunch) {
    GameTypes t = types(/*mainFails=*/true);
    t.screens[0] = [this] { return std::make_shared<RecordingScreen>(journal); };
    // The exception passes through launch, so neither hotfix nor screen 0 gets its turn.
    EXPECT_THROW(launcher().launch(t, {}, "default"), std::runtime_error);
    EXPECT_EQ(journal, Journal{"main.start"});
    EXPECT_EQ(ScreenNavigator::instance().current(), nullptr);
}

// Unlike a failing start object, a failing screen does not throw out of launch; the error is
// logged and the screen remains current with IsLoad false.
TEST_F(LauncherTest, AFailingScreenIsLoggedAndStaysCurrent) {
    GameTypes t = types();
    t.screens[0] = [this] { return std::make_shared<RecordingScreen>(journal, /*failing=*/true); };
    launcher().launch(t, {}, "default");
    EXPECT_TRUE(log.containsError("screen failed"));
    ASSERT_NE(ScreenNavigator::instance().current(), nullptr);
    EXPECT_FALSE(ScreenNavigator::instance().current()->IsLoad);
}

TEST_F(LauncherTest, ResetForgetsTheLaunchAndTheScreens) {
    GameTypes t = types();
    t.screens[0] = [this] { return std::make_shared<RecordingScreen>(journal); };
    launcher().launch(t, {}, "default");
    eng().reset();
    EXPECT_FALSE(launcher().launched());
    EXPECT_TRUE(launcher().starts().empty());
    EXPECT_FALSE(ScreenNavigator::instance().hasScreen(0));
    EXPECT_EQ(ScreenNavigator::instance().current(), nullptr);
    // A frame after the reset must add nothing, which shows that the old start objects are no
    // longer driven.
    journal.clear();
    advance(0.02);
    EXPECT_TRUE(journal.empty());
}
