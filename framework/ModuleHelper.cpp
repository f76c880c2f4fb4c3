#include "framework/ModuleHelper.h"

#include "ads/TestAdController.h"
#include "ads/TestAdView.h"
#include "engine/Log.h"
#include "engine/window/WindowManager.h"
#include "framework/ModuleManager.h"
// The registry names every screen of the game (and the test ad window): the one place where
// the framework reaches up.
#include "screens/AlertWindowController.h"
#include "screens/AlertWindowView.h"
#include "screens/ConfirmWindowController.h"
#include "screens/ConfirmWindowView.h"
#include "screens/PrommptController.h"
#include "screens/PromptView.h"

ModuleHelper& ModuleHelper::getInstance() {
    if (!instance) instance = new ModuleHelper();  // kept until the process ends
    return *instance;
}

template <class C, class V>
void ModuleHelper::add() {
    auto controller = std::make_shared<C>();
    const WinEnum id = controller->ControllerName();
    engine::WindowManager::instance().add<V>(int(id), winEnumName(id));
    ModuleManager::CreateModule(controller);
}

// The order of the window table: Login, Main, TestAd, Shop, City, Rank, AdReward, Task,
// Wheel, CityMaps, DailyCheckIn, RedReward, RedRewardRecord, Share, UserInfo, UserIDCheckIn,
// Alert, Confirm, Prompt, Enemy, Top, XY, ReconvertSpin. A window is added at its place.
void ModuleHelper::initModule() {
    add<TestAdController, TestAdView>();
    add<AlertWindowController, AlertWindowView>();
    add<ConfirmWindowController, ConfirmWindowView>();
    add<PrommptController, PromptView>();
}

namespace {
// The controller registered under `id` when it is a C; logs otherwise.
template <class C>
std::shared_ptr<C> controllerOf(WinEnum id, const char* shortcut) {
    auto c = std::dynamic_pointer_cast<C>(ModuleManager::GetController(id));
    if (!c) engine::log::error(std::string(shortcut) + ": no window registered as " + winEnumName(id));
    return c;
}
}  // namespace

void ModuleHelper::ShowSysMsg(const std::string& str) {
    ModuleManager::OpenModule(WinEnum::Game_Public_Prompt_View);
    if (auto c = controllerOf<PrommptController>(WinEnum::Game_Public_Prompt_View, "ShowSysMsg"))
        c->showSysMsg(str);
}

void ModuleHelper::ShowGameMsg(const std::string& str) {
    ModuleManager::OpenModule(WinEnum::Game_Public_Prompt_View);
    if (auto c = controllerOf<PrommptController>(WinEnum::Game_Public_Prompt_View, "ShowGameMsg"))
        c->showGameMsg(str);
}

void ModuleHelper::ShowAlertWindow(const std::string& str, std::function<void()> cb) {
    ModuleManager::OpenModule(WinEnum::Game_Public_AlertView);
    if (auto c = controllerOf<AlertWindowController>(WinEnum::Game_Public_AlertView, "ShowAlertWindow"))
        c->showMsg(str, std::move(cb));
}

void ModuleHelper::ShowConfirmWindow(const std::string& str, std::function<void()> okcb,
                                     std::function<void()> cancelCb) {
    ModuleManager::OpenModule(WinEnum::Game_Public_ConfirmWindow_View);
    if (auto c = controllerOf<ConfirmWindowController>(WinEnum::Game_Public_ConfirmWindow_View,
                                                       "ShowConfirmWindow"))
        c->showMsg(str, std::move(okcb), std::move(cancelCb));
}
