#pragma once
#include "core/Settings.h"

// Applies the settings to the engine and builds the start scene.
void buildStartScene(const Settings& settings);
