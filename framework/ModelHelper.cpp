/*
 * Holds what requests need from the game and reacts when a reply reports an error. initModelBase
 * has to come first, since the extra fields do not exist until then and setExtHash throws without
 * them. Models, heartbeat hooks and the clearing hook are read from GameWiring at each call, so a
 * newly installed wiring takes effect without touching this object.
 */
#include "framework/ModelHelper.h"

#include <stdexcept>

#include "core/PropertyTable.h"
#include "core/SecretMask.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/ModuleHelper.h"

ModelHelper& ModelHelper::getInstance() {
    static ModelHelper* instance = [] {
        auto* made = new ModelHelper();  // kept until the process ends
        // A reset starts the request context over: nothing that a test installed survives it.
        engine::Engine::instance().onReset([made] { *made = ModelHelper(); });
        return made;
    }();
    return *instance;
}

void ModelHelper::initModelBase(const std::string& url, HttpFields extHash,
                                std::function<void()> sendBeforeAction,
                                std::function<void()> etErrorCallbackIFunc,
                                ErrorRowHook CheckErrorBreakFunc) {
    // The whole set is replaced: fields added by setExtHash before a second initModelBase are
    // dropped unless extHash carries them.
    _extHash = std::move(extHash);
    baseUrl = url;
    _sendBeforeAction = std::move(sendBeforeAction);
    _CheckErrorBreakFunc = std::move(CheckErrorBreakFunc);
    CallNetErrorCallbackIFunc = std::move(etErrorCallbackIFunc);
}

void ModelHelper::setExtHash(const std::string& key_name, const std::string& val) {
    if (!_extHash) throw std::logic_error("setExtHash(\"" + key_name + "\") before initModelBase");
    _extHash->set(key_name, val);
}

void ModelHelper::setExtHash(const std::string& key_name, int64_t val) {
    if (!_extHash) throw std::logic_error("setExtHash(\"" + key_name + "\") before initModelBase");
    _extHash->set(key_name, val);
}

void ModelHelper::setExtHash(const std::string& key_name, const std::optional<std::string>& val) {
    if (!_extHash) throw std::logic_error("setExtHash(\"" + key_name + "\") before initModelBase");
    // An empty string is still a value and is stored as text; only a missing optional becomes
    // Absent.
    if (val)
        _extHash->set(key_name, *val);
    else
        _extHash->set(key_name, HttpFields::Absent{});
}

std::string ModelHelper::getSecretKey() const {
    return std::string(SecretMask::kMask);
}

void ModelHelper::NetErrorCallbackI() {
    if (CallNetErrorCallbackIFunc) CallNetErrorCallbackIFunc();
}

bool ModelHelper::CheckErrorBreak(const std::string& command_key, const engine::Json& rowData) {
    // The order matters: the hook sees the row first, then the heartbeat is paused before the
    // alert that will resume it is opened.
    if (_CheckErrorBreakFunc) _CheckErrorBreakFunc(command_key, rowData);
    const GameWiring& wiring = GameWiring::current();
    if (wiring.pauseHeartbeat) wiring.pauseHeartbeat();
    std::string text;
    // A row that is not an object, or has no "action_data", leaves the text empty, and the alert
    // is still shown.
    if (rowData.is_object()) {
        auto data = rowData.find("action_data");
        if (data != rowData.end()) text = property::valueText(*data);
    }
    ModuleHelper::ShowAlertWindow(text, engine::Owner::none(), wiring.resumeHeartbeat);
    return true;
}

void ModelHelper::addModalWhiteList() {
    modalWhiteList["Service/update"] = true;
    modalWhiteList["index/user/login"] = true;
    modalWhiteList["user/login"] = true;
}

const std::vector<ModelHelper::ModelEntry>& ModelHelper::modelOrder() {
    return GameWiring::current().models;
}

void ModelHelper::initModeListen() {
    if (modelOrder().empty()) engine::log::error("ModelHelper.initModeListen: no model order installed");
    // getInstance is called for its side effect of creating the model; the returned reference is
    // not needed.
    for (const ModelEntry& model : modelOrder()) model.getInstance();
}

void ModelHelper::clearData() {
    if (const auto& clear = GameWiring::current().clearSpinModels) clear();
}
