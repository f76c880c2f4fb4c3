/*
 * Logs a start message, then sets the class-wide IsAwake flag.
 */
#include "core/HotFixGameStart.h"

#include "engine/Log.h"

void HotFixGameStart::start() {
    engine::log::colored("red", "热更启动成功!");
    IsAwake = true;
}
