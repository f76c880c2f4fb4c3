#pragma once
// A node whose cycle is a timeline of other nodes and callbacks, each at a start time.
// Items are kept in order of start time, then of insertion; moving forward renders them
// in that order, moving backward (yoyo) in the reverse order.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Node.h"

namespace engine::tween::detail {

class SequenceNode : public Node {
  public:
    SequenceNode() { ease = Ease::Linear; }

    // Puts `child` at `at` seconds; false when it cannot be placed (started, already in a
    // sequence, endless, or this sequence itself).
    bool add(double at, std::shared_ptr<Node> child);
    void addCallback(double at, std::function<void()> fn);
    // Moves every item later by `seconds`.
    void shift(double seconds);
    // Extends the timeline to at least `seconds`.
    void extendTo(double seconds);

    double end() const { return duration_; }
    double lastStart() const { return lastStart_; }
    bool empty() const { return items_.empty(); }

    double cycleDuration() const override { return duration_; }
    bool alive() const override;
    void rewind() override;
    void release() override;

  protected:
    void render(double from, double to, bool includeFrom) override;
    void beginCycle(int index) override;

  private:
    struct Item {
        double at;
        std::shared_ptr<Node> node;      // a tween, or
        std::function<void()> callback;  // a callback
    };
    void insertSorted(Item item);
    double mapTime(double t) const;  // the sequence's own ease over its cycle

    std::vector<Item> items_;
    double duration_ = 0;
    double lastStart_ = 0;
};

}  // namespace engine::tween::detail
