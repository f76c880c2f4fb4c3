#pragma once
// The agreement window's controller; its id, flags and template come from its row.
#include "framework/BaseController.h"

class GameXYController : public BaseController {};
