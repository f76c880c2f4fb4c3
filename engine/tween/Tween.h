#pragma once
// Tweens: values moved over game time, driven by the engine clock.
//
//   tween::to(this, getter, setter, end, seconds)      a value from its current state to `end`
//   tween::value(this, start, end, seconds, setter)    a value from a fixed start
//   .setEase(Ease::OutBack).setDelay(0.2).setLoops(2, LoopType::Yoyo)
//   .onComplete(this, [this] { ... })
//
// A tween starts by itself in the next frame's Tweens phase and is dropped when it ends.
// Every tween belongs to an owner (engine/Owner.h), given when it is made: the first
// argument of to() and value(), the object or component of the transform and UI helpers.
// Once the owner is gone the tween is dropped without completing, so its getter and setter
// never run on a dead object. A completion has an owner of its own and runs only while
// both live. `Tween` is a handle: copies refer to the same tween, and an empty or finished
// handle is harmless to use. Settings must be made before the tween first moves.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/Owner.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Node.h"
#include "engine/tween/Tweener.h"

namespace engine::tween {

class Sequence;

class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::Node> node);

    // Running or waiting: not yet ended, killed or dropped with its target.
    bool active() const;
    bool playing() const { return active() && !node_->paused; }
    bool valid() const { return node_ != nullptr; }
    // Seconds since the start (delay included); 0 before the first move.
    double elapsed() const;
    // Delay plus every cycle; infinity for endless loops.
    double duration() const;

    // Stops the tween where it is; its completion does not run.
    void kill();
    // Jumps to the end (one cycle's end for endless loops), runs what lies on the way
    // (callbacks of a sequence) and the completion, then stops. A tween whose target is
    // gone is only killed.
    void complete();
    void pause();
    void play();

    Tween& setEase(Ease ease);
    Tween& setDelay(double seconds);
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    // Runs `fn` when the tween reaches its end (or is completed), while `owner` lives.
    Tween& onComplete(Owner owner, std::function<void()> fn);

    const std::shared_ptr<detail::Node>& node() const { return node_; }

  protected:
    // False, logged, once the tween has started, or when `changesTiming` and it already
    // sits in a sequence.
    bool editable(const char* what, bool changesTiming) const;
    std::shared_ptr<detail::Node> node_;
};

namespace detail {
// Hands `node`, owned by `target`, to the tween manager.
Tween start(std::shared_ptr<Node> node, Owner target);
}  // namespace detail

// A tween of any interpolable value (float, Vec2, Vec3, Color) from its value when the
// tween starts to `end`, owned by `target`. T is taken from `end` (write 1.f, not 1).
template <class T>
Tween to(Owner target, std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(const T&)>> setter, T end, double seconds) {
    return detail::start(
        std::make_shared<detail::Tweener<T>>(std::move(getter), std::move(setter), end, seconds),
        std::move(target));
}

// A tween from a fixed `start` to `end`, handing each value to `setter`, owned by `target`.
template <class T>
Tween value(Owner target, T start, T end, double seconds,
            std::type_identity_t<std::function<void(const T&)>> setter) {
    return detail::start(std::make_shared<detail::Tweener<T>>(start, std::move(setter), end, seconds),
                         std::move(target));
}

// Tweens that are running or waiting (not those inside sequences).
size_t activeCount();
// Kills every tween without completing.
void killAll();

}  // namespace engine::tween
