// The road from the start scene to the login window, as the client takes it: the bootstrap
// fetches the version configuration from the stand-in, the launcher starts the game part,
// the navigator opens the main screen, and the main screen wires the game and opens the
// login window. Then a login through the window, from two fresh data folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "StandinFixture.h"
#include "app/StartScene.h"
#include "core/AudioManager.h"
#include "core/BaseModelEventManager.h"
#include "core/GameEnv.h"
#include "core/SysPlayerPrefs.h"
#include "engine/Launcher.h"
#include "engine/ScreenNavigator.h"
#include "engine/audio/AudioSource.h"
#include "engine/window/WindowManager.h"
#include "framework/ScreenView_Main.h"
#include "models/GameSysModel.h"
#include "screens/GameRoot.h"
#include "screens/GameXYView.h"
#include "screens/LoginView.h"
#include "screens/MainView.h"

namespace {

class GameStart : public StandinFixture {
  protected:
    // Each test starts the game through the start scene.
    void wireGame() override {}

    // The settings of a run against the stand-in (its version endpoint), with the game
    // server at `server` and the preferences in `dataDir`.
    Settings settings(const std::filesystem::path& dataDir, const std::string& server) {
        Settings s = Settings::current();  // the fixture's signing key and suffix
        s.server = server;
        s.version_url = standin->baseUrl() + "?version=";
        s.data_dir = dataDir;
        s.raw = engine::Json{{"ad_app_id", "5123456"},
                             {"ad_splash_fallback_app_id", "5100001"},
                             {"ad_splash_fallback_placement_id", "887000001"}};
        return s;
    }
    // Builds the start scene and runs it until the login window's first request is answered.
    bool startUp(const Settings& s) {
        buildStartScene(s);
        const bool launched = runUntil([] { return engine::Launcher::instance().launched(); },
                                       std::chrono::seconds(10), engine::Engine::kFixedStep);
        return launched && finish();
    }
    bool loginThroughTheWindow() {
        if (!WindowInput::click(WinEnum::Game_Login_View, "bottom/btn_check_agree")) return false;
        advance(0.02);
        if (!WindowInput::click(WinEnum::Game_Login_View, "bottom/btn_login")) return false;
        return finish() && engine::WindowManager::instance().isShown(int(WinEnum::Game_Main_View)) &&
               ModuleManager::GetWindow<MainView>(WinEnum::Game_Main_View);
    }
    size_t lineAt(const std::string& text) {
        const auto lines = log.lines();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text == text) return i;
        ADD_FAILURE() << "no line \"" << text << "\" in\n" << log.all();
        return lines.size();
    }
    TempDir data;
};

}  // namespace

TEST_F(GameStart, TheMainScreenWiresTheGameThenOpensTheLoginWindow) {
    // The game server is the fixture's recording server here, so the first request can be
    // read; the version comes from the stand-in.
    ASSERT_TRUE(startUp(settings(data.path(), server.url())));

    auto* screen = dynamic_cast<ScreenView_Main*>(engine::ScreenNavigator::instance().current());
    ASSERT_TRUE(screen) << "screen 0 is the main screen";
    EXPECT_TRUE(screen->IsLoad);
    EXPECT_EQ(screen->Name, 0);

    std::vector<WinEnum> registered, table;
    for (const auto& [id, controller] : ModuleManager::getInstance().controllers()) registered.push_back(id);
    for (const WindowRow& row : GameRoot::windows()) table.push_back(row.id);
    EXPECT_EQ(registered, table) << "every window of the table, in its order";
    ModelHelper& helper = ModelHelper::getInstance();
    EXPECT_EQ(helper.baseUrl, server.url()) << "the server setting";
    ASSERT_TRUE(helper._extHash);
    for (const ModelRow& model : GameRoot::models())
        EXPECT_EQ(BaseModelEventManager::instance().listenerCount(model.dataKey), 1u) << model.name;

    const size_t open = lineAt("open login ui"), shown = lineAt("show window Game_Login_View"),
                 finished = lineAt("open login ui finish");
    EXPECT_LT(open, shown);
    EXPECT_LT(shown, finished);
    EXPECT_TRUE(engine::WindowManager::instance().isShown(int(WinEnum::Game_Login_View)));
    auto login = ModuleManager::GetWindow<LoginView>(WinEnum::Game_Login_View);
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->btn_login->gameObject()->activeSelf());
    ASSERT_TRUE(AudioManager::Instance && AudioManager::Instance->musicSource);
    EXPECT_EQ(AudioManager::Instance->musicSource->clip()->name(), "bg");

    ASSERT_EQ(server.requestCount(), 1u);
    const auto first = server.requests().at(0);
    EXPECT_EQ(first.field("module"), "User");
    EXPECT_EQ(first.field("action"), "ad_data");
    EXPECT_FALSE(first.field("user_id"));
    EXPECT_FALSE(first.field("pass_key"));
    EXPECT_EQ(first.field("server_imei"), expectedSignature(first.field("server_time").value_or("")));

    // The before-send hook restarts the heartbeat's countdown.
    advance(2);
    ASSERT_LT(GameSysModel::getInstance().update_second, 1.5f);
    UserModel::getInstance().API_ADData(engine::Owner::none(), [] {});
    EXPECT_FLOAT_EQ(GameSysModel::getInstance().update_second, 3.0f);
    EXPECT_TRUE(finish());
}

TEST_F(GameStart, TwoFreshDataFoldersLogInAsTwoPlayers) {
    ASSERT_TRUE(startUp(settings(data.path(), standin->baseUrl())));
    const std::string firstId = GameEnv::instance->platform_uid;
    EXPECT_EQ(firstId.size(), 36u);
    EXPECT_EQ(SysPlayerPrefs::GetValue("uuid"), firstId) << "kept in the data folder";
    // The agreement of the version reply, from its link.
    ASSERT_TRUE(WindowInput::click(WinEnum::Game_Login_View, "bottom/btn_yhxy"));
    auto xy = ModuleManager::GetWindow<GameXYView>(WinEnum::Game_Public_XYView);
    ASSERT_TRUE(xy);
    EXPECT_EQ(xy->title->text(), "用户协议");
    EXPECT_EQ(xy->text->text().rfind("欢迎来到卷轴之城！", 0), 0u) << xy->text->text();
    ModuleManager::CLoseModule(WinEnum::Game_Public_XYView);
    advance(0.3);

    ASSERT_TRUE(loginThroughTheWindow());
    EXPECT_EQ(UserModel::getInstance().data.user_id, 1);

    // Another installation.
    eng().reset();
    TempDir other;
    ASSERT_TRUE(startUp(settings(other.path(), standin->baseUrl())));
    const std::string secondId = GameEnv::instance->platform_uid;
    EXPECT_NE(secondId, firstId);
    ASSERT_TRUE(loginThroughTheWindow());
    EXPECT_EQ(UserModel::getInstance().data.user_id, 2);

    // The first installation again: the same player.
    eng().reset();
    ASSERT_TRUE(startUp(settings(data.path(), standin->baseUrl())));
    EXPECT_EQ(GameEnv::instance->platform_uid, firstId);
    ASSERT_TRUE(loginThroughTheWindow());
    EXPECT_EQ(UserModel::getInstance().data.user_id, 1);

    EXPECT_EQ(log.all().find(firstId), std::string::npos) << "the platform id reached the log";
    EXPECT_EQ(log.all().find(secondId), std::string::npos) << "the platform id reached the log";
}
