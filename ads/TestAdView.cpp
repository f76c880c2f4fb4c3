/*
 * Turns a button's command number into a call on the ad service. Init registers the handler; the
 * handler parses the payload, picks a placement from the matching table and passes its id on. A
 * payload that is no number, an unknown command or an empty table ends without a request.
 */
#include "ads/TestAdView.h"

#include "ads/CSJFunctionScript.h"
#include "core/NumberText.h"
#include "engine/Engine.h"
#include "models/config/ConfigAdBottomModel.h"
#include "models/config/ConfigAdHalfNewNativeModel.h"
#include "models/config/ConfigModelConfigAdNormalVideoModel.h"
#include "models/config/ConfigModelConfigAdRewardVideoModel.h"
#include "models/config/ConfigModelConfigAdSplashModel.h"

namespace {

// The placement id of a row picked from `model`'s table; nothing when the table is empty.
template <class Model>
std::optional<std::string> pick() {
    auto row = Model::getInstance().roundAd();
    // A row without an Id counts like an empty table, so callers test a single optional.
    if (!row || !row->Id) return std::nullopt;
    return row->Id;
}

}  // namespace

TestAdView::TestAdView() = default;

void TestAdView::Init() {
    BaseView::Init();
    AddEventListener("CLICK_TO_SHOW_AD", Listener::of(this, &TestAdView::CLICK_TO_SHOW_AD));
}

std::optional<int32_t> TestAdView::parseCommand(std::string_view text) {
    return NumberText::toInt32(text);
}

void TestAdView::CLICK_TO_SHOW_AD(const EventValue& payload) {
    auto command = parseCommand(payload.text());
    if (!command) return;
    auto& ads = CSJFunctionScript::getInstance();
    switch (*command) {
        case 1:
            if (auto id = pick<ConfigAdBottomModel>()) ads.LoadExpressNativeAdBottom(*id);
            break;
        // Commands 2 and 10 share the close; 6 and 9 have no case and fall to the default.
        case 2:
        case 10:
            ads.closeNavitiveAd();
            break;
        case 3:
            // The user id is a random number, not that of the player.
            if (auto id = pick<ConfigModelConfigAdRewardVideoModel>())
                ads.LoadExpressRewardAdV(*id, engine::Engine::instance().random().range(1, 9999999));
            break;
        case 4:
            if (auto id = pick<ConfigModelConfigAdNormalVideoModel>()) ads.LoadExpressFullscreenV(*id, false);
            break;
        // Commands 5 and 7 use the same table and differ only in the last argument: true here,
        // false there.
        case 5:
            if (auto id = pick<ConfigAdHalfNewNativeModel>()) ads.LoadExpressFullscreenV(*id, true);
            break;
        case 7:
            if (auto id = pick<ConfigAdHalfNewNativeModel>()) ads.LoadExpressFullscreenV(*id, false);
            break;
        case 8:
            if (auto id = pick<ConfigModelConfigAdSplashModel>()) ads.LoadNormalSplashAd(*id);
            break;
        default:
            break;
    }
}
