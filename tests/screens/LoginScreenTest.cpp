// The login window against the stand-in, through its template and the pointer routing: the
// ad data before the login button, the music, the splash ad, the agreement box and its
// toast, the login and the main window it opens, and the agreement window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DeadEndpoint.h"
#include "ScreenFixture.h"
#include "core/AudioManager.h"
#include "core/BaseGEManager.h"
#include "core/GameEnv.h"
#include "core/SysPlayerPrefs.h"
#include "core/VersionModel.h"
#include "engine/Preferences.h"
#include "engine/ads/AdSdk.h"
#include "engine/audio/AudioSource.h"
#include "engine/http/HttpTransport.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenSpace.h"
#include "models/UserSlotModel.h"
#include "models/config/ConfigModelConfigAdSplashModel.h"
#include "screens/GameXYView.h"
#include "screens/LoginView.h"
#include "screens/MainView.h"
#include "screens/PromptView.h"

namespace {

class LoginScreen : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Settings::current().raw = engine::Json{{"ad_splash_fallback_app_id", "5100001"},
                                               {"ad_splash_fallback_placement_id", "887000001"}};
        engine::ads::AdSdk::instance().init("5123456");
        ASSERT_TRUE(GameEnv::instance);
        GameEnv::instance->platform_uid = "install-1";
    }

    // The login window opened, with the ad data's reply in.
    std::shared_ptr<LoginView> readyLogin() {
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
        // compile only in void functions. A failed opening therefore comes back to the caller,
        // which has to check the pointer itself before using it.
        auto login = open<LoginView>(WinEnum::Game_Login_View);
        EXPECT_TRUE(finish());
        return login;
    }
    // Looks the window up afresh at each call, so it also answers false once the login window is
    // gone. activeInHierarchy counts a button under a hidden parent as hidden too.
    bool loginButtonShown() {
        auto login = window<LoginView>(WinEnum::Game_Login_View);
        return login && login->btn_login->gameObject()->activeInHierarchy();
    }
    // Adds the comparison's result as 0 or 1 for each recorded load, so the count is a running
    // total for the ad kit, not the loads since the last call.
    size_t splashLoads() {
        size_t n = 0;
        for (const auto& load : engine::ads::AdSdk::instance().loads())
            n += load.kind == engine::ads::AdKind::Splash;
        return n;
    }
    // The stand-in's player record, by id; null when there is none.
    engine::Json player(int64_t id) {
        // Stays null unless findPlayer finds the id, which is how tests tell "no player" from a
        // player: is_object() is false for null. The record is copied inside the callback, since
        // the state is only handed out there.
        engine::Json user;
        standin->withState([&](standin::GameState& state) {
            if (auto* p = state.findPlayer(id)) user = p->user;
        });
        return user;
    }
    // An extra field that every request now carries; empty when there is none.
    static std::string extraField(const std::string& name) {
        // Three things can be absent here: the hash itself, the field in it, and a text form of
        // its value. All three end in the empty string, so a test that expects a real value fails
        // on each of them.
        const auto& fields = ModelHelper::getInstance()._extHash;
        const HttpFields::Value* value = fields ? fields->find(name) : nullptr;
        return value ? HttpFields::textOf(*value).value_or("") : "";
    }
    // A toggle, not a setter: a second call takes the tick away again. Tests that log in call it
    // exactly once before pressLogin.
    bool tick() { return click(WinEnum::Game_Login_View, "bottom/btn_check_agree"); }
    bool pressLogin() { return click(WinEnum::Game_Login_View, "bottom/btn_login"); }
};

}  // namespace

