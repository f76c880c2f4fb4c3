#pragma once
// The base of every window's controller: the window id, the layer, the display flags, and
// the showing of the window with its pop-in animation and its sort order.
//
//   class AlertWindowController : public BaseController {
//     public:
//       void showMsg(const std::string& str, engine::Owned<void()> cb) {
//           if (auto view = window<AlertWindowView>()) view->setWindowParams(str, std::move(cb));
//       }
//   };
//
// Controllers are made once, from their row in the window table, by ModuleHelper::initModule:
// it constructs the controller, runs its init(), then sets its id and the row's flags, and
// registers it with the module manager. They live until the process ends (their callbacks
// are owned by Owner::none()). Windows are opened and closed through ModuleManager.
#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/tween/Sequence.h"
#include "engine/window/Window.h"
#include "framework/IController.h"
#include "framework/WinEnum.h"

class BaseView;

class BaseController : public IController {
  public:
    engine::WindowLayer layer = engine::WindowLayer::Bottom;
    // The controller has loaded its window and not unloaded it since.
    bool isLoad = false;
    // Kept: no window sets it (the window table has no flag for it); show hands it to the
    // window manager.
    bool resetMask = false;
    // Opening this window first closes every registered window.
    bool isCloseOtherModule = false;
    WinEnum controller_name{};
    // Give the window no raycast receiver.
    // Kept: no window sets it (the window table has no flag for it); show honours it.
    bool isNoRayClick = false;
    // Closing the window also unloads it, so the next opening builds it afresh.
    bool isCLoseAndUnloader = false;
    // Show without the pop-in animation.
    bool isNoUseScaleWindow = false;
    // Close without the close animation.
    // Kept: no window sets it (the window table has no flag for it); closeModule honours it.
    bool isNoUseScaleCloseWindow = false;
    // Showing this window restarts the window count at 1.
    // Kept: no window sets it (the window table has no flag for it); show honours it.
    bool isMainUI = false;

    WinEnum ControllerName() const { return controller_name; }
    void setControllerName(WinEnum id) { controller_name = id; }

    // Closes the loaded window (and unloads it when isCLoseAndUnloader); nothing when it
    // is not loaded.
    void close() override;
    // Kept: nothing calls it; IController declares it.
    void hide() override {}
    void init() override;
    // Kept: nothing calls or overrides it; it stays in the controllers' interface beside
    // show and close.
    virtual void initData(std::function<void()> cb);
    // Loads the window when needed, shows it on `layer`, plays the pop-in and gives it the
    // sort order of the current window count.
    void show() override;

    // The loaded window, or null.
    std::shared_ptr<BaseView> getWindow() const;
    // The loaded window as its own view class; null when it is not loaded, or (logged) when
    // it is not a V.
    template <class V>
    std::shared_ptr<V> window() const {
        auto view = getWindow();
        if (!view) return nullptr;
        auto typed = std::dynamic_pointer_cast<V>(view);
        if (!typed) logWrongView(typeid(V));
        return typed;
    }
    // Runs the window's OnInitFinish.
    void after();
    // The pop-in: the root from scale 0 to 1.05 in 0.35 s, then to 1 in 0.05 s.
    void checkAndSetPopWindow();

  private:
    void logWrongView(const std::type_info& wanted) const;
    engine::tween::Sequence popIn_;
};
