#pragma once
// The top bar's controller; its row in the window table (screens/GameRoot.cpp) unloads the
// bar on close and shows it without the pop-in.
#include "framework/BaseController.h"

class GameTopController : public BaseController {};
