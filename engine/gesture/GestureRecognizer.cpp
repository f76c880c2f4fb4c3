/*
 * Follows up to two fingers and turns their movement into gesture events. touchDown, touchMove and
 * touchUp update the fingers and raise events at once, while frame(), run by the engine's Timers
 * phase, raises what depends on time or on both fingers together. The dragging, tap and pair flags
 * carry a press from one call to the next and are cleared when the last finger lifts. Every event
 * leaves through raise, which looks up the subscribers.
 */
#include "engine/gesture/GestureRecognizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/EventSystem.h"

namespace engine::gesture {
namespace {

float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// The smallest turn from `from` to `to`, in degrees.
float turn(float from, float to) {
    // Adding 540 keeps the fmod argument positive for the angles atan2 yields. From 170 to -170
    // gives 200 - 180 = 20, not -340. The result lies in [-180, 180), so an exact half turn reads
    // as -180.
    float d = std::fmod(to - from + 540.f, 360.f) - 180.f;
    return d;
}

}  // namespace

std::string_view eventName(Event e) {
    switch (e) {
        case Event::TouchStart:
            return "TouchStart";
        case Event::TouchDown:
            return "TouchDown";
        case Event::TouchUp:
            return "TouchUp";
        case Event::SimpleTap:
            return "SimpleTap";
        case Event::LongTap:
            return "LongTap";
        case Event::DragStart:
            return "DragStart";
        case Event::Drag:
            return "Drag";
        case Event::DragEnd:
            return "DragEnd";
        case Event::Swipe:
            return "Swipe";
        case Event::TouchDown2Fingers:
            return "TouchDown2Fingers";
        case Event::TouchUp2Fingers:
            return "TouchUp2Fingers";
        case Event::Swipe2Fingers:
            return "Swipe2Fingers";
        case Event::Twist:
            return "Twist";
    }
    return "?";
}

std::string_view directionName(SwipeDirection d) {
    switch (d) {
        case SwipeDirection::None:
            return "None";
        case SwipeDirection::Left:
            return "Left";
        case SwipeDirection::Right:
            return "Right";
        case SwipeDirection::Up:
            return "Up";
        case SwipeDirection::Down:
            return "Down";
        case SwipeDirection::UpLeft:
            return "UpLeft";
        case SwipeDirection::UpRight:
            return "UpRight";
        case SwipeDirection::DownLeft:
            return "DownLeft";
        case SwipeDirection::DownRight:
            return "DownRight";
    }
    return "?";
}

SwipeDirection directionOf(Vec2 v) {
    // atan2 gives 0 for a zero vector, which would otherwise count as Right.
    if (v.x == 0 && v.y == 0) return SwipeDirection::None;
    // Sectors of 45 degrees centred on the eight directions, anticlockwise from the right.
    float deg = std::atan2(v.y, v.x) * 180.f / float(std::numbers::pi);
    if (deg < 0) deg += 360;
    static const SwipeDirection bySector[8] = {
        SwipeDirection::Right, SwipeDirection::UpRight,  SwipeDirection::Up,   SwipeDirection::UpLeft,
        SwipeDirection::Left,  SwipeDirection::DownLeft, SwipeDirection::Down, SwipeDirection::DownRight};
    // Half a sector is added so that each is centred on its direction. 350 degrees gives 372.5 /
    // 45, floored to 8, and the modulo brings it back to 0, Right.
    return bySector[int(std::floor((deg + 22.5f) / 45.f)) % 8];
}

GestureRecognizer& GestureRecognizer::instance() {
    static GestureRecognizer r;
    return r;
}

GestureRecognizer::GestureRecognizer() {
    auto& eng = Engine::instance();
    // After the frame's input, so that a frame's touches are seen before its long-tap check.
    service_ = eng.addService(Phase::Timers, [this](double) { frame(); });
    eng.onReset([this] {
        clear();
        subscriptions_.clear();
    });
}

// Leaves the pair's positions and angles alone, since touchDown sets them anew before they are
// read. nextIndex_ is kept too, so finger indexes go on rising across presses.
void GestureRecognizer::clear() {
    fingers_.clear();
    dragging_ = longTapped_ = moved_ = false;
    paired_ = pairEnded_ = twisting_ = false;
}

GestureRecognizer::Handle GestureRecognizer::subscribe(Event event, Owner owner, Handler handler) {
    // Handles are not reused, even after a reset, so an old handle cannot remove a newer
    // subscription.
    const Handle h = nextHandle_++;
    subscriptions_.push_back({h, event, std::move(owner), std::move(handler)});
    return h;
}

void GestureRecognizer::unsubscribe(Handle handle) {
    std::erase_if(subscriptions_, [handle](const Subscription& s) { return s.handle == handle; });
}

size_t GestureRecognizer::subscriptions(Event event) const {
    // Subscriptions whose owner has died stay in the list until unsubscribed or reset, so they are
    // left out of the count here.
    return size_t(std::count_if(subscriptions_.begin(), subscriptions_.end(),
                                [&](const Subscription& s) { return s.event == event && s.owner.alive(); }));
}

void GestureRecognizer::raise(Event event, const Gesture& g) {
    // Those subscribed when the gesture is raised; a handler may subscribe or leave meanwhile.
    std::vector<Handle> now;
    for (auto& s : subscriptions_)
        if (s.event == event) now.push_back(s.handle);
    for (Handle h : now) {
        // Looked up again for each call, because an earlier handler may have removed this
        // subscription or made the vector reallocate.
        auto it = std::find_if(subscriptions_.begin(), subscriptions_.end(),
                               [h](const Subscription& s) { return s.handle == h; });
        if (it == subscriptions_.end() || !it->owner.alive()) continue;
        // Copied so that a handler that unsubscribes itself does not destroy the function while it
        // runs.
        Handler fn = it->handler;
        Engine::guarded("gesture " + std::string(eventName(event)), [&] { fn(g); });
    }
}

GestureRecognizer::Finger* GestureRecognizer::find(int64_t id) {
    for (auto& f : fingers_)
        if (f.id == id) return &f;
    return nullptr;
}

// Fills the swipe fields for every one-finger event, not only swipes. The picked object is held
// weakly, so pickedUIElement is null once it has been destroyed.
Gesture GestureRecognizer::record(const Finger& f) const {
    Gesture g;
    g.fingerIndex = f.index;
    g.touchCount = int(fingers_.size());
    g.startPosition = f.start;
    g.position = f.position;
    g.deltaPosition = f.position - f.last;
    g.actionTime = Engine::instance().time() - f.since;
    g.swipeVector = f.position - f.start;
    g.swipeLength = length(g.swipeVector);
    g.swipe = directionOf(g.swipeVector);
    g.pickedUIElement = f.picked.lock().get();
    return g;
}

// Needs both fingers present, as do pairAngle and pairRecord; callers check the count or have just
// added the second finger.
Vec2 GestureRecognizer::pairMiddle() const {
    return (fingers_[0].position + fingers_[1].position) * 0.5f;
}

float GestureRecognizer::pairAngle() const {
    Vec2 d = fingers_[1].position - fingers_[0].position;
    return std::atan2(d.y, d.x) * 180.f / float(std::numbers::pi);
}

Gesture GestureRecognizer::pairRecord() const {
    Gesture g;
    g.fingerIndex = fingers_[0].index;
    g.touchCount = int(fingers_.size());
    g.startPosition = pairStart_;
    g.position = pairMiddle();
    g.deltaPosition = g.position - pairLast_;
    g.actionTime = Engine::instance().time() - pairSince_;
    g.swipeVector = g.position - pairStart_;
    g.swipeLength = length(g.swipeVector);
    g.swipe = directionOf(g.swipeVector);
    // Measured directly from the starting angle, so it wraps past half a turn: 190 degrees
    // anticlockwise reads as -170. twistAngle stays 0 here and is filled in by pairFrame.
    g.twistAngleTotal = turn(pairStartAngle_, pairAngle());
    g.pickedUIElement = pairPicked_.lock().get();
    return g;
}

void GestureRecognizer::touchDown(int64_t id, Vec2 at) {
    // Ignores a finger already down, a third finger, and any landing while one finger of an ended
    // pair remains. Later moves and lifts of an ignored finger find no entry and do nothing.
    if (find(id) || fingers_.size() >= 2 || pairEnded_) return;
    const double now = Engine::instance().time();
    GameObject* hit = ui::raycast(at);
    fingers_.push_back(
        {id, nextIndex_++, at, at, at, now, hit ? hit->weak_from_this() : std::weak_ptr<GameObject>()});
    if (fingers_.size() == 1) {
        dragging_ = longTapped_ = moved_ = false;
        raise(Event::TouchStart, record(fingers_[0]));
        return;
    }
    // A second finger: the one-finger gesture ends and the two-finger one begins.
    if (dragging_) raise(Event::DragEnd, record(fingers_[0]));
    dragging_ = false;
    paired_ = true;
    twisting_ = false;
    pairStart_ = pairLast_ = pairMiddle();
    GameObject* middle = ui::raycast(pairStart_);
    pairPicked_ = middle ? middle->weak_from_this() : std::weak_ptr<GameObject>();
    // Start and last values begin equal, so the first pair record shows no movement and no turn.
    pairStartAngle_ = pairLastAngle_ = pairAngle();
    pairSince_ = now;
    raise(Event::TouchDown2Fingers, pairRecord());
}

void GestureRecognizer::touchMove(int64_t id, Vec2 at) {
    Finger* f = find(id);
    if (!f || (f->position == at)) return;
    f->last = f->position;
    f->position = at;
    // Two fingers are looked at once per frame, when both have moved (frame()).
    if (paired_ && fingers_.size() == 2) return;
    if (paired_ || pairEnded_) return;
    // Measured from the start, not from the last move, so small steps add up: three moves of 5
    // pixels one way reach 15 and start the drag on the third.
    if (!dragging_ && length(f->position - f->start) >= kDragStartDistance) {
        dragging_ = moved_ = true;
        raise(Event::DragStart, record(*f));
    } else if (dragging_) {
        raise(Event::Drag, record(*f));
    }
    // The move has now been reported, so a DragEnd caused by a second finger landing carries no
    // movement.
    f->last = f->position;
}

void GestureRecognizer::touchUp(int64_t id, Vec2 at) {
    Finger* f = find(id);
    if (!f) return;
    // A lift away from the last known point counts as a move first, so it can still start or
    // extend a drag before the release is judged.
    if (f->position != at) touchMove(id, at);
    f = find(id);
    if (paired_ && fingers_.size() == 2) {
        pairFrame();  // what moved in this frame counts before the pair ends
        // Taken before the finger is erased, since the record needs both.
        Gesture g = pairRecord();
        raise(Event::TouchUp2Fingers, g);
        // Any twist rules out the swipe, however far the pair moved. Without one, a midpoint that
        // travelled 80 pixels in 0.3 seconds is a swipe.
        if (!twisting_ && g.actionTime <= kSwipeMaxSeconds && g.swipeLength >= kSwipeMinLength)
            raise(Event::Swipe2Fingers, g);
        paired_ = false;
        // Keeps the remaining finger from raising drags, taps or TouchDown until clear() runs at
        // its release.
        pairEnded_ = true;
        std::erase_if(fingers_, [id](const Finger& x) { return x.id == id; });
        return;
    }
    Gesture g = record(*f);
    g.deltaPosition = {0, 0};
    const bool wasPair = pairEnded_;
    std::erase_if(fingers_, [id](const Finger& x) { return x.id == id; });
    // Recounted after the erase, so the release events report the fingers still down.
    g.touchCount = int(fingers_.size());
    if (!fingers_.empty()) return;
    if (dragging_) raise(Event::DragEnd, g);
    raise(Event::TouchUp, g);
    // The last finger of a former pair raises TouchUp alone. Otherwise 100 pixels in 0.3 seconds
    // is a swipe, but in 0.8 seconds it is neither a swipe nor a tap, because moved_ is set.
    if (!wasPair) {
        if (dragging_ && g.actionTime <= kSwipeMaxSeconds && g.swipeLength >= kSwipeMinLength)
            raise(Event::Swipe, g);
        else if (!moved_ && !longTapped_)
            raise(Event::SimpleTap, g);
    }
    // Comes last because the choices above still read the flags.
    clear();
}

void GestureRecognizer::pairFrame() {
    const float angle = pairAngle();
    // Compared with the starting angle, so a slow turn adds up over frames. Once set, the flag
    // holds until the pair ends, even if the fingers turn back.
    if (!twisting_ && std::fabs(turn(pairStartAngle_, angle)) >= kTwistMinDegrees) twisting_ = true;
    if (twisting_ && angle != pairLastAngle_) {
        Gesture g = pairRecord();
        // Covers only the turn since the previous frame. Two frames of 2 degrees each raise one
        // Twist, on the second, with twistAngle 2 and twistAngleTotal 4.
        g.twistAngle = turn(pairLastAngle_, angle);
        raise(Event::Twist, g);
    }
    // Updated even when no Twist was raised, so the next difference spans a single frame.
    pairLastAngle_ = angle;
    pairLast_ = pairMiddle();
    for (auto& f : fingers_) f.last = f.position;
}

void GestureRecognizer::frame() {
    if (paired_ && fingers_.size() == 2) return pairFrame();
    if (fingers_.size() != 1 || paired_ || pairEnded_) return;
    Finger& f = fingers_[0];
    // Both events below use this copy, so a TouchDown handler that changes the fingers does not
    // affect the LongTap record.
    Gesture g = record(f);
    g.deltaPosition = {0, 0};
    raise(Event::TouchDown, g);
    // The small allowance covers rounding in summed frame times, which may end just short of the
    // full second. Setting longTapped_ limits LongTap to one per press and also rules out
    // SimpleTap at the release.
    if (!moved_ && !longTapped_ && g.actionTime + 1e-9 >= kLongTapSeconds) {
        longTapped_ = true;
        raise(Event::LongTap, g);
    }
}

}  // namespace engine::gesture
