#pragma once
// Where frames are drawn: a window showing the screen scaled to fit it, or an offscreen
// surface drawn by SDL's software renderer (no display needed).
//
// In a window the scene is drawn straight into the window at its pixel size, letterboxed:
// beginFrame() says where the screen lands. A screenshot is always in screen pixels,
// whatever the window's size: beginShot() gives a target of the screen's own size to draw
// the scene into once more, and savePng() reads it. Offscreen the scene is drawn straight
// into the surface, at the screen's size.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine::sdl {

class SdlScreen {
  public:
    struct WindowOptions {
        int width = 1080;  // the screen, in pixels
        int height = 1920;
        double scale = 0;  // window size / screen size; 0 fits the window to the display
        std::string title = "Reel City";
    };
    // Null, with `why`, when there is no display (or the window cannot be made).
    static std::unique_ptr<SdlScreen> openWindow(const WindowOptions& options, std::string& why);
    static std::unique_ptr<SdlScreen> openOffscreen(int width, int height, std::string& why);
    ~SdlScreen();
    SdlScreen(const SdlScreen&) = delete;
    SdlScreen& operator=(const SdlScreen&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    bool hasWindow() const { return window_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The renderer's name ("opengl", "software", ...).
    std::string rendererName() const;

    // Where the screen lands on the target of drawing: a screen point (x, y up) is drawn at
    // (x0 + scale * x, y0 + scale * (height - y)) in the target's pixels, y down.
    struct View {
        float scale = 1;
        float x0 = 0, y0 = 0;
    };
    // Makes the window (offscreen: the surface) the target of drawing and clears the window.
    View beginFrame();
    // Shows the drawn frame in the window (nothing offscreen).
    void present();
    // Makes a target of the screen's own size the target of drawing, for savePng().
    View beginShot();

    // A point in window coordinates (SDL's mouse coordinates) in screen pixels, y up.
    Vec2 windowToScreen(float wx, float wy) const;
    // The inverse: where a screen point shows in the window.
    Vec2 screenToWindow(Vec2 screen) const;

    // Writes what was drawn since beginShot() (offscreen: the last frame) as a PNG file.
    bool savePng(const std::filesystem::path& file, std::string& why);

  private:
    SdlScreen() = default;
    // Where the screen lands in a window area of `w` × `h`: scale and offset.
    void fit(float w, float h, float& scale, float& ox, float& oy) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* shot_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    int width_ = 0, height_ = 0;
};

}  // namespace engine::sdl
