/*
 * Binds a component's gesture handlers to the shared recogniser and records each handle, so that a
 * subscription can later be ended by naming its event.
 */
#include "engine/gesture/QuickGesture.h"

#include <algorithm>

namespace engine::gesture {

void QuickGesture::listen(Event event, std::function<void(const Gesture&)> handler) {
    auto& r = GestureRecognizer::instance();
    // enablePickOverUI is read at each delivery, so changing it also affects subscriptions made
    // earlier.
    auto h = r.subscribe(event, Owner(static_cast<const Component*>(this)),
                         [this, handler = std::move(handler)](const Gesture& g) {
                             // The owner check has passed: this component is alive.
                             if (enablePickOverUI) return handler(g);
                             // The record comes in const, so the element is cleared on a copy.
                             Gesture plain = g;
                             plain.pickedUIElement = nullptr;
                             handler(plain);
                         });
    listening_->push_back({event, h});
}

void QuickGesture::forget(Event event) {
    auto& l = *listening_;
    auto it = std::find_if(l.begin(), l.end(), [event](const Listening& x) { return x.event == event; });
    if (it == l.end()) return;
    GestureRecognizer::instance().unsubscribe(it->handle);
    l.erase(it);
}

}  // namespace engine::gesture
