#pragma once
// A window: a view that the window manager loads, shows, closes and unloads by an integer id.
// Its root sits on a layer while it is shown, and stays there, inactive, while closed.
// Unloading ends its life at once (alive() is false from then on, so nothing it owns runs
// again); the engine destroys its objects at the end of that frame.
//
// A window's template path is normally given where the window is registered
// (WindowManager::add); a view that names its own in its constructor keeps that one.
#include <string>

#include "engine/Json.h"
#include "engine/window/View.h"

namespace engine {

enum class WindowLayer { Bottom = 0, Center = 1, Top = 2 };

class Window : public View {
  public:
    Window() : View("") {}
    using View::View;

    int windowId() const { return id_; }
    // The name it was registered under, for logs.
    const std::string& windowName() const { return name_; }
    // What the last show passed.
    const Json& showData() const { return showData_; }
    bool resetMask() const { return resetMask_; }

  protected:
    // Runs when the manager unloads the window, before its objects are destroyed.
    virtual void onUnload() {}

  private:
    friend class WindowManager;
    int id_ = 0;
    std::string name_;
    Json showData_;
    bool resetMask_ = false;
};

}  // namespace engine
