/*
 * Translates SDL events into calls on the engine's input functions. poll empties the SDL queue and
 * gives each event to handle, which converts window positions to screen positions through screen_
 * before passing them on. Mouse and touch stay separate streams, and typed text arrives apart from
 * editing keys. The constructor also installs the switch with which the engine turns SDL text
 * input on and off; the destructor takes it out.
 */
#include "engine/sdl/SdlInput.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/sdl/SdlScreen.h"
#include "engine/ui/EventSystem.h"

namespace engine::sdl {

SdlInput::SdlInput(const SdlScreen& screen) : screen_(screen) {
    // Fingers are handled as themselves; no mouse events made up from them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Typing reaches the game only while a field wants it.
    SDL_StopTextInput();
    // The lambda captures nothing, so it does not depend on this object's lifetime.
    input::setTextInputSwitch([](bool on) {
        if (on)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    });
}

SdlInput::~SdlInput() {
    input::setTextInputSwitch({});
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
                input::mouseMove({-1e6f, -1e6f});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Events that SDL derives from touch are dropped, as the finger cases handle them;
            // otherwise one tap could press twice. Buttons other than the left are ignored.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            Vec2 p = screen_.windowToScreen(float(e.button.x), float(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN)
                input::mouseDown(p);
            else
                input::mouseUp(p);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            input::mouseMove(screen_.windowToScreen(float(e.motion.x), float(e.motion.y)));
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            int mx = 0, my = 0;
            // The pointer's position is asked for separately, so that the scroll goes to what lies
            // under it.
            SDL_GetMouseState(&mx, &my);
            // A flipped device reports opposite signs: y = -1 is passed on as 1, so the engine
            // sees one convention.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            input::mouseWheel(screen_.windowToScreen(float(mx), float(my)),
                              {flip * float(e.wheel.x), flip * float(e.wheel.y)});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const auto& f = e.tfinger;
            int w = screen_.width(), h = screen_.height();
            // Finger positions are fractions of the window, so they are scaled to its size before
            // conversion: 0.25 in an 800 wide window is 200. Without a window the screen's own
            // size is used.
            if (screen_.window()) SDL_GetWindowSize(screen_.window(), &w, &h);
            Vec2 p = screen_.windowToScreen(f.x * float(w), f.y * float(h));
            if (e.type == SDL_FINGERDOWN)
                input::fingerDown(f.fingerId, p);
            else if (e.type == SDL_FINGERMOTION)
                input::fingerMove(f.fingerId, p);
            else
                input::fingerUp(f.fingerId, p);
            break;
        }
        case SDL_TEXTINPUT:
            input::typeText(e.text.text);
            break;
        case SDL_TEXTEDITING:
            input::compose(e.edit.text, e.edit.start);
            break;
        case SDL_KEYDOWN: {
            // Only editing keys are passed on here. A plain v comes in as typed text, so it needs
            // Ctrl to count as Paste. Held keys repeat, since repeated key-down events are not
            // filtered out.
            const SDL_Keycode k = e.key.keysym.sym;
            const bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
            if (k == SDLK_BACKSPACE)
                input::key(input::Key::Backspace);
            else if (k == SDLK_DELETE)
                input::key(input::Key::Delete);
            else if (k == SDLK_LEFT)
                input::key(input::Key::Left);
            else if (k == SDLK_RIGHT)
                input::key(input::Key::Right);
            else if (k == SDLK_HOME)
                input::key(input::Key::Home);
            else if (k == SDLK_END)
                input::key(input::Key::End);
            else if (k == SDLK_RETURN || k == SDLK_KP_ENTER)
                input::key(input::Key::Enter);
            else if (k == SDLK_v && ctrl)
                input::key(input::Key::Paste);
            break;
        }
        default:
            break;
    }
}

}  // namespace engine::sdl
