/*
 * Fills the main window from the models and turns its button events into model requests or other
 * windows. Init builds the columns and texts and then registers the handlers; OnInitFinish opens
 * what belongs on top. From then on FixedUpdate moves the reels and the wheel's countdown, while
 * replies and events lead to the update methods, which read the models afresh each time.
 * updateUserInfo is the widest of these: it calls updateUserSpin, which calls updateSpinLevel. The
 * window itself holds just the columns, their places, the spin level and the lock.
 */
#include "screens/MainView.h"

#include <string>

#include "core/AutoDestoryComponent.h"
#include "core/GameConfig.h"
#include "core/GameEventManager.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "framework/ModuleManager.h"
#include "models/GameSysModel.h"
#include "models/UserModel.h"
#include "models/UserSlotModel.h"
#include "screens/SlotAdRewardView.h"

namespace {
// The parentheses choose the count constructor, giving 29 copies of '@'; braces would make a
// string of two characters.
const std::string kAt29(29, '@');
// The columns' anchored places inside the reel content, column 1 first.
const engine::Vec2 kColsPos[] = {{-189, -21}, {10, -21}, {209, -21}};
}  // namespace

// The paths must match the window's template. The texts and the spin bar are used later without a
// null check, while showGoldEffect accepts an effect that was not bound.
MainView::MainView() {
    bindChild("bg/middle/ScrollView/Viewport/Content", RectContent);
    bindChild("bg/middle/top/last_reward_gold", last_reward_gold);
    bindChild("bg/middle/bar_spin_bg/spin_bar", bar_spin);
    bindChild("bg/middle/bar_spin_bg/spin_value", user_spine);
    bindChild("bg/middle/spin_timer/spin_timer_text", spine_timer_text);
    bindChild("bg/middle/spin_desc/spin_desc_text", spin_desc_text);
    bindChild("Effect_show_coin_reward_few", Effect_show_coin_reward_few);
    bindChild("Effect_show_coin_reward_lot", Effect_show_coin_reward_lot);
    bindChild("bg/top_buttons/btn_wheel/time_border/Text", wheel_time_text);
    // Kept: nothing reads this line or Init's; they mark the main window's build in the log.
    engine::log::info(kAt29 + "MAinView MainViewMainViewMainView");
}

void MainView::Init() {
    engine::log::info(kAt29 + "MAinView Init");
    BaseView::Init();
    initView();
    initEvent();
}

// The order matters: initSlotCols makes one column for each entry of colsPos, and justShowResult
// needs the columns to exist.
void MainView::initView() {
    updateUserInfo();
    colsPos.assign(std::begin(kColsPos), std::end(kColsPos));
    initSlotCols();
    justShowResult();
}

// The strings must match the raised event names letter for letter. Besides the buttons, other
// windows use them: the spin-reconversion window raises "UPDATE_USER_INFO" once its reply is in.
void MainView::initEvent() {
    AddEventListener("CLOSE_USER_ID_CHECKIN_VIEW", Listener::of(this, &MainView::CLOSE_USER_ID_CHECKIN_VIEW));
    AddEventListener("CLICK_TO_RUN_SLOT", Listener::of(this, &MainView::CLICK_TO_RUN_SLOT));
    AddEventListener("SHOW_SLOT_RESULT_FINISH", Listener::of(this, &MainView::SHOW_SLOT_RESULT_FINISH));
    AddEventListener("CLICK_TO_OPEN_CITY", Listener::of(this, &MainView::CLICK_TO_OPEN_CITY));
    AddEventListener("CLICK_TO_OPEN_ADREWARD", Listener::of(this, &MainView::CLICK_TO_OPEN_ADREWARD));
    AddEventListener("CLICK_TO_OPEN_TASK", Listener::of(this, &MainView::CLICK_TO_OPEN_TASK));
    AddEventListener("CLICK_TO_OPEN_RANK", Listener::of(this, &MainView::CLICK_TO_OPEN_RANK));
    AddEventListener("CLICK_TO_OPEN_WHEEL_VIEW", Listener::of(this, &MainView::CLICK_TO_OPEN_WHEEL_VIEW));
    AddEventListener("CLICK_TO_OPEN_DAILY_CHECKIN_VIEW",
                     Listener::of(this, &MainView::CLICK_TO_OPEN_DAILY_CHECKIN_VIEW));
    AddEventListener("CLICK_TO_UP_SPIN_LEVEL", Listener::of(this, &MainView::CLICK_TO_UP_SPIN_LEVEL));
    AddEventListener("UPDATE_USER_INFO", Listener::of(this, &MainView::UPDATE_USER_INFO));
}

