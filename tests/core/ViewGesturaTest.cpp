/*
 * Checks that ViewGestura passes the recogniser's gestures on to the event bus under their On_
 * names. The tests feed finger input through engine::input and move time on with advance; the
 * recogniser turns this into gestures, the bridge raises them, and a BusRecorder keeps names and
 * values in order of arrival. Events and values share their indices, so the value at 2 belongs to
 * the third event. Clearing the recorder between steps keeps each expected list short.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BusRecorder.h"
#include "EngineFixture.h"
#include "UiScene.h"
#include "core/ViewGestura.h"
#include "engine/Input.h"
#include "engine/gesture/GestureRecognizer.h"

using engine::GameObject;
using engine::Vec2;
using engine::gesture::Gesture;
using Events = std::vector<std::string>;

namespace {

// The recorder hears only the names listed here, so an event missing from the list would go
// unnoticed by the tests.
const std::initializer_list<std::string> kAll = {
    "On_SimpleTap", "On_TouchStart",      "On_DragStart",         "On_DragEnd", "On_Drag",
    "On_Twist",     "On_TouchUp2Fingers", "On_TouchDown2Fingers", "On_TouchUp", "On_TouchDown",
    "On_LongTap",   "On_Swipe",           "On_Swipe2Fingers"};

// Every event but the per-frame "On_TouchDown", once per run of them.
Events without(const Events& all, const std::string& dropped) {
    // Compares by prefix because a recorded event carries its value after the name. "On_TouchDown"
    // therefore drops "On_TouchDown2Fingers" as well, which is why the two-finger steps compare
    // the whole list.
    Events out;
    for (auto& e : all)
        if (e.rfind(dropped, 0) != 0) out.push_back(e);
    return out;
}

}  // namespace

class ViewGesturaTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        bridge = GameObject::create("Gestures")->addComponent<ViewGestura>();
        // Made after the engine's reset, which empties the buses.
        recorder = std::make_unique<BusRecorder>(kAll);
        // A value holding a Gesture is written as its type, anything else as "?". On_SimpleTap
        // shows no value at all in the expected lists, so it is raised without one.
        bus().describe([](const EventValue& v) { return v.get<Gesture>() ? "Gesture" : "?"; });
    }
    // Down and up at one point 0.04 seconds apart: short enough for a simple tap, and long enough
    // for On_TouchDown to be raised in between.
    void tap(Vec2 at = {200, 300}) {
        engine::input::fingerDown(1, at);
        advance(0.04);
        engine::input::fingerUp(1, at);
    }
    std::shared_ptr<ViewGestura> bridge;
    BusRecorder& bus() { return *recorder; }
    std::unique_ptr<BusRecorder> recorder;
};

TEST_F(ViewGesturaTest, EachGestureIsRaisedOnTheBusWithItsRecord) {
    tap();
    EXPECT_EQ(without(bus().events(), "On_TouchDown"),
              (Events{"On_TouchStart=<Gesture>", "On_TouchUp=<Gesture>", "On_SimpleTap"}));
    EXPECT_EQ(bus().events()[1], "On_TouchDown=<Gesture>");

    bus().clear();
    engine::input::fingerDown(1, {200, 300});
    // Held for 1.2 seconds, the touch becomes a long tap while the finger is still down, and the
    // release no longer gives a simple tap.
    advance(1.2);
    engine::input::fingerUp(1, {200, 300});
    EXPECT_EQ(without(bus().events(), "On_TouchDown"),
              (Events{"On_TouchStart=<Gesture>", "On_LongTap=<Gesture>", "On_TouchUp=<Gesture>"}));

    // The record is the recogniser's, passed on as it is.
    bus().clear();
    engine::input::fingerDown(1, {200, 300});
    // A single move of 100 units starts the drag but raises no On_Drag. Done quickly, it also
    // counts as a swipe, which is reported after the finger is up.
    engine::input::fingerMove(1, {200, 400});
    advance(0.04);
    engine::input::fingerUp(1, {200, 400});
    EXPECT_EQ(without(bus().events(), "On_TouchDown"),
              (Events{"On_TouchStart=<Gesture>", "On_DragStart=<Gesture>", "On_DragEnd=<Gesture>",
                      "On_TouchUp=<Gesture>", "On_Swipe=<Gesture>"}));
    // Points into the recorder's own values, so it is read before the next clear.
    const Gesture* swipe = bus().values().back().get<Gesture>();
    ASSERT_TRUE(swipe);
    // From y 300 to 400 is Up, as y grows upwards, and the length is the 100 units travelled.
    EXPECT_EQ(swipe->swipe, engine::gesture::SwipeDirection::Up);
    EXPECT_FLOAT_EQ(swipe->swipeLength, 100);

    bus().clear();
    engine::input::fingerDown(1, {100, 300});
    engine::input::fingerDown(2, {300, 300});
    // Only the second finger moves, so the line between the two turns from (200, 0) to (200, 100),
    // about 27 degrees. That makes a twist and not a two-finger swipe.
    engine::input::fingerMove(2, {300, 400});
    advance(0.04);
    // Lifting the first of two fingers ends the two-finger gesture; the remaining one then gives
    // the only On_TouchUp.
    engine::input::fingerUp(2, {300, 400});
    engine::input::fingerUp(1, {100, 300});
    EXPECT_EQ(bus().events(),
              (Events{"On_TouchStart=<Gesture>", "On_TouchDown2Fingers=<Gesture>", "On_Twist=<Gesture>",
                      "On_TouchUp2Fingers=<Gesture>", "On_TouchUp=<Gesture>"}));
}

TEST_F(ViewGesturaTest, ADragAndATwoFingerSwipeAreRaisedWithTheirOwnRecords) {
    // A drag that goes on after it started: "On_Drag" carries the second move, not the first.
    engine::input::fingerDown(1, {200, 300});
    // The first move raises On_DragStart and the second On_Drag, whose delta is (230, 320) minus
    // (200, 320), so (30, 0). No time passes in between, hence no On_TouchDown in the list.
    engine::input::fingerMove(1, {200, 320});
    engine::input::fingerMove(1, {230, 320});
    engine::input::fingerUp(1, {230, 320});
    EXPECT_EQ(bus().events(), (Events{"On_TouchStart=<Gesture>", "On_DragStart=<Gesture>",
                                      "On_Drag=<Gesture>", "On_DragEnd=<Gesture>", "On_TouchUp=<Gesture>"}));
    const Gesture* drag = bus().values().at(2).get<Gesture>();
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->position, (Vec2{230, 320}));
    EXPECT_EQ(drag->deltaPosition, (Vec2{30, 0}));
    EXPECT_EQ(drag->touchCount, 1);

    // Two fingers moved up together, quickly and without turning.
    bus().clear();
    engine::input::fingerDown(1, {100, 300});
    engine::input::fingerDown(2, {300, 300});
    // Both fingers rise by 100 and end level and 200 apart, as they began, so no On_Twist is
    // expected.
    engine::input::fingerMove(1, {100, 400});
    engine::input::fingerMove(2, {300, 400});
    advance(0.04);
    engine::input::fingerUp(2, {300, 400});
    engine::input::fingerUp(1, {100, 400});
    EXPECT_EQ(bus().events(),
              (Events{"On_TouchStart=<Gesture>", "On_TouchDown2Fingers=<Gesture>",
                      "On_TouchUp2Fingers=<Gesture>", "On_Swipe2Fingers=<Gesture>", "On_TouchUp=<Gesture>"}));
    // Index 3 is On_Swipe2Fingers, the event raised between the two lifts.
    const Gesture* swipe = bus().values().at(3).get<Gesture>();
    ASSERT_TRUE(swipe);
    EXPECT_EQ(swipe->swipe, engine::gesture::SwipeDirection::Up);
    EXPECT_FLOAT_EQ(swipe->swipeLength, 100);
    EXPECT_EQ(swipe->touchCount, 2);
}

TEST_F(ViewGesturaTest, ItSubscribesThirteenHandlersPicksNoUiAndADisabledBridgeRaisesNothing) {
    auto& r = engine::gesture::GestureRecognizer::instance();
    // Walks the enumeration from 0 to Twist, so it relies on Twist being the last value and on
    // there being no gaps.
    for (int e = 0; e <= int(engine::gesture::Event::Twist); ++e)
        EXPECT_EQ(r.subscriptions(engine::gesture::Event(e)), 1u) << e;
    EXPECT_FALSE(bridge->enablePickOverUI);

    // A UI element under the gesture is not named in the records.
    GameObject* ui = UiScene::image(UiScene::canvas("W"), "button", {0, 0}, {2000, 2000});
    ASSERT_TRUE(ui);
    tap();
    ASSERT_FALSE(bus().values().empty());
    EXPECT_EQ(bus().values().front().get<Gesture>()->pickedUIElement, nullptr);

    // Disabling has to take the handlers out of the recogniser, not just keep them quiet, so the
    // counts go to zero.
    bridge->setEnabled(false);
    for (int e = 0; e <= int(engine::gesture::Event::Twist); ++e)
        EXPECT_EQ(r.subscriptions(engine::gesture::Event(e)), 0u) << e;
    bus().clear();
    tap();
    EXPECT_TRUE(bus().events().empty());

    // Enabled again: each gesture once, not twice.
    bridge->setEnabled(true);
    tap();
    EXPECT_EQ(without(bus().events(), "On_TouchDown"),
              (Events{"On_TouchStart=<Gesture>", "On_TouchUp=<Gesture>", "On_SimpleTap"}));

    // Two enabled bridges raise every gesture twice; a destroyed one raises nothing.
    auto second = GameObject::create("More")->addComponent<ViewGestura>();
    bus().clear();
    tap();
    // Both bridges receive one gesture before the next is raised, so the events come in pairs.
    EXPECT_EQ(without(bus().events(), "On_TouchDown"),
              (Events{"On_TouchStart=<Gesture>", "On_TouchStart=<Gesture>", "On_TouchUp=<Gesture>",
                      "On_TouchUp=<Gesture>", "On_SimpleTap", "On_SimpleTap"}));
    GameObject::destroy(second->gameObject());
    // Lets a frame pass so that the destruction takes effect before the next tap.
    advance(0.02);
    bus().clear();
    tap();
    EXPECT_EQ(without(bus().events(), "On_TouchDown"),
              (Events{"On_TouchStart=<Gesture>", "On_TouchUp=<Gesture>", "On_SimpleTap"}));
}
