#pragma once
// The client's code against the stand-in on an ephemeral port, as the game wires it: the
// start scene's game objects and the composition root (app/StartScene.h), the window
// registry, the game's models, the heartbeat's before-send reset, the alert window for error
// rows, the fixed-step event. The stand-in's clock and the client's device clock are both
// manual. The screen fixture (ScreenFixture.h) adds the windows' side.
//
//   class SlotActions : public StandinFixture {};
//   TEST_F(SlotActions, Spin) {
//       ASSERT_TRUE(login());
//       EXPECT_TRUE(exchange([](auto cb) { UserSlotModel::getInstance().API_result(1, engine::Owner::none(),
//       cb); }));
//   }
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "PinnedZone.h"
#include "ProtocolFixture.h"
#include "ServerClock.h"
#include "WindowInput.h"
#include "app/StartScene.h"
#include "framework/ModelHelper.h"
#include "framework/ModuleHelper.h"
#include "framework/ModuleManager.h"
#include "models/GameSysModel.h"
#include "models/UserModel.h"
#include "models/UserSessionModel.h"
#include "screens/AlertWindowView.h"
#include "standin/Server.h"

class StandinFixture : public ProtocolFixture {
  protected:
    // Options of the stand-in; set them before SetUp runs (in the derived fixture's
    // constructor).
    standin::Options options;

    void SetUp() override {
        ProtocolFixture::SetUp();
        const auto settings = dir.path() / "settings.json";
        std::ofstream(settings) << R"({"sign_key":")" << kSignKey << R"(","sign_suffix":")" << kSignSuffix
                                << R"("})";
        options.settingsFile = settings;
        std::string error;
        standin = standin::Server::create(options, error);
        ASSERT_TRUE(standin) << error;
        standin->setLog([this](const std::string& line) {
            std::lock_guard lock(mutex);
            standinLog.push_back(line);
        });
        standin->state().setClock([this] { return serverNow.load(); });
        ASSERT_GT(standin->start(0), 0);
        wireGame();
    }
    // The game's side, once the stand-in runs: by default as the main screen wires it, with
    // the request context pointed at the stand-in. A fixture that starts the game its own way
    // (through the start scene, say) replaces it.
    virtual void wireGame() {
        buildGameScene();
        ModuleHelper::getInstance().initModule();
        ModelHelper& helper = ModelHelper::getInstance();
        helper.baseUrl = standin->baseUrl();
        helper._sendBeforeAction = [hook = helper._sendBeforeAction] {
            hook();
            GameSysModel::getInstance().resetSecond();
        };
        helper.initModeListen();
    }
    void TearDown() override {
        // The client's idle connections first, so that the stand-in need not wait them out.
        eng().reset();
        standin.reset();
        ProtocolFixture::TearDown();
    }

    // Sends a request through `send` and runs frames until its answer is handled; returns
    // whether its completion ran.
    bool exchange(const std::function<void(std::function<void()>)>& send) {
        bool done = false;
        send([&] { done = true; });
        EXPECT_TRUE(finish());
        return done;
    }
    bool login(const std::string& platformUid = "uid-7", const std::string& deviceId = "dev-7") {
        return exchange([&](auto cb) {
            UserModel::getInstance().API_Login(platformUid, "android", deviceId, "3", "com.reel.city", false,
                                               engine::Owner::none(), cb);
        });
    }

    static std::shared_ptr<AlertWindowView> alert() {
        return ModuleManager::GetWindow<AlertWindowView>(WinEnum::Game_Public_AlertView);
    }
    // The open alert's text, confirmed with its OK; empty when no alert is open.
    std::string confirmAlert() {
        auto view = alert();
        if (!view) return "";
        const std::string text = view->desc->text();
        advance(0.5);
        EXPECT_TRUE(WindowInput::click(WinEnum::Game_Public_AlertView, "bg/btn_ok"));
        advance(0.5);
        return text;
    }

    // The game API requests the stand-in has taken. Not read from its log: a line is logged
    // only after its answer has gone out, so the client can have its answer first.
    size_t apiRequestsSeen() const { return standin->api().served(); }
    std::string standinLogText() {
        std::lock_guard lock(mutex);
        std::string all;
        for (const auto& line : standinLog) all += line + "\n";
        return all;
    }

    // Both clocks, starting on a Monday at 10:00 UTC (18:00 at +8).
    std::atomic<int64_t> serverNow{servertest::utc(2024, 3, 4, 10)};
    servertest::ManualDeviceClock device{servertest::utc(2024, 3, 4, 10)};
    void passDays(int days) {
        serverNow += int64_t(days) * 86400;
        device.now += int64_t(days) * 86400;
    }

    PinnedZone zone{"CST-8"};
    TempDir dir;
    std::unique_ptr<standin::Server> standin;
    std::mutex mutex;
    std::vector<std::string> standinLog;
};