// The result of the raid check is ignored here, so the top bar and the first window due from
// checkBefore open even when the raid screen did.
void MainView::OnInitFinish() {
    checkShowEnemyView();
    ModuleManager::OpenModule(WinEnum::Game_Top_View);
    checkBefore();
}

void MainView::Destroy() {
    // The columns' objects go at the end of the frame; nothing they started may run until
    // then, or reach a main window opened meanwhile.
    for (const engine::Ref<Component_SlotCols>& col : slotCols)
        if (col) col->endWithWindow();
    BaseView::Destroy();
}

// Opens at most one window per call, the first that is due: the id check, the daily check-in, then
// the spin offer. Closing the id check runs this again, so the next in line gets its turn, or the
// id check returns while isIdCheck still holds. With isDebug set the id check is skipped.
void MainView::checkBefore() {
    if (!GameConfig::isDebug && UserModel::getInstance().isIdCheck()) {
        ModuleManager::OpenModule(WinEnum::GAME_USER_ID_CHECKIN);
    } else if (UserModel::getInstance().isDailyTaskInToDay()) {
        ModuleManager::OpenModule(WinEnum::DailyCheckInView);
    } else if (UserSlotModel::getInstance().hasConvertSpins() > 0) {
        ModuleManager::OpenModule(WinEnum::Game_Reconvert_spin_View);
    }
}

// Returns whether the raid screen was opened; SHOW_SLOT_RESULT_FINISH keeps the lock on true.
bool MainView::checkShowEnemyView() {
    if (!UserSlotModel::getInstance().isShowEnemyView()) return false;
    ModuleManager::OpenModule(WinEnum::GAME_ENEMY_VIEW);
    return true;
}

void MainView::CLOSE_USER_ID_CHECKIN_VIEW(const EventValue&) {
    checkBefore();
}

void MainView::CLICK_TO_RUN_SLOT(const EventValue&) {
    if (!isShowResultFinish) return;
    // The lock is taken when the reply arrives: until then every click sends a request.
    UserSlotModel::getInstance().API_result(curr_spin_level, this, [this] { onSpinResult(); });
}

// The spin bar changes as soon as the reply is in, but the gold text is left for
// SHOW_SLOT_RESULT_FINISH, so this method does not give the win away while the reels still turn.
void MainView::onSpinResult() {
    updateUserSpin();
    const std::vector<int32_t> list = UserSlotModel::getInstance().data.LastResult();
    isShowResultFinish = false;

    // A reply that arrives while the columns still show an earlier one: a scrolling column
    // takes the newer list and keeps its time, and one that has already stopped shows the
    // newer symbols at once, so the reels never come to rest on a mix of two results and
    // only the third column's one finish follows.
    bool running = false;
    // All columns are looked at before one is touched, because the choice for each depends on the
    // state of the whole row.
    for (const engine::Ref<Component_SlotCols>& col : slotCols)
        if (col && !col->isRunFinish) running = true;

    for (size_t i = 0; i < slotCols.size(); ++i) {
        Component_SlotCols* col = slotCols[i].get();
        if (!col) continue;
        // Columns count from 1. The time passed to startRun is 0.9 for column 1, 1.15 for column 2
        // and 1.4 for column 3, so the column that reports the finish gets the longest run.
        const int32_t c = int32_t(i) + 1;
        if (running && !col->isRuning)
            col->justShowResult(c, list);
        else
            col->startRun(0.65f + 0.25f * float(c), c, list);
    }
}

