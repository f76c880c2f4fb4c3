/*
 * Loads pictures and text lines into SDL textures and hands them out as Texture values that do not
 * own what they point to. Sprite and greySprite lookups meet in cached() and text() keeps a map of
 * its own; both build textures through fromSurface(), which for the software renderer also stores
 * the pixels that sized() scales from. A lookup stamps its entry with frame_, and sweep(), meant
 * to run once per frame, advances that counter and evicts by age and budget. Fetch a Texture again
 * each frame: sweep(), or a lookup of a sprite held as pixels, may destroy it. The cache must be
 * destroyed before its renderer.
 */
#include "engine/sdl/TextureCache.h"

#include <SDL_image.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/sdl/Fonts.h"
#include "engine/ui/Sprite.h"

namespace engine::sdl {
namespace {

// A 32-bit RGBA copy of a surface, or null.
SDL_Surface* toRgba(SDL_Surface* s) {
    // On a little-endian machine this format lies in memory as R, G, B, A bytes, which the byte
    // offsets in isOpaque() and cached() rely on.
    return s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
}

// Looks for an alpha byte below 255, stopping at the first. A failed conversion answers false,
// which costs only a blended draw, whereas a wrong true would lose transparency.
bool isOpaque(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    SDL_Surface* rgba = toRgba(s);
    if (!rgba) return false;
    bool opaque = true;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h && opaque; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * 4 + 3] != 255) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return opaque;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, Fonts* fonts) : renderer_(renderer), fonts_(fonts) {
    SDL_RendererInfo info;
    keepPixels_ =
        renderer && SDL_GetRendererInfo(renderer, &info) == 0 && std::string(info.name) == "software";
}

TextureCache::~TextureCache() {
    // A scaled entry can hold the sprite's own texture, when scaling failed in sized(). It is
    // skipped here because the loops over sprites_ and texts_ destroy that texture, and it must be
    // freed once.
    for (auto& [k, e] : sized_)
        if (e.tex.texture && e.tex.texture != k.sprite) SDL_DestroyTexture(e.tex.texture);
    for (auto& [t, s] : pixels_) SDL_FreeSurface(s);
    for (auto& [k, e] : sprites_)
        if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
    for (auto& [k, e] : texts_)
        if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
}

// Takes ownership of `s`, so callers must not use it afterwards; null gives an empty Texture. If
// the conversion fails the texture is made from `s` itself and no pixels are kept, so sized() then
// returns that texture unscaled.
Texture TextureCache::fromSurface(SDL_Surface* s) {
    Texture t;
    if (!s) return t;
    t.opaque = isOpaque(s);
    // The screen's format (what SdlScreen draws into).
    SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? s
                            : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* use = argb ? argb : s;
    t.texture = SDL_CreateTextureFromSurface(renderer_, use);
    t.width = s->w;
    t.height = s->h;
    if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    if (t.texture && argb && keepPixels_) {
        pixels_[t.texture] = argb;
        if (argb != s) SDL_FreeSurface(s);
        return t;
    }
    if (argb && argb != s) SDL_FreeSurface(argb);
    SDL_FreeSurface(s);
    return t;
}

// The scaled copies and kept pixels are keyed by the texture's address, so they go with it: a
// later texture could get the same address and would find them. The caller erases its own entry in
// sprites_ or texts_.
void TextureCache::drop(SDL_Texture* texture) {
    for (auto it = sized_.begin(); it != sized_.end();) {
        if (it->first.sprite == texture) {
            if (it->second.tex.texture != texture) SDL_DestroyTexture(it->second.tex.texture);
            it = sized_.erase(it);
        } else {
            ++it;
        }
    }
    if (auto it = pixels_.find(texture); it != pixels_.end()) {
        SDL_FreeSurface(it->second);
        pixels_.erase(it);
    }
    SDL_DestroyTexture(texture);
}

