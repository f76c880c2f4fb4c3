#pragma once
// The daily check-in's controller; its id and flags come from its row in the window table.
#include "framework/BaseController.h"

class SlotDailyCheckInController : public BaseController {};
