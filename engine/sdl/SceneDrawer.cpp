/*
 * Turns the tree of game objects into a flat list of graphics and paints it once per draw call.
 * collect walks the tree, working out each object's transform, canvas order and inherited mask;
 * draw then sorts the list by order and, for each item, sets the clip before passing it to
 * drawImage or drawText. Both take a quick path, a plain copy or fill, when the shape is an evenly
 * coloured upright rectangle, and otherwise build triangles. The view, the target area and the
 * current clip are members that draw sets up first, since toTarget, applyClip and drawnArea read
 * them.
 */
#include "engine/sdl/SceneDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/sdl/ClipGeometry.h"
#include "engine/sdl/FillGeometry.h"
#include "engine/sdl/Fonts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace engine::sdl {
namespace {

using ui::Affine2;

// The grey weights of a graphic's material, when that material greys.
std::optional<GreyWeights> greyOf(const ui::Graphic& g) {
    // Needs a material with a shader whose "effect" property is "grayscale". A "weights" array
    // replaces the defaults only if it has exactly three entries, and an entry that is not a
    // number leaves its default in place.
    const auto& m = g.material();
    if (!m || !m->shader()) return std::nullopt;
    const Json& p = m->shader()->properties();
    if (!p.is_object() || p.value("effect", std::string()) != "grayscale") return std::nullopt;
    GreyWeights w{0.299f, 0.587f, 0.114f};
    if (auto it = p.find("weights"); it != p.end() && it->is_array() && it->size() == 3) {
        for (size_t i = 0; i < 3; ++i)
            if ((*it)[i].is_number()) w[i] = (*it)[i].get<float>();
    }
    return w;
}

SDL_Color greyed(Color32 c, const std::optional<GreyWeights>& w) {
    if (!w) return {c.r, c.g, c.b, c.a};
    // Pure red with the default weights gives 0.299 * 255 + 0.5 = 76.7, stored as 76. The clamp is
    // needed because weights from a material may add up to more than 1 or be negative. Alpha is
    // kept.
    auto g = uint8_t(std::clamp((*w)[0] * c.r + (*w)[1] * c.g + (*w)[2] * c.b + 0.5f, 0.f, 255.f));
    return {g, g, g, c.a};
}

bool sameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

SDL_Color mix(const SDL_Color& a, const SDL_Color& b, float t) {
    auto ch = [t](uint8_t x, uint8_t y) {
        // The difference is taken in float, as y may be smaller than x: from 200 to 100 at t =
        // 0.25 gives 175.
        return uint8_t(std::lround(float(x) + (float(y) - float(x)) * t));
    };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

// A quad in an object's own space with colours at its corners: lower-left, upper-left,
// upper-right, lower-right. Points inside are found by bilinear interpolation.
struct Quad {
    std::array<Vec2, 4> pos;
    std::array<SDL_Color, 4> color;

    // u runs from left to right and v from bottom to top: the point is found on the bottom and top
    // edges at u, then between those two at v.
    Vec2 at(float u, float v) const {
        Vec2 bottom = pos[0] + (pos[3] - pos[0]) * u;
        Vec2 top = pos[1] + (pos[2] - pos[1]) * u;
        return bottom + (top - bottom) * v;
    }
    SDL_Color colorAt(float u, float v) const {
        return mix(mix(color[0], color[3], u), mix(color[1], color[2], u), v);
    }
    bool uniform() const {
        return sameColor(color[0], color[1]) && sameColor(color[0], color[2]) &&
               sameColor(color[0], color[3]);
    }
    // The comparison is exact, so a quad that a mesh effect has moved even slightly is drawn as
    // triangles.
    bool upright(float w, float h) const {
        return pos[0] == Vec2{0, 0} && pos[1] == Vec2{0, h} && pos[2] == Vec2{w, h} && pos[3] == Vec2{w, 0};
    }
};

// A quad of a mesh (4 vertices from `first`, relative to the pivot) in the object's own space.
Quad meshQuad(const ui::VertexList& mesh, size_t first, Vec2 pivotOffset,
              const std::optional<GreyWeights>& grey) {
    // Adding the pivot offset moves the origin to the lower-left corner: with a width of 100 and a
    // pivot of 0.5, a vertex at x = -50 lands at 0. The caller makes sure that four vertices
    // follow `first`.
    Quad q;
    for (size_t i = 0; i < 4; ++i) {
        const auto& v = mesh[first + i];
        q.pos[i] = Vec2{v.position.x, v.position.y} + pivotOffset;
        q.color[i] = greyed(v.color, grey);
    }
    return q;
}

// Mirrored transforms are refused as well as rotated ones, because the quick paths build a
// rectangle from two opposite corners and need a positive width and height.
bool axisAligned(const Affine2& m) {
    return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
}

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, int width, int height, Fonts* fonts)
    : renderer_(renderer), width_(width), height_(height), fonts_(fonts), textures_(renderer, fonts) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && std::string(info.name) == "software";
}

