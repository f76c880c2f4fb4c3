/*
 * Every Tween method works through the node it shares with its copies. Killing, pausing and
 * playing just flip flags on that node, while complete() drives the node to its end itself. New
 * tweens enter through detail::start, which sets the owner and hands the node to the manager.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/tween/Manager.h"

namespace engine::tween {

Tween::Tween(std::shared_ptr<detail::Node> node) : node_(std::move(node)) {}

bool Tween::active() const {
    return node_ && !node_->killed && !node_->finished();
}

double Tween::elapsed() const {
    return node_ && node_->started() ? node_->elapsed() : 0;
}

double Tween::duration() const {
    return node_ ? node_->span() : 0;
}

void Tween::kill() {
    if (node_) node_->killed = true;
}

void Tween::complete() {
    if (!active()) return;
    if (!node_->alive()) {
        node_->killed = true;
        return;
    }
    double end = node_->span();
    if (std::isinf(end)) {
        // Endless: finish the cycle in progress.
        const double d = node_->cycleDuration();
        // With delay 1, cycle 2 and elapsed 4.5, pos is 3.5, floor(1.75) + 1 gives 2 cycles, and
        // end becomes 5. Exactly on a cycle boundary, a whole further cycle is run.
        const double pos = std::max(0.0, elapsed() - node_->delay);
        end = node_->delay + (d > 0 ? (std::floor(pos / d) + 1) * d : 0);
    }
    auto keep = node_;  // a callback may drop the caller's handle
    keep->paused = false;
    keep->goTo(end);
    // A callback run by goTo may have killed the tween, in which case the completion below must
    // not run.
    if (keep->killed) return;
    if (std::isinf(keep->span())) {
        // An endless node has no final end to reach, so its completion is called here, from a copy
        // that outlives any change the callback makes to the node.
        auto cb = keep->onComplete;
        cb();
    }
    keep->killed = true;
}

void Tween::pause() {
    if (node_) node_->paused = true;
}

void Tween::play() {
    if (node_) node_->paused = false;
}

bool Tween::editable(const char* what, bool changesTiming) const {
    if (!node_) return false;
    if (node_->started()) {
        log::error(std::string("tween already started; ") + what + " ignored");
        return false;
    }
    // The sequence holding it has already laid out its timeline.
    if (changesTiming && node_->nested) {
        log::error(std::string("tween already placed in a sequence; ") + what + " ignored");
        return false;
    }
    return true;
}

Tween& Tween::setEase(Ease ease) {
    if (editable("setEase", false)) node_->ease = ease;
    return *this;
}

Tween& Tween::setDelay(double seconds) {
    if (editable("setDelay", true)) node_->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
    if (editable("setLoops", true)) {
        node_->loops = loops;
        node_->loopType = type;
    }
    return *this;
}

Tween& Tween::onComplete(Owner owner, std::function<void()> fn) {
    if (node_) node_->onComplete = Owned<void()>(std::move(owner), std::move(fn));
    return *this;
}

namespace detail {
Tween start(std::shared_ptr<Node> node, Owner target) {
    // The owner is set first, so the manager never receives a node without one.
    node->target = std::move(target);
    Manager::instance().add(node);
    return Tween(std::move(node));
}
}  // namespace detail

size_t activeCount() {
    return detail::Manager::instance().size();
}

void killAll() {
    detail::Manager::instance().clear();
}

}  // namespace engine::tween
