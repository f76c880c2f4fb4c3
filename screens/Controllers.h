#pragma once
// The controllers that have no code of their own: each window's id and flags come from its
// row in the window table (screens/GameRoot.cpp).
#include "framework/BaseController.h"

class LoginController : public BaseController {};
class MainController : public BaseController {};
class ShopController : public BaseController {};
class ActiveRankController : public BaseController {};
class AdRewardController : public BaseController {};
class TaskController : public BaseController {};
class WheelController : public BaseController {};
class MapController : public BaseController {};
class SlotDailyCheckInController : public BaseController {};
class RedRewardController : public BaseController {};
class RedRewardRecordController : public BaseController {};
class SlotShareController : public BaseController {};
class SlotUserController : public BaseController {};
class SlotUserIDCheckInController : public BaseController {};
class SlotEnemyController : public BaseController {};
class GameTopController : public BaseController {};
class GameXYController : public BaseController {};
class ReconvertSpinController : public BaseController {};
