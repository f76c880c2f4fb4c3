#include "framework/ModuleManager.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TypeName.h"

ModuleManager::ModuleManager() {
    engine::Engine::instance().onReset([this] {
        ctrls.clear();
        moduleCount = 0;
    });
}

std::shared_ptr<BaseController> ModuleManager::find(WinEnum id) const {
    auto c = ctrls.find(id);
    return c ? *c : nullptr;
}

void ModuleManager::CreateModule(std::shared_ptr<BaseController> controller) {
    getInstance()._CreateModule(std::move(controller));
}

void ModuleManager::_CreateModule(std::shared_ptr<BaseController> controller) {
    if (!controller) return;
    const WinEnum id = controller->ControllerName();
    if (ctrls.contains(id)) {
        engine::log::error("ModuleManager重复添加module");
        return;
    }
    ctrls.put(id, std::move(controller));
}

void ModuleManager::logWrongClass(WinEnum id, const char* what, const std::type_info& wanted) {
    engine::log::error(std::string("the ") + what + " of window " + winEnumName(id) + " is not a " +
                       engine::readableTypeName(wanted));
}

std::shared_ptr<BaseController> ModuleManager::GetController(WinEnum flag) {
    return getInstance().find(flag);
}

std::shared_ptr<BaseView> ModuleManager::GetWindow(WinEnum flag) {
    return getInstance().getModuleWindow(flag);
}

std::shared_ptr<BaseView> ModuleManager::getModuleWindow(WinEnum module_key) {
    auto c = find(module_key);
    return c ? c->getWindow() : nullptr;
}

void ModuleManager::OpenModule(WinEnum moduleKey, const EventValue& param) {
    getInstance().openModule(moduleKey, param);
}

void ModuleManager::openModule(WinEnum module_key, const EventValue&) {
    auto c = find(module_key);
    if (!c) return;
    c->close();
    if (c->isCloseOtherModule) CloseAllModule();
    ++moduleCount;
    c->show();
    c->after();
}

void ModuleManager::CLoseModule(WinEnum moduleKey) {
    getInstance().closeModule(moduleKey);
}

void ModuleManager::closeModule(WinEnum module_key) {
    auto c = find(module_key);
    if (!c) return;
    if (c->isNoUseScaleCloseWindow) {
        closeModuleContinue(module_key);
        return;
    }
    auto view = getModuleWindow(module_key);
    if (!view) return;
    // The close belongs to this opening of the window: it is dropped with the view when the
    // window is unloaded, and the animation is cancelled when the window is shown again.
    view->CloseViewDisAppearAni(view.get(), [this, module_key] { closeModuleContinue(module_key); });
}

void ModuleManager::closeModuleContinue(WinEnum module_key) {
    if (auto c = find(module_key)) c->close();
}

void ModuleManager::CloseAllModule() {
    auto& self = getInstance();
    std::vector<WinEnum> ids;
    for (auto& [id, c] : self.ctrls) ids.push_back(id);
    for (WinEnum id : ids) self.closeModule(id);
}
