#pragma once
// A screen's end-to-end test in a few lines: the stand-in server in-process and the game
// wired as the start scene wires it (StandinFixture.h: the window table, the models, both
// clocks manual), with the windows' side: open a window and get its view as its class,
// click an object of a window by its path, ask whether a window is shown.
//
//   class AlertScreen : public ScreenFixture {};
//   TEST_F(AlertScreen, OkClosesTheAlert) {
//       ModuleHelper::ShowAlertWindow("金币不足");
//       ASSERT_TRUE(click(WinEnum::Game_Public_AlertView, "bg/btn_ok"));
//       advance(0.2);
//       EXPECT_FALSE(shown(WinEnum::Game_Public_AlertView));
//   }
//
// Every window of the table is registered. Each test starts from a fresh engine: no window
// loaded, every model as it is made, both buses empty.
#include <memory>
#include <string>

#include "StandinFixture.h"
#include "WindowInput.h"
#include "engine/window/WindowManager.h"
#include "framework/ModuleManager.h"

class ScreenFixture : public StandinFixture {
  protected:
    // How long a pop-in takes to end; a click lands where the window will be drawn after it.
    static constexpr double kPopIn = 0.4;

    // Opens the window through the module manager, lets its pop-in end, and gives its view;
    // null (the test fails) when it did not open as a V.
    template <class V>
    std::shared_ptr<V> open(WinEnum id) {
        auto view = ModuleManager::Open<V>(id);
        EXPECT_TRUE(view) << winEnumName(id) << " did not open";
        advance(kPopIn);
        return view;
    }
    // The loaded window as a V; null when it is not loaded.
    template <class V>
    std::shared_ptr<V> window(WinEnum id) {
        return ModuleManager::GetWindow<V>(id);
    }
    bool shown(WinEnum id) { return engine::WindowManager::instance().isShown(int(id)); }
    // The object at `path` under the window's root ("" is the root); null (the test fails)
    // when the window is not loaded or has nothing there.
    engine::GameObject* find(WinEnum id, const std::string& path) { return WindowInput::find(id, path); }
    // Presses and releases the pointer on the object at `path` (through the pointer routing,
    // as a player's finger would), then runs one frame.
    bool click(WinEnum id, const std::string& path) {
        if (!WindowInput::click(id, path)) return false;
        advance(0.02);
        return true;
    }
};
