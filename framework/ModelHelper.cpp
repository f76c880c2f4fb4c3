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

namespace {

template <class Model>
IBaseModel& make() {
    return Model::getInstance();
}

}  // namespace

const std::vector<ModelHelper::ModelEntry>& ModelHelper::modelOrder() {
    // Every model must listen before the first request goes out: the player's record first,
    // the spin state and the wheel last.
    static const std::vector<ModelEntry> order = {
        {"UserModel", "DATA_USER", make<UserModel>},
        {"GameSysModel", "DATA_GAME_SYSTEM_INFO", make<GameSysModel>},
        {"UserSessionModel", "DATA_USER_SESSION", make<UserSessionModel>},
        {"UserBuildingsModel", UserBuildingsModel::DATA_KEY, make<UserBuildingsModel>},
        {"UserEnemyResultModel", UserEnemyResultModel::DATA_KEY, make<UserEnemyResultModel>},
        {"RankModel", RankModel::DATA_KEY, make<RankModel>},
        {"UserActionCountModel", UserActionCountModel::DATA_KEY, make<UserActionCountModel>},
        {"ConfigModelConfigAdSplashModel", ConfigModelConfigAdSplashModel::DATA_KEY,
         make<ConfigModelConfigAdSplashModel>},
        {"ConfigAdHalfNewNativeModel", ConfigAdHalfNewNativeModel::DATA_KEY,
         make<ConfigAdHalfNewNativeModel>},
        {"ConfigAdBottomModel", ConfigAdBottomModel::DATA_KEY, make<ConfigAdBottomModel>},
        {"ConfigModelConfigAdNormalVideoModel", ConfigModelConfigAdNormalVideoModel::DATA_KEY,
         make<ConfigModelConfigAdNormalVideoModel>},
        {"ConfigModelConfigAdRewardVideoModel", ConfigModelConfigAdRewardVideoModel::DATA_KEY,
         make<ConfigModelConfigAdRewardVideoModel>},
        {"ConfigMapModel", ConfigMapModel::DATA_KEY, make<ConfigMapModel>},
        {"ConfigActivityRankModel", ConfigActivityRankModel::DATA_KEY, make<ConfigActivityRankModel>},
        {"ConfigActivityTimeModel", ConfigActivityTimeModel::DATA_KEY, make<ConfigActivityTimeModel>},
        {"ConfigDailyRewardModel", ConfigDailyRewardModel::DATA_KEY, make<ConfigDailyRewardModel>},
        {"ConfigGameModel", ConfigGameModel::DATA_KEY, make<ConfigGameModel>},
        {"ConfigSlotTimerModel", ConfigSlotTimerModel::DATA_KEY, make<ConfigSlotTimerModel>},
        {"ConfigTaskModel", ConfigTaskModel::DATA_KEY, make<ConfigTaskModel>},
        {"ConfigWheelRewardModel", ConfigWheelRewardModel::DATA_KEY, make<ConfigWheelRewardModel>},
        {"SlotResultModel", SlotResultModel::DATA_KEY, make<SlotResultModel>},
        {"UserSlotModel", UserSlotModel::DATA_KEY, make<UserSlotModel>},
        {"UserWheelModel", UserWheelModel::DATA_KEY, make<UserWheelModel>},
    };
    return order;
}

void ModelHelper::initModeListen() {
    for (const ModelEntry& model : modelOrder()) model.getInstance();
}

void ModelHelper::clearData() {
    SlotResultModel::getInstance().clear();
    UserSlotModel::getInstance().clear();
}
