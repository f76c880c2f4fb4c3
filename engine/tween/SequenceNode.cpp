/*
 * Plays child nodes and callbacks from a list sorted by start time. Adding an item grows
 * duration_, which is the cycle length; render() eases the two cycle times it is given, then walks
 * the list forward or backward, moving children with goTo() and running the callbacks it crosses.
 * Children marked nested are driven from here, so rewind, release and the alive check are passed
 * on to them.
 */
#include "engine/tween/SequenceNode.h"

#include <algorithm>
#include <cmath>

namespace engine::tween::detail {

namespace {
// Sums of frame lengths drift by a few ulps: an item this close to a time counts as on it.
constexpr double kEpsilon = 1e-7;
}  // namespace

bool SequenceNode::add(double at, std::shared_ptr<Node> child) {
    if (!child || child.get() == this || child->nested || child->started() || std::isinf(child->span()))
        return false;
    at = std::max(0.0, at);
    child->nested = true;
    // The span counts the child's own delay and loops: a delay of 0.5 and two 1 s cycles, placed
    // at 1, extend the timeline to 3.5.
    duration_ = std::max(duration_, at + child->span());
    lastStart_ = at;
    insertSorted({at, std::move(child), nullptr});
    return true;
}

void SequenceNode::addCallback(double at, std::function<void()> fn) {
    at = std::max(0.0, at);
    duration_ = std::max(duration_, at);
    insertSorted({at, nullptr, std::move(fn)});
}

void SequenceNode::insertSorted(Item item) {
    // upper_bound lands behind items with an equal start, which keeps ties in insertion order.
    auto pos = std::upper_bound(items_.begin(), items_.end(), item.at,
                                [](double t, const Item& i) { return t < i.at; });
    items_.insert(pos, std::move(item));
}

void SequenceNode::shift(double seconds) {
    if (seconds <= 0) return;
    for (auto& i : items_) i.at += seconds;
    duration_ += seconds;
    lastStart_ += seconds;
}

void SequenceNode::extendTo(double seconds) {
    duration_ = std::max(duration_, seconds);
}

bool SequenceNode::alive() const {
    if (!target.alive()) return false;
    for (auto& i : items_)
        if (i.node && !i.node->killed && !i.node->alive()) return false;
    return true;
}

void SequenceNode::rewind() {
    Node::rewind();
    for (auto& i : items_)
        if (i.node) i.node->rewind();
}

void SequenceNode::release() {
    Node::release();
    // The list is emptied first, so code that runs while the children let go of their functions
    // finds no items here.
    auto items = std::move(items_);
    items_.clear();
    for (auto& i : items)
        if (i.node) i.node->release();
}

// Without the rewind, children would still stand at their ends and goTo() would move them
// backward. A yoyo cycle needs them there, so it leaves them alone.
void SequenceNode::beginCycle(int) {
    // A restarted cycle plays its items again from the start.
    if (loopType == LoopType::Restart)
        for (auto& i : items_)
            if (i.node) i.node->rewind();
}

double SequenceNode::mapTime(double t) const {
    if (ease == Ease::Linear || duration_ <= 0) return t;
    return std::clamp(double(evaluate(ease, float(t / duration_))) * duration_, 0.0, duration_);
}

void SequenceNode::render(double from, double to, bool includeFrom) {
    from = mapTime(from);
    to = mapTime(to);
    // Items may be added by a callback (nothing stops it), so walk by index over the
    // items that existed when this render began.
    const size_t n = items_.size();
    // Direction is judged after easing, as a bouncing curve can turn mapped time back while the
    // cycle advances. Equal times count as forward, so a sequence of zero length still runs its
    // callbacks.
    if (to >= from) {
        for (size_t idx = 0; idx < n && !killed && idx < items_.size(); ++idx) {
            Item& i = items_[idx];
            if (i.at > to + kEpsilon) break;
            if (i.callback) {
                // A callback at 0.5 runs in the step from 0.4 to 0.5 and not again from 0.5 to
                // 0.6, unless includeFrom is set.
                if (i.at > from + kEpsilon || (includeFrom && i.at >= from - kEpsilon)) {
                    auto cb = i.callback;  // the callback may release this sequence
                    cb();
                }
            } else if (!i.node->killed) {
                // Capping at the span gives a finished child the same time again, so the next line
                // skips it.
                double t = std::clamp(to - i.at, 0.0, i.node->span());
                if (!i.node->started() || i.node->elapsed() != t) i.node->goTo(t);
            }
        }
    } else {
        for (size_t idx = std::min(n, items_.size()); idx-- > 0 && !killed;) {
            // A callback may have emptied the list during this walk, so the index is checked
            // again.
            if (idx >= items_.size()) continue;
            Item& i = items_[idx];
            if (i.at > from + kEpsilon) continue;
            if (i.callback) {
                if (i.at >= to - kEpsilon && (i.at < from - kEpsilon || includeFrom)) {
                    auto cb = i.callback;
                    cb();
                }
            } else if (!i.node->killed && i.node->started()) {
                // Before the item's start the child is held at its own time 0; it is not rewound.
                double t = std::max(0.0, to - i.at);
                if (i.node->elapsed() != t) i.node->goTo(t);
            }
        }
    }
}

}  // namespace engine::tween::detail
