#include "ads/HotAdTools.h"

#include "ads/CSJFunctionScript.h"
#include "core/GameEnv.h"
#include "models/config/ConfigAdBottomModel.h"
#include "models/config/ConfigAdHalfNewNativeModel.h"
#include "models/config/ConfigModelConfigAdNormalVideoModel.h"
#include "models/config/ConfigModelConfigAdRewardVideoModel.h"
#include "models/config/ConfigModelConfigAdSplashModel.h"

// The platform test comes first for the splash and the close, after the pick (which uses up
// a draw) for the others. A pick with no placement id behind it requests nothing.

void HotAdTools::showSplashAd() {
    if (!GameEnv::isAndroid()) return;
    auto row = ConfigModelConfigAdSplashModel::getInstance().roundAd();
    if (!row || !row->Id) return;
    CSJFunctionScript::getInstance().LoadNormalSplashAd(*row->Id);
}

void HotAdTools::showBottomAd() {
    auto row = ConfigAdBottomModel::getInstance().roundAd();
    if (!row || !row->Id) return;
    if (!GameEnv::isAndroid()) return;
    CSJFunctionScript::getInstance().LoadExpressNativeAdBottom(*row->Id);
}

void HotAdTools::showRewardAd(int64_t user_id) {
    auto row = ConfigModelConfigAdRewardVideoModel::getInstance().roundAd();
    if (!row || !row->Id) return;
    if (!GameEnv::isAndroid()) return;
    CSJFunctionScript::getInstance().LoadExpressRewardAdV(*row->Id, user_id);
}

void HotAdTools::showFullScreenAd() {
    auto row = ConfigModelConfigAdNormalVideoModel::getInstance().roundAd();
    if (!row || !row->Id) return;
    if (!GameEnv::isAndroid()) return;
    CSJFunctionScript::getInstance().LoadExpressFullscreenV(*row->Id, false);
}

void HotAdTools::showHalfScreenAd() {
    auto row = ConfigAdHalfNewNativeModel::getInstance().roundAd();
    if (!row || !row->Id) return;
    if (!GameEnv::isAndroid()) return;
    // Full size, not half: the half-screen table only supplies the placement.
    CSJFunctionScript::getInstance().LoadExpressFullscreenV(*row->Id, false);
}

void HotAdTools::closeAllAd() {
    if (!GameEnv::isAndroid()) return;
    CSJFunctionScript::getInstance().closeNavitiveAd();
}
