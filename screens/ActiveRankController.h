#pragma once
// The ranking's controller; its id and flags come from its row in the window table.
#include "framework/BaseController.h"

class ActiveRankController : public BaseController {};
