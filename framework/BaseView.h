#pragma once
// The base of every window of the game.
//
// When the window loads, `Init` sizes its root to the design frame and subscribes it to
// the fixed-step event ("GAME_FixedUpdate"), so that a loaded window, open or closed, runs
// `FixedUpdate` once per fixed step. Listeners added through `AddEventListener` are
// recorded, at most one per event name, and all removed when the window is unloaded or
// destroyed. A window owns what it starts (engine/Owner.h): from the moment it is unloaded
// none of its listeners, tweens, delayed calls or request completions runs again, even in a
// dispatch that was already under way.
//
// A view binds its fields in its constructor; its template path comes from its row in the
// window table (screens/GameRoot.cpp):
//
//   AlertWindowView::AlertWindowView() {
//       bindChild("bg/Desc", desc);
//   }
//   void AlertWindowView::Init() {
//       BaseView::Init();
//       AddEventListener("CLICK_ALERT_WINDOW_OK", Listener::of(this, &AlertWindowView::onOk));
//   }
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/GameEventManager.h"
#include "core/Subscription.h"
#include "engine/Owner.h"
#include "engine/tween/Sequence.h"
#include "engine/window/Window.h"

class BaseView : public engine::Window {
  public:
    // The template path is given where the window is registered.
    BaseView() = default;
    // A view that names its own template.
    explicit BaseView(std::string templatePath);

    // The two stages of the close animation, in seconds.
    float CloseViewDoleyTimetobig = 0.1f;
    float CloseViewDoleyTime = 0.05f;

    // Once per load, after the template is built and the fields are bound; a view's own
    // Init calls this first.
    virtual void Init();
    // When the window is unloaded.
    virtual void Destroy();
    // After every opening.
    virtual void OnInitFinish() {}
    virtual void GAME_FixedUpdate(const EventValue& value);
    // Once per fixed step while the window is loaded.
    virtual void FixedUpdate() {}
    // Kept: nothing raises "GAME_SecondUpdate" or "GAME_Update", so neither (nor an override)
    // runs; Init subscribes every window to both names.
    virtual void SecondUpdate(const EventValue& value);
    virtual void GAME_Update(const EventValue& value);
    // Scales the child "bg" of the root up to 1.05 and down to 0.3, then runs `callback`
    // (while `owner` lives); without such a child runs it at once. The window itself stays
    // as it is.
    virtual void CloseViewDisAppearAni(engine::Owner owner, std::function<void()> callback);

    // Records and subscribes a listener on the global bus. A second listener under a name
    // already recorded throws std::invalid_argument, leaving the first in place.
    void AddEventListener(const std::string& key, const GameEventManager::Callback& listener);
    void RemoveEventListner(const std::string& key, const GameEventManager::Callback& listener);
    void clearAllEventListen();
    // The names recorded, oldest first.
    std::vector<std::string> listenedEvents() const;

    // Stops the close animations still running, without their callbacks: the window was
    // shown again or is going away.
    void cancelCloseAnimation();

  protected:
    void onLoad() final { Init(); }
    void onUnload() final { Destroy(); }
    void onDestroy() override;

  private:
    // What Destroy and onDestroy both end: the close animations and every listener.
    void release();

    struct ListenData {
        GameEventManager::Callback listener;
        Subscription subscription;
    };
    std::vector<std::pair<std::string, ListenData>> listenDatas;
    // Recorded listeners whose name RemoveEventListner dropped with another listener: they
    // stay on the bus until the window goes.
    std::vector<Subscription> unrecorded_;
    std::vector<engine::tween::Sequence> closeAnimations_;
};
