#include "screens/LoginView.h"

#include "ads/HotAdTools.h"
#include "core/AudioManager.h"
#include "core/GameEnv.h"
#include "core/SysPlayerPrefs.h"
#include "engine/Log.h"
#include "framework/CommonsFunc.h"
#include "framework/ModuleHelper.h"
#include "framework/ModuleManager.h"
#include "models/UserModel.h"
#include "screens/GameXYView.h"

LoginView::LoginView() {
    bindChild("background", background);
    bindChild("bottom/btn_login", btn_login);
    bindChild("bottom/btn_check_agree/Image", agree_image);
}

void LoginView::Init() {
    BaseView::Init();
    initEvent();
    initView();
    if (AudioManager::Instance) AudioManager::Instance->playMusic("bg", true);
}

void LoginView::initEvent() {
    AddEventListener("CLICK_TO_OPEN_XY", Listener::of(this, &LoginView::onOpenXy));
    AddEventListener("CLICK_TO_LOGIN_WECHAT", Listener::of(this, &LoginView::onLogin));
}

void LoginView::initView() {
    AddEventListener("CLICK_TO_AGREE_XY", Listener::of(this, &LoginView::onToggleAgree));
    btn_login->gameObject()->setActive(false);
    UserModel::getInstance().API_ADData(this, [this] {
        engine::Scheduler::instance().cancel(fallback_);
        showLoginButton();
        HotAdTools::showSplashAd();
    });
    fallback_ = engine::Scheduler::instance().after(kLoginFallbackSeconds, this, [this] {
        if (btn_login->gameObject()->activeSelf()) return;
        engine::log::info("login: no ad data yet, the login button is shown without it");
        showLoginButton();
    });
}

void LoginView::showLoginButton() {
    btn_login->gameObject()->setActive(true);
}

bool LoginView::agreed() const {
    return agree_image && agree_image->gameObject()->activeSelf();
}

void LoginView::continueLogin() {
    const std::string type = GameEnv::instance ? GameEnv::instance->platform_type : "";
    if (type == "android")
        device_type = "android";
    else if (type == "ios")
        device_type = "ios";
    else
        device_type = "win";
}

void LoginView::onOpenXy(const EventValue& value) {
    ModuleManager::OpenModule(WinEnum::Game_Public_XYView);
    if (auto xy = ModuleManager::GetWindow<GameXYView>(WinEnum::Game_Public_XYView)) xy->setXy(value.text());
}

void LoginView::onToggleAgree(const EventValue&) {
    engine::GameObject* tick = agree_image->gameObject();
    tick->setActive(!tick->activeSelf());
}

void LoginView::onLogin(const EventValue&) {
    if (!agreed()) {
        ModuleHelper::ShowSysMsg("请阅读并同意相关协议");
        return;
    }
    // The platform user id and the device id. On the desktop editor's platform the id is
    // made once and kept in the preferences; on the phone it is the platform's (which the
    // start scene presets with this installation's id) and the device id is fixed.
    std::string platformUid;
    std::string deviceId;
    if (GameEnv::instance && GameEnv::instance->platform_type == "win") {
        platformUid = SysPlayerPrefs::GetValue("uuid");
        if (platformUid.empty()) {
            platformUid = CommonsFunc::uuid();
            SysPlayerPrefs::Save("uuid", platformUid);
        }
        deviceId = platformUid;
    } else {
        if (GameEnv::instance) platformUid = GameEnv::instance->platform_uid;
        deviceId = "uid";
    }
    engine::log::info("开始登录");
    // The completion reaches no view, only the module manager: it runs even once this window
    // is gone, so every login reply opens the main window (a second one replaces the first).
    UserModel::getInstance().API_Login(platformUid, "win", deviceId, "0", "0", true, engine::Owner::none(),
                                       [] { ModuleManager::OpenModule(WinEnum::Game_Main_View); });
}
