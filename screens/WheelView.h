#pragma once
// The lucky wheel. Its run button asks for a reward video; when a reward video closes
// ("close_reward_ad") the wheel turns: it speeds up for 2 s, slows down, crawls into the
// window before its target and stops within 3 degrees of it. The target is one of the eight
// sectors of the template's face, 45 degrees apart, drawn at random when the turn starts.
// The turn is for show: it asks the server nothing, pays nothing and touches no model; the
// drawn sector is only logged.
//
// The motion counts in degrees per fixed step.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "framework/BaseView.h"

class WheelView : public BaseView {
  public:
    static constexpr int kSectors = 8;
    static constexpr float kSectorAngle = 45;
    // The shortest step the motion takes. With shorter steps the slow-down inside the window
    // before the target never reaches the crawl and the wheel would turn for ever, so shorter
    // fixed steps are gathered until this much time has passed.
    static constexpr float kMinMotionStep = 0.01f;

    WheelView();

    // The wheel, turned about its z axis.
    engine::Ref<engine::GameObject> wheel_run;

    bool isRun = false;
    bool isIncSpeed = false;
    float all_time = 0;
    float fpsIncrementSpeed = 1;
    float curr_angle = 0;
    float endAngle = 0;
    bool isSpeedDownFinish = false;

    void Init() override;
    // Starts a turn unless one is under way.
    void startToRun();
    // Aims the turn at a sector. Nothing in the game calls it: the turn's own draw decides.
    void setResult(int result_index);
    void FixedUpdate() override;
    // `dt` seconds of fixed-step time for the motion.
    void advanceMotion(float dt);
    // One step of the motion, `dt` seconds long.
    void stepMotion(float dt);

    // The distance between two angles in degrees, 0 to 180.
    static float angularDistance(float a, float b);
    // A non-negative angle reduced into [0, 360).
    static float reduceAngle(float a);

  private:
    void onClose(const EventValue& value);
    void onRun(const EventValue& value);
    void onRewardAdClosed(const EventValue& value);
    void turnBy(float s);

    float pendingStep_ = 0;
};
