/*
 * Paints each area of the map as done or locked by comparing its position in the tree with the
 * current city's number, once during Init.
 */
#include "screens/SlotCityMapsView.h"

#include "core/GameObjctProperty.h"
#include "framework/GameResourceManager.h"
#include "framework/ModuleManager.h"
#include "models/UserBuildingsModel.h"

SlotCityMapsView::SlotCityMapsView() {
    bindChild("area", area);
}

void SlotCityMapsView::Init() {
    BaseView::Init();
    AddEventListener("CLICK_TO_CLOSE_CITY_MAPS_VIEW", Listener::of(this, &SlotCityMapsView::closeMaps));
    drawAreas();
}

void SlotCityMapsView::drawAreas() {
    const auto areas = area->gameObject()->getComponentsInChildren<GameObjctProperty>(false);
    const int32_t city = UserBuildingsModel::getInstance().data.city_id;
    int32_t k = 0;
    for (const auto& item : areas) {
        // Counted before the image check, so an area without an Image still uses up its number and
        // those after it keep theirs.
        ++k;
        auto image = item->gameObject()->getComponent<engine::ui::Image>();
        if (!image) continue;
        // With city 3, areas 1 and 2 get the done picture, and area 3, the current one, is locked
        // like those after it.
        image->setSprite(GameResourceManager::getSprite(k < city ? "Image/slotmaps/map_area_succ"
                                                                 : "Image/slotmaps/map_area_lock"));
    }
}

void SlotCityMapsView::closeMaps(const EventValue&) {
    ModuleManager::CLoseModule(WinEnum::SLOT_CITY_MAPS_VIEW);
}
