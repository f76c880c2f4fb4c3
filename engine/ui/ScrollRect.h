#pragma once
// A scroll view: a viewport showing part of a larger content rectangle, moved by dragging
// (pointer or finger) and by the mouse wheel.
//
// `content` is a child of the viewport (`viewport`, or the scroll view's own object when
// none is set) whose anchored position is moved; `horizontal` and `vertical` say along
// which axes. The content is kept over the viewport: Clamped stops it at its edges;
// Elastic lets a drag pull it beyond them with growing resistance and springs it back in
// about `elasticity` seconds once released. With `inertia` a released drag glides on at
// its speed, which decays by `decelerationRate` per second. A content smaller than the
// viewport rests with its pivot side on the viewport's (a top pivot: at the top).
//
// Drawing and hits are clipped to the viewport when it carries a RectMask; a viewport that
// takes the pointer everywhere has a raycast-target graphic (a clear Image) of its own.
// A press on a button inside the content still clicks it unless it moved kDragThreshold
// pixels: then it drags the content and clicks nothing (engine/ui/EventSystem.h).
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class ComponentRegistry;
}

namespace engine::ui {

class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
  public:
    enum class MovementType { Elastic, Clamped };

    Ref<GameObject> content;
    Ref<GameObject> viewport;  // none: the scroll view's own object
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // speed kept after one second
    float scrollSensitivity = 40;     // content units per wheel notch

    // Content units per second.
    Vec2 velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }
    // Where the content should move by to lie within the viewport's bounds (0 when it does).
    Vec2 outOfBounds() const;
    // Puts the content at its start: its top (vertical) and left (horizontal) edges on the
    // viewport's, and stops it.
    void scrollToStart();

    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onScroll(const PointerEvent& event) override;
    void update() override;
    void onDisable() override;
    std::string typeName() const override { return "ScrollRect"; }
    // Registers the type with its template fields.
    static void registerType(ComponentRegistry& registry);

  private:
    GameObject* view() const;
    // Screen pixels per content unit.
    float screenScale() const;
    // Moves the content to `position`, keeping the axes that do not scroll.
    void setPosition(Vec2 position);
    Vec2 position() const;
    Vec2 offsetAt(Vec2 position) const;

    bool dragging_ = false;
    Vec2 velocity_;
    Vec2 dragStartContent_;  // the content's position when the drag began
    Vec2 dragStartPointer_;  // the pointer then, in content units
    Vec2 prevPosition_;
    Vec2 springVelocity_;
};

}  // namespace engine::ui
