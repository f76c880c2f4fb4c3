#pragma once
// What the composition root (screens/GameRoot) hands the framework at start: the window
// table, the model order, and the few hooks by which the framework reaches a model (the
// heartbeat's pause, resume and restart, the spin models' clearing). The framework's
// registry operations (ModuleHelper::initModule, ModelHelper::initModeListen, the error
// row's pause, the main screen's before-send hook) read them from here, so this layer
// includes nothing of the layers above it.
//
//   windowRow<AlertWindowController, AlertWindowView>(WinEnum::Game_Public_AlertView,
//       "Windows/SlotPublic/AlertWindowView", WindowFlags::CloseAndUnload)
//   modelRow<UserModel>("UserModel")
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/IBaseModel.h"
#include "framework/WinEnum.h"

class BaseController;
class BaseView;

// The three flags of a window's row; the others of BaseController stay unset.
enum class WindowFlags : unsigned {
    None = 0,
    CloseAndUnload = 1,    // isCLoseAndUnloader: closing unloads, so each opening builds a fresh view
    NoScaleWindow = 2,     // isNoUseScaleWindow: shown without the pop-in
    CloseOtherModule = 4,  // isCloseOtherModule: opening it first closes every other window
};
constexpr WindowFlags operator|(WindowFlags a, WindowFlags b) {
    return WindowFlags(unsigned(a) | unsigned(b));
}
constexpr bool hasFlag(WindowFlags set, WindowFlags flag) {
    return (unsigned(set) & unsigned(flag)) != 0;
}

// One window of the game: its id, template, flags, and how to make its controller and view.
struct WindowRow {
    WinEnum id;
    std::string templatePath;
    WindowFlags flags;
    std::function<std::shared_ptr<BaseController>()> makeController;
    std::function<std::shared_ptr<BaseView>()> makeView;
};

template <class C, class V>
WindowRow windowRow(WinEnum id, std::string templatePath, WindowFlags flags = WindowFlags::None) {
    static_assert(std::is_base_of_v<BaseController, C> && std::is_base_of_v<BaseView, V>);
    return {id, std::move(templatePath), flags, [] { return std::make_shared<C>(); },
            [] { return std::make_shared<V>(); }};
}

// A view registered with the window framework but with no controller: the module manager
// cannot open it.
struct ViewRow {
    WinEnum id;
    std::string templatePath;
    std::function<std::shared_ptr<BaseView>()> makeView;
};

template <class V>
ViewRow viewRow(WinEnum id, std::string templatePath) {
    static_assert(std::is_base_of_v<BaseView, V>);
    return {id, std::move(templatePath), [] { return std::make_shared<V>(); }};
}

// One data model: its class name, the data key it listens to and its getInstance.
struct ModelRow {
    const char* name;
    const char* dataKey;
    IBaseModel& (*getInstance)();
};

template <class M>
ModelRow modelRow(const char* name) {
    return {name, M::DATA_KEY, []() -> IBaseModel& { return M::getInstance(); }};
}

struct GameWiring {
    std::vector<WindowRow> windows;
    std::vector<ViewRow> viewsWithoutController;
    std::vector<ModelRow> models;
    // An error row pauses the heartbeat; the alert's OK resumes it.
    std::function<void()> pauseHeartbeat;
    std::function<void()> resumeHeartbeat;
    // The main screen's before-send hook: every request restarts the heartbeat countdown.
    std::function<void()> resetHeartbeat;
    // ModelHelper::clearData: empties the spin models.
    std::function<void()> clearSpinModels;

    // Replaces what the framework reads; the root does this once at start (again is harmless).
    static void install(GameWiring wiring);
    // Empty tables and hooks until something is installed. Engine::reset() keeps it.
    static const GameWiring& current();
};
