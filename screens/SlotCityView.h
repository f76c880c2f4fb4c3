#pragma once
// The player's city: the five buildings "a" to "e" of the current city, each drawn at its
// level, with an upgrade button (the "hammer", a sibling of each picture) that is enabled
// only while the player's gold exceeds the building's price in the current city. An
// answered upgrade redraws the city, fades the building in under a build effect (a copy of
// "Effect_make_building" that removes itself 5 s later) and tells the top bar to refresh.
// The close button opens the main window, which closes the city; the map button opens the
// city map over it. After every show the city opens the top bar again.
#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "framework/BaseView.h"

class SlotCityView : public BaseView {
  public:
    SlotCityView();

    engine::Ref<engine::ui::Image> buildinga;
    engine::Ref<engine::ui::Image> buildingb;
    engine::Ref<engine::ui::Image> buildingc;
    engine::Ref<engine::ui::Image> buildingd;
    engine::Ref<engine::ui::Image> buildinge;
    engine::Ref<engine::GameObject> Effect_make_building;

    void Init() override;
    void OnInitFinish() override;

    // Every building and every hammer, from the current levels and gold.
    void updateUserBuildings();
    // Building 1 to 5 at `level`: hidden at 0; its picture "Image/slotbuildings/<id>/<letter>
    // <level>" at 1 to 6; above 6 the picture stays as it is and the hammer goes. A level
    // below 0 is logged and leaves the building as it is.
    void _updateBUilding(int32_t buildId, int32_t level);
    // The hammer of `buildingType` (building a's for any other text) enabled while the gold
    // exceeds the building's price in the current city (0 for a city the table lacks), grey
    // otherwise.
    void updateBuildingsHammer(const std::string& buildingType, int32_t level);
    // The build effect on the picture of "a" to "e"; nothing for any other text.
    void buildingEffect(const std::string& buildType);
    void _buildingEff(engine::GameObject* obj);

    // Seconds the build effect lives.
    static constexpr float kBuildEffectSeconds = 5;

  private:
    void closeCity(const EventValue& value);
    void openMaps(const EventValue& value);
    void createBuilding(const EventValue& value);
    // The picture of building "a" to "e"; building a's for any other text.
    engine::ui::Image* picture(const std::string& letter) const;
};
