/*
 * Binds the building row's keys to the record's fields: a level and a next_spend value for each of
 * the five seats, and the city. UserBuildingsModel uses city_id to choose the price entry, and its
 * price lookup does not read the next_spend fields.
 */
#include "models/UserBuildingsVo.h"

const BaseVo::Table& UserBuildingsVo::properties() const {
    static const Table table = Table::of<UserBuildingsVo>({
        {"id", &UserBuildingsVo::id},
        {"user_id", &UserBuildingsVo::user_id},
        {"building_seat_level_a", &UserBuildingsVo::building_seat_level_a},
        {"building_seat_level_b", &UserBuildingsVo::building_seat_level_b},
        {"building_seat_level_c", &UserBuildingsVo::building_seat_level_c},
        {"building_seat_level_d", &UserBuildingsVo::building_seat_level_d},
        {"building_seat_level_e", &UserBuildingsVo::building_seat_level_e},
        {"city_id", &UserBuildingsVo::city_id},
        {"next_spend_a", &UserBuildingsVo::next_spend_a},
        {"next_spend_b", &UserBuildingsVo::next_spend_b},
        {"next_spend_c", &UserBuildingsVo::next_spend_c},
        {"next_spend_d", &UserBuildingsVo::next_spend_d},
        {"next_spend_e", &UserBuildingsVo::next_spend_e},
    });
    return table;
}
