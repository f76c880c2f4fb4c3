#pragma once
// The lucky wheel. Its run button asks for a reward video; when a reward video closes
// ("close_reward_ad") the wheel turns: it speeds up for 2 s, slows down, crawls into the
// window before its target and stops within 3 degrees of it. The target is one of eight
// sectors 45 degrees apart, drawn at random when the turn starts. The turn also asks the
// server for the wheel's prize ("Advideo/wheel_reward"); once the reply tells what was paid,
// the target becomes a sector showing that prize. When the wheel has stopped the window
// shows the prize and then the countdown to the wheel's next free time.
//
// The motion counts in degrees per fixed step; the wheel face's sectors show the prizes of
// the server's wheel table, in its order, repeated round the wheel.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/BaseView.h"
#include "screens/RewardItems.h"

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
    engine::Ref<engine::GameObject> prize;
    engine::Ref<engine::ui::Image> prize_item;
    engine::Ref<engine::ui::Text> prize_text;
    engine::Ref<engine::ui::Text> time_text;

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
    void setResult(int result_index);
    void FixedUpdate() override;
    // `dt` seconds of fixed-step time for the motion.
    void advanceMotion(float dt);
    // One step of the motion, `dt` seconds long.
    void stepMotion(float dt);

    // The prize shown on each sector, in sector order (empty while the table is).
    const std::vector<RewardItem>& sectorPrizes() const { return sectors_; }
    // The sectors whose prize is what a reply paid: a prize named gold… in gold, spins… in
    // spins, its amount equal to the gain.
    static std::vector<int> sectorsPaying(const std::vector<RewardItem>& sectors, int64_t goldGain,
                                          int64_t spinsGain);
    // The distance between two angles in degrees, 0 to 180.
    static float angularDistance(float a, float b);
    // A non-negative angle reduced into [0, 360).
    static float reduceAngle(float a);

  private:
    void onClose(const EventValue& value);
    void onRun(const EventValue& value);
    void onRewardAdClosed(const EventValue& value);
    void drawFace();
    void turnBy(float s);
    void requestPrize();
    void onPrizeReply();
    void showPrize();
    void updateCountdown();

    std::vector<RewardItem> sectors_;
    float pendingStep_ = 0;
    // What the server paid for the latest turn, once its reply is in.
    std::optional<RewardItem> won_;
    int64_t goldBefore_ = 0;
    int64_t spinsBefore_ = 0;
};
