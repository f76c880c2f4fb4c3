#pragma once
// What the keyed configuration tables share: rows of the table's data key (Self::DATA_KEY)
// stored under their Id in the order in which the Ids first arrived; a row for a known Id
// replaces that whole entry in its place. What a row without an Id does follows from the
// Vo's Id: a plain number keeps its default and the row is stored under 0; an optional Id
// (the ad tables' text) stays empty and the row is refused (UpdateStyle::keyed throws, the
// reply handling logs it and goes on). Each table differs only by its data key and Vo:
//
//   class ConfigMapModel : public ConfigKeyedModel<ConfigMapModel, ConfigMapVo> {
//     public:
//       static constexpr const char* DATA_KEY = "CONFIG_MAP";
//   };
#include <cstdint>

#include "engine/Json.h"
#include "framework/BaseModel.h"
#include "framework/KeyedTable.h"
#include "framework/UpdateStyle.h"

template <class Self, class Vo, class Key = int32_t>
class ConfigKeyedModel : public BaseModel<Self> {
  public:
    KeyedTable<Key, Vo> confs;

    void updateCommandData(const engine::Json& obj) override { UpdateStyle::keyed(confs, obj, &Vo::Id); }
};
