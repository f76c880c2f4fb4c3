/*
 * Registers the installed windows and offers shortcuts for the toast, alert and confirm dialogs.
 * initModule must run before the shortcuts, because they look their controllers up by window id.
 * Each shortcut opens its window first and then passes the text to the controller through a dialog
 * interface, so this code needs no concrete window class. When no fitting controller is found, the
 * shortcut logs an error and the text is not shown.
 */
#include "framework/ModuleHelper.h"

#include "engine/Log.h"
#include "engine/window/WindowManager.h"
#include "framework/BaseController.h"
#include "framework/BaseView.h"
#include "framework/GameWiring.h"
#include "framework/IDialogControllers.h"
#include "framework/ModuleManager.h"

ModuleHelper& ModuleHelper::getInstance() {
    // Created on first use with a plain null check and no lock, so first calls from two threads at
    // once must not happen.
    if (!instance) instance = new ModuleHelper();  // kept until the process ends
    return *instance;
}

void ModuleHelper::initModule() {
    const auto& rows = GameWiring::current().windows;
    if (rows.empty()) engine::log::error("ModuleHelper.initModule: no window table installed");
    for (const WindowRow& row : rows) addWindow(row);
    // These rows reach only the window manager; no controller is made and CreateModule is not
    // called for them.
    for (const ViewRow& row : GameWiring::current().viewsWithoutController)
        engine::WindowManager::instance().add(int(row.id), winEnumName(row.id), row.templatePath,
                                              row.makeView);
}

void ModuleHelper::addWindow(const WindowRow& row) {
    engine::WindowManager::instance().add(int(row.id), winEnumName(row.id), row.templatePath, row.makeView);
    std::shared_ptr<BaseController> controller = row.makeController();
    // init runs before the id and flags are assigned, so it cannot rely on them, and whatever it
    // sets in these four fields is overwritten by the row.
    controller->init();
    controller->controller_name = row.id;
    // Each flag is tested as its own bit. CloseAndUnload | CloseOtherModule is 1 | 4 = 5: 5 & 1
    // and 5 & 4 are non-zero, but 5 & 2 is 0, so isNoUseScaleWindow becomes false.
    controller->isCLoseAndUnloader = hasFlag(row.flags, WindowFlags::CloseAndUnload);
    controller->isNoUseScaleWindow = hasFlag(row.flags, WindowFlags::NoScaleWindow);
    controller->isCloseOtherModule = hasFlag(row.flags, WindowFlags::CloseOtherModule);
    ModuleManager::CreateModule(controller);
}

namespace {
// The controller registered under `id` when it is a C; logs otherwise.
template <class C>
std::shared_ptr<C> controllerOf(WinEnum id, const char* shortcut) {
    auto c = ModuleManager::GetController<C>(id);
    if (!c) engine::log::error(std::string(shortcut) + ": no window registered as " + winEnumName(id));
    return c;
}
}  // namespace

void ModuleHelper::ShowSysMsg(const std::string& str) {
    ModuleManager::OpenModule(WinEnum::Game_Public_Prompt_View);
    if (auto c = controllerOf<IPromptController>(WinEnum::Game_Public_Prompt_View, "ShowSysMsg"))
        c->showSysMsg(str);
}

void ModuleHelper::ShowGameMsg(const std::string& str) {
    ModuleManager::OpenModule(WinEnum::Game_Public_Prompt_View);
    if (auto c = controllerOf<IPromptController>(WinEnum::Game_Public_Prompt_View, "ShowGameMsg"))
        c->showGameMsg(str);
}

void ModuleHelper::ShowAlertWindow(const std::string& str, engine::Owner owner, std::function<void()> cb) {
    // The window is opened before its controller is given the message, so showMsg acts on a window
    // whose opening has already been requested.
    ModuleManager::OpenModule(WinEnum::Game_Public_AlertView);
    if (auto c = controllerOf<IAlertController>(WinEnum::Game_Public_AlertView, "ShowAlertWindow"))
        c->showMsg(str, engine::Owned<void()>(std::move(owner), std::move(cb)));
}

void ModuleHelper::ShowAlertWindow(const std::string& str) {
    ShowAlertWindow(str, engine::Owner::none(), {});
}

void ModuleHelper::ShowConfirmWindow(const std::string& str, engine::Owner owner, std::function<void()> okcb,
                                     std::function<void()> cancelCb) {
    // One owner guards both buttons, so it is copied into each callback; moving it into the first
    // would leave the second without it.
    ModuleManager::OpenModule(WinEnum::Game_Public_ConfirmWindow_View);
    if (auto c =
            controllerOf<IConfirmController>(WinEnum::Game_Public_ConfirmWindow_View, "ShowConfirmWindow"))
        c->showMsg(str, engine::Owned<void()>(owner, std::move(okcb)),
                   engine::Owned<void()>(owner, std::move(cancelCb)));
}

// Both callbacks are empty here, so neither button has an action of the caller's to run.
void ModuleHelper::ShowConfirmWindow(const std::string& str) {
    ShowConfirmWindow(str, engine::Owner::none(), {}, {});
}
