#pragma once
// What the drawing benchmarks share: the font's widths for texts, a screen to draw on (the
// window when there is a desktop, else SDL's software renderer offscreen) with its scene
// drawer, and the plainest frame, one that only clears and shows the screen.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/sdl/Fonts.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/SdlScreen.h"
#include "engine/ui/Text.h"

struct DrawSetup {
    std::unique_ptr<engine::sdl::Fonts> fonts;
    std::unique_ptr<engine::sdl::SdlScreen> screen;
    std::unique_ptr<engine::sdl::SceneDrawer> drawer;

    // Made on the first call; the size is the screen's, in pixels.
    static DrawSetup& get(int width, int height) {
        static DrawSetup s = [&] {
            DrawSetup s;
            std::string why;
            s.fonts = engine::sdl::Fonts::open(engine::sdl::Fonts::findDefault(), why);
            if (s.fonts) {
                auto* f = s.fonts.get();
                engine::ui::Text::setMeasure([f](std::string_view t, int size) { return f->width(t, size); });
            }
            engine::sdl::SdlScreen::WindowOptions o;
            o.width = width;
            o.height = height;
            s.screen = engine::sdl::SdlScreen::openWindow(o, why);
            if (!s.screen) s.screen = engine::sdl::SdlScreen::openOffscreen(width, height, why);
            s.drawer = std::make_unique<engine::sdl::SceneDrawer>(s.screen->renderer(), width, height,
                                                                  s.fonts.get());
            return s;
        }();
        return s;
    }

    void clearOnlyFrame() {
        screen->beginFrame();
        SDL_SetRenderDrawColor(screen->renderer(), 0, 0, 0, 255);
        SDL_RenderClear(screen->renderer());
        screen->present();
        SDL_RenderFlush(screen->renderer());
    }
    // Where it draws: "opengl (window 530x942)", "software (offscreen 1080x1920)".
    std::string describe(int width, int height) const {
        int w = width, h = height;
        if (screen->hasWindow()) SDL_GetRendererOutputSize(screen->renderer(), &w, &h);
        return screen->rendererName() + (screen->hasWindow() ? " (window " : " (offscreen ") +
               std::to_string(w) + "x" + std::to_string(h) + ")";
    }
};
