#pragma once
// The city map's controller; its row in the window table (screens/GameRoot.cpp) unloads the
// map on close and shows it without the pop-in.
#include "framework/BaseController.h"

class MapController : public BaseController {};
