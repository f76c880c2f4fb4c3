#pragma once
// The main window's controller. Its row in the window table makes the window unload on
// close, show without the pop-in and close every other window when it opens, so each
// opening builds a fresh MainView.
#include "framework/BaseController.h"

class MainController : public BaseController {};
