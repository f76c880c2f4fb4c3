#include "framework/ModelHelper.h"

#include <stdexcept>

#include "core/PropertyTable.h"
#include "core/SecretMask.h"
#include "framework/ModuleHelper.h"
// The game-system model sits above this layer; the error row is where the two meet.
#include "models/GameSysModel.h"

ModelHelper& ModelHelper::getInstance() {
    static ModelHelper* instance = new ModelHelper();  // kept until the process ends
    return *instance;
}

void ModelHelper::initModelBase(const std::string& url, HttpFields extHash,
                                std::function<void()> sendBeforeAction,
                                std::function<void()> etErrorCallbackIFunc,
                                ErrorRowHook CheckErrorBreakFunc) {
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

std::string ModelHelper::getSecretKey() const {
    return std::string(SecretMask::kMask);
}

void ModelHelper::NetErrorCallbackI() {
    if (CallNetErrorCallbackIFunc) CallNetErrorCallbackIFunc();
}

bool ModelHelper::CheckErrorBreak(const std::string& command_key, const engine::Json& rowData) {
    if (_CheckErrorBreakFunc) _CheckErrorBreakFunc(command_key, rowData);
    GameSysModel::getInstance().PauseServerUpdate();
    std::string text;
    if (rowData.is_object()) {
        auto data = rowData.find("action_data");
        if (data != rowData.end()) text = property::valueText(*data);
    }
    // One close callback for every alert.
    static const std::function<void()> onAlertClosed = [] {
        GameSysModel::getInstance().ContinueServerUpdate();
    };
    ModuleHelper::ShowAlertWindow(text, onAlertClosed);
    return true;
}

void ModelHelper::addModalWhiteList() {
    modalWhiteList["Service/update"] = true;
    modalWhiteList["index/user/login"] = true;
    modalWhiteList["user/login"] = true;
}
