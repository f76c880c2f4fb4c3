#pragma once
// What the gesture recogniser reports: the kinds of gestures and the record of one.
#include <string_view>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace engine::gesture {

enum class Event {
    TouchStart,         // a finger lands on a free screen
    TouchDown,          // once per frame while one finger stays down
    TouchUp,            // the last finger is lifted
    SimpleTap,          // a short press that did not move
    LongTap,            // a press held still for kLongTapSeconds
    DragStart,          // one finger moved beyond kDragStartDistance
    Drag,               // it moves on
    DragEnd,            // it is lifted, or a second finger lands
    Swipe,              // a drag ended quickly and far enough
    TouchDown2Fingers,  // a second finger lands
    TouchUp2Fingers,    // one of the two is lifted
    Swipe2Fingers,      // both moved quickly and far enough together
    Twist,              // the two fingers turned about each other
};
std::string_view eventName(Event event);

enum class SwipeDirection { None, Left, Right, Up, Down, UpLeft, UpRight, DownLeft, DownRight };
std::string_view directionName(SwipeDirection direction);
// The direction of a movement (screen pixels, y up), in eight sectors of 45 degrees.
SwipeDirection directionOf(Vec2 movement);

// Thresholds, in screen pixels and seconds.
inline constexpr float kDragStartDistance = 12;  // a press that moved less is still a tap
inline constexpr double kLongTapSeconds = 1.0;
inline constexpr double kSwipeMaxSeconds = 0.5;  // a stroke slower than this is only a drag
inline constexpr float kSwipeMinLength = 60;
inline constexpr float kTwistMinDegrees = 3;  // turned less than this, two fingers do not twist

// One gesture, as its handlers receive it. Positions are screen pixels, y up; for two
// fingers they are the point midway between them.
struct Gesture {
    int fingerIndex = 0;    // the finger followed (for two fingers: the first)
    int touchCount = 1;     // fingers on the screen
    Vec2 startPosition;     // where the gesture began
    Vec2 position;          // where it is now
    Vec2 deltaPosition;     // moved since the last report
    double actionTime = 0;  // seconds since it began
    SwipeDirection swipe = SwipeDirection::None;
    float swipeLength = 0;      // from the start, for swipes and drags
    Vec2 swipeVector;           // the whole movement from the start
    float twistAngle = 0;       // degrees turned since the last twist report (anticlockwise > 0)
    float twistAngleTotal = 0;  // degrees turned since the second finger landed
    // The UI object under the start position, for handlers that pick over UI elements.
    GameObject* pickedUIElement = nullptr;
};

}  // namespace engine::gesture
