#pragma once
// The lucky wheel's controller; its id and flags come from its row in the window table.
#include "framework/BaseController.h"

class WheelController : public BaseController {};
