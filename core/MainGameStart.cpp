/*
 * Logs one start message in red and keeps no state.
 */
#include "core/MainGameStart.h"

#include "engine/Log.h"

void MainGameStart::start() {
    engine::log::colored("red", "主工程代码启动!");
}