// The effect and the texts follow whether or not the raid screen opened. A reward of 999999 shows
// the small effect, 1000000 the large one, and 0 none.
void MainView::SHOW_SLOT_RESULT_FINISH(const EventValue&) {
    if (!checkShowEnemyView()) isShowResultFinish = true;
    const int64_t gold = UserSlotModel::getInstance().data.last_reward_gold;
    if (gold > 0)
        showGoldEffect(gold < kLargeGoldEffect ? Effect_show_coin_reward_few.get()
                                               : Effect_show_coin_reward_lot.get());
    updateUserInfo();
}

void MainView::CLICK_TO_OPEN_CITY(const EventValue&) {
    ModuleManager::OpenModule(WinEnum::SLOT_CITY_VIEW);
}

// The event's text picks the kind of reward; values other than "1" and "2" open nothing. The
// window must be open before GetWindow can find it, and show is skipped if none is found.
void MainView::CLICK_TO_OPEN_ADREWARD(const EventValue& value) {
    const std::string& type = value.text();
    if (type != "1" && type != "2") return;
    ModuleManager::OpenModule(WinEnum::GAME_AD_REWARD_VIEW);
    if (auto reward = ModuleManager::GetWindow<SlotAdRewardView>(WinEnum::GAME_AD_REWARD_VIEW))
        reward->show(type);
}

void MainView::CLICK_TO_OPEN_TASK(const EventValue&) {
    ModuleManager::OpenModule(WinEnum::Game_Task_View);
}

void MainView::CLICK_TO_OPEN_RANK(const EventValue&) {
    ModuleManager::OpenModule(WinEnum::Game_Rank_View);
}

void MainView::CLICK_TO_OPEN_WHEEL_VIEW(const EventValue&) {
    ModuleManager::OpenModule(WinEnum::Game_Wheel_View);
}

void MainView::CLICK_TO_OPEN_DAILY_CHECKIN_VIEW(const EventValue&) {
    ModuleManager::OpenModule(WinEnum::DailyCheckInView);
}

// getUpSpin picks the level that follows the current one; the new level goes out with the next
// spin request.
void MainView::CLICK_TO_UP_SPIN_LEVEL(const EventValue&) {
    curr_spin_level = UserSlotModel::getInstance().getUpSpin(curr_spin_level);
    updateSpinLevel();
}

void MainView::UPDATE_USER_INFO(const EventValue&) {
    updateUserInfo();
}

// Polling the wheel here on each fixed step lets the countdown run without a timer of its own.
void MainView::FixedUpdate() {
    for (const engine::Ref<Component_SlotCols>& col : slotCols)
        if (col) col->updateRun();
    checkWheelTime();
}

// The top bar is told by its own event. Raising "UPDATE_USER_INFO" here would lead straight back
// into this method.
void MainView::updateUserInfo() {
    last_reward_gold->setText(std::to_string(UserSlotModel::getInstance().data.last_reward_gold));
    GameEventManager::DispatchEvent("UPDATE_GAME_TOP_VIEW");
    updateUserSpin();
}

// Spins above the full amount are shown apart. With full at 50, 20 spins give a bar at 0.4, the
// number 20 and the recovery text; 60 spins give a full bar, the number 50 and an extra of 10.
// Exactly 50 still shows the recovery text.
void MainView::updateUserSpin() {
    const int64_t spins = UserSlotModel::getInstance().data.user_spins;
    const int32_t full = GameSysModel::getInstance().data.FullSpin();
    const GameSysVo& sys = GameSysModel::getInstance().data;
    // The casts to float keep the fraction; whole-number division would give 0 for anything below
    // full.
    engine::tween::fillAmount(bar_spin.get(), spins > full ? 1.f : float(spins) / float(full), 0.5);
    user_spine->setText(std::to_string(spins > full ? int64_t(full) : spins));
    updateSpinLevel();
    if (spins > full)
        spin_desc_text->setText("附加体力值:" + std::to_string(spins - full));
    else
        spin_desc_text->setText("每" + std::to_string(sys.Restores_spin_time) + "分钟恢复" +
                                std::to_string(sys.Restores_spin_value) + "点体力");
}

// Despite its name, spine_timer_text shows the spin level, not a time.
void MainView::updateSpinLevel() {
    spine_timer_text->setText("体力x" + std::to_string(curr_spin_level));
}

