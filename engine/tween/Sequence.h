#pragma once
// A sequence: tweens and callbacks placed on one timeline, played as one tween.
//
//   auto s = tween::sequence(this);  // owned by this component
//   s.append(a)              // a starts where the timeline currently ends
//    .join(b)                // b starts with the last appended or inserted tween
//    .appendInterval(0.5)    // the timeline ends 0.5 s later
//    .appendCallback(fn)     // fn runs at the current end
//    .insert(0.2, c)         // c starts at 0.2 s
//    .insertCallback(1, fn)  // fn runs at 1 s
//    .setLoops(-1);
//
// A tween handed to a sequence leaves the engine's list and is played by the sequence;
// it must not have started, and it cannot loop forever. The sequence is dropped, without
// completing, once its owner or the owner of any tween in it is gone, so its callbacks run
// only while its owner lives: make the sequence's owner what the callbacks reach.
#include <functional>

#include "engine/tween/SequenceNode.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

class Sequence : public Tween {
  public:
    Sequence() = default;

    Sequence& append(const Tween& tween);
    Sequence& join(const Tween& tween);
    Sequence& insert(double at, const Tween& tween);
    Sequence& appendCallback(std::function<void()> fn);
    Sequence& insertCallback(double at, std::function<void()> fn);
    Sequence& appendInterval(double seconds);
    Sequence& prependInterval(double seconds);

    // The settings of Tween, returning the sequence.
    Sequence& setEase(Ease ease) { return Tween::setEase(ease), *this; }
    Sequence& setDelay(double seconds) { return Tween::setDelay(seconds), *this; }
    Sequence& setLoops(int loops, LoopType type = LoopType::Restart) {
        return Tween::setLoops(loops, type), *this;
    }
    Sequence& onComplete(Owner owner, std::function<void()> fn) {
        return Tween::onComplete(std::move(owner), std::move(fn)), *this;
    }

  private:
    friend Sequence sequence(Owner owner);
    explicit Sequence(std::shared_ptr<detail::SequenceNode> node);
    detail::SequenceNode* seq() const;
    void place(double at, const Tween& tween, const char* what);
};

// A new, empty sequence owned by `owner`; it starts in the next frame like any tween.
Sequence sequence(Owner owner);

}  // namespace engine::tween