TEST_F(LoginScreen, OpeningPlaysTheMusicAndShowsTheLoginButtonOnceTheAdDataHasArrived) {
    // Later checks compare with this number instead of a fixed count, so requests made before the
    // window opened do not matter.
    const size_t before = apiRequestsSeen();
    // Opened directly and with no finish() yet, so the checks that follow see the window while its
    // ad data request is still out. Running the reply in here would hide the state in which the
    // button is not shown.
    auto login = ModuleManager::Open<LoginView>(WinEnum::Game_Login_View);
    ASSERT_TRUE(login);
    EXPECT_FALSE(loginButtonShown()) << "hidden until the ad data's reply";
    EXPECT_EQ(engine::HttpTransport::instance().pending(), 1u) << "the ad data is asked for at once";
    ASSERT_TRUE(AudioManager::Instance);
    auto music = AudioManager::Instance->musicSource.get();
    ASSERT_TRUE(music && music->clip());
    EXPECT_EQ(music->clip()->name(), "bg");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    EXPECT_EQ(splashLoads(), 0u);

    ASSERT_TRUE(finish());
    // Exactly one more than before: the opening costs one API request, and neither the music nor
    // the splash ad adds another.
    EXPECT_EQ(apiRequestsSeen(), before + 1);
    EXPECT_TRUE(loginButtonShown());
    EXPECT_FALSE(ConfigModelConfigAdSplashModel::getInstance().confs.empty())
        << "the reply reached the models";
    EXPECT_EQ(splashLoads(), 1u) << "the splash ad is asked for with the button";
    EXPECT_FALSE(login->agreed()) << "the box starts unticked";
}

TEST_F(LoginScreen, WithoutTheTickTheLoginOnlyShowsTheToast) {
    auto login = readyLogin();
    ASSERT_TRUE(login);
    const size_t before = apiRequestsSeen();
    ASSERT_TRUE(pressLogin());
    // Read straight after the press, before finish() could complete a request and bring the number
    // back to 0. The request count further down then covers one that was sent and answered in the
    // meantime.
    EXPECT_EQ(engine::HttpTransport::instance().pending(), 0u) << "nothing is sent";
    auto toast = window<PromptView>(WinEnum::Game_Public_Prompt_View);
    ASSERT_TRUE(toast);
    EXPECT_TRUE(shown(WinEnum::Game_Public_Prompt_View));
    EXPECT_EQ(toast->sys_msg->text(), "请阅读并同意相关协议");
    ASSERT_TRUE(finish());
    EXPECT_EQ(apiRequestsSeen(), before);
    EXPECT_TRUE(shown(WinEnum::Game_Login_View));

    // Ticking twice leaves the box as it was.
    ASSERT_TRUE(tick());
    EXPECT_TRUE(login->agreed());
    ASSERT_TRUE(tick());
    EXPECT_FALSE(login->agreed());
}

TEST_F(LoginScreen, WithTheTickTheLoginSendsThisInstallationsIdAndOpensTheMainWindow) {
    auto login = readyLogin();
    ASSERT_TRUE(login);
    ASSERT_TRUE(tick());
    ASSERT_TRUE(pressLogin());
    EXPECT_TRUE(log.contains("开始登录"));
    ASSERT_TRUE(finish());

    const engine::Json user = player(1);
    ASSERT_TRUE(user.is_object()) << "the stand-in made no player";
    EXPECT_EQ(user.value("platform_uid", ""), "install-1");
    EXPECT_EQ(user.value("device_id", ""), "uid");
    EXPECT_EQ(user.value("device_type", ""), "win");
    // The default of -1 keeps a missing field apart from a channel that was sent as 0; with 0 as
    // the default both would pass.
    EXPECT_EQ(user.value("channel_id", -1), 0);
    EXPECT_EQ(UserModel::getInstance().data.user_id, 1);
    // The login's reply also changes the helper's extra fields: requests from here on name the
    // player without their callers doing anything.
    EXPECT_EQ(extraField("user_id"), "1");

    EXPECT_TRUE(shown(WinEnum::Game_Main_View));
    auto main = window<MainView>(WinEnum::Game_Main_View);
    ASSERT_TRUE(main) << "the slot machine's window";
    EXPECT_EQ(main->user_spine->text(), std::to_string(UserSlotModel::getInstance().data.user_spins));
    // The login window is not expected to be gone in the same frame as the main window appears, so
    // half a second runs first. The local shared_ptr keeps the old object in memory, which is what
    // allows alive() to be asked after the close.
    advance(0.5);
    EXPECT_FALSE(login->alive()) << "the main window closes the login window";
    EXPECT_FALSE(engine::WindowManager::instance().get(int(WinEnum::Game_Login_View)));
    EXPECT_FALSE(log.contains("[error]")) << log.all();
    // The id is sent to the server, as checked above, but must not be written to the log. The
    // search covers the whole log, from the opening to the close of the login window.
    EXPECT_FALSE(log.all().find("install-1") != std::string::npos) << "the platform id reached the log";
}

