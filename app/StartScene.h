#pragma once
#include <memory>

#include "core/Settings.h"

class Bootstrap;

// Applies the settings to the engine and builds the start scene.
void buildStartScene(const Settings& settings);

// The bootstrap object of the start scene, with its progress bar (empty), on a canvas over
// a screen of that size.
std::shared_ptr<Bootstrap> buildBootstrap(int screenWidth, int screenHeight);
