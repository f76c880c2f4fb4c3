/*
 * Plays scripted finger and mouse input into the engine and compares the gesture events that come
 * out, in order, with an expected list. run() turns steps into input calls, and only a wait moves
 * the clock, so steps between two waits share a frame. The fixture subscribes to every event up to
 * Twist and keeps names and gesture data side by side. The later tests cover how subscriptions end
 * and which UI element a tap is given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "UiScene.h"
#include "engine/Input.h"
#include "engine/gesture/GestureRecognizer.h"
#include "engine/gesture/QuickGesture.h"
#include "engine/ui/ScreenSpace.h"

using engine::Vec2;
using namespace engine::gesture;
using Events = std::vector<std::string>;

namespace {

// One scripted input. The mouse kinds ignore the finger, and seconds matters to Wait alone.
struct Step {
    enum Kind { Down, Move, Up, Wait, MouseDown, MouseUp } kind;
    int64_t finger = 0;
    Vec2 at{};
    double seconds = 0;
};
Step down(int64_t f, Vec2 at) {
    return {Step::Down, f, at};
}
Step move(int64_t f, Vec2 at) {
    return {Step::Move, f, at};
}
Step up(int64_t f, Vec2 at) {
    return {Step::Up, f, at};
}
Step wait(double s) {
    return {Step::Wait, 0, {}, s};
}

// A point `degrees` around (500, 500) at `radius`.
Vec2 around(float degrees, float radius = 100) {
    const float r = degrees * float(std::numbers::pi) / 180.f;
    // Screen y grows upwards, since a move of (0, 150) is an Up swipe, so rising degrees turn
    // anticlockwise: around(0) is (600, 500) and around(90) is (500, 600).
    return {500 + radius * std::cos(r), 500 + radius * std::sin(r)};
}

}  // namespace

class GestureRecognizerTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& r = GestureRecognizer::instance();
        // Walks the enum by number, so Twist has to stay the last event; one added after it would
        // not be heard here.
        for (int e = 0; e <= int(Event::Twist); ++e) {
            const Event ev = Event(e);
            r.subscribe(ev, engine::Owner::none(), [this, ev](const Gesture& g) {
                // TouchDown repeats for as long as a finger is held, so it is counted, not listed,
                // and the expected lists do not depend on the number of frames. The void() makes
                // this return fit a handler that returns nothing.
                if (ev == Event::TouchDown) return ++touchDowns, void();
                std::string s(eventName(ev));
                if (ev == Event::Swipe || ev == Event::Swipe2Fingers)
                    s += ":" + std::string(directionName(g.swipe));
                // Both vectors grow together, so events[i] and records[i] describe the same
                // gesture. last() and the twist check depend on it.
                events.push_back(s);
                records.push_back(g);
            });
        }
    }
    // Input takes effect as it is fed in: a down and up without any wait still give a complete
    // tap.
    void run(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            switch (s.kind) {
                case Step::Down:
                    engine::input::fingerDown(s.finger, s.at);
                    break;
                case Step::Move:
                    engine::input::fingerMove(s.finger, s.at);
                    break;
                case Step::Up:
                    engine::input::fingerUp(s.finger, s.at);
                    break;
                case Step::MouseDown:
                    engine::input::mouseDown(s.at);
                    break;
                case Step::MouseUp:
                    engine::input::mouseUp(s.at);
                    break;
                case Step::Wait:
                    advance(s.seconds);
                    break;
            }
        }
    }
    // Searches from the newest event back and matches by prefix, so "Swipe" finds "Swipe:Left" but
    // would also find "Swipe2Fingers:Up". The fallback after a miss returns the first record, so
    // at least one gesture must have been recorded.
    const Gesture& last(const std::string& name) {
        for (size_t i = events.size(); i-- > 0;)
            if (events[i].rfind(name, 0) == 0) return records[i];
        ADD_FAILURE() << "no " << name;
        return records.front();
    }

    Events events;  // every event but TouchDown, which comes once per frame
    std::vector<Gesture> records;
    int touchDowns = 0;
};

TEST_F(GestureRecognizerTest, OneFingerGestures) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        Events expected;
    };
    const Vec2 p{300, 400};
    // A tap survives a few units of movement, here (3, -2), but a move of 20 starts a drag and
    // rules out a long tap however long the hold. The move that starts a drag gives DragStart
    // alone, so three moves make one DragStart and two Drags. A long tap fires while the finger is
    // still down and replaces the simple tap.
    const Case cases[] = {
        {"tap", {down(1, p), wait(0.1), up(1, p + Vec2{3, -2})}, {"TouchStart", "TouchUp", "SimpleTap"}},
        {"long tap", {down(1, p), wait(1.3), up(1, p)}, {"TouchStart", "LongTap", "TouchUp"}},
        {"slow drag",
         {down(1, p), wait(0.2), move(1, p + Vec2{0, 20}), wait(0.2), move(1, p + Vec2{0, 50}), wait(0.2),
          move(1, p + Vec2{0, 80}), wait(0.2), up(1, p + Vec2{0, 80})},
         {"TouchStart", "DragStart", "Drag", "Drag", "DragEnd", "TouchUp"}},
        {"short move then a long hold: a drag, no long tap",
         {down(1, p), move(1, p + Vec2{20, 0}), wait(1.5), up(1, p + Vec2{20, 0})},
         {"TouchStart", "DragStart", "DragEnd", "TouchUp"}},
        {"mouse click",
         {{Step::MouseDown, 0, p}, wait(0.1), {Step::MouseUp, 0, p}},
         {"TouchStart", "TouchUp", "SimpleTap"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        records.clear();
        touchDowns = 0;
        run(c.steps);
        EXPECT_EQ(events, c.expected);
        EXPECT_GT(touchDowns, 0);  // once per frame while held
    }
}

TEST_F(GestureRecognizerTest, ASwipeInEachDirection) {
    struct Case {
        Vec2 move;
        const char* direction;
    };
    // The diagonals use 110 on each axis, a length of about 155.6, close to the 150 of the
    // straight swipes.
    const Case cases[] = {{{-150, 0}, "Left"},        {{150, 0}, "Right"},       {{0, 150}, "Up"},
                          {{0, -150}, "Down"},        {{-110, 110}, "UpLeft"},   {{110, 110}, "UpRight"},
                          {{-110, -110}, "DownLeft"}, {{110, -110}, "DownRight"}};
    const Vec2 start{500, 500};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        events.clear();
        records.clear();
        // The whole move takes 0.12 seconds. It is also a drag, so the drag events come first and
        // the swipe is added after TouchUp.
        run({down(2, start), wait(0.04), move(2, start + c.move * 0.5f), wait(0.04), move(2, start + c.move),
             wait(0.04), up(2, start + c.move)});
        EXPECT_EQ(events, (Events{"TouchStart", "DragStart", "Drag", "DragEnd", "TouchUp",
                                  "Swipe:" + std::string(c.direction)}));
        const Gesture& g = last("Swipe");
        EXPECT_NEAR(g.swipeLength, std::sqrt(c.move.x * c.move.x + c.move.y * c.move.y), 0.01);
        EXPECT_EQ(g.startPosition, start);
        EXPECT_EQ(g.position, start + c.move);
        // The swipe is reported after the finger has left, so no touches remain.
        EXPECT_EQ(g.touchCount, 0);
    }
    // Too slow, or too short: a drag only.
    events.clear();
    // The same 150 units that made a swipe above do not when the finger stays down for 0.8
    // seconds; the case below is quick but covers only 40.
    run({down(3, start), move(3, start + Vec2{150, 0}), wait(0.8), up(3, start + Vec2{150, 0})});
    EXPECT_EQ(events, (Events{"TouchStart", "DragStart", "DragEnd", "TouchUp"}));
    events.clear();
    run({down(3, start), move(3, start + Vec2{40, 0}), wait(0.04), up(3, start + Vec2{40, 0})});
    EXPECT_EQ(events, (Events{"TouchStart", "DragStart", "DragEnd", "TouchUp"}));
}

TEST_F(GestureRecognizerTest, TwoFingerGestures) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        Events expected;
    };
    // A second finger ends a running drag, and lifting either of two fingers ends the pair,
    // leaving a plain TouchUp for the other. The twist row must stay at index 2, because cases[2]
    // is replayed below.
    const Case cases[] = {
        {"down and up",
         {down(1, {400, 500}), wait(0.1), down(2, {600, 500}), wait(0.3), up(2, {600, 500}), wait(0.1),
          up(1, {400, 500})},
         {"TouchStart", "TouchDown2Fingers", "TouchUp2Fingers", "TouchUp"}},
        {"a drag that a second finger ends",
         {down(1, {400, 500}), move(1, {400, 540}), down(2, {600, 500}), up(1, {400, 540}),
          up(2, {600, 500})},
         {"TouchStart", "DragStart", "DragEnd", "TouchDown2Fingers", "TouchUp2Fingers", "TouchUp"}},
        {"twist",
         {down(1, around(180)), down(2, around(0)), wait(0.1), move(2, around(10)), move(1, around(190)),
          wait(0.1), move(2, around(25)), wait(0.6), up(2, around(25)), up(1, around(190))},
         {"TouchStart", "TouchDown2Fingers", "Twist", "Twist", "TouchUp2Fingers", "TouchUp"}},
        {"two-finger swipe up",
         {down(1, {400, 500}), down(2, {600, 500}), wait(0.04), move(1, {400, 650}), move(2, {600, 650}),
          wait(0.04), up(1, {400, 650}), up(2, {600, 650})},
         {"TouchStart", "TouchDown2Fingers", "TouchUp2Fingers", "Swipe2Fingers:Up", "TouchUp"}},
        {"a third finger is not followed",
         {down(1, {400, 500}), down(2, {600, 500}), down(3, {500, 700}), up(3, {500, 700}), up(2, {600, 500}),
          up(1, {400, 500})},
         {"TouchStart", "TouchDown2Fingers", "TouchUp2Fingers", "TouchUp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        records.clear();
        run(c.steps);
        EXPECT_EQ(events, c.expected);
    }
    // Both fingers turned by 10 degrees in one frame, then one of them by 15 more (the pair by
    // 7.5): 17.5 degrees anticlockwise in all.
    events.clear();
    records.clear();
    run(cases[2].steps);
    std::vector<float> turns;
    for (size_t i = 0; i < events.size(); ++i)
        if (events[i] == "Twist") turns.push_back(records[i].twistAngle);
    // Two moves in one frame make a single Twist, so three moves give two events.
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_NEAR(turns[0], 10, 0.1);
    // Finger 1 stays on the circle at 190 degrees while finger 2 goes from 10 to 25. Seen from a
    // point on the circle, an arc of 15 degrees spans half that angle, so the line between the
    // fingers turns by 7.5.
    EXPECT_NEAR(turns[1], 7.5, 0.1);
    // twistAngle holds the turn since the last event, and the total adds them up: 10 + 7.5.
    EXPECT_NEAR(last("Twist").twistAngleTotal, 17.5f, 0.1);
    EXPECT_EQ(last("Twist").touchCount, 2);
}

TEST_F(GestureRecognizerTest, AGoneOwnerIsNotCalledAndUnsubscribedHandlersNeither) {
    auto token = std::make_shared<int>(0);
    int owned = 0, left = 0;
    auto& r = GestureRecognizer::instance();
    // Tied to a token: the subscription counts for as long as something keeps the token alive.
    r.subscribe(Event::SimpleTap, engine::Owner::token(token), [&](const Gesture&) { ++owned; });
    auto h = r.subscribe(Event::SimpleTap, engine::Owner::none(), [&](const Gesture&) { ++left; });
    run({down(1, {10, 10}), up(1, {10, 10})});
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(left, 1);
    // Drops the last reference to the token. That alone must silence the first handler, while the
    // second has no owner and needs unsubscribe().
    token.reset();
    r.unsubscribe(h);
    run({down(1, {10, 10}), up(1, {10, 10})});
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(left, 1);
}

namespace {
// Listens to taps; picks over UI elements unless told otherwise.
struct TapListener : QuickGesture {
    std::vector<engine::GameObject*> picked;
    void onEnable() override {
        QuickGesture::onEnable();
        // Taps that hit no element are stored as nullptr, so the list keeps one entry per tap.
        listen(Event::SimpleTap, [this](const Gesture& g) { picked.push_back(g.pickedUIElement); });
    }
    void onDisable() override {
        QuickGesture::onDisable();
        // Pairs with the listen() in onEnable(), so switching the component off and on does not
        // leave two handlers behind.
        forget(Event::SimpleTap);
    }
};
}  // namespace

TEST_F(GestureRecognizerTest, AListenerThatPicksOverUiGetsTheElementUnderTheGesture) {
    engine::GameObject* button = UiScene::image(UiScene::canvas("W"), "button", {0, 0}, {200, 200});
    auto listener = engine::GameObject::create("L")->addComponent<TapListener>();
    const Vec2 on = engine::ui::screenCenter(*button);
    // The first tap lands on the centre of the button; the second, at (5, 5), is off it and picks
    // nothing.
    run({down(1, on), up(1, on), down(1, {5, 5}), up(1, {5, 5})});
    // The third tap is on the button again but gets nullptr, so the flag is read when the gesture
    // happens, not just on enabling.
    listener->enablePickOverUI = false;
    run({down(1, on), up(1, on)});
    EXPECT_EQ(listener->picked, (std::vector<engine::GameObject*>{button, nullptr, nullptr}));
    // Disabled, it hears nothing; its subscription went with it.
    listener->setEnabled(false);
    EXPECT_EQ(GestureRecognizer::instance().subscriptions(Event::SimpleTap), 1u);  // the fixture's
    run({down(1, on), up(1, on)});
    EXPECT_EQ(listener->picked.size(), 3u);
}
