/*
 * Keeps the window, view and model rows in function-local static tables and passes them, with a
 * set of callbacks, to the framework through one GameWiring. Each table is built on the first call
 * of its function and the same one is returned after that, so it can be read without install().
 * The callbacks capture nothing and look up their models when they run. gameTypes() stands apart:
 * it puts together a set of start types on every call and uses neither the tables nor the wiring.
 * Outside the wiring, install() also registers a callback that writes the reported screen size
 * into the ad service's static field.
 */
#include "screens/GameRoot.h"

#include "ads/CSJFunctionScript.h"
#include "ads/TestAdController.h"
#include "ads/TestAdView.h"
#include "core/Bootstrap.h"
#include "core/GameEnv.h"
#include "framework/ScreenView_Main.h"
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
#include "screens/AlertWindowController.h"
#include "screens/AlertWindowView.h"
#include "screens/CityController.h"
#include "screens/ConfirmWindowController.h"
#include "screens/ConfirmWindowView.h"
#include "screens/Controllers.h"
#include "screens/DailyCheckInView.h"
#include "screens/GameTopView.h"
#include "screens/GameXYView.h"
#include "screens/LoginView.h"
#include "screens/MainView.h"
#include "screens/PrommptController.h"
#include "screens/PromptView.h"
#include "screens/RankView.h"
#include "screens/ReconvertSpinView.h"
#include "screens/RedRewardRecordView.h"
#include "screens/RedRewardView.h"
#include "screens/ShopView.h"
#include "screens/SlotAdRewardView.h"
#include "screens/SlotCityMapsView.h"
#include "screens/SlotCityView.h"
#include "screens/SlotEnemyView.h"
#include "screens/SlotRedPowerView.h"
#include "screens/SlotShareView.h"
#include "screens/SlotUserIDCheckinView.h"
#include "screens/SlotUserView.h"
#include "screens/TaskView.h"
#include "screens/WheelView.h"

namespace {
// Set on every window row but the prompt's, which carries N alone, so the prompt's row does not
// ask for unloading on close.
constexpr WindowFlags U = WindowFlags::CloseAndUnload;
// Combines with the others through |, so U | N on the city maps row asks both for unloading on
// close and for no pop-in.
constexpr WindowFlags N = WindowFlags::NoScaleWindow;
// Set on three rows, login, main and city, each time together with U and N.
constexpr WindowFlags C = WindowFlags::CloseOtherModule;
}  // namespace

// Each row ties a window id to its controller and view types, its template path and its flags.
// Callers open a window by id: the top bar asks for GAME_USER_INFO, and the row here makes that
// SlotUserController with SlotUserView. Where a caller also names the view type, as LoginView does
// with GetWindow<GameXYView>, the type in the row for that id has to agree with it.
const std::vector<WindowRow>& GameRoot::windows() {
    using W = WinEnum;
    // The registry's order: Login, Main, TestAd, Shop, City, Rank, AdReward, Task, Wheel,
    // CityMaps, DailyCheckIn, RedReward, RedRewardRecord, Share, UserInfo, UserIDCheckIn,
    // Alert, Confirm, Prompt, Enemy, Top, XY, ReconvertSpin. A window that is not built yet
    // has no row; its row goes in at its place.
    static const std::vector<WindowRow> table = {
        windowRow<LoginController, LoginView>(W::Game_Login_View, "Windows/Login/LoginView", U | N | C),
        windowRow<MainController, MainView>(W::Game_Main_View, "Windows/Main/MainView", U | N | C),
        windowRow<TestAdController, TestAdView>(W::Game_Ad_Test_View, "Windows/TestAd/TestAdView", U | N),
        windowRow<ShopController, ShopView>(W::SHOP_VIEW, "Windows/Shop/ShopView", U),
        windowRow<CityController, SlotCityView>(W::SLOT_CITY_VIEW, "Windows/SlotCity/SlotCityView",
                                                U | N | C),
        windowRow<ActiveRankController, RankView>(W::Game_Rank_View, "Windows/SlotRank/SlotRankView", U),
        windowRow<AdRewardController, SlotAdRewardView>(W::GAME_AD_REWARD_VIEW,
                                                        "Windows/SlotAdReward/SlotAdRewardView", U),
        windowRow<TaskController, TaskView>(W::Game_Task_View, "Windows/SlotTask/SlotTaskView", U),
        windowRow<WheelController, WheelView>(W::Game_Wheel_View, "Windows/SlotWheel/SlotWheelView", U),
        windowRow<MapController, SlotCityMapsView>(W::SLOT_CITY_MAPS_VIEW,
                                                   "Windows/SlotCity/SlotCityMapsView", U | N),
        windowRow<SlotDailyCheckInController, DailyCheckInView>(
            W::DailyCheckInView, "Windows/SlotDailyCheckIn/DailyCheckInView", U),
        windowRow<RedRewardController, RedRewardView>(W::GAME_RED_REWARD,
                                                      "Windows/SlotRedReward/RedRewardView", U),
        windowRow<RedRewardRecordController, RedRewardRecordView>(
            W::GAME_RED_REWARD_RECORD, "Windows/SlotRedReward/RedRewardRecordView", U),
        windowRow<SlotShareController, SlotShareView>(W::Game_Share_View, "Windows/SlotShare/SlotShareView",
                                                      U),
        windowRow<SlotUserController, SlotUserView>(W::GAME_USER_INFO, "Windows/SlotUser/SlotUserInfoView",
                                                    U),
        windowRow<SlotUserIDCheckInController, SlotUserIDCheckinView>(
            W::GAME_USER_ID_CHECKIN, "Windows/SlotUser/SlotUserIDCheckView", U),
        windowRow<AlertWindowController, AlertWindowView>(W::Game_Public_AlertView,
                                                          "Windows/SlotPublic/AlertWindowView", U),
        windowRow<ConfirmWindowController, ConfirmWindowView>(W::Game_Public_ConfirmWindow_View,
                                                              "Windows/SlotPublic/ConfirmWindowView", U),
        windowRow<PrommptController, PromptView>(W::Game_Public_Prompt_View, "Windows/SlotPublic/PromptView",
                                                 N),
        windowRow<SlotEnemyController, SlotEnemyView>(W::GAME_ENEMY_VIEW, "Windows/SlotEnemy/SlotEnemyView",
                                                      U),
        windowRow<GameTopController, GameTopView>(W::Game_Top_View, "Windows/Main/GameTopView", U | N),
        windowRow<GameXYController, GameXYView>(W::Game_Public_XYView, "Windows/SlotPublic/GameXYView", U),
        windowRow<ReconvertSpinController, ReconvertSpinView>(W::Game_Reconvert_spin_View,
                                                              "Windows/Main/ReconvertSpinsView", U),
    };
    // The reference stays valid for as long as the program's statics live, and the caller cannot
    // change the rows through it.
    return table;
}

