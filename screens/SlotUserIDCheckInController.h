#pragma once
// The real-name form's controller; its row in the window table gives its flags.
#include "framework/BaseController.h"

class SlotUserIDCheckInController : public BaseController {};
