#pragma once
// Fills the window registry at start, from the window table that the composition root
// installs (framework/GameWiring.h), and offers the shortcuts that open the toast, the
// alert and the confirm window with a text.
//
//   ModuleHelper::ShowSysMsg("请阅读并同意相关协议");
//   ModuleHelper::ShowAlertWindow(errorText, this, [this] { retry(); });
//
// Each shortcut opens its window first (loaded and shown on top), then hands the text
// and callbacks to the window's controller. A callback runs when its button is clicked,
// while its owner (engine/Owner.h) lives.
#include <functional>
#include <memory>
#include <string>

#include "engine/Owner.h"
#include "framework/GameWiring.h"
#include "framework/WinEnum.h"

class BaseController;

class ModuleHelper {
  public:
    static ModuleHelper& getInstance();

    // Registers every window of the window table, in its order: the view class with the
    // window framework (under the row's template path) and a new controller with the module
    // manager. Each controller runs its own init(), then gets the row's id and flags. Then
    // the views without a controller, with the window framework only.
    void initModule();
    // Registers one window of a row, as initModule does for each.
    void addWindow(const WindowRow& row);

    static void ShowSysMsg(const std::string& str);
    static void ShowGameMsg(const std::string& str);
    // `cb` runs when OK is clicked (it may be empty).
    static void ShowAlertWindow(const std::string& str, engine::Owner owner, std::function<void()> cb);
    // An alert whose OK only closes it.
    static void ShowAlertWindow(const std::string& str);
    static void ShowConfirmWindow(const std::string& str, engine::Owner owner, std::function<void()> okcb,
                                  std::function<void()> cancelCb);
    // A confirm window whose buttons only close it.
    static void ShowConfirmWindow(const std::string& str);

  private:
    ModuleHelper() = default;

    static inline ModuleHelper* instance = nullptr;
};
