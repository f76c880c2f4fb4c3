#pragma once
// The stand-in's city action "Buildings/upBuildings"; its rules are in standin/README.md.
#include "standin/ActionRegistry.h"
#include "standin/GameState.h"

namespace standin {

// The highest level of a building; a city whose five buildings all stand there is done.
inline constexpr int64_t kTopBuildingLevel = 6;

void registerBuildingActions(ActionRegistry& actions, GameState& state);

}  // namespace standin
