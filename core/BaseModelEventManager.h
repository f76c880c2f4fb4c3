#pragma once
// The model data bus: server reply rows by data key. Its keys never meet the global bus's.
// An add under a key whose entry is empty or of another signature is dropped; a remove
// under a key whose entry is empty leaves the key.
#include "core/BusFacade.h"

class BaseModelEventManager : public BusFacade<BaseModelEventManager> {
  public:
    static constexpr auto addRule = EventBus::WhenAddMismatches::DropListener;
    static constexpr auto removeRule = EventBus::WhenRemoveFindsEmpty::KeepKey;
};
