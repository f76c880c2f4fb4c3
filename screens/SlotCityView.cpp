/*
 * Draws the city from the levels in UserBuildingsModel and the gold in UserModel, keeping no copy
 * of either. One table ties each building's letter to its picture key and level field, and both
 * the redraw and the build effect walk it. An upgrade click sends a request, and its completion
 * redraws everything first, then plays the effect on the building that was clicked.
 */
#include "screens/SlotCityView.h"

#include <array>

#include "core/AutoDestoryComponent.h"
#include "core/GameButton.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/UiTweens.h"
#include "framework/GameResourceManager.h"
#include "framework/ModuleManager.h"
#include "models/UserBuildingsModel.h"
#include "models/UserModel.h"

namespace {

// One row of the table below. `level` is a pointer to a member, so a single loop can read five
// separate fields: for row "c", `levels.*b.level` reads building_seat_level_c.
struct BuildingSlot {
    const char* letter;
    const char* spriteKey;
    int32_t UserBuildingsVo::*level;
};

// Building ids 1 to 5, in order.
constexpr std::array<BuildingSlot, 5> kBuildings{{
    {"a", "1/a", &UserBuildingsVo::building_seat_level_a},
    {"b", "2/b", &UserBuildingsVo::building_seat_level_b},
    {"c", "3/c", &UserBuildingsVo::building_seat_level_c},
    {"d", "4/d", &UserBuildingsVo::building_seat_level_d},
    {"e", "5/e", &UserBuildingsVo::building_seat_level_e},
}};

// The highest level that loads a picture: 6 still does, while 7 keeps the present one and hides
// the hammer.
constexpr int32_t kTopPictureLevel = 6;

// Goes through the parent because the hammer is the picture's sibling, which lets it stay visible
// while the picture's object is inactive. Null when there is no parent or no such child, so
// callers check.
engine::GameObject* hammerOf(engine::ui::Image* picture) {
    engine::GameObject* parent = picture->gameObject()->parent();
    return parent ? parent->find("hammer") : nullptr;
}

}  // namespace

SlotCityView::SlotCityView() {
    bindChild("background/buildings/buildinga/building", buildinga);
    bindChild("background/buildings/buildingb/building", buildingb);
    bindChild("background/buildings/buildingc/building", buildingc);
    bindChild("background/buildings/buildingd/building", buildingd);
    bindChild("background/buildings/buildinge/building", buildinge);
    bindChild("Effect_make_building", Effect_make_building);
}

void SlotCityView::Init() {
    BaseView::Init();
    AddEventListener("CLICK_TO_CLOSE_SLOT_CITY_VIEW", Listener::of(this, &SlotCityView::closeCity));
    AddEventListener("CLICK_TO_OPEN_CITY_MAPS_VIEW", Listener::of(this, &SlotCityView::openMaps));
    AddEventListener("CLICK_TO_CREATE_BUILDING", Listener::of(this, &SlotCityView::createBuilding));
    updateUserBuildings();
}

void SlotCityView::OnInitFinish() {
    // Opening the city closed every other window, the top bar among them.
    ModuleManager::OpenModule(WinEnum::Game_Top_View);
}

engine::ui::Image* SlotCityView::picture(const std::string& letter) const {
    if (letter == "b") return buildingb.get();
    if (letter == "c") return buildingc.get();
    if (letter == "d") return buildingd.get();
    if (letter == "e") return buildinge.get();
    return buildinga.get();
}

void SlotCityView::updateUserBuildings() {
    const UserBuildingsVo& levels = UserBuildingsModel::getInstance().data;
    for (size_t i = 0; i < kBuildings.size(); ++i)
        _updateBUilding(int32_t(i + 1), levels.*kBuildings[i].level);
    // Runs after the pictures: the first loop settles whether a hammer is shown, this one only
    // whether it is grey.
    for (const BuildingSlot& b : kBuildings) updateBuildingsHammer(b.letter, levels.*b.level);
}

