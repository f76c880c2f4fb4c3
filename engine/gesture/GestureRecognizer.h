#pragma once
// Turns touches (fingers, and the mouse's left button as a finger of its own) into
// gestures for the handlers that subscribe to them. Screen pixels, y up.
//
// One finger: TouchStart when it lands, TouchDown once per frame while it stays, and at the
// release DragEnd (when it had become a drag), TouchUp, then Swipe (a drag that ended within
// kSwipeMaxSeconds at least kSwipeMinLength from its start) or SimpleTap (neither a drag nor
// a long tap). Moving beyond kDragStartDistance raises DragStart and then Drag on every move;
// held still for kLongTapSeconds raises LongTap once.
// Two fingers: a second finger landing ends a drag (DragEnd) and raises TouchDown2Fingers;
// once they have turned about each other by kTwistMinDegrees, Twist is raised in every frame
// in which they turn (both fingers' moves of a frame taken together); lifting one raises
// TouchUp2Fingers, and Swipe2Fingers when they moved together far and fast enough without
// twisting. The finger left on the screen starts nothing until all are lifted (TouchUp).
// A third finger is not followed.
//
// Handlers are called on the main thread, in the order subscribed, while their owner lives.
// Engine::reset forgets every touch and subscription.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Owner.h"
#include "engine/gesture/Gesture.h"

namespace engine::gesture {

class GestureRecognizer {
  public:
    using Handler = std::function<void(const Gesture&)>;
    using Handle = uint64_t;  // 0 is never a handle
    static constexpr int64_t kMouse = -1;

    static GestureRecognizer& instance();

    Handle subscribe(Event event, Owner owner, Handler handler);
    void unsubscribe(Handle handle);
    size_t subscriptions(Event event) const;

    void touchDown(int64_t finger, Vec2 at);
    void touchMove(int64_t finger, Vec2 at);
    void touchUp(int64_t finger, Vec2 at);
    int touchCount() const { return int(fingers_.size()); }

  private:
    GestureRecognizer();
    void frame();
    void pairFrame();
    void raise(Event event, const Gesture& g);
    void clear();

    struct Finger {
        int64_t id = 0;
        int index = 0;
        Vec2 start, position, last;
        double since = 0;
        std::weak_ptr<GameObject> picked;  // the UI object under the start
    };
    Finger* find(int64_t id);
    Gesture record(const Finger& f) const;
    Gesture pairRecord() const;
    float pairAngle() const;
    Vec2 pairMiddle() const;

    struct Subscription {
        Handle handle;
        Event event;
        Owner owner;
        Handler handler;
    };
    std::vector<Subscription> subscriptions_;
    Handle nextHandle_ = 1;

    std::vector<Finger> fingers_;  // at most two, in the order they landed
    int nextIndex_ = 0;
    bool dragging_ = false, longTapped_ = false, moved_ = false;
    bool paired_ = false, pairEnded_ = false, twisting_ = false;
    Vec2 pairStart_, pairLast_;
    std::weak_ptr<GameObject> pairPicked_;
    float pairStartAngle_ = 0, pairLastAngle_ = 0;
    double pairSince_ = 0;
    Engine::ServiceId service_ = 0;
};

}  // namespace engine::gesture