void SceneDrawer::collect(GameObject& o, const Affine2& parentToScreen, Vec2 parentSize, CanvasState canvas,
                          const std::optional<Rect>& clip) {
    // Returning here leaves out the whole subtree, not just this object.
    if (!o.activeSelf() || o.destroyed()) return;
    Rect r = ui::layoutRect(o.transform(), parentSize);
    Affine2 toScreen = parentToScreen * ui::toParentSpace(o.transform(), r);
    for (auto& c : o.components()) {
        auto* cv = dynamic_cast<ui::Canvas*>(c.get());
        if (!cv || !cv->enabled() || cv->destroyed()) continue;
        // The outermost canvas sets the order; one nested in it changes the order only if it
        // overrides sorting. Under a canvas of order 5, a nested one of order 9 without the
        // override still draws at 5. The state is passed by value, so siblings do not see the
        // change.
        if (!canvas.present || cv->overrideSorting) canvas.order = cv->sortingOrder;
        canvas.present = true;
        break;
    }
    // Without a canvas the object's own graphics are left out, but its children are still visited,
    // as one of them may bring a canvas.
    if (canvas.present)
        for (auto& c : o.components()) {
            auto* g = dynamic_cast<ui::Graphic*>(c.get());
            if (g && g->enabled() && !g->destroyed())
                items_.push_back({g, toScreen, {r.width, r.height}, canvas.order, clip});
        }
    std::array<Vec2, 4> quad{toScreen.apply({0, 0}), toScreen.apply({0, r.height}),
                             toScreen.apply({r.width, r.height}), toScreen.apply({r.width, 0})};
    // The object's own graphics were queued above with the inherited clip; a mask on this object
    // affects its children alone.
    std::optional<Rect> childClip = ui::RectMask::clipForChildren(o, quad, clip);
    auto kids = o.children();
    for (auto& ch : kids) collect(*ch, toScreen, {r.width, r.height}, canvas, childClip);
}