Texture TextureCache::sized(const Texture& sprite, int width, int height) {
    if (!sprite.texture || (width == sprite.width && height == sprite.height) || width <= 0 || height <= 0)
        return sprite;
    // Kept pixels exist only for the software renderer, so with another one the search fails and
    // the sprite is returned as it is. The product is taken in 64 bits so that large sizes cannot
    // overflow int; 4096 × 4096 is still copied, 4097 × 4096 is not.
    auto src = pixels_.find(sprite.texture);
    // Very large copies are not worth their memory.
    if (src == pixels_.end() || int64_t(width) * height > 4096 * 4096) return sprite;
    const SizedKey key{sprite.texture, width, height};
    auto it = sized_.find(key);
    if (it == sized_.end()) {
        Texture t = sprite;
        t.width = width;
        t.height = height;
        t.texture = nullptr;
        SDL_Surface* from = src->second;
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_ScaleMode mode = SDL_ScaleModeNearest;
        SDL_GetTextureScaleMode(sprite.texture, &mode);
        if (to) {
            // Without blending the source's alpha is copied along with its colours, instead of
            // being mixed into the empty target.
            SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
            SDL_Rect whole{0, 0, width, height};
            int rc = mode == SDL_ScaleModeNearest ? SDL_BlitScaled(from, nullptr, to, &whole)
                                                  : SDL_SoftStretchLinear(from, nullptr, to, &whole);
            if (rc == 0) t.texture = SDL_CreateTextureFromSurface(renderer_, to);
            SDL_FreeSurface(to);
        }
        if (t.texture) {
            SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t.texture, mode);
        } else {
            t = sprite;  // drawn scaled, as before
        }
        // A failed scaling is stored too, with the sprite's own texture, so that it is not tried
        // again on every draw. Code that frees entries of sized_ must therefore compare the
        // texture with the key's first.
        it = sized_.emplace(key, TextEntry{t, frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.tex;
}

Texture TextureCache::cached(const std::string& key, const std::function<SDL_Surface*()>& load,
                             const GreyWeights* grey) {
    if (auto it = sprites_.find(key); it != sprites_.end()) {
        it->second.lastUsed = frame_;
        return it->second.tex;
    }
    SDL_Surface* loaded = load();
    if (grey) {
        SDL_Surface* rgba = toRgba(loaded);
        if (loaded) SDL_FreeSurface(loaded);
        loaded = rgba;
        if (rgba) {
            const GreyWeights& w = *grey;
            SDL_LockSurface(rgba);
            for (int y = 0; y < rgba->h; ++y) {
                auto* row = static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch;
                for (int x = 0; x < rgba->w; ++x) {
                    uint8_t* p = row + x * 4;
                    // Weights 0.25, 0.5, 0.25 turn (203, 100, 40) into 110.75, and adding 0.5
                    // before the cut to an integer rounds it to 111. The clamp stops weights that
                    // sum to more than 1 from leaving the byte's range. Alpha stays as it was.
                    float g = w[0] * p[0] + w[1] * p[1] + w[2] * p[2];
                    p[0] = p[1] = p[2] = uint8_t(std::clamp(g + 0.5f, 0.f, 255.f));
                }
            }
            SDL_UnlockSurface(rgba);
        }
    }
    Texture t = fromSurface(loaded);
    sprites_[key] = TextEntry{t, frame_};
    return t;
}

namespace {
// Keeps a grey picture apart from the plain one and from other weights. std::to_string writes six
// decimals, so weights that differ by less share one picture.
std::string greyKey(const GreyWeights& w) {
    return "#grey:" + std::to_string(w[0]) + "," + std::to_string(w[1]) + "," + std::to_string(w[2]);
}
SDL_Surface* loadFile(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) log::error("cannot read picture " + file + ": " + IMG_GetError());
    return loaded;
}
// A copy of the pixels in a surface of its own.
SDL_Surface* fromPixels(const ui::Pixels& p) {
    // This surface only borrows the sprite's pixels, which must hold width × height × 4 bytes. The
    // duplicate has its own memory, so it can outlive them.
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(p.rgba.data()), p.width,
                                                           p.height, 32, p.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!view) return nullptr;
    SDL_Surface* copy = SDL_DuplicateSurface(view);
    SDL_FreeSurface(view);
    return copy;
}
}  // namespace

Texture TextureCache::sprite(const std::filesystem::path& file) {
    const std::string key = file.string();
    return cached(
        key, [&] { return loadFile(key); }, nullptr);
}

Texture TextureCache::greySprite(const std::filesystem::path& file, const GreyWeights& w) {
    const std::string path = file.string();
    return cached(
        path + greyKey(w), [&] { return loadFile(path); }, &w);
}

Texture TextureCache::sprite(const ui::Sprite& s) {
    if (!s.pixels()) return sprite(s.file());
    // Must come before the lookup: the key is the address of the pixels, and new pixels may sit
    // where freed ones were, so a stale entry would show the old picture.
    dropGonePixels();
    const std::string key = "pixels:" + std::to_string(reinterpret_cast<uintptr_t>(s.pixels().get()));
    pixelOwners_[key] = s.pixels();
    return cached(
        key, [&] { return fromPixels(*s.pixels()); }, nullptr);
}

