#pragma once
// Listeners for the buttons of windows that only open and close windows: each is owned by
// the view that adds it, so it is heard only while that view is loaded.
//
//   AddEventListener("CLICK_TO_CLOSE_TASK", WindowButtons::closes(this, WinEnum::Game_Task_View));
#include "core/GameEventManager.h"
#include "framework/BaseView.h"
#include "framework/WinEnum.h"

namespace WindowButtons {

// Closes window `id` through the module manager, with its close animation.
GameEventManager::Callback closes(BaseView* view, WinEnum id);
// Opens window `id` through the module manager, above the windows already shown.
GameEventManager::Callback opens(BaseView* view, WinEnum id);

}  // namespace WindowButtons
