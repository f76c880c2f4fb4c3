#pragma once
// The player's spin state ("DATA_USER_SLOT_INFO", merged into `data`) and the rules read
// from it: the spins regenerated since the last conversion, the next spin level and whether
// an attack or raid is pending.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Json.h"
#include "framework/BaseModel.h"
#include "models/UserSlotVo.h"

class UserSlotModel : public BaseModel<UserSlotModel> {
  public:
    static constexpr const char* DATA_KEY = "DATA_USER_SLOT_INFO";
    // `slot_status` of a pending attack or raid; also the "type" of the raid request.
    static inline const std::string SLOT_STATUS_ATTACK = "attack";
    static inline const std::string SLOT_STATUS_STOLE = "stole";

    UserSlotVo data;
    int32_t spin_level = 1;
    int32_t min_level = 0;
    int32_t max_level = 0;

    void updateCommandData(const engine::Json& obj) override;

    // "Slot/result" with "spin_level": one spin; `cb` runs once the reply's rows are applied.
    void API_result(int32_t spin_level, engine::Owner owner, std::function<void()> cb);
    // "Slot/reconvertSpin": credits the regenerated spins.
    void API_reconvertSpin(engine::Owner owner, std::function<void()> cb);

    // Spins regenerated and not yet credited: whole steps of "CONFIG_GAME" Id 4 minutes since
    // `convert_time` on the server clock, each worth Id 5 spins, never past the spin cap
    // (GameSysVo::FullSpin; negative when the player already holds more than the cap). 0
    // while nothing regenerates or `convert_time` lies ahead; 0 and an error line when the
    // minutes per step are missing or not positive, or the spins per step are missing.
    int64_t hasConvertSpins() const;

    // The next spin level after `spin_level`: the first "CONFIG_SLOT_TIMER" entry, in table
    // order, whose `timer` is above it, unless the player holds fewer spins than an entry met
    // on the way needs; then, or when no level is higher, 1. An entry whose condition holds no
    // number after its colon is logged and passed over.
    int32_t getUpSpin(int32_t spin_level) const;

    // True while an attack or raid is pending.
    bool isShowEnemyView() const;

    void clear();
};
