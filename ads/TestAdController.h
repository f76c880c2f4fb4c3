#pragma once
// The test ad window's controller: opened by no other window; its row in the window table
// (screens/GameRoot.cpp) unloads it on close and shows it without the pop-in.
#include "framework/BaseController.h"

class TestAdController : public BaseController {};