void SlotCityView::_updateBUilding(int32_t buildId, int32_t level) {
    // Ids start at 1 and the array at 0. The check must come before the subtraction and cast,
    // since id 0 would turn into a huge index.
    if (buildId < 1 || buildId > int32_t(kBuildings.size())) return;
    const BuildingSlot& b = kBuildings[size_t(buildId - 1)];
    engine::ui::Image* image = picture(b.letter);
    engine::GameObject* hammer = hammerOf(image);
    // Not built yet: there is nothing to draw, but the hammer must stay up so that the player can
    // build it.
    if (level == 0) {
        image->gameObject()->setActive(false);
        if (hammer) hammer->setActive(true);
        return;
    }
    if (level > kTopPictureLevel) {
        // The picture keeps what it shows (the template's top building in a new window).
        if (hammer) hammer->setActive(false);
        return;
    }
    if (level < 0) {
        // No picture has such a level: the building stays as it is drawn.
        engine::log::error(std::string("SlotCityView: building ") + b.letter + " has the level " +
                           std::to_string(level) + "; left as it is");
        return;
    }
    // The key is the row's stem plus the level: building 3 at level 4 gives "3/c4".
    image->setSprite(GameResourceManager::getBuildingSpite(b.spriteKey + std::to_string(level)));
    // Needed after a first upgrade, from 0 to 1, because level 0 had switched the picture's object
    // off.
    image->gameObject()->setActive(true);
    if (hammer) hammer->setActive(true);
}

void SlotCityView::updateBuildingsHammer(const std::string& buildingType, int32_t level) {
    engine::GameObject* hammer = hammerOf(picture(buildingType));
    auto button = hammer ? hammer->getComponent<GameButton>() : nullptr;
    if (!button) return;
    // A city without a price costs 0: the hammer stays live and the server decides.
    const int64_t price = UserBuildingsModel::getInstance().getNextBuildingPirce(buildingType, level);
    // The price is compared as a double, which holds whole numbers exactly up to 2^53.
    if (UserModel::getInstance().isEnoughGold(double(price)))
        button->unGray();
    else
        button->setGray();
}

void SlotCityView::buildingEffect(const std::string& buildType) {
    // The letter is matched against the table first because picture() falls back to building a,
    // which would otherwise play the effect for an unknown text.
    for (const BuildingSlot& b : kBuildings)
        if (buildType == b.letter) _buildingEff(picture(buildType)->gameObject());
}

void SlotCityView::_buildingEff(engine::GameObject* obj) {
    auto image = obj->getComponent<engine::ui::Image>();
    if (image) {
        // Drops the picture to transparent almost at once (0.01 s), then brings it back over half
        // a second, so the new level's sprite fades in.
        engine::tween::sequence(this)
            .append(engine::tween::fade(image.get(), 0.f, 0.01))
            .append(engine::tween::fade(image.get(), 1.f, 0.5));
    }
    engine::GameObject::Ptr effect = engine::instantiate(Effect_make_building.get(), obj);
    if (!effect) return;
    engine::Transform& t = effect->transform();
    t.localScale = engine::Vec3::one();
    t.localPosition = {};
    // A UI object is placed by its anchored position: centred on the picture.
    t.anchoredPosition = {};
    // The copy carries its own timer, so the view keeps no reference to it and has nothing to
    // clean up.
    effect->addComponent<AutoDestoryComponent>()->destory_time = kBuildEffectSeconds;
    effect->setActive(true);
}

void SlotCityView::closeCity(const EventValue&) {
    ModuleManager::OpenModule(WinEnum::Game_Main_View);
}

void SlotCityView::openMaps(const EventValue&) {
    ModuleManager::OpenModule(WinEnum::SLOT_CITY_MAPS_VIEW);
}

void SlotCityView::createBuilding(const EventValue& value) {
    const std::string letter = value.text();
    // The letter is captured by value because the completion runs after this handler's local is
    // gone. The redraw must precede the effect: it activates a picture hidden at level 0, and the
    // effect is attached under that picture.
    UserBuildingsModel::getInstance().API_upBuilding(letter, this, [this, letter] {
        updateUserBuildings();
        buildingEffect(letter);
        GameEventManager::DispatchEvent("UPDATE_GAME_TOP_VIEW");
    });
}
