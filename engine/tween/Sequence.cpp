/*
 * Turns the building calls of a sequence handle into changes to its SequenceNode, which holds the
 * timeline. Tweens go through place(), which differs between callers only in the start time;
 * callbacks and intervals change the node directly once editable() agrees.
 */
#include "engine/tween/Sequence.h"

#include "engine/Log.h"

namespace engine::tween {

Sequence::Sequence(std::shared_ptr<detail::SequenceNode> node) : Tween(std::move(node)) {}

detail::SequenceNode* Sequence::seq() const {
    // The cast is unchecked and relies on the private constructor accepting nothing but a
    // SequenceNode.
    return static_cast<detail::SequenceNode*>(node_.get());
}

void Sequence::place(double at, const Tween& tween, const char* what) {
    if (!editable(what, true) || !tween.valid()) return;
    auto child = tween.node();
    if (!seq()->add(at, child)) {
        log::error(std::string("tween cannot join a sequence (started, endless or already placed); ") + what +
                   " ignored");
    }
}

Sequence& Sequence::append(const Tween& tween) {
    // seq()->end() is evaluated before place() makes its own checks, so an empty handle must be
    // stopped here.
    if (node_) place(seq()->end(), tween, "append");
    return *this;
}

Sequence& Sequence::join(const Tween& tween) {
    // Intervals and callbacks do not move lastStart(): after a 2 s tween appended at 0 and a 0.5 s
    // interval, join still places at 0.
    if (node_) place(seq()->lastStart(), tween, "join");
    return *this;
}

Sequence& Sequence::insert(double at, const Tween& tween) {
    place(at, tween, "insert");
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
    if (editable("appendCallback", true)) seq()->addCallback(seq()->end(), std::move(fn));
    return *this;
}

Sequence& Sequence::insertCallback(double at, std::function<void()> fn) {
    if (editable("insertCallback", true)) seq()->addCallback(at, std::move(fn));
    return *this;
}

Sequence& Sequence::appendInterval(double seconds) {
    if (editable("appendInterval", true) && seconds > 0) seq()->extendTo(seq()->end() + seconds);
    return *this;
}

Sequence& Sequence::prependInterval(double seconds) {
    if (editable("prependInterval", true)) seq()->shift(seconds);
    return *this;
}

Sequence sequence(Owner owner) {
    auto node = std::make_shared<detail::SequenceNode>();
    detail::start(node, std::move(owner));
    return Sequence(std::move(node));
}

}  // namespace engine::tween
