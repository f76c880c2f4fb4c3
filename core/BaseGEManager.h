#pragma once
// The global event bus: every named event of the game. Used through GameEventManager.
// An add under a key whose entry is empty or of another signature replaces the entry; a
// remove under a key whose entry is empty deletes the key.
#include "core/BusFacade.h"

class BaseGEManager : public BusFacade<BaseGEManager> {
  public:
    static constexpr auto addRule = EventBus::WhenAddMismatches::ReplaceEntry;
    static constexpr auto removeRule = EventBus::WhenRemoveFindsEmpty::DeleteKey;
};
