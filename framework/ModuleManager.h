#pragma once
// The registry of window controllers by window id, and the one way windows are opened and
// closed.
//
//   ModuleManager::OpenModule(WinEnum::Game_Public_AlertView);
//   ModuleManager::CLoseModule(WinEnum::Game_Public_AlertView);
//   auto view = ModuleManager::GetWindow(WinEnum::Game_Main_View);  // null unless loaded
//   auto alert = ModuleManager::Open<AlertWindowView>(WinEnum::Game_Public_AlertView);
//   auto main = ModuleManager::GetWindow<MainView>(WinEnum::Game_Main_View);
//
// Opening closes the window first (without animation), closes every other window when the
// controller asks for it, counts the opening, shows the window and runs its after-open hook;
// the count gives the sort order, so the window opened last is drawn on top. Closing plays
// the window's close animation and then closes that same opening of the window: a window
// shown again, or unloaded, while its close animation runs is left alone.
// Engine::reset() empties the registry and restarts the count (for tests).
#include <cstdint>
#include <memory>
#include <typeinfo>

#include "core/EventValue.h"
#include "framework/BaseClass.h"
#include "framework/BaseController.h"
#include "framework/BaseView.h"
#include "framework/KeyedTable.h"
#include "framework/WinEnum.h"

class ModuleManager : public BaseClass<ModuleManager> {
  public:
    // The number of openings so far; a shown window's sort order is this times
    // GameConfig::layerIndexGap.
    static inline int32_t moduleCount = 0;

    static void CreateModule(std::shared_ptr<BaseController> controller);
    // Registers under the controller's id; an id already registered keeps the first (logged).
    void _CreateModule(std::shared_ptr<BaseController> controller);

    static std::shared_ptr<BaseController> GetController(WinEnum flag);
    static std::shared_ptr<BaseView> GetWindow(WinEnum flag);
    std::shared_ptr<BaseView> getModuleWindow(WinEnum module_key);

    // The same as the classes they are: null when nothing is registered or loaded under the
    // id, and null (logged) when it is not a C or a V.
    template <class C>
    static std::shared_ptr<C> GetController(WinEnum flag) {
        auto c = GetController(flag);
        if (!c) return nullptr;
        auto typed = std::dynamic_pointer_cast<C>(c);
        if (!typed) logWrongClass(flag, "controller", typeid(C));
        return typed;
    }
    template <class V>
    static std::shared_ptr<V> GetWindow(WinEnum flag) {
        auto c = GetController(flag);
        return c ? c->template window<V>() : nullptr;
    }
    // OpenModule, then the opened window as a V.
    template <class V>
    static std::shared_ptr<V> Open(WinEnum moduleKey) {
        OpenModule(moduleKey);
        return GetWindow<V>(moduleKey);
    }

    // Kept: no caller gives `param` and it is not passed on; it stays in the opening's
    // interface, so a call that gives one still builds.
    static void OpenModule(WinEnum moduleKey, const EventValue& param = {});
    void openModule(WinEnum module_key, const EventValue& param = {});
    static void CLoseModule(WinEnum moduleKey);
    void closeModule(WinEnum module_key);
    void closeModuleContinue(WinEnum module_key);
    // closeModule for every registered id, in registration order.
    static void CloseAllModule();

    const KeyedTable<WinEnum, std::shared_ptr<BaseController>>& controllers() const { return ctrls; }

  private:
    friend BaseClass<ModuleManager>;
    ModuleManager();
    static void logWrongClass(WinEnum id, const char* what, const std::type_info& wanted);
    std::shared_ptr<BaseController> find(WinEnum id) const;

    KeyedTable<WinEnum, std::shared_ptr<BaseController>> ctrls;
};
