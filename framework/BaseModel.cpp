/*
 * Counts engine resets, hooking the reset callback on the first call, so that models can tell they
 * are outdated.
 */
#include "framework/BaseModel.h"

#include <atomic>

#include "engine/Engine.h"

namespace model_detail {

uint64_t generation() {
    static std::atomic<uint64_t> count{0};
    static const bool hooked = [] {
        engine::Engine::instance().onReset([] { ++count; });
        return true;
    }();
    (void)hooked;
    return count.load();
}

}  // namespace model_detail
