// Pictures of the login, agreement, spin-reconversion and ad-reward windows as the player
// sees them (drawn as the client's --screenshot draws), brought up against the stand-in, with
// a few pixels checked that prove each is drawn: its buttons, its texts, its pictures.
// scripts/screens keeps them in docs/screens.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DeadEndpoint.h"
#include "Picture.h"
#include "ScreenFixture.h"
#include "ScreenShot.h"
#include "core/VersionModel.h"
#include "engine/ui/ScreenSpace.h"
#include "models/UserSlotModel.h"
#include "screens/GameXYView.h"
#include "screens/LoginView.h"
#include "screens/ReconvertSpinView.h"
#include "screens/SlotAdRewardView.h"

namespace {

bool greenish(Rgba c) {
    return c.g > c.r + 40 && c.g > c.b + 40;
}
bool goldish(Rgba c) {
    return c.r > 200 && c.g > 140 && c.b < 120;
}
bool light(Rgba c) {
    return c.r > 180 && c.g > 170 && c.b > 150;
}
bool dark(Rgba c) {
    return c.r < 130 && c.g < 100 && c.b < 80;
}

class WindowShots : public ScreenFixture {
  protected:
    void TearDown() override {
        sdl.reset();
        ScreenFixture::TearDown();
    }
    // SDL headless on a phone's screen; windows opened from now on are laid out for it.
    void startScreen(int width, int height) { sdl = ScreenShot::startHeadless(width, height); }
    Picture shot(const std::string& name) {
        advance(0.02);
        return ScreenShot::take(*sdl, name);
    }
    // Where the object at `path` of a window lands on the screen, moved by a fraction of
    // its size (-0.5 .. 0.5 on each side).
    engine::Vec2 at(WinEnum id, const std::string& path, float fx = 0, float fy = 0) {
        engine::GameObject* o = find(id, path);
        if (!o) return {};
        const auto corners =
            engine::ui::screenCorners(*o);  // lower left, upper left, upper right, lower right
        const engine::Vec2 c = engine::ui::screenCenter(*o);
        return {c.x + fx * (corners[2].x - corners[0].x), c.y + fy * (corners[2].y - corners[0].y)};
    }
    static Rgba pixel(const Picture& p, engine::Vec2 v) { return p.at(int(v.x), int(v.y)); }
    // Whether any pixel of the box of half sizes (halfWidth, halfHeight) around `v` passes
    // `test`: for texts, whose strokes are thin.
    static bool anyIn(const Picture& p, engine::Vec2 v, float halfWidth, float halfHeight,
                      bool (*test)(Rgba)) {
        for (int y = int(v.y - halfHeight); y <= int(v.y + halfHeight); ++y)
            for (int x = int(v.x - halfWidth); x <= int(v.x + halfWidth); ++x)
                if (test(p.at(x, y))) return true;
        return false;
    }
    // The version configuration of the stand-in, with its two agreements.
    bool fetchVersion() {
        Settings::current().version_url = standin->baseUrl() + "?version=";
        bool done = false;
        VersionModel::getInstance().getVersionData(engine::Owner::none(), [&] { done = true; });
        return finish() && done;
    }

    std::unique_ptr<engine::sdl::SdlPlatform> sdl;
};

class LoginScreens : public WindowShots {};
class SpinRewardScreens : public WindowShots {};

constexpr WinEnum kLogin = WinEnum::Game_Login_View;

}  // namespace

TEST_F(LoginScreens, TheLoginButtonIsDrawnOnceTheAdDataHasArrived) {
    startScreen(1080, 1920);
    // A server that takes the request in and never answers: the window waits for its ad data.
    DeadEndpoint silent(DeadEndpoint::Kind::NeverAnswering);
    ModelHelper::getInstance().baseUrl = silent.url();
    ASSERT_TRUE(open<LoginView>(kLogin));
    const engine::Vec2 button = at(kLogin, "bottom/btn_login", 0.4f, -0.1f);
    Picture waiting = shot("login-waiting");
    ASSERT_EQ(waiting.width(), 1080);
    EXPECT_FALSE(greenish(pixel(waiting, button))) << waiting.describe(int(button.x), int(button.y));

    ModelHelper::getInstance().baseUrl = standin->baseUrl();
    auto login = open<LoginView>(kLogin);  // afresh; the unanswered request dies with the first
    ASSERT_TRUE(login);
    ASSERT_TRUE(runUntil([&] { return login->btn_login->gameObject()->activeSelf(); }));
    Picture p = shot("login");
    ASSERT_EQ(p.height(), 1920);
    EXPECT_TRUE(greenish(pixel(p, button))) << p.describe(int(button.x), int(button.y));
    EXPECT_TRUE(anyIn(p, at(kLogin, "bottom/btn_login"), 120, 30, light)) << "the button's label";
    EXPECT_TRUE(anyIn(p, at(kLogin, "logo", 0, 0.33f), 200, 20, goldish)) << "the title of the logo";
    EXPECT_TRUE(anyIn(p, at(kLogin, "bottom/btn_yhxy"), 60, 30, goldish)) << "the agreement link";
    EXPECT_TRUE(anyIn(p, at(kLogin, "bottom/agree_text"), 80, 30, light)) << "the agreement line";
    EXPECT_TRUE(light(pixel(p, at(kLogin, "bottom/btn_check_agree")))) << "the empty box";
    // The window covers the screen: the background's purple to the corners.
    for (auto [x, y] : {std::pair{2, 2}, {1077, 1917}, {2, 1917}, {1077, 2}}) {
        const Rgba c = p.at(x, y);
        EXPECT_TRUE(c.b > c.g && c.r > c.g) << p.describe(x, y);
    }
}