// viewRow is given no controller type and no flags here, so a view that needs U, N or C has to
// have a controller and a row in windows() instead.
const std::vector<ViewRow>& GameRoot::viewsWithoutController() {
    static const std::vector<ViewRow> views = {
        viewRow<SlotRedPowerView>(WinEnum::SLOT_RED_POWER_VIEW, "Windows/SlotRedPower/SlotRedPowerView"),
    };
    return views;
}

// The position of a row matters, since models are made in this order. Each row gives its class
// twice, as the template argument and as a string, and the compiler does not compare the two, so a
// copied or renamed row needs both changed.
const std::vector<ModelRow>& GameRoot::models() {
    // Every model must listen before the first request goes out: the player's record first,
    // the spin state and the wheel last.
    static const std::vector<ModelRow> order = {
        modelRow<UserModel>("UserModel"),
        modelRow<GameSysModel>("GameSysModel"),
        modelRow<UserSessionModel>("UserSessionModel"),
        modelRow<UserBuildingsModel>("UserBuildingsModel"),
        modelRow<UserEnemyResultModel>("UserEnemyResultModel"),
        modelRow<RankModel>("RankModel"),
        modelRow<UserActionCountModel>("UserActionCountModel"),
        modelRow<ConfigModelConfigAdSplashModel>("ConfigModelConfigAdSplashModel"),
        modelRow<ConfigAdHalfNewNativeModel>("ConfigAdHalfNewNativeModel"),
        modelRow<ConfigAdBottomModel>("ConfigAdBottomModel"),
        modelRow<ConfigModelConfigAdNormalVideoModel>("ConfigModelConfigAdNormalVideoModel"),
        modelRow<ConfigModelConfigAdRewardVideoModel>("ConfigModelConfigAdRewardVideoModel"),
        modelRow<ConfigMapModel>("ConfigMapModel"),
        modelRow<ConfigActivityRankModel>("ConfigActivityRankModel"),
        modelRow<ConfigActivityTimeModel>("ConfigActivityTimeModel"),
        modelRow<ConfigDailyRewardModel>("ConfigDailyRewardModel"),
        modelRow<ConfigGameModel>("ConfigGameModel"),
        modelRow<ConfigSlotTimerModel>("ConfigSlotTimerModel"),
        modelRow<ConfigTaskModel>("ConfigTaskModel"),
        modelRow<ConfigWheelRewardModel>("ConfigWheelRewardModel"),
        modelRow<SlotResultModel>("SlotResultModel"),
        modelRow<UserSlotModel>("UserSlotModel"),
        modelRow<UserWheelModel>("UserWheelModel"),
    };
    return order;
}

// Starts from Bootstrap's defaults and assigns one screen entry, so whatever else the defaults
// hold reaches the launcher as it was. The set is returned by value, and the next call begins from
// the defaults again.
engine::GameTypes GameRoot::gameTypes() {
    engine::GameTypes types = Bootstrap::defaultGameTypes();
    // Stores a factory, not a screen: this line makes no ScreenView_Main, and each call of the
    // entry makes a new one under shared ownership.
    types.screens[0] = [] { return std::make_shared<ScreenView_Main>(); };
    return types;
}

// Fills a local GameWiring completely before handing it over, so the framework is not given a
// half-filled one. A new table or hook has to be assigned before that hand-over; set later, it
// would change only the moved-from local.
void GameRoot::install() {
    GameWiring wiring;
    wiring.windows = windows();
    wiring.viewsWithoutController = viewsWithoutController();
    wiring.models = models();
    // The three heartbeat hooks call getInstance() when they run, not while they are being
    // assigned, so setting them here does not touch GameSysModel.
    wiring.pauseHeartbeat = [] { GameSysModel::getInstance().PauseServerUpdate(); };
    wiring.resumeHeartbeat = [] { GameSysModel::getInstance().ContinueServerUpdate(); };
    wiring.resetHeartbeat = [] { GameSysModel::getInstance().resetSecond(); };
    // One hook clears both models, the result first and the slot state second, so a caller cannot
    // reset one and forget the other.
    wiring.clearSpinModels = [] {
        SlotResultModel::getInstance().clear();
        UserSlotModel::getInstance().clear();
    };
    // The wiring is given up here and must not be read afterwards. The screen-size callback that
    // follows is registered separately because it goes to GameEnv, not into GameWiring.
    GameWiring::install(std::move(wiring));
    // The environment hands the ad service the screen size when it wakes.
    GameEnv::onScreenSize([](engine::Vec2 size) { CSJFunctionScript::screenSize = size; });
}
