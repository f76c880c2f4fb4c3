#pragma once
#include <memory>
#include <string>

#include "core/Settings.h"

class Bootstrap;

// What the start needs on disk: a readable assets folder, and the preferences opened from
// the data folder. False with `error` for the player when either cannot be had; a
// preferences file that cannot be read is then left as it is, since the player's id is in it.
bool openStartFolders(const Settings& settings, std::string& error);

// Applies the settings to the engine and builds the start scene: the game's scene objects
// with this installation's platform user id (app/PlatformIdentity.h), and the bootstrap.
// The preferences are opened here unless they are already open in the settings' folder.
void buildStartScene(const Settings& settings);

// The objects of the start scene that the game runs on, and the game's wiring: the core
// components registered, the composition root installed (screens/GameRoot.h), the "GameEnv"
// and "GameSystem" objects, the main camera and the audio manager. Screen tests build it too.
void buildGameScene();

// The bootstrap object of the start scene, with its progress bar (empty), on a canvas over
// a screen of that size.
std::shared_ptr<Bootstrap> buildBootstrap(int screenWidth, int screenHeight);