void SceneDrawer::draw(Color background, const SdlScreen::View& view) {
    view_ = view;
    // The screen's y runs up and the target's runs down, so the target's top left is the screen's
    // point (0, height).
    SDL_FPoint topLeft = toTarget({0, float(height_)}), bottomRight = toTarget({float(width_), 0});
    area_ = {int(std::lround(topLeft.x)), int(std::lround(topLeft.y)), 0, 0};
    // The size comes from the rounded corners, not from rounding the size itself: edges at 10.4
    // and 510.4 round to 10 and 510, giving a width of 500.
    area_.w = int(std::lround(bottomRight.x)) - area_.x;
    area_.h = int(std::lround(bottomRight.y)) - area_.y;
    auto ch = [](float v) { return uint8_t(std::lround(clamp01(v) * 255.f)); };
    // Without blending, the background replaces what the target held, its alpha included.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ch(background.r), ch(background.g), ch(background.b), ch(background.a));
    // A clip left on the renderer would cut the fill below. clipping_ is reset with it because
    // applyClip relies on it matching the renderer.
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipping_ = false;
    // SDL_RenderClear covers the whole target, so a scaled or shifted view fills its own area
    // instead and leaves the rest untouched.
    if (view.scale == 1 && view.x0 == 0 && view.y0 == 0)
        SDL_RenderClear(renderer_);
    else
        SDL_RenderFillRect(renderer_, &area_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    items_.clear();
    stats_ = {};
    auto& eng = Engine::instance();
    Vec2 screen{float(eng.screenWidth()), float(eng.screenHeight())};
    auto roots = eng.roots();
    for (auto& root : roots) collect(*root, Affine2{}, screen, {}, std::nullopt);
    // The sort must be stable: items of equal order stay in tree order, so children paint over
    // their parents.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.order < b.order; });

    for (const Item& item : items_) {
        // False means that nothing of the item would show, so it is neither drawn nor counted.
        if (!applyClip(item.clip)) continue;
        if (auto* image = dynamic_cast<ui::Image*>(item.graphic))
            drawImage(item, *image);
        else if (auto* text = dynamic_cast<ui::Text*>(item.graphic))
            drawText(item, *text);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipping_ = false;
    // The items hold raw pointers to graphics, which are not kept beyond this frame.
    items_.clear();
    textures_.sweep();
}

SDL_FRect SceneDrawer::drawnArea() const {
    // Valid for the current item only after applyClip has returned true for it.
    const SDL_Rect& r = clipping_ ? clipRect_ : area_;
    return {float(r.x), float(r.y), float(r.w), float(r.h)};
}

bool SceneDrawer::applyClip(const std::optional<Rect>& clip) {
    const bool wholeTarget = view_.scale == 1 && view_.x0 == 0 && view_.y0 == 0;
    if (!clip && wholeTarget) {
        if (clipping_) SDL_RenderSetClipRect(renderer_, nullptr);
        clipping_ = false;
        return true;
    }
    // When the view does not sit at the origin at scale 1, items without a mask are still clipped
    // to the screen's area.
    SDL_Rect r = area_;
    if (clip) {
        SDL_FPoint a = toTarget({clip->x, clip->y + clip->height});
        SDL_FPoint b = toTarget({clip->x + clip->width, clip->y});
        // Edges are rounded outwards so that partly covered pixels stay visible: 10.3 to 20.6
        // becomes 10 to 21.
        int x0 = int(std::floor(a.x)), x1 = int(std::ceil(b.x));
        int y0 = int(std::floor(a.y)), y1 = int(std::ceil(b.y));
        SDL_Rect masked{x0, y0, x1 - x0, y1 - y0};
        if (masked.w <= 0 || masked.h <= 0 || !SDL_IntersectRect(&masked, &area_, &r)) return false;
    }
    if (r.w <= 0 || r.h <= 0) return false;
    // Neighbouring items often share a clip, so the renderer is told only when the rectangle
    // changes.
    if (!clipping_ || !SDL_RectEquals(&r, &clipRect_)) SDL_RenderSetClipRect(renderer_, &r);
    clipping_ = true;
    clipRect_ = r;
    return true;
}

Texture SceneDrawer::atDrawnSize(const Texture& tex, SDL_FRect& dst) {
    if (!software_) return tex;
    // The casts cut towards zero: a width of 99.9 becomes 99. The caller's rectangle is changed
    // along with the texture so that the two agree in size.
    dst = {float(int(dst.x)), float(int(dst.y)), float(int(dst.w)), float(int(dst.h))};
    return textures_.sized(tex, int(dst.w), int(dst.h));
}

void SceneDrawer::drawImage(const Item& item, ui::Image& image) {
    const float w = item.size.x, h = item.size.y;
    if (w <= 0 || h <= 0) return;
    auto grey = greyOf(image);
    Texture tex;
    if (const auto& sprite = image.sprite()) {
        // Greying needs a texture of its own, since a colour tint scales each channel separately
        // and cannot mix them.
        tex = grey ? textures_.greySprite(*sprite, *grey) : textures_.sprite(*sprite);
        if (!tex.texture) return;  // an unreadable picture shows nothing rather than a box
    }
    const auto& mesh = image.mesh();
    Vec2 pivotOffset{image.transform().pivot.x * w, image.transform().pivot.y * h};
    Quad q;
    // A mesh of any other size is not read; the image's full rectangle in its plain colour stands
    // in for it.
    if (mesh.size() == 4) {
        q = meshQuad(mesh, 0, pivotOffset, grey);
    } else {
        SDL_Color c = greyed(ui::toColor32(image.color()), grey);
        q = {{Vec2{0, 0}, Vec2{0, h}, Vec2{w, h}, Vec2{w, 0}}, {c, c, c, c}};
    }
    if (q.uniform() && q.color[0].a == 0) return;
    auto tris = imageTriangles(image);
    if (tris.empty()) return;
    // Counted before triangles are clipped, so an image that is then cut away entirely still
    // counts.
    ++stats_.images;

    const bool whole = image.type() == ui::ImageType::Simple || image.fillAmount() >= 1.f;
    // All four conditions must hold for a single copy: no partial fill, one colour, an unmoved
    // quad and no rotation or mirroring.
    if (whole && q.uniform() && q.upright(w, h) && axisAligned(item.toScreen)) {
        SDL_FPoint a = toTarget(item.toScreen.apply({0, h}));
        SDL_FPoint b = toTarget(item.toScreen.apply({w, 0}));
        SDL_FRect dst{a.x, a.y, b.x - a.x, b.y - a.y};
        const SDL_Color& c = q.color[0];
        if (tex.texture) {
            tex = atDrawnSize(tex, dst);
            SDL_SetTextureColorMod(tex.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(tex.texture, c.a);
            // Blending is skipped only if neither the texture nor the tint lets anything show
            // through.
            SDL_SetTextureBlendMode(tex.texture,
                                    tex.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderCopyF(renderer_, tex.texture, nullptr, &dst);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer_, &dst);
            // Later fills and untextured geometry use the renderer's blend mode, so it is put
            // back.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
        return;
    }
    vertices_.clear();
    for (Vec2 uv : tris) {
        Vec2 local = q.at(uv.x, uv.y);
        // Each fill point serves both as a place in the quad and as a texture coordinate. The
        // texture's v runs down, so a point at v = 1, the top edge, samples row 0.
        vertices_.push_back({toTarget(item.toScreen.apply(local)), q.colorAt(uv.x, uv.y), {uv.x, 1 - uv.y}});
    }
    if (tex.texture) {
        // The tint travels in the vertices here, while the cached texture may still carry the one
        // set by an earlier copy.
        SDL_SetTextureColorMod(tex.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex.texture, 255);
        SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_BLEND);
    }
    clipTriangles(vertices_, drawnArea());
    if (vertices_.empty()) return;
    // Done after clipping, so that parts already cut away are not split.
    if (software_ && tex.texture) splitLargeTriangles(vertices_, std::max(tex.width, tex.height));
    SDL_RenderGeometry(renderer_, tex.texture, vertices_.data(), int(vertices_.size()), nullptr, 0);
}

void SceneDrawer::drawText(const Item& item, ui::Text& text) {
    if (!fonts_ || text.fontSize() <= 0) return;
    auto lines = text.lines();
    if (lines.empty()) return;
    auto grey = greyOf(text);
    const float w = item.size.x, h = item.size.y;
    Vec2 pivotOffset{text.transform().pivot.x * w, text.transform().pivot.y * h};
    const auto& mesh = text.mesh();
    // Four vertices per line are expected, so three lines need exactly 12.
    const bool fromMesh = mesh.size() == lines.size() * 4;
    // Without a usable mesh, lay the line boxes out as the text does.
    const float lineH = text.lineHeight();
    // The alignment value counts row by row from the top left: 4 gives row 1 and column 1, the
    // centre.
    const int a = int(text.alignment()), row = a / 3, col = a % 3;
    const float blockH = float(lines.size()) * lineH;
    // The top edge of the first line, with y up: in a box 100 high, a block of 40 starts at 100,
    // 70 or 40 for top, middle or bottom.
    const float top = row == 0 ? h : row == 1 ? (h + blockH) / 2 : blockH;
    SDL_Color plain = greyed(ui::toColor32(text.color()), grey);
    // A text scaled on its way to the screen (the design frame is) is rendered at the size it
    // lands at, so that it stays sharp, and laid back into the text's own units.
    const float drawnScale =
        std::sqrt(std::fabs(item.toScreen.a * item.toScreen.d - item.toScreen.b * item.toScreen.c));
    int renderSize = text.fontSize();
    float unitsPerPixel = 1;
    if (drawnScale > 0 && std::fabs(drawnScale - 1) > 0.01f) {
        // Size 20 at a scale of 1.33 renders at 27, and each rendered pixel then counts as 20 / 27
        // of a text unit. The minimum of 1 keeps the division below valid.
        renderSize = std::max(1, int(std::lround(float(text.fontSize()) * drawnScale)));
        unitsPerPixel = float(text.fontSize()) / float(renderSize);
    }

    for (size_t i = 0; i < lines.size(); ++i) {
        // An empty line is skipped but keeps its index, so later lines still match their mesh
        // quads and heights.
        if (lines[i].text.empty()) continue;
        Quad box;
        if (fromMesh) {
            box = meshQuad(mesh, i * 4, pivotOffset, grey);
        } else {
            float lw = lines[i].width;
            // A 60 wide line in a box of 100 starts at 0, 20 or 40.
            float x0 = col == 0 ? 0 : col == 1 ? (w - lw) / 2 : w - lw;
            float y1 = top - float(i) * lineH;
            box = {{Vec2{x0, y1 - lineH}, Vec2{x0, y1}, Vec2{x0 + lw, y1}, Vec2{x0 + lw, y1 - lineH}},
                   {plain, plain, plain, plain}};
        }
        if (box.uniform() && box.color[0].a == 0) continue;
        Texture tex = textures_.text(lines[i].text, renderSize);
        if (!tex.texture) continue;
        ++stats_.texts;
        // The rendered line, its height centred on the line's box.
        const float texW = float(tex.width) * unitsPerPixel, texH = float(tex.height) * unitsPerPixel;
        float x0 = box.pos[0].x;
        // A box from 0 to 24 with a 30 high texture gives -3 to 27. The width also comes from the
        // texture; the box supplies just the left edge.
        float cy = (box.pos[0].y + box.pos[1].y) / 2;
        float y0 = cy - texH / 2, y1 = cy + texH / 2;
        float x1 = x0 + texW;
        if (box.uniform() && axisAligned(item.toScreen)) {
            SDL_FPoint p = toTarget(item.toScreen.apply({x0, y1}));
            SDL_FPoint q = toTarget(item.toScreen.apply({x1, y0}));
            SDL_FRect dst{p.x, p.y, q.x - p.x, q.y - p.y};
            tex = atDrawnSize(tex, dst);
            SDL_SetTextureColorMod(tex.texture, box.color[0].r, box.color[0].g, box.color[0].b);
            SDL_SetTextureAlphaMod(tex.texture, box.color[0].a);
            SDL_RenderCopyF(renderer_, tex.texture, nullptr, &dst);
            continue;
        }
        // Colours follow the box's corners (a gradient effect sets them per corner).
        const Vec2 corners[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
        const SDL_FPoint uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        SDL_Vertex v[4];
        for (int k = 0; k < 4; ++k) v[k] = {toTarget(item.toScreen.apply(corners[k])), box.color[k], uvs[k]};
        // Two triangles sharing the diagonal from lower-left to upper-right.
        vertices_.assign({v[0], v[1], v[2], v[0], v[2], v[3]});
        clipTriangles(vertices_, drawnArea());
        if (vertices_.empty()) continue;
        SDL_SetTextureColorMod(tex.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex.texture, 255);
        SDL_RenderGeometry(renderer_, tex.texture, vertices_.data(), int(vertices_.size()), nullptr, 0);
    }
}

}  // namespace engine::sdl