TEST_F(LoginScreen, TwoPressesSendTwoLoginsAndTheSecondMainWindowReplacesTheFirst) {
    readyLogin();
    ASSERT_TRUE(tick());
    // Both presses before any reply can arrive: no frame runs between them.
    ASSERT_TRUE(WindowInput::click(WinEnum::Game_Login_View, "bottom/btn_login"));
    ASSERT_TRUE(WindowInput::click(WinEnum::Game_Login_View, "bottom/btn_login"));
    EXPECT_EQ(engine::HttpTransport::instance().pending(), 2u);

    // The first reply opens the main window; the second opens it again, in its place.
    ASSERT_TRUE(finish());
    advance(0.5);
    size_t openings = 0;
    // Compares the whole line, so a window whose name merely begins the same way is not counted.
    // Each match adds 1.
    for (const auto& line : log.lines()) openings += line.text == "show window Game_Main_View";
    EXPECT_EQ(openings, 2u);
    auto main = ModuleManager::GetWindow(WinEnum::Game_Main_View);
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->alive());
    EXPECT_TRUE(shown(WinEnum::Game_Main_View));
    // Nothing of the first opening listens any more: one main window hears each event.
    ASSERT_FALSE(main->listenedEvents().empty());
    for (const std::string& event : main->listenedEvents()) {
        size_t mainWindows = 0;
        for (const Listener& l : BaseGEManager::instance().listeners(event)) {
            // Other objects may listen to the same event. The cast gives null for an owner that is
            // not a window, and the id then leaves out other windows, so only main windows are
            // counted: 2 would mean that the replaced one is still subscribed.
            auto* view = dynamic_cast<engine::Window*>(l.owner().component().get());
            mainWindows += view && view->windowId() == int(WinEnum::Game_Main_View);
        }
        EXPECT_EQ(mainWindows, 1u) << event;
    }
    EXPECT_FALSE(engine::WindowManager::instance().get(int(WinEnum::Game_Login_View)));
    // Both logins were the one player's.
    EXPECT_TRUE(player(1).is_object());
    // Both requests carried the same platform id, so the second login has to find player 1 again.
    // A second record would mean that a double press splits the account.
    EXPECT_FALSE(player(2).is_object());
    EXPECT_EQ(extraField("user_id"), "1");
}

TEST_F(LoginScreen, AnAdDataReplyAfterTheWindowClosedChangesNothing) {
    // No finish() before the close: the ad data's reply has to be still on its way when its window
    // goes.
    auto login = ModuleManager::Open<LoginView>(WinEnum::Game_Login_View);
    ASSERT_TRUE(login);
    ModuleManager::CLoseModule(WinEnum::Game_Login_View);  // no "bg": unloaded at once
    ASSERT_FALSE(login->alive());
    ASSERT_TRUE(finish());
    // Goes one second past the fallback delay, so the test covers two late arrivals at the closed
    // window: the reply, handled by finish() above, and the timer that would otherwise bring up
    // the button.
    advance(LoginView::kLoginFallbackSeconds + 1);
    EXPECT_EQ(splashLoads(), 0u) << "the late completion was dropped with its window";
    EXPECT_FALSE(log.containsError("")) << log.all();
}

TEST_F(LoginScreen, WhenTheAdDataFailsTheLoginButtonStillComesAndTheLoginWorks) {
    // Set before the window opens, because the opening itself sends the ad data request. The
    // endpoint is a local of the test and so lives until its end, past the failed request.
    DeadEndpoint nothing(DeadEndpoint::Kind::Refusing);
    ModelHelper::getInstance().baseUrl = nothing.url();
    auto login = open<LoginView>(WinEnum::Game_Login_View);
    ASSERT_TRUE(login);
    ASSERT_TRUE(finish());
    EXPECT_TRUE(log.contains("请求失败"));
    // The failure alone does not bring the button; it comes from the fallback delay that is run
    // next. Showing it at once on an error would break this check.
    EXPECT_FALSE(loginButtonShown());

    advance(LoginView::kLoginFallbackSeconds);
    EXPECT_TRUE(loginButtonShown()) << "the player is not left without a way in";
    EXPECT_EQ(splashLoads(), 0u) << "no ad table, no splash ad";

    ModelHelper::getInstance().baseUrl = standin->baseUrl();
    ASSERT_TRUE(tick());
    ASSERT_TRUE(pressLogin());
    ASSERT_TRUE(finish());
    EXPECT_EQ(UserModel::getInstance().data.user_id, 1);
    EXPECT_TRUE(shown(WinEnum::Game_Main_View));
}

