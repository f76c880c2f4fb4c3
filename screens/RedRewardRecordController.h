#pragma once
// The red-packet record window's controller; its row in the window table gives its flags.
#include "framework/BaseController.h"

class RedRewardRecordController : public BaseController {};
