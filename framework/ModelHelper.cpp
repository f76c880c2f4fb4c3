#include "framework/ModelHelper.h"

#include <stdexcept>

#include "core/PropertyTable.h"
#include "core/SecretMask.h"
#include "framework/ModuleHelper.h"
// The models sit above this layer: they are created here, and the error row pauses the
// game-system model's heartbeat.
#include "models/GameSysModel.h"
#include "models/RankModel.h"
#include "models/SlotResultModel.h"
#include "models/UserActionCountModel.h"
#include "models/UserBuildingsModel.h"
#include "models/UserEnemyResultModel.h"
#include "models/UserModel.h"
#include "models/UserSessionModel.h"
#include "models/UserSlotModel.h"
#include "models/UserWheelModel.h"
#include "models/config/ConfigActivityRankModel.h"
#include "models/config/ConfigActivityTimeModel.h"
#include "models/config/ConfigAdBottomModel.h"
#include "models/config/ConfigAdHalfNewNativeModel.h"
#include "models/config/ConfigDailyRewardModel.h"
#include "models/config/ConfigGameModel.h"
#include "models/config/ConfigMapModel.h"
#include "models/config/ConfigModelConfigAdNormalVideoModel.h"
#include "models/config/ConfigModelConfigAdRewardVideoModel.h"
#include "models/config/ConfigModelConfigAdSplashModel.h"
#include "models/config/ConfigSlotTimerModel.h"
#include "models/config/ConfigTaskModel.h"
#include "models/config/ConfigWheelRewardModel.h"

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

void ModelHelper::setExtHash(const std::string& key_name, const std::optional<std::string>& val) {
    if (!_extHash) throw std::logic_error("setExtHash(\"" + key_name + "\") before initModelBase");
    if (val)
        _extHash->set(key_name, *val);
    else
        _extHash->set(key_name, HttpFields::Absent{});
}

std::string ModelHelper::getSecretKey() const {
    return std::string(SecretMask::kMask);
}

void ModelHelper::initModeListen() {
    UserModel::getInstance();
    GameSysModel::getInstance();
    UserSessionModel::getInstance();
    UserBuildingsModel::getInstance();
    UserEnemyResultModel::getInstance();
    RankModel::getInstance();
    UserActionCountModel::getInstance();
    ConfigModelConfigAdSplashModel::getInstance();
    ConfigAdHalfNewNativeModel::getInstance();
    ConfigAdBottomModel::getInstance();
    ConfigModelConfigAdNormalVideoModel::getInstance();
    ConfigModelConfigAdRewardVideoModel::getInstance();
    ConfigMapModel::getInstance();
    ConfigActivityRankModel::getInstance();
    ConfigActivityTimeModel::getInstance();
    ConfigDailyRewardModel::getInstance();
    ConfigGameModel::getInstance();
    ConfigSlotTimerModel::getInstance();
    ConfigTaskModel::getInstance();
    ConfigWheelRewardModel::getInstance();
    SlotResultModel::getInstance();
    UserSlotModel::getInstance();
    UserWheelModel::getInstance();
}

void ModelHelper::clearData() {
    SlotResultModel::getInstance().clear();
    UserSlotModel::getInstance().clear();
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
