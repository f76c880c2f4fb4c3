#pragma once
// The task window's controller; its row in the window table gives its flags.
#include "framework/BaseController.h"

class TaskController : public BaseController {};
