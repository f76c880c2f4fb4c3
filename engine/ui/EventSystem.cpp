/*
 * Turns pointer input into handler calls by hit-testing the object tree and walking up from the
 * topmost hit to an object that handles the event. One shared PointerState carries the press, the
 * drag target and the hovered chain from call to call. Handlers may destroy objects or call back
 * in here, so the state holds weak references, objects in use are kept alive by local shared
 * pointers, and destroyed() is checked again between steps.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RaycastReceiver.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenSpace.h"

namespace engine::ui {
namespace {

struct PointerState {
    bool down = false;
    Vec2 position;
    Vec2 pressPosition;
    std::weak_ptr<GameObject> pressed;
    std::weak_ptr<GameObject> dragTarget;  // who a drag of this press would go to
    bool dragging = false;
    std::vector<std::weak_ptr<GameObject>> hovered;  // the hit and its ancestors, deepest first
};

// The reset hook is registered once, on the first use, and replaces the whole state, so no press
// or hover outlives an engine reset.
PointerState& state() {
    static PointerState s;
    static const bool hooked = [] {
        Engine::instance().onReset([] { s = PointerState{}; });
        return true;
    }();
    (void)hooked;
    return s;
}

struct Candidate {
    Graphic* graphic;
    int order;
    int depth;
};

// The canvas settings in force at one point of the walk. It is passed down by value, so a canvas
// affects its own subtree and not its siblings.
struct CanvasContext {
    bool present = false;
    int order = 0;
    bool receives = false;
};

template <class T>
bool hasEnabled(const GameObject& o) {
    for (auto& c : o.components())
        if (dynamic_cast<T*>(c.get()) && c->enabled() && !c->destroyed()) return true;
    return false;
}

// Walks the tree parent first, composing transforms down to screen space. `depth` is shared by the
// whole walk, whereas `ctx` and `clip` belong to the branch.
void collect(GameObject& o, const Affine2& parentToScreen, Vec2 parentSize, CanvasContext ctx,
             const std::optional<Rect>& clip, Vec2 point, int& depth, std::vector<Candidate>& out) {
    if (!o.activeSelf() || o.destroyed()) return;
    Rect r = layoutRect(o.transform(), parentSize);
    Affine2 toScreen = parentToScreen * toParentSpace(o.transform(), r);
    for (auto& c : o.components()) {
        auto* canvas = dynamic_cast<Canvas*>(c.get());
        if (!canvas || !canvas->enabled() || canvas->destroyed()) continue;
        // A nested canvas without the override keeps the inherited order: under a root of order 5,
        // its own sortingOrder of 20 is ignored.
        if (!ctx.present || canvas->overrideSorting) ctx.order = canvas->sortingOrder;
        ctx.present = true;
        // Decided afresh at each enabled canvas, so a nested canvas without a receiver takes its
        // graphics out of the hit test even when the outer one has a receiver.
        ctx.receives = hasEnabled<RaycastReceiver>(o);
        break;
    }
    // Numbered before the children are visited, so a child ranks above its parent and a later
    // sibling above an earlier sibling's whole subtree.
    int myDepth = depth++;
    std::array<Vec2, 4> quad{toScreen.apply({0, 0}), toScreen.apply({0, r.height}),
                             toScreen.apply({r.width, r.height}), toScreen.apply({r.width, 0})};
    if (ctx.present && ctx.receives && (!clip || RectMask::contains(*clip, point))) {
        for (auto& c : o.components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->enabled() || g->destroyed() || !g->raycastTarget()) continue;
            if (quadContains(quad, point)) out.push_back({g, ctx.order, myDepth});
        }
    }
    // Computed after the object's own graphics were tested, so those are limited by the inherited
    // clip alone.
    std::optional<Rect> childClip = RectMask::clipForChildren(o, quad, clip);
    auto kids = o.children();
    for (auto& ch : kids) collect(*ch, toScreen, {r.width, r.height}, ctx, childClip, point, depth, out);
}

template <class H>
bool handles(const GameObject& o) {
    for (auto& c : o.components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// The nearest object at or above `from` with an active handler of kind H.
template <class H>
GameObject* handlerAbove(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        if (handles<H>(*o)) return o;
    return nullptr;
}

// Calls every active handler of kind H on the object. The component list is a copy, so handlers
// may add or remove components, and activity is checked just before each call, so a handler that
// disables a later one silences it.
template <class H>
void execute(GameObject* o, const char* what, void (H::*fn)(const PointerEvent&), const PointerEvent& ev) {
    if (!o || o->destroyed()) return;
    auto keep = o->shared_from_this();
    auto comps = o->components();
    for (auto& c : comps) {
        auto* h = dynamic_cast<H*>(c.get());
        if (!h || !c->isActiveAndEnabled()) continue;
        Engine::guarded(c->typeName() + "." + what, [&] { (h->*fn)(ev); });
    }
}

std::vector<std::weak_ptr<GameObject>> chainFrom(GameObject* hit) {
    std::vector<std::weak_ptr<GameObject>> out;
    for (GameObject* o = hit; o; o = o->parent()) out.push_back(o->weak_from_this());
    return out;
}

// Sends exits to the hovered objects not in `next`, then makes `next` the hovered chain.
void updateHover(std::vector<std::weak_ptr<GameObject>> next, GameObject* target) {
    auto& s = state();
    auto old = std::move(s.hovered);
    // Stored before any exit handler runs, so a handler that calls back into this code sees the
    // new chain.
    s.hovered = next;
    PointerEvent ev{s.position, s.pressPosition, target, s.pressed.lock().get(), {}, {}};
    for (auto& w : old) {
        auto o = w.lock();
        if (!o) continue;
        bool still = std::any_of(next.begin(), next.end(), [&](auto& n) { return n.lock() == o; });
        if (!still)
            execute<PointerExitHandler>(o.get(), "onPointerExit", &PointerExitHandler::onPointerExit, ev);
    }
}

}  // namespace

std::vector<Graphic*> raycastAll(Vec2 point) {
    std::vector<Candidate> found;
    int depth = 0;
    auto& eng = Engine::instance();
    Vec2 screen{float(eng.screenWidth()), float(eng.screenHeight())};
    auto roots = eng.roots();
    for (auto& r : roots) collect(*r, Affine2{}, screen, {}, std::nullopt, point, depth, found);
    // Pairs of order/depth 1/2, 0/9 and 1/7 sort to 1/7, 1/2, 0/9. Graphics on one object tie on
    // both, and the stable sort leaves them in component order.
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        return a.order != b.order ? a.order > b.order : a.depth > b.depth;
    });
    std::vector<Graphic*> out;
    for (auto& c : found) out.push_back(c.graphic);
    return out;
}

GameObject* raycast(Vec2 point) {
    auto hits = raycastAll(point);
    return hits.empty() ? nullptr : hits.front()->gameObject();
}

// The nearest object with an active handler of at least one of the listed kinds.
template <class... H>
GameObject* anyHandlerAbove(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        if ((handles<H>(*o) || ...)) return o;
    return nullptr;
}

void pointerMove(float x, float y) {
    auto& s = state();
    const Vec2 last = s.position;
    s.position = {x, y};
    GameObject* hit = raycast(s.position);
    // Exit handlers may drop the hit from the tree, and the event built below still carries its
    // raw pointer.
    auto keepHit = hit ? hit->shared_from_this() : nullptr;
    updateHover(chainFrom(hit), hit);
    if (!s.down) return;
    auto target = s.dragTarget.lock();
    if (!target || target->destroyed()) return;
    PointerEvent ev{s.position, s.pressPosition, hit, s.pressed.lock().get(), s.position - last, {}};
    if (!s.dragging) {
        const Vec2 d = s.position - s.pressPosition;
        // The straight distance from the press counts, compared as squares: an offset of (6, 8)
        // gives 100 against 100 and starts the drag.
        if (d.x * d.x + d.y * d.y < kDragThreshold * kDragThreshold) return;
        s.dragging = true;
        ev.delta = d;  // the whole way from the press, so nothing of the movement is lost
        execute<BeginDragHandler>(target.get(), "onBeginDrag", &BeginDragHandler::onBeginDrag, ev);
        // The drag handlers get this move alone: after a press at x 0 and moves to 6 and 12,
        // onBeginDrag sees 12 and onDrag sees 6.
        ev.delta = s.position - last;
    }
    execute<DragHandler>(target.get(), "onDrag", &DragHandler::onDrag, ev);
}

// Leaves the stored position and the hovered chain untouched, so scrolling causes no exits and
// does not alter the next move's delta.
void pointerScroll(float x, float y, Vec2 notches) {
    GameObject* hit = raycast({x, y});
    GameObject* to = anyHandlerAbove<ScrollHandler>(hit);
    if (!to) return;
    auto keep = to->shared_from_this();
    auto& s = state();
    PointerEvent ev{{x, y}, s.pressPosition, hit, s.pressed.lock().get(), {}, notches};
    execute<ScrollHandler>(to, "onScroll", &ScrollHandler::onScroll, ev);
}

GameObject* draggedObject() {
    auto& s = state();
    auto t = s.dragTarget.lock();
    return s.dragging && t && !t->destroyed() ? t.get() : nullptr;
}

void pointerDown(float x, float y) {
    auto& s = state();
    if (s.down) pointerUp(x, y);
    s.position = s.pressPosition = {x, y};
    GameObject* hit = raycast(s.position);
    auto keepHit = hit ? hit->shared_from_this() : nullptr;
    updateHover(chainFrom(hit), hit);
    // An exit handler may just have destroyed the hit.
    if (hit && hit->destroyed()) hit = nullptr;
    GameObject* press = handlerAbove<PointerDownHandler>(hit);
    // Tried only after the whole chain lacks a down handler, so a distant ancestor's down handler
    // wins over a nearer click handler.
    if (!press) press = handlerAbove<PointerClickHandler>(hit);
    // A press anywhere but on the field that has the focus ends its edit.
    if (InputField* field = InputField::focused(); field && field->gameObject() != press) field->deactivate();
    // The press is recorded before the down handlers run, so pressedObject() and pointerIsDown()
    // already answer for it inside them.
    s.down = true;
    s.pressed = press ? press->weak_from_this() : std::weak_ptr<GameObject>{};
    s.dragging = false;
    // One of the three drag handler kinds is enough. This object can differ from the pressed one,
    // as when a button sits inside a draggable list.
    GameObject* drag = anyHandlerAbove<BeginDragHandler, DragHandler, EndDragHandler>(hit);
    s.dragTarget = drag ? drag->weak_from_this() : std::weak_ptr<GameObject>{};
    PointerEvent ev{s.position, s.pressPosition, hit, press, {}, {}};
    execute<PointerDownHandler>(press, "onPointerDown", &PointerDownHandler::onPointerDown, ev);
}

void pointerUp(float x, float y) {
    auto& s = state();
    s.position = {x, y};
    if (!s.down) {
        pointerMove(x, y);
        return;
    }
    GameObject* hit = raycast(s.position);
    auto keepHit = hit ? hit->shared_from_this() : nullptr;
    auto pressed = s.pressed.lock();
    const bool dragged = s.dragging;
    auto dragTarget = s.dragTarget.lock();
    // Cleared before any handler runs, with the old values kept in locals, so a handler that
    // starts a new press does not release this one again.
    s.down = false;
    s.dragging = false;
    s.pressed.reset();
    s.dragTarget.reset();
    if (pressed && pressed->destroyed()) pressed.reset();
    PointerEvent ev{s.position, s.pressPosition, hit, pressed.get(), {}, {}};
    if (dragged && dragTarget && !dragTarget->destroyed())
        execute<EndDragHandler>(dragTarget.get(), "onEndDrag", &EndDragHandler::onEndDrag, ev);
    execute<PointerUpHandler>(pressed.get(), "onPointerUp", &PointerUpHandler::onPointerUp, ev);
    // Releasing over a label inside the pressed button still clicks, because the walk up from the
    // label ends at the button. The objects are checked again because the handlers above may have
    // destroyed them.
    if (!dragged && pressed && !pressed->destroyed() && keepHit && !keepHit->destroyed() &&
        handlerAbove<PointerClickHandler>(keepHit.get()) == pressed.get()) {
        execute<PointerClickHandler>(pressed.get(), "onPointerClick", &PointerClickHandler::onPointerClick,
                                     ev);
    }
    // An empty chain sends exits to everything still hovered; the next move or press builds a new
    // one.
    updateHover({}, nullptr);
}

GameObject* pressedObject() {
    auto p = state().pressed.lock();
    return p && !p->destroyed() ? p.get() : nullptr;
}

bool pointerIsDown() {
    return state().down;
}

}  // namespace engine::ui
