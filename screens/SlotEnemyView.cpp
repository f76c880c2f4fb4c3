/*
 * Shows either the enemy's building or the four seats, as the spin state asks, and turns clicks
 * into requests to UserEnemyResultModel. Both requests finish in checkBackToMain, which reads the
 * spin state again and ends the raid only when the status has been cleared. Redrawing the seats
 * needs this view alive; ending the raid does not.
 */
#include "screens/SlotEnemyView.h"

#include <string>

#include "core/NumberText.h"
#include "engine/Log.h"
#include "framework/ModuleManager.h"
#include "models/UserEnemyResultModel.h"
#include "models/UserSlotModel.h"

SlotEnemyView::SlotEnemyView() {
    bindChild("enemy_title/title", enemy_treasure);
    bindChild("bg/stole_target_1", stole_target_1);
    bindChild("bg/stole_target_2", stole_target_2);
    bindChild("bg/stole_target_3", stole_target_3);
    bindChild("bg/stole_target_4", stole_target_4);
    bindChild("bg/enemy_building", enemy_building);
}

void SlotEnemyView::Init() {
    BaseView::Init();
    initView();
    initEvent();
}

void SlotEnemyView::initView() {
    // The status may be absent, and an absent one equals neither constant, so the template is left
    // as it is.
    const auto& status = UserSlotModel::getInstance().data.slot_status;
    if (status == UserSlotModel::SLOT_STATUS_ATTACK)
        setAttackView();
    else if (status == UserSlotModel::SLOT_STATUS_STOLE)
        setStoleView();
}

void SlotEnemyView::initEvent() {
    AddEventListener("CLICK_TO_ATTACK_ENEMY", Listener::of(this, &SlotEnemyView::CLICK_TO_ATTACK_ENEMY));
    AddEventListener("CLICK_TO_RAID_ENEMY", Listener::of(this, &SlotEnemyView::CLICK_TO_RAID_ENEMY));
}

// Null outside 1 to 4. The loops in this file stay within that range and so use the result
// unchecked.
engine::ui::Image* SlotEnemyView::seatImage(int32_t seat) const {
    switch (seat) {
        case 1:
            return stole_target_1.get();
        case 2:
            return stole_target_2.get();
        case 3:
            return stole_target_3.get();
        case 4:
            return stole_target_4.get();
        default:
            return nullptr;
    }
}

void SlotEnemyView::setAttackView() {
    for (int32_t seat = 1; seat <= 4; ++seat) seatImage(seat)->gameObject()->setActive(false);
    enemy_building->gameObject()->setActive(true);
}

void SlotEnemyView::setStoleView() {
    for (int32_t seat = 1; seat <= 4; ++seat) seatImage(seat)->gameObject()->setActive(true);
    enemy_building->gameObject()->setActive(false);
    // Activating a seat's object does not say whether it was raided, so the pits and images are
    // set from the spin state afterwards.
    updateStoleSeat();
}

void SlotEnemyView::updateStoleSeat() {
    for (int32_t seat = 1; seat <= 4; ++seat) setStoleSeat(seat, seatImage(seat)->gameObject());
}

void SlotEnemyView::setStoleSeat(int32_t seat, engine::GameObject* seatObj) {
    // The raided seats are keyed by text, hence the conversion: seat 3 is looked up as "3".
    const bool stolen = UserSlotModel::getInstance().data.EnemyStoleSeats().count(std::to_string(seat)) > 0;
    if (engine::GameObject* pit = seatObj->find("pit")) pit->setActive(stolen);
    // Only the image component is switched off. The pit is a child of this object, so deactivating
    // the object itself would hide the pit too.
    if (auto image = seatObj->getComponent<engine::ui::Image>()) image->setEnabled(!stolen);
}

void SlotEnemyView::checkBackToMain() {
    const auto& status = UserSlotModel::getInstance().data.slot_status;
    // An absent status is not a cleared one: only a status that is present and empty goes on to
    // finish the raid.
    if (!status || !status->empty()) return;
    GameEventManager::DispatchEvent("SHOW_SLOT_RESULT_FINISH");
    // By id: whichever raid screen is up now, the one that sent the request or the one a
    // new opening of the main window has put in its place.
    ModuleManager::CLoseModule(WinEnum::GAME_ENEMY_VIEW);
}

std::optional<int32_t> SlotEnemyView::parseSeat(std::string_view text) {
    return NumberText::toInt32(text);
}

// The completions belong to no view: the answer must end the raid even when the screen that
// sent it has been replaced meanwhile, or the new one would stay up with nothing pending.
void SlotEnemyView::CLICK_TO_ATTACK_ENEMY(const EventValue&) {
    // An attack has no seat to choose, so 0 goes in its place.
    UserEnemyResultModel::getInstance().API_enemy(UserSlotModel::SLOT_STATUS_ATTACK, 0, engine::Owner::none(),
                                                  [] { checkBackToMain(); });
}

void SlotEnemyView::CLICK_TO_RAID_ENEMY(const EventValue& value) {
    const auto seat = parseSeat(value.text());
    if (!seat) {
        engine::log::error("CLICK_TO_RAID_ENEMY: the seat \"" + value.text() +
                           "\" is not a whole number; ignored");
        return;
    }
    // Tracks this view's lifetime for the completion, which also captures a plain `this` and may
    // use it only while the lock succeeds.
    const engine::Owner screen(this);
    UserEnemyResultModel::getInstance().API_enemy(UserSlotModel::SLOT_STATUS_STOLE, *seat,
                                                  engine::Owner::none(), [screen, this] {
                                                      // The seats are this screen's to redraw.
                                                      if (auto keep = screen.lock()) updateStoleSeat();
                                                      // Comes last, as it may close this very screen, and
                                                      // runs even when the lock failed.
                                                      checkBackToMain();
                                                  });
}
