#pragma once
// The red-packet window's controller; its row in the window table gives its flags.
#include "framework/BaseController.h"

class RedRewardController : public BaseController {};