TEST_F(LoginScreen, TheDesktopPlatformKeepsAnIdOfItsOwnInThePreferences) {
    TempDir data;
    // A fresh directory, so no id from an earlier run can be found there and the one read below
    // was stored during this test.
    engine::Preferences::instance().open(data.path());
    // Chosen before the login is sent: with this platform type the id comes from the preferences,
    // and the "install-1" of SetUp is not used.
    GameEnv::instance->platform_type = "win";
    readyLogin();
    ASSERT_TRUE(tick());
    ASSERT_TRUE(pressLogin());
    ASSERT_TRUE(finish());
    const std::string id = SysPlayerPrefs::GetValue("uuid");
    // 36 characters is the text form of a UUID, 32 hex digits and 4 hyphens. An empty value, as
    // when nothing was stored, fails here before it could match an empty field below.
    EXPECT_EQ(id.size(), 36u);
    const engine::Json user = player(1);
    EXPECT_EQ(user.value("platform_uid", ""), id);
    // On this platform the device id is the same stored id, whereas the plain login test above
    // sees the fixed "uid".
    EXPECT_EQ(user.value("device_id", ""), id);
}

// The agreement window: the titles and texts of the version configuration.
TEST_F(LoginScreen, TheLinksOpenTheAgreementsOfTheVersionConfiguration) {
    // A reference, so that the edits reach the model the agreement window reads. A copy would
    // leave the window with the old texts.
    auto& version = *VersionModel::getInstance().data;
    version.customer_protocol_name = "用户协议";
    version.customer_protocol = "第一条 玩家须遵守游戏规则。";
    version.customer_secret_protocol_name = "隐私协议";
    version.customer_secret_protocol = "我们只保存游戏所需的数据。";
    readyLogin();

    struct Case {
        const char* link;
        std::string title;
        std::string text;
    };
    // Both passes use the same window id, so the second one also shows that the first agreement's
    // title and text do not stay behind.
    for (const Case& c : {Case{"bottom/btn_yhxy", "用户协议", "第一条 玩家须遵守游戏规则。"},
                          Case{"bottom/btn_ysxy", "隐私协议", "我们只保存游戏所需的数据。"}}) {
        SCOPED_TRACE(c.link);
        ASSERT_TRUE(click(WinEnum::Game_Login_View, c.link));
        auto xy = window<GameXYView>(WinEnum::Game_Public_XYView);
        ASSERT_TRUE(xy);
        EXPECT_TRUE(shown(WinEnum::Game_Public_XYView));
        EXPECT_EQ(xy->title->text(), c.title);
        EXPECT_EQ(xy->text->text(), c.text);
        // Lets the opening run out before the button is clicked; the click goes through the
        // pointer routing and so depends on where the button is at that moment.
        advance(kPopIn);
        ASSERT_TRUE(click(WinEnum::Game_Public_XYView, "bg/btn_ok"));
        advance(0.3);  // the close animation
        EXPECT_FALSE(shown(WinEnum::Game_Public_XYView));
        EXPECT_TRUE(shown(WinEnum::Game_Login_View));
    }

    // Another value keeps the template's texts; absent fields show as empty texts.
    ModuleManager::OpenModule(WinEnum::Game_Public_XYView);
    auto xy = window<GameXYView>(WinEnum::Game_Public_XYView);
    ASSERT_TRUE(xy);
    // Taken from a window opened without an event, so nothing has chosen an agreement yet. It
    // serves as the reference for the unknown value below.
    const std::string templateTitle = xy->title->text();
    GameEventManager::DispatchEvent("CLICK_TO_OPEN_XY", std::string("other"));
    // Fetched again after each event, since an event opens the window anew and the earlier pointer
    // may belong to a replaced one.
    xy = window<GameXYView>(WinEnum::Game_Public_XYView);
    ASSERT_TRUE(xy);
    EXPECT_EQ(xy->title->text(), templateTitle);
    // The fields are optional. Resetting them makes them absent, which is not the same as holding
    // an empty string, and the window must cope with that without keeping the previous title.
    version.customer_secret_protocol_name.reset();
    version.customer_secret_protocol.reset();
    GameEventManager::DispatchEvent("CLICK_TO_OPEN_XY", std::string("ysxy"));
    xy = window<GameXYView>(WinEnum::Game_Public_XYView);
    ASSERT_TRUE(xy);
    EXPECT_EQ(xy->title->text(), "");
    EXPECT_EQ(xy->text->text(), "");
}

