/*
 * Sizes a window's root to the design frame and ties the window's event listeners and close
 * animations to its lifetime. Init subscribes the three update events, and the fixed-step one is
 * passed on to FixedUpdate. Unloading and object destruction both end in release, which may run
 * twice because it leaves its lists empty. The listener list holds one entry per event name, and
 * that entry owns the subscription.
 */
#include "framework/BaseView.h"

#include <memory>
#include <stdexcept>

#include "core/GameConfig.h"
#include "engine/Engine.h"
#include "engine/tween/TransformTweens.h"

BaseView::BaseView(std::string templatePath) : engine::Window(std::move(templatePath)) {}

void BaseView::Init() {
    engine::GameObject* root = this->root();
    if (rootHasRect()) {
        const float screenW = float(engine::Engine::instance().screenWidth());
        const float screenH = float(engine::Engine::instance().screenHeight());
        // One side keeps its design length and the other is the screen's length divided by the
        // same scale. For a design width of 1000 on a 500 by 900 screen, the scale is 0.5 and the
        // height becomes 1800.
        engine::Vec2 size =
            GameConfig::isFllowerWidth
                ? engine::Vec2{GameConfig::BASE_WIDTH, screenH / (screenW / GameConfig::BASE_WIDTH)}
                : engine::Vec2{screenW / (screenH / GameConfig::BASE_HEIGHT), GameConfig::BASE_HEIGHT};
        // The size of the rectangle itself, whatever its anchors stretch over: a window
        // shows on a layer that is the design frame scaled to the screen.
        engine::Vec2 parent = size;
        if (root->parent()) parent = {root->parent()->rectWidth(), root->parent()->rectHeight()};
        engine::Transform& t = root->transform();
        // A rectangle's size is its anchor span times the parent's size plus sizeDelta, so this
        // solves for sizeDelta. With a wanted width of 1000 and a parent of 800, anchors from 0 to
        // 1 give 200, while anchors at a single point give the full 1000.
        t.sizeDelta = {size.x - (t.anchorMax.x - t.anchorMin.x) * parent.x,
                       size.y - (t.anchorMax.y - t.anchorMin.y) * parent.y};
    }
    AddEventListener("GAME_FixedUpdate", Listener::of(this, &BaseView::GAME_FixedUpdate));
    AddEventListener("GAME_Update", Listener::of(this, &BaseView::GAME_Update));
    AddEventListener("GAME_SecondUpdate", Listener::of(this, &BaseView::SecondUpdate));
}

void BaseView::Destroy() {
    release();
}

void BaseView::onDestroy() {
    // Also when the objects go without an unload (a scene reset). Not Destroy(): a view's
    // own Destroy is for its unload only.
    release();
}

void BaseView::release() {
    cancelCloseAnimation();
    clearAllEventListen();
    unrecorded_.clear();
}

void BaseView::GAME_FixedUpdate(const EventValue&) {
    FixedUpdate();
}

void BaseView::SecondUpdate(const EventValue&) {}

void BaseView::GAME_Update(const EventValue&) {}

void BaseView::AddEventListener(const std::string& key, const GameEventManager::Callback& listener) {
    // Checked before subscribing, so a refused listener never reaches the bus. It also means that
    // Init cannot run twice on a view whose listeners are still recorded.
    for (auto& [name, data] : listenDatas)
        if (name == key)
            throw std::invalid_argument("BaseView.AddEventListener: " + key + " is already listened to");
    listenDatas.emplace_back(key, ListenData{listener, GameEventManager::subscribe(key, listener)});
}

void BaseView::RemoveEventListner(const std::string& key, const GameEventManager::Callback& listener) {
    for (auto it = listenDatas.begin(); it != listenDatas.end(); ++it) {
        if (it->first != key) continue;
        // When the given listener is the recorded one, its own subscription is ended. Otherwise
        // the bus is asked to remove the given listener, and the recorded subscription is set
        // aside; either way the name is free to be recorded again.
        if (it->second.listener == listener) {
            it->second.subscription.disconnect();
        } else {
            GameEventManager::RemoveEventListner(key, listener);
            unrecorded_.push_back(std::move(it->second.subscription));
        }
        listenDatas.erase(it);
        return;
    }
    GameEventManager::RemoveEventListner(key, listener);
}

void BaseView::clearAllEventListen() {
    while (!listenDatas.empty()) {
        // Each entry leaves the list before it is disconnected, and the loop rereads the front
        // every time, so no iterator is held across the disconnect.
        auto first = std::move(listenDatas.front());
        listenDatas.erase(listenDatas.begin());
        first.second.subscription.disconnect();
    }
}

std::vector<std::string> BaseView::listenedEvents() const {
    std::vector<std::string> out;
    for (auto& [name, data] : listenDatas) out.push_back(name);
    return out;
}

void BaseView::CloseViewDisAppearAni(engine::Owner owner, std::function<void()> callback) {
    engine::Owned<void()> done(std::move(owner), std::move(callback));
    engine::GameObject* bg = root() ? root()->find("bg") : nullptr;
    if (!bg) {
        done();
        return;
    }
    auto seq = engine::tween::sequence(this);
    seq.append(engine::tween::scale(bg, 1.05f, CloseViewDoleyTimetobig))
        .append(engine::tween::scale(bg, 0.3f, CloseViewDoleyTime))
        .appendCallback([done] { done(); });
    // Finished sequences are dropped here, so repeated closes do not make the list grow.
    std::erase_if(closeAnimations_, [](const engine::tween::Sequence& s) { return !s.active(); });
    closeAnimations_.push_back(seq);
}

void BaseView::cancelCloseAnimation() {
    for (auto& seq : closeAnimations_) seq.kill();
    closeAnimations_.clear();
}
