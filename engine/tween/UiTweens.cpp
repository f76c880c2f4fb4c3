#include "engine/tween/UiTweens.h"

#include "engine/Log.h"

namespace engine::tween {

namespace {

// A getter and a setter on the component, in a tween owned by it; both do nothing once
// it is gone (a callback earlier in the same frame may have destroyed it at once).
template <class C, class T, class Get, class Set>
Tween componentTween(C* component, T end, double seconds, const char* what, Get get, Set set) {
    if (!component) {
        log::error(std::string("tween ") + what + " on a missing component");
        return Tween();
    }
    std::weak_ptr<Component> weak = component->weak_from_this();
    auto live = [weak]() -> std::shared_ptr<C> {
        auto c = std::static_pointer_cast<C>(weak.lock());
        return c && c->alive() ? c : nullptr;
    };
    auto getter = [live, get]() -> T {
        auto c = live();
        return c ? get(*c) : T{};
    };
    auto setter = [live, set](const T& v) {
        if (auto c = live()) set(*c, v);
    };
    return to<T>(Owner(weak), getter, setter, end, seconds);
}

}  // namespace

Tween fillAmount(ui::Image* image, float end, double seconds) {
    return componentTween(
        image, end, seconds, "fillAmount", [](ui::Image& i) { return i.fillAmount(); },
        [](ui::Image& i, float v) { i.setFillAmount(v); });
}

Tween color(ui::Graphic* graphic, Color end, double seconds) {
    return componentTween(
        graphic, end, seconds, "color", [](ui::Graphic& g) { return g.color(); },
        [](ui::Graphic& g, const Color& c) { g.setColor(c); });
}

Tween fade(ui::Graphic* graphic, float alpha, double seconds) {
    return componentTween(
        graphic, alpha, seconds, "fade", [](ui::Graphic& g) { return g.color().a; },
        [](ui::Graphic& g, float a) {
            Color c = g.color();
            c.a = a;
            g.setColor(c);
        });
}

}  // namespace engine::tween
