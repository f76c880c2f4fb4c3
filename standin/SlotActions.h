#pragma once
// The stand-in's spin, raid, ranking and wheel actions: "Slot/result",
// "Slot/reconvertSpin", "Slot/enemy", "Slot/rank" and "Advideo/wheel_reward". Their rules
// are in standin/README.md. Symbols and wheel prizes come from a generator seeded with
// `seed`, so a run is repeatable under one seed.
#include <cstdint>

#include "standin/ActionRegistry.h"
#include "standin/GameState.h"

namespace standin {

void registerSlotActions(ActionRegistry& actions, GameState& state, uint32_t seed);

}  // namespace standin
