/*
 * Sets the test window's name and its three behaviour flags.
 */
#include "ads/TestAdController.h"

TestAdController::TestAdController() {
    controller_name = WinEnum::Game_Ad_Test_View;
    isCLoseAndUnloader = true;
    isNoUseScaleWindow = true;
    isCloseOtherModule = false;
}
