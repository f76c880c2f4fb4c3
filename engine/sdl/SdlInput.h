#pragma once
// Turns SDL's events into the engine's input (engine/Input.h) and quit request: the mouse
// (its left button and wheel), every finger, typed text, an input method's composition and
// the editing keys. Window coordinates become screen pixels, y up. SDL's text input is on
// only while an input field has the focus.
#include <SDL.h>

namespace engine::sdl {

class SdlScreen;

class SdlInput {
  public:
    explicit SdlInput(const SdlScreen& screen);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Handles every event waiting in SDL's queue.
    void poll();
    void handle(const SDL_Event& event);

  private:
    const SdlScreen& screen_;
};

}  // namespace engine::sdl
