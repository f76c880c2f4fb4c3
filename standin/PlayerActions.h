#pragma once
// The stand-in's account actions: "User/ad_data", "User/login", "Service/update",
// "User/daily_sign", "User/id_valide", "User/quick_make". Their rules are in
// standin/README.md.
#include "standin/ActionRegistry.h"
#include "standin/GameState.h"

namespace standin {

void registerPlayerActions(ActionRegistry& actions, GameState& state);

}  // namespace standin