TEST_F(LoginScreens, OnATallerPhoneTheLoginWindowStillFillsTheScreen) {
    startScreen(1080, 2340);
    ASSERT_TRUE(open<LoginView>(kLogin));
    ASSERT_TRUE(finish());
    ASSERT_TRUE(click(kLogin, "bottom/btn_check_agree"));
    Picture p = shot("login-1080x2340");
    ASSERT_EQ(p.height(), 2340);
    const engine::Vec2 button = at(kLogin, "bottom/btn_login", 0.4f, -0.1f);
    EXPECT_TRUE(greenish(pixel(p, button))) << p.describe(int(button.x), int(button.y));
    EXPECT_TRUE(greenish(pixel(p, at(kLogin, "bottom/btn_check_agree", 0.3f, 0)))) << "the ticked box";
    EXPECT_TRUE(anyIn(p, at(kLogin, "logo", 0, 0.33f), 200, 20, goldish));
    const Rgba top = p.at(540, 2335), bottom = p.at(540, 4);
    EXPECT_TRUE(top.b > top.g) << p.describe(540, 2335);
    EXPECT_TRUE(bottom.b >= bottom.g) << p.describe(540, 4);
}

TEST_F(LoginScreens, TheAgreementWindowShowsTheUserAgreementOfTheVersionConfiguration) {
    startScreen(1080, 1920);
    ASSERT_TRUE(fetchVersion());
    ASSERT_TRUE(open<LoginView>(kLogin));
    ASSERT_TRUE(finish());
    ASSERT_TRUE(click(kLogin, "bottom/btn_yhxy"));
    advance(kPopIn);
    const WinEnum xy = WinEnum::Game_Public_XYView;
    auto view = window<GameXYView>(xy);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->title->text(), "用户协议");
    Picture p = shot("agreement");
    EXPECT_TRUE(anyIn(p, at(xy, "bg/title"), 100, 30, dark)) << "the title";
    EXPECT_TRUE(anyIn(p, at(xy, "bg/Scroll View", -0.2f, 0.45f), 150, 30, dark))
        << "the first line of the text";
    EXPECT_TRUE(light(pixel(p, at(xy, "bg/Scroll View", 0, -0.45f)))) << "the page under the text";
    EXPECT_TRUE(greenish(pixel(p, at(xy, "bg/btn_ok", 0.4f, -0.1f))));
    const engine::Vec2 close = at(xy, "bg/btn_close", 0.3f, 0);
    const Rgba red = pixel(p, close);
    EXPECT_TRUE(red.r > red.g + 60) << p.describe(int(close.x), int(close.y));
}

TEST_F(SpinRewardScreens, TheSpinReconversionOffer) {
    startScreen(1080, 1920);
    ASSERT_TRUE(exchange([](auto cb) { UserModel::getInstance().API_ADData(engine::Owner::none(), cb); }));
    ASSERT_TRUE(login());
    UserSlotModel::getInstance().data.user_spins = 40;
    UserSlotModel::getInstance().data.convert_time = serverNow - 3 * 1200 - 100;
    ASSERT_EQ(UserSlotModel::getInstance().hasConvertSpins(), 18);
    const WinEnum id = WinEnum::Game_Reconvert_spin_View;
    ASSERT_TRUE(open<ReconvertSpinView>(id));
    Picture p = shot("reconvert-spins");
    EXPECT_TRUE(anyIn(p, at(id, "bg/spin_val"), 40, 30, [](Rgba c) { return c.r > 170 && c.g < 100; }))
        << "the red count";
    EXPECT_TRUE(anyIn(p, at(id, "bg/msg_border/Text"), 200, 30, dark)) << "the sentence";
    EXPECT_TRUE(goldish(pixel(p, at(id, "bg/icon", 0, 0.1f)))) << "the spins picture";
    EXPECT_TRUE(greenish(pixel(p, at(id, "bg/btn_watch", 0.4f, -0.1f))));
    EXPECT_TRUE(anyIn(p, at(id, "bg/title"), 100, 30, dark)) << "the title";
}

TEST_F(SpinRewardScreens, TheAdRewardWindowsTwoPanels) {
    startScreen(1080, 1920);
    const WinEnum id = WinEnum::GAME_AD_REWARD_VIEW;
    for (auto [param, panel, name] : {std::tuple{"1", "adtype_normal", "ad-reward-normal"},
                                      std::tuple{"2", "adtype_gift", "ad-reward-gift"}}) {
        SCOPED_TRACE(name);
        auto view = open<SlotAdRewardView>(id);
        ASSERT_TRUE(view);
        view->show(param);
        Picture p = shot(name);
        const std::string at_ = panel;
        EXPECT_TRUE(greenish(pixel(p, at(id, at_ + "/btn_watch", 0.4f, -0.1f))));
        EXPECT_TRUE(anyIn(p, at(id, at_ + "/desc"), 200, 30, dark)) << "the offer";
        EXPECT_TRUE(anyIn(p, at(id, at_ + "/title"), 100, 30, dark)) << "the title";
        const Rgba icon = pixel(p, at(id, at_ + "/icon", 0, -0.1f));
        EXPECT_FALSE(light(icon)) << "the picture: " << p.describe(int(at(id, at_ + "/icon").x), 0);
    }
}
