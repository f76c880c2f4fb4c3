#pragma once
// The raid screen's controller; its row in the window table (screens/GameRoot.cpp) unloads
// the screen on close, so each pending attack or raid gets a fresh one that pops in.
#include "framework/BaseController.h"

class SlotEnemyController : public BaseController {};
