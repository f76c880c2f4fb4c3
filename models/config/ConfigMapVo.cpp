/*
 * Ties the property names of a city row, its Id and five building prices, to the members, in one
 * table shared by all instances.
 */
#include "models/config/ConfigMapVo.h"

const BaseVo::Table& ConfigMapVo::properties() const {
    static const Table table = Table::of<ConfigMapVo>({
        {"Id", &ConfigMapVo::Id},
        {"buildinga_price", &ConfigMapVo::buildinga_price},
        {"buildingb_price", &ConfigMapVo::buildingb_price},
        {"buildingc_price", &ConfigMapVo::buildingc_price},
        {"buildingd_price", &ConfigMapVo::buildingd_price},
        {"buildinge_price", &ConfigMapVo::buildinge_price},
    });
    return table;
}