// The order of colsPos becomes the order of slotCols, from which the column numbers are counted.
// Columns are appended, so a second call would add another set.
void MainView::initSlotCols() {
    for (const engine::Vec2& pos : colsPos) {
        auto col = engine::View::create<Component_SlotCols>(RectContent.get());
        if (!col) continue;  // logged by the template's build
        col->init(RectContent.get());
        col->root()->transform().anchoredPosition = pos;
        slotCols.emplace_back(col);
    }
}

// Puts the last known result on the reels at rest when the window opens; with no result yet the
// columns are left as built.
void MainView::justShowResult() {
    const std::vector<int32_t> list = UserSlotModel::getInstance().data.LastResult();
    if (list.empty()) return;
    for (size_t i = 0; i < slotCols.size(); ++i)
        if (slotCols[i]) slotCols[i]->justShowResult(int32_t(i) + 1, list);
}

// The wheel counts as ready only once the server time has passed wheel_next_time; at the very same
// second the countdown still shows. The border is the text's direct parent in the template.
void MainView::checkWheelTime() {
    const int64_t next = UserModel::getInstance().data.wheel_next_time;
    const int64_t now = GameSysModel::getInstance().getGameServerTime();
    engine::GameObject* border = wheel_time_text->gameObject()->parent();
    if (next < now) {
        wheel_time_text->setText("开始");
        border->setActive(false);
    } else {
        border->setActive(true);
        wheel_time_text->setText(GameSysModel::getInstance().getTimeSecond(next));
    }
}

// The copy is placed beside its template, which stays unchanged for the next win. It must outlive
// its animation: the last coin is done after 2.43 s and the shine after 2.8 s, both within the 3 s
// of kGoldEffectSeconds.
void MainView::showGoldEffect(engine::GameObject* effectTemplate) {
    if (!effectTemplate) return;
    engine::GameObject::Ptr effect = engine::instantiate(effectTemplate, effectTemplate->parent());
    if (!effect) return;
    effect->setActive(true);
    effect->transform().localScale = {1, 1, 1};
    auto life = effect->addComponent<AutoDestoryComponent>();
    life->destory_time = kGoldEffectSeconds;
    playGoldEffect(effect.get());
}

// Each of the three parts is looked up by name and skipped if the effect has none.
void MainView::playGoldEffect(engine::GameObject* effect) {
    namespace tw = engine::tween;
    if (engine::GameObject* coins = effect->find("coins")) {
        for (size_t i = 0; i < coins->childCount(); ++i) {
            engine::GameObject* coin = coins->child(i);
            // The coin's place in the template is where it flies to, so it must be read before the
            // coin is moved to the centre.
            const engine::Vec2 target = coin->transform().anchoredPosition;
            coin->transform().anchoredPosition = {0, 0};
            coin->transform().localScale = {0.3f, 0.3f, 1};
            // Coin 0 lands at 0.45 s, starts to fall at 1.35 s and ends at 2.15 s. The wait grows
            // by 0.04 s per coin up to coin 7, which ends at 2.43 s; coin 8 starts over with the
            // shortest wait.
            auto seq = tw::sequence(coin);
            seq.append(tw::anchorPos(coin, target, 0.45).setEase(engine::tween::Ease::OutCubic))
                .join(tw::scale(coin, 1.f, 0.45))
                .appendInterval(0.9 + 0.04 * double(i % 8))
                .append(tw::anchorPosY(coin, target.y - 320, 0.8).setEase(engine::tween::Ease::InQuad));
            // join runs beside the step appended last, so the fade goes with the fall and must be
            // added after it.
            if (auto image = coin->getComponent<engine::ui::Image>()) seq.join(tw::fade(image.get(), 0, 0.8));
        }
    }
    if (engine::GameObject* shine = effect->find("shine")) {
        if (auto image = shine->getComponent<engine::ui::Image>()) {
            auto seq = tw::sequence(shine);
            seq.appendInterval(2.2).append(tw::fade(image.get(), 0, 0.6));
        }
    }
    if (engine::GameObject* banner = effect->find("banner")) {
        // Starts at no size; OutBack carries the banner slightly past full size before it settles.
        banner->transform().localScale = {0, 0, 1};
        tw::scale(banner, 1.f, 0.35).setEase(engine::tween::Ease::OutBack);
    }
}
