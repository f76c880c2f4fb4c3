#pragma once
// The spin-reconversion window's controller; its id, flags and template come from its row.
#include "framework/BaseController.h"

class ReconvertSpinController : public BaseController {};
