#include "engine/sdl/SdlInput.h"

#include "engine/Engine.h"
#include "engine/sdl/SdlScreen.h"
#include "engine/ui/EventSystem.h"

namespace engine::sdl {

SdlInput::SdlInput(const SdlScreen& screen) : screen_(screen) {
    // Fingers are handled as themselves; no mouse events made up from them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

void SdlInput::poll() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

void SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            Engine::instance().requestQuit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) Engine::instance().requestQuit();
            // Leaving the window ends hovering (exits), unless a press is held.
            if (e.window.event == SDL_WINDOWEVENT_LEAVE && !ui::pointerIsDown())
                ui::pointerMove(-1e6f, -1e6f);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            Vec2 p = screen_.windowToScreen(float(e.button.x), float(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN)
                ui::pointerDown(p.x, p.y);
            else
                ui::pointerUp(p.x, p.y);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID || finger_) break;
            Vec2 p = screen_.windowToScreen(float(e.motion.x), float(e.motion.y));
            ui::pointerMove(p.x, p.y);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const auto& f = e.tfinger;
            if (e.type == SDL_FINGERDOWN && finger_) break;  // a second finger is not a pointer
            if (e.type != SDL_FINGERDOWN && finger_ != f.fingerId) break;
            int w = screen_.width(), h = screen_.height();
            if (screen_.window()) SDL_GetWindowSize(screen_.window(), &w, &h);
            Vec2 p = screen_.windowToScreen(f.x * float(w), f.y * float(h));
            if (e.type == SDL_FINGERDOWN) {
                finger_ = f.fingerId;
                ui::pointerDown(p.x, p.y);
            } else if (e.type == SDL_FINGERMOTION) {
                ui::pointerMove(p.x, p.y);
            } else {
                finger_.reset();
                ui::pointerUp(p.x, p.y);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace engine::sdl
