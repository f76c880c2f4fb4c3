#include "framework/ScreenView_Main.h"

#include "core/HttpFields.h"
#include "core/Settings.h"
#include "engine/Log.h"
#include "framework/GameWiring.h"
#include "framework/ModelHelper.h"
#include "framework/ModuleHelper.h"
#include "framework/ModuleManager.h"

namespace {

// The request hooks, made once for the process. Only the before-send hook does something:
// any request postpones the next heartbeat.
void sendBefore() {
    if (const auto& reset = GameWiring::current().resetHeartbeat) reset();
}
void netError() {}
void errorRow(const std::string&, const engine::Json&) {}

}  // namespace

void ScreenView_Main::BeginInit() {
    IsLoad = true;
    initControllers();
    initModels();
    engine::log::info("open login ui");
    ModuleManager::getInstance().openModule(WinEnum::Game_Login_View);
    engine::log::info("open login ui finish");
}

void ScreenView_Main::initControllers() {
    ModuleHelper::getInstance().initModule();
}

void ScreenView_Main::initModels() {
    ModelHelper& helper = ModelHelper::getInstance();
    helper.initModelBase(Settings::current().server, HttpFields{}, sendBefore, netError, errorRow);
    helper.initModeListen();
}
