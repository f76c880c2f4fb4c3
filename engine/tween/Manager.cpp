#include "engine/tween/Manager.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine::tween::detail {

Manager& Manager::instance() {
    static Manager manager;
    return manager;
}

Manager::Manager() {
    auto& eng = Engine::instance();
    eng.addService(Phase::Tweens, [this](double dt) { update(dt); });
    eng.onReset([this] { clear(); });
}

void Manager::add(std::shared_ptr<Node> node) {
    nodes_.push_back(std::move(node));
}

size_t Manager::size() const {
    return std::count_if(nodes_.begin(), nodes_.end(), [](auto& n) { return !n->killed && !n->nested; });
}

void Manager::clear() {
    for (auto& n : nodes_) n->killed = true;
    // A reset from inside a tween's callback must not free the function that is running.
    if (!updating_) sweep();
}

void Manager::update(double dt) {
    updating_ = true;
    const size_t count = nodes_.size();  // tweens added by callbacks wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        auto node = nodes_[i];
        if (node->killed || node->nested || node->paused) continue;
        if (!node->alive()) {
            node->killed = true;
            continue;
        }
        double from = node->started() ? node->elapsed() : 0;
        Engine::guarded("tween", [&] { node->goTo(from + dt); });
        if (node->finished()) node->killed = true;
    }
    updating_ = false;
    sweep();
}

void Manager::sweep() {
    std::vector<std::shared_ptr<Node>> gone;
    std::erase_if(nodes_, [&](auto& n) {
        if (n->nested) return true;  // its sequence owns it now
        if (!n->killed) return false;
        gone.push_back(n);
        return true;
    });
    for (auto& n : gone) n->release();
}

}  // namespace engine::tween::detail
