#pragma once
// Draws the engine's UI scene with an SDL renderer.
//
// Every enabled image and text on an active object under a canvas is drawn, canvases in
// ascending order (see Canvas::renderOrder), within one order in tree order. Placement is
// the rectangle layout of engine/ui/ScreenSpace (screen pixels, y up), so rotation and
// scale about the pivot apply; the target is the screen, y down. Images draw their sprite
// (or a plain rectangle without one) tinted by the mesh's vertex colours, cut by their fill;
// texts draw each laid-out line with the font, tinted the same way. The grey material draws
// sprites and colours in grey. RectMask clips what lies under it.
#include <SDL.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/sdl/SdlScreen.h"
#include "engine/sdl/TextureCache.h"
#include "engine/ui/ScreenSpace.h"

namespace engine {
class GameObject;
namespace ui {
class Graphic;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace engine::sdl {

class Fonts;

class SceneDrawer {
  public:
    // `width` × `height`: the screen's size in pixels.
    SceneDrawer(SDL_Renderer* renderer, int width, int height, Fonts* fonts);

    // Clears the screen's area of the current target to `background` and draws the scene into
    // it; `view` places the screen on the target (the default: at its own size, at the origin).
    // Nothing is drawn outside that area.
    void draw(Color background = {0, 0, 0, 1}, const SdlScreen::View& view = {});

    struct Stats {
        size_t images = 0;  // images drawn in the last frame
        size_t texts = 0;   // text lines drawn in the last frame
    };
    const Stats& lastFrame() const { return stats_; }
    TextureCache& textures() { return textures_; }

  private:
    struct Item {
        ui::Graphic* graphic;
        ui::Affine2 toScreen;
        Vec2 size;
        int order;
        std::optional<Rect> clip;
    };
    struct CanvasState {
        bool present = false;
        int order = 0;
    };
    void collect(GameObject& o, const ui::Affine2& parentToScreen, Vec2 parentSize, CanvasState canvas,
                 const std::optional<Rect>& clip);
    bool applyClip(const std::optional<Rect>& clip);
    // Where drawing lands on the target now: the screen's area, or the mask's part of it.
    SDL_FRect drawnArea() const;
    void drawImage(const Item& item, ui::Image& image);
    void drawText(const Item& item, ui::Text& text);
    SDL_FPoint toTarget(Vec2 screen) const {
        return {view_.x0 + view_.scale * screen.x, view_.y0 + view_.scale * (float(height_) - screen.y)};
    }
    // The software renderer draws a copy at whole pixels, cutting the fractions off: the
    // rectangle it will fill, and the texture at that size.
    Texture atDrawnSize(const Texture& tex, SDL_FRect& dst);

    SDL_Renderer* renderer_;
    int width_, height_;
    Fonts* fonts_;
    TextureCache textures_;
    std::vector<Item> items_;
    std::vector<SDL_Vertex> vertices_;
    Stats stats_;
    bool software_ = false;  // SDL's software renderer: sprites are copied at their drawn size
    SdlScreen::View view_;
    SDL_Rect area_{};  // the screen on the target
    bool clipping_ = false;
    SDL_Rect clipRect_{};
};

}  // namespace engine::sdl
