/*
 * Keeps one wiring for the whole process; install assigns over it in place, so references from
 * current() see the new contents.
 */
#include "framework/GameWiring.h"

namespace {
GameWiring& installed() {
    static GameWiring* wiring = new GameWiring();  // kept until the process ends
    return *wiring;
}
}  // namespace

void GameWiring::install(GameWiring wiring) {
    installed() = std::move(wiring);
}

const GameWiring& GameWiring::current() {
    return installed();
}
