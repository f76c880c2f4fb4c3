#pragma once
// Base of components that listen to the gesture recogniser (GestureRecognizer.h): while
// its object is active and it is enabled, a derived component subscribes what it wants
// with listen(), and leaves with forget(). Subscriptions are tied to the component.
//
// With `enablePickOverUI` on, the records handed to its handlers name the UI object under
// the gesture's start (Gesture::pickedUIElement); with it off, they name none.
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/gesture/GestureRecognizer.h"

namespace engine::gesture {

class QuickGesture : public Component {
  public:
    bool enablePickOverUI = true;

    // Its base steps; a derived component calls them from its own.
    void onEnable() override {}
    void onDisable() override {}
    std::string typeName() const override { return "QuickGesture"; }

  protected:
    // Subscribes `handler` to `event`, tied to this component.
    void listen(Event event, std::function<void(const Gesture&)> handler);
    // Leaves the subscription to `event` made by listen().
    void forget(Event event);

  private:
    struct Listening {
        Event event;
        GestureRecognizer::Handle handle;
    };
    NotCopied<std::vector<Listening>> listening_;  // a copy subscribes anew
};

}  // namespace engine::gesture
