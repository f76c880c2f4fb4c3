#pragma once
// The share window's controller; its row in the window table gives its flags.
#include "framework/BaseController.h"

class SlotShareController : public BaseController {};
