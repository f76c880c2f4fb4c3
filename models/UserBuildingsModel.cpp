/*
 * Merges building rows into one record, requests upgrades, and looks up a building's price by the
 * city_id of that record, so the price follows the last merged city.
 */
#include "models/UserBuildingsModel.h"

#include <utility>

#include "engine/Log.h"
#include "framework/UpdateStyle.h"
#include "models/config/ConfigMapModel.h"

void UserBuildingsModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::merge(data, obj);
}

void UserBuildingsModel::API_upBuilding(const std::string& building_type, engine::Owner owner,
                                        std::function<void()> cb) {
    request("Buildings/upBuildings", HttpFields{{"building_type", building_type}}, std::move(owner),
            std::move(cb));
}

int64_t UserBuildingsModel::getNextBuildingPirce(const std::optional<std::string>& buildingType,
                                                 int32_t /*level*/) const {
    if (!buildingType) return 0;
    // The order must match the letters below, because a letter's position picks the price: "c" is
    // at index 2 and gives buildingc_price.
    static constexpr int64_t ConfigMapVo::*prices[] = {
        &ConfigMapVo::buildinga_price, &ConfigMapVo::buildingb_price, &ConfigMapVo::buildingc_price,
        &ConfigMapVo::buildingd_price, &ConfigMapVo::buildinge_price,
    };
    const std::string letters = "abcde";
    // Only the first character is looked up, so without the length test "ab" would be priced as
    // "a".
    if (buildingType->size() != 1 || letters.find((*buildingType)[0]) == std::string::npos) return 0;
    const ConfigMapVo* city = ConfigMapModel::getInstance().confs.find(data.city_id);
    if (!city) {
        engine::log::error("getNextBuildingPirce: CONFIG_MAP has no entry for city " +
                           std::to_string(data.city_id));
        return 0;
    }
    // The check above has already found this letter, so the index is within 0 to 4.
    return city->*prices[letters.find((*buildingType)[0])];
}
