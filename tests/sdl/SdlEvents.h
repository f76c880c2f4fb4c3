#pragma once
// Input pushed into SDL's queue as the window system would send it; the engine's Input
// phase takes it in the next frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Math.h"

// A left mouse button going down (SDL_MOUSEBUTTONDOWN) or up at a point of the window.
inline void pushMouseButton(SDL_Window* window, Uint32 type, engine::Vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = int(at.x);
    e.button.y = int(at.y);
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}
