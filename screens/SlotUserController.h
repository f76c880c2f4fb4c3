#pragma once
// The player-info window's controller; its row in the window table gives its flags.
#include "framework/BaseController.h"

class SlotUserController : public BaseController {};
