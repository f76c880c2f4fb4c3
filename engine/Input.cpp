/*
 * Turns mouse and finger events into calls to the gesture recogniser and to the UI's single
 * pointer, and hands text and keys to the focused input field. The mouse and the fingers share one
 * path, down(), move() and up(), and are told apart by an id. The recogniser hears of such an
 * event first; whether the UI hears of it too depends on the holder kept in state().
 */
#include "engine/Input.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/gesture/GestureRecognizer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace engine::input {
namespace {

constexpr int64_t kMouse = gesture::GestureRecognizer::kMouse;

struct State {
    // Who holds the UI's pointer: the mouse (kMouse), a finger, or nobody.
    std::optional<int64_t> pointer;
    std::function<void(bool)> textSwitch;
};

State& state() {
    static State s;
    // Initialised on the first call alone, so one reset hook is registered however often state()
    // is used. A reset frees the pointer and leaves textSwitch in place.
    static const bool hooked = [] {
        Engine::instance().onReset([] { s.pointer.reset(); });
        return true;
    }();
    (void)hooked;
    return s;
}

void down(int64_t who, Vec2 at) {
    auto& s = state();
    gesture::GestureRecognizer::instance().touchDown(who, at);
    if (s.pointer) return;
    s.pointer = who;
    ui::pointerDown(at.x, at.y);
}

void move(int64_t who, Vec2 at) {
    auto& s = state();
    gesture::GestureRecognizer::instance().touchMove(who, at);
    // The mouse hovers while nothing is down; a finger only moves the pointer it holds.
    if (s.pointer == who || (!s.pointer && who == kMouse)) ui::pointerMove(at.x, at.y);
}

void up(int64_t who, Vec2 at) {
    auto& s = state();
    gesture::GestureRecognizer::instance().touchUp(who, at);
    // An empty holder differs from every id as well. If finger 5 holds the pointer, a mouse press
    // is ignored, and so is its release, even when finger 5 has lifted in between.
    if (s.pointer != who) return;
    // Freed before the UI call, so a press made from inside pointerUp can take the pointer.
    s.pointer.reset();
    ui::pointerUp(at.x, at.y);
}

}  // namespace

void mouseDown(Vec2 at) {
    down(kMouse, at);
}
void mouseMove(Vec2 at) {
    move(kMouse, at);
}
void mouseUp(Vec2 at) {
    up(kMouse, at);
}
void mouseWheel(Vec2 at, Vec2 notches) {
    ui::pointerScroll(at.x, at.y, notches);
}

void fingerDown(int64_t finger, Vec2 at) {
    down(finger, at);
}
void fingerMove(int64_t finger, Vec2 at) {
    move(finger, at);
}
void fingerUp(int64_t finger, Vec2 at) {
    up(finger, at);
}

void typeText(const std::string& utf8) {
    if (auto* f = ui::InputField::focused()) f->insert(utf8);
}

void compose(const std::string& utf8, int cursor) {
    if (auto* f = ui::InputField::focused()) f->setComposition(utf8, cursor);
}

void key(Key k) {
    if (auto* f = ui::InputField::focused()) f->press(k);
}

void setTextInputSwitch(std::function<void(bool on)> sw) {
    state().textSwitch = std::move(sw);
}

void switchTextInput(bool on) {
    if (state().textSwitch) state().textSwitch(on);
}

}  // namespace engine::input