TEST_F(LoginScreen, TheAgreementsContentIsSizedToItsTextOncePerText) {
    std::string longText;
    for (int i = 1; i <= 60; ++i)
        longText += "第" + std::to_string(i) + "条 本条款说明玩家在游戏中的权利与义务。\n";
    VersionModel::getInstance().data->customer_protocol = longText;
    VersionModel::getInstance().data->customer_secret_protocol = "短文本。";
    readyLogin();

    ASSERT_TRUE(click(WinEnum::Game_Login_View, "bottom/btn_yhxy"));
    auto xy = window<GameXYView>(WinEnum::Game_Public_XYView);
    ASSERT_TRUE(xy);
    // The measuring happens in a frame after the opening, not during it. One short step is enough,
    // and isInitSize then marks it as done.
    advance(0.02);
    EXPECT_TRUE(xy->isInitSize);
    const float height = xy->content->transform().sizeDelta.y;
    // The content and the text object both get the text's preferred height. If the content were
    // smaller, the last lines could not be scrolled into view; if larger, blank space would follow
    // them.
    EXPECT_FLOAT_EQ(height, xy->text->preferredHeight());
    EXPECT_FLOAT_EQ(xy->text->gameObject()->transform().sizeDelta.y, height);
    EXPECT_GT(height, 2 * find(WinEnum::Game_Public_XYView, "bg/Scroll View")->transform().sizeDelta.y)
        << "the long text runs well past the viewport";

    // A drag up the viewport scrolls the text, and however far it goes the end of the text
    // stops at the viewport's bottom.
    advance(kPopIn);
    const engine::Vec2 centre =
        engine::ui::screenCenter(*find(WinEnum::Game_Public_XYView, "bg/Scroll View"));
    const float viewport = find(WinEnum::Game_Public_XYView, "bg/Scroll View")->transform().sizeDelta.y;
    // Reads the position at each call, as it changes with every drag. It grows as the text moves
    // up.
    auto scrolled = [&] { return xy->content->transform().anchoredPosition.y; };
    for (int drag = 0; drag < 8; ++drag) {
        engine::ui::pointerDown(centre.x, centre.y - 300);
        for (int step = 1; step <= 10; ++step) {
            // Ten moves of 60 lead from 300 below the centre to 300 above it, where the pointer is
            // released, so one drag covers 600. A frame runs after each move to let the scrolling
            // follow the pointer.
            engine::ui::pointerMove(centre.x, centre.y - 300 + 60.f * float(step));
            advance(0.02);
        }
        engine::ui::pointerUp(centre.x, centre.y + 300);
        if (drag == 0) {
            EXPECT_GT(scrolled(), 100.f) << "the first drag moved the text";
        }
    }
    advance(2);
    // The furthest scroll is the part of the text that does not fit. A text 3000 high in a
    // viewport of 800, for instance, would stop at 2200. The two seconds before this let the
    // movement settle.
    EXPECT_NEAR(scrolled(), height - viewport, 1.f);

    // A new text is measured again, once.
    xy->setXy("ysxy");
    EXPECT_FALSE(xy->isInitSize);
    advance(0.02);
    EXPECT_TRUE(xy->isInitSize);
    EXPECT_FLOAT_EQ(xy->content->transform().sizeDelta.y, xy->text->preferredHeight());
    EXPECT_LT(xy->content->transform().sizeDelta.y, height);
}