Texture TextureCache::greySprite(const ui::Sprite& s, const GreyWeights& w) {
    if (!s.pixels()) return greySprite(s.file(), w);
    dropGonePixels();
    const std::string key =
        "pixels:" + std::to_string(reinterpret_cast<uintptr_t>(s.pixels().get())) + greyKey(w);
    // The grey version is registered under its own key, so it is dropped with the pixels just as
    // the plain one is. The reference is weak and does not keep the pixels alive.
    pixelOwners_[key] = s.pixels();
    return cached(
        key, [&] { return fromPixels(*s.pixels()); }, &w);
}

void TextureCache::dropGonePixels() {
    for (auto it = pixelOwners_.begin(); it != pixelOwners_.end();) {
        if (!it->second.expired()) {
            ++it;
            continue;
        }
        // The sprite may already be gone through age or budget, while its owner entry stays until
        // the pixels expire.
        if (auto t = sprites_.find(it->first); t != sprites_.end()) {
            if (t->second.tex.texture) drop(t->second.tex.texture);
            sprites_.erase(t);
        }
        it = pixelOwners_.erase(it);
    }
}

namespace {
// Counts the texture's pixels only, 8,294,400 bytes for 1080 × 1920; the copies in pixels_ and
// sized_ come on top of the budget.
size_t pixelBytes(const Texture& t) {
    return t.texture ? size_t(t.width) * size_t(t.height) * 4 : 0;
}
}  // namespace

size_t TextureCache::spriteBytes() const {
    size_t bytes = 0;
    for (const auto& [key, e] : sprites_) bytes += pixelBytes(e.tex);
    return bytes;
}

void TextureCache::keepToBudget() {
    size_t bytes = spriteBytes();
    if (bytes <= spriteBudget_) return;
    std::vector<decltype(sprites_)::iterator> older;
    // sweep() has already advanced frame_, so a sprite drawn in the frame just ended has a
    // difference of 1 and is spared. The total can thus stay over budget. Erasing from an
    // unordered_map leaves the other collected iterators valid.
    for (auto it = sprites_.begin(); it != sprites_.end(); ++it)
        if (it->second.tex.texture && frame_ - it->second.lastUsed > 1) older.push_back(it);
    std::sort(older.begin(), older.end(),
              [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : older) {
        if (bytes <= spriteBudget_) break;
        bytes -= pixelBytes(it->second.tex);
        drop(it->second.tex.texture);
        sprites_.erase(it);
    }
}

Texture TextureCache::text(const std::string& utf8, int size) {
    if (utf8.empty() || !fonts_) return {};
    // The newline ends the size, so size 1 with "23" and size 12 with "3" get different keys. A
    // line that fails to render is stored as an empty Texture and not retried until it ages out.
    std::string key = std::to_string(size) + '\n' + utf8;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        Texture t;
        if (TTF_Font* f = fonts_->at(size))
            t = fromSurface(TTF_RenderUTF8_Blended(f, utf8.c_str(), {255, 255, 255, 255}));
        it = texts_.emplace(std::move(key), TextEntry{t, frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.tex;
}

void TextureCache::sweep(uint64_t maxAge, uint64_t spriteMaxAge) {
    ++frame_;
    // Ages are checked every 30th frame only, so entries outlive their limit a little: with a
    // maxAge of 30, a text last used at frame 29 goes at frame 60, one last used at frame 30 only
    // at frame 90.
    if (frame_ % 30 != 0) return;
    const size_t spritesBefore = sprites_.size();
    // A picture that could not be read stays as its empty entry, so that it is logged once.
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        if (it->second.tex.texture && frame_ - it->second.lastUsed > spriteMaxAge) {
            if (it->second.tex.texture) drop(it->second.tex.texture);
            it = sprites_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > maxAge) {
            if (it->second.tex.texture) drop(it->second.tex.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    // Runs after the sweep by age, so that sprites already too old do not count against the
    // budget.
    keepToBudget();
    // Sprites drawn at a changing size (a growing popup) leave a trail of copies.
    for (auto it = sized_.begin(); it != sized_.end();) {
        if (frame_ - it->second.lastUsed > kSizedMaxAge) {
            if (it->second.tex.texture != nullptr && it->second.tex.texture != it->first.sprite)
                SDL_DestroyTexture(it->second.tex.texture);
            it = sized_.erase(it);
        } else {
            ++it;
        }
    }
#if defined(__GLIBC__)
    // Pictures gone (a window's, closed a while ago): the heap gives back the pages they
    // and what came with them leave free.
    if (sprites_.size() < spritesBefore) malloc_trim(0);
#endif
}

}  // namespace engine::sdl
