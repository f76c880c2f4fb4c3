#pragma once
// The shop's controller; its row in the window table gives its flags.
#include "framework/BaseController.h"

class ShopController : public BaseController {};
