#pragma once
// Fills the window registry at start and offers the shortcuts that open the toast, the
// alert and the confirm window with a text.
//
//   ModuleHelper::ShowSysMsg("请阅读并同意相关协议");
//   ModuleHelper::ShowAlertWindow(errorText, [] { resumeHeartbeat(); });
//
// Each shortcut opens its window first (loaded and shown on top), then hands the text
// and callbacks to the window's controller.
#include <functional>
#include <memory>
#include <string>

#include "framework/WinEnum.h"

class BaseController;

class ModuleHelper {
  public:
    static ModuleHelper& getInstance();

    // Registers every window of the game: its view class with the window framework and its
    // controller with the module manager, in the order of the window table.
    void initModule();

    static void ShowSysMsg(const std::string& str);
    static void ShowGameMsg(const std::string& str);
    // `cb` runs when OK is clicked; may be empty.
    static void ShowAlertWindow(const std::string& str, std::function<void()> cb = {});
    static void ShowConfirmWindow(const std::string& str, std::function<void()> okcb = {},
                                  std::function<void()> cancelCb = {});

  private:
    ModuleHelper() = default;
    // The view class V under the id of a new controller C; then the controller.
    template <class C, class V>
    void add();

    static inline ModuleHelper* instance = nullptr;
};
