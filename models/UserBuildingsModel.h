#pragma once
// The buildings of the player's current city ("DATA_USER_BUILDING_INFO", merged into
// `data`) and the price of each in the city table.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Json.h"
#include "framework/BaseModel.h"
#include "models/UserBuildingsVo.h"

class UserBuildingsModel : public BaseModel<UserBuildingsModel> {
  public:
    static constexpr const char* DATA_KEY = "DATA_USER_BUILDING_INFO";

    UserBuildingsVo data;

    void updateCommandData(const engine::Json& obj) override;

    // "Buildings/upBuildings" with "building_type", the letter "a" to "e".
    void API_upBuilding(const std::string& building_type, engine::Owner owner, std::function<void()> cb);

    // The gold price of building "a" to "e" (exact letters) in the current city, from the
    // "CONFIG_MAP" entry of `city_id`; the same at every level, so `level` is not read. Any
    // other text, or none, gives 0; so does a city without an entry, with an error line.
    int64_t getNextBuildingPirce(const std::optional<std::string>& buildingType, int32_t level) const;
};
