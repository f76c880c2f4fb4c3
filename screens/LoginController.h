#pragma once
// The login window's controller; its id, flags and template come from its row.
#include "framework/BaseController.h"

class LoginController : public BaseController {};
