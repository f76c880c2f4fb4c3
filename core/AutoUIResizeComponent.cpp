#include "core/AutoUIResizeComponent.h"

#include "core/GameConfig.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"

namespace {
// Gives the rectangle `size` whatever its anchors: the anchors' span in the parent plus
// the size delta.
void setSize(engine::GameObject& o, engine::Vec2 size) {
    engine::Rect r = o.rect();
    auto& t = o.transform();
    engine::Vec2 span{r.width - t.sizeDelta.x, r.height - t.sizeDelta.y};
    t.sizeDelta = size - span;
}
}  // namespace

void AutoUIResizeComponent::awake() {
    auto& eng = engine::Engine::instance();
    const float screenWidth = float(eng.screenWidth());
    const float screenHeight = float(eng.screenHeight());
    _hightRate = screenHeight / GameConfig::BASE_HEIGHT;
    _widthRate = screenWidth / GameConfig::BASE_WIDTH;
    // Every object here carries the rectangle part of a transform.
    engine::GameObject& o = *gameObject();
    if (isFromAllScale) {
        engine::Rect r = o.rect();
        setSize(o, {GameConfig::BASE_WIDTH, r.width / GameConfig::BASE_WIDTH * r.height});
    } else if (GameConfig::isFllowerWidth) {
        setSize(o, {GameConfig::BASE_WIDTH, screenHeight / _widthRate});
    } else {
        setSize(o, {screenWidth / _hightRate, GameConfig::BASE_HEIGHT});
    }
}

void AutoUIResizeComponent::registerType(engine::ComponentRegistry& registry) {
    registry.add<AutoUIResizeComponent>("AutoUIResizeComponent")
        .field("isFromAllScale", &AutoUIResizeComponent::isFromAllScale);
}
