#include "engine/sdl/SdlScreen.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::sdl {
namespace {

// SDL's video, once up, stays up for the rest of the process, with the GL library held
// loaded: shutting it down unloads the desktop's libraries (X11, the GL driver), and the
// memory they still hold then shows up as leaked. The process's end frees it all anyway.
bool startVideo(std::string& why) {
    static bool up = false;
    if (up) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        why = SDL_GetError();
        return false;
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) SDL_ClearError();  // no GL: the software renderer will do
    up = true;
    return true;
}

}  // namespace

std::unique_ptr<SdlScreen> SdlScreen::openWindow(const WindowOptions& o, std::string& why) {
    // Unless a video driver is named, a window needs a desktop; SDL would otherwise fall back
    // to its offscreen driver, which shows nothing.
    const bool driverNamed = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!driverNamed && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    if (!startVideo(why)) return nullptr;
    std::unique_ptr<SdlScreen> s(new SdlScreen);
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!driverNamed && (driver == "offscreen" || driver == "dummy")) {
        why = "no desktop, only SDL's " + driver + " video driver";
        return nullptr;
    }
    s->width_ = o.width;
    s->height_ = o.height;
    double scale = o.scale;
    if (scale <= 0) {
        // Fit to the desktop's usable area, leaving room for the window's frame.
        SDL_Rect usable{0, 0, 1280, 720};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
        scale = std::min({1.0, 0.92 * usable.w / o.width, 0.92 * usable.h / o.height});
    }
    int ww = std::max(1, int(std::lround(o.width * scale))),
        wh = std::max(1, int(std::lround(o.height * scale)));
    // Smooth scaling of the screen texture into the window.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    s->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                                  SDL_WINDOW_RESIZABLE);
    if (!s->window_) {
        why = SDL_GetError();
        return nullptr;
    }
    s->renderer_ = SDL_CreateRenderer(s->window_, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!s->renderer_) s->renderer_ = SDL_CreateRenderer(s->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!s->renderer_) {
        why = SDL_GetError();
        return nullptr;
    }
    return s;
}

std::unique_ptr<SdlScreen> SdlScreen::openOffscreen(int width, int height, std::string& why) {
    std::unique_ptr<SdlScreen> s(new SdlScreen);
    s->width_ = width;
    s->height_ = height;
    // SDL's default scaling (nearest), whatever a window opened earlier in the process set:
    // the hint is read when each texture is made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    s->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s->surface_) s->renderer_ = SDL_CreateSoftwareRenderer(s->surface_);
    if (!s->renderer_) {
        why = SDL_GetError();
        return nullptr;
    }
    return s;
}

SdlScreen::~SdlScreen() {
    if (shot_) SDL_DestroyTexture(shot_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

std::string SdlScreen::rendererName() const {
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) return info.name;
    return "none";
}

SdlScreen::View SdlScreen::beginFrame() {
    View v;
    if (!window_) return v;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    fit(float(ow), float(oh), v.scale, v.x0, v.y0);
    return v;
}

SdlScreen::View SdlScreen::beginShot() {
    if (!window_) return {};
    if (!shot_)
        shot_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (shot_) SDL_SetRenderTarget(renderer_, shot_);
    return {};
}

void SdlScreen::fit(float w, float h, float& scale, float& ox, float& oy) const {
    scale = std::min(w / float(width_), h / float(height_));
    if (!(scale > 0)) scale = 1;
    ox = (w - float(width_) * scale) / 2;
    oy = (h - float(height_) * scale) / 2;
}

void SdlScreen::present() {
    if (!window_) return;
    SDL_RenderPresent(renderer_);
}

Vec2 SdlScreen::windowToScreen(float wx, float wy) const {
    int w = width_, h = height_;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    float s, ox, oy;
    fit(float(w), float(h), s, ox, oy);
    return {(wx - ox) / s, float(height_) - (wy - oy) / s};
}

Vec2 SdlScreen::screenToWindow(Vec2 p) const {
    int w = width_, h = height_;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    float s, ox, oy;
    fit(float(w), float(h), s, ox, oy);
    return {ox + p.x * s, oy + (float(height_) - p.y) * s};
}

bool SdlScreen::savePng(const std::filesystem::path& file, std::string& why) {
    std::vector<uint8_t> pixels(size_t(width_) * size_t(height_) * 4);
    if (window_ && !shot_) {
        why = "no screen-size frame drawn";
        return false;
    }
    if (shot_) SDL_SetRenderTarget(renderer_, shot_);
    int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), width_ * 4);
    if (shot_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_DestroyTexture(shot_);  // 8 MB at the game's size: made again for the next shot
        shot_ = nullptr;
    }
    if (rc != 0) {
        why = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    // The frame is opaque: the background is cleared to an opaque colour.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    SDL_Surface* img = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width_, height_, 32, width_ * 4,
                                                          SDL_PIXELFORMAT_ABGR8888);
    if (!img) {
        why = SDL_GetError();
        return false;
    }
    if (file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    int saved = IMG_SavePNG(img, file.string().c_str());
    SDL_FreeSurface(img);
    if (saved != 0) {
        why = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine::sdl
