#pragma once
// Turns SDL's mouse, touch and window events into the engine's pointer routing and quit
// request. The left mouse button and the first finger on the screen are the pointer (one
// pointer, as the routing has); window coordinates become screen pixels, y up.
#include <SDL.h>

#include <optional>

namespace engine::sdl {

class SdlScreen;

class SdlInput {
  public:
    explicit SdlInput(const SdlScreen& screen);

    // Handles every event waiting in SDL's queue.
    void poll();
    void handle(const SDL_Event& event);

  private:
    const SdlScreen& screen_;
    std::optional<SDL_FingerID> finger_;
};

}  // namespace engine::sdl
