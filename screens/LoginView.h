#pragma once
// The login window, the first window of the game part. While it loads it starts the
// background music and asks for the ad data with its login button hidden; the ad data's
// reply shows the button and asks for the splash ad. The login needs the agreement box
// ticked (else a toast says so); its reply opens the main window, which closes this one.
// The links under the box open the agreement window with the user agreement or the privacy
// policy.
//
// The tick is the only state of the window: the box counts as ticked exactly while the
// tick image's object is active (its starting state is the template's).
//
// When the ad data never arrives (the request failed: no completion runs), the login button
// still appears kLoginFallbackSeconds after the window opened, without the splash ad: the
// login needs no ad table, and the player must not be left without a way in.
#include <string>

#include "core/GameButton.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "engine/ui/Image.h"
#include "framework/BaseView.h"

class LoginView : public BaseView {
  public:
    static constexpr double kLoginFallbackSeconds = 5;

    LoginView();

    engine::Ref<engine::GameObject> background;
    engine::Ref<GameButton> btn_login;
    engine::Ref<engine::ui::Image> agree_image;
    // Written only by continueLogin.
    // Kept: nothing reads them; the login window's fields name them.
    std::string device_id;
    std::string device_type;
    std::string android_device_info;

    void Init() override;
    void initEvent();
    void initView();
    // Names the device type after the platform.
    // Kept: nothing calls it; the login window's interface names it.
    void continueLogin();
    void clearModel() {}

    // Whether the agreement box is ticked.
    bool agreed() const;

  private:
    void onOpenXy(const EventValue& value);
    void onLogin(const EventValue& value);
    void onToggleAgree(const EventValue& value);
    void showLoginButton();

    engine::Scheduler::Handle fallback_ = 0;
};
