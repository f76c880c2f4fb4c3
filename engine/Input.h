#pragma once
// The engine's input, as the platform (engine/sdl/SdlInput) or a test hands it in. Screen
// pixels, origin at the lower-left corner, y up.
//
// The mouse's left button and the first finger on the screen are the pointer of the UI
// (engine/ui/EventSystem.h): one pointer at a time, the other source is ignored while it is
// down. Every finger, and the mouse as a finger of its own, also reaches the gesture
// recogniser (engine/gesture/GestureRecognizer.h). Typed text, the text an input method is
// composing and the editing keys go to the input field that has the focus
// (engine/ui/InputField.h); nothing has it, nothing happens.
// Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Math.h"

namespace engine::input {

void mouseDown(Vec2 at);
void mouseMove(Vec2 at);
void mouseUp(Vec2 at);
// Wheel notches (y up: turned away from the user) with the mouse at `at`.
void mouseWheel(Vec2 at, Vec2 notches);

void fingerDown(int64_t finger, Vec2 at);
void fingerMove(int64_t finger, Vec2 at);
void fingerUp(int64_t finger, Vec2 at);

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Paste };
// Text typed, as UTF-8: a character, or what an input method committed.
void typeText(const std::string& utf8);
// The text an input method is composing (empty: the composition ended), with its cursor in
// characters from its start.
void compose(const std::string& utf8, int cursor);
void key(Key key);

// How the platform switches its text input (an on-screen keyboard, an input method) on and
// off: called with true when an input field takes the focus, false when none has it.
void setTextInputSwitch(std::function<void(bool on)> sw);
void switchTextInput(bool on);

}  // namespace engine::input
