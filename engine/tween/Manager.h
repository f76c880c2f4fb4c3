#pragma once
// Runs every tween that is not inside a sequence, once per frame in the Tweens phase.
//
// Each frame, in order of creation: a killed tween is dropped; a tween whose target (or
// any target inside it) is gone is dropped without completing; a paused one waits; the
// others advance by the frame's time, and those that reach their end are dropped after
// their completion ran. A tween made during this pass first moves in the next frame.
// Engine::reset drops every tween.
#include <memory>
#include <vector>

#include "engine/tween/Node.h"

namespace engine::tween::detail {

class Manager {
  public:
    static Manager& instance();

    void add(std::shared_ptr<Node> node);
    // Tweens that are still running or waiting (killed ones are swept in the next pass).
    size_t size() const;
    void clear();

  private:
    Manager();
    void update(double dt);
    void sweep();

    std::vector<std::shared_ptr<Node>> nodes_;
    bool updating_ = false;
};

}  // namespace engine::tween::detail
