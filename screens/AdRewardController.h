#pragma once
// The ad-reward window's controller; its id, flags and template come from its row.
#include "framework/BaseController.h"

class AdRewardController : public BaseController {};
