#pragma once
// Textures of one renderer: sprite files (as they are, or greyed) and rendered text lines.
// A texture that has not been drawn for a while is dropped by sweep(): a text line soon, so
// that counters and changing labels do not pile up; a sprite later, so that a window that
// reopens soon finds its pictures. Sprites are also held to a budget of pixels: beyond it,
// the ones drawn longest ago go first (never one drawn in the last frame), so that the
// pictures of closed windows do not stay in memory beside those on the screen.
//
// Textures are made in the screen's pixel format, so that SDL's software renderer blits
// them without converting. For that renderer sprites also come at the size they are drawn
// (sized()): scaled once, as the renderer would scale them, and then copied unscaled every
// frame instead of scaled (and, for smooth scaling, converted through scratch surfaces) on
// every draw. Only for it is a copy of each texture's pixels kept (to scale from); another
// renderer keeps the pixels itself and scales as it draws.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine::ui {
class Sprite;
}

namespace engine::sdl {

class Fonts;

struct Texture {
    SDL_Texture* texture = nullptr;  // null: nothing to draw
    int width = 0;
    int height = 0;
    bool opaque = false;  // every pixel fully opaque: drawn without blending when untinted
};

// How grey turns a colour: the weights of red, green and blue.
using GreyWeights = std::array<float, 3>;

class TextureCache {
  public:
    TextureCache(SDL_Renderer* renderer, Fonts* fonts);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture in `file`; a file that cannot be read gives no texture (logged once).
    Texture sprite(const std::filesystem::path& file);
    Texture greySprite(const std::filesystem::path& file, const GreyWeights& weights);
    // A sprite's picture: its file, or its pixels (kept while the sprite's pixels live).
    Texture sprite(const ui::Sprite& sprite);
    Texture greySprite(const ui::Sprite& sprite, const GreyWeights& weights);
    // One line of text in white (tinted when drawn) at a pixel size.
    Texture text(const std::string& utf8, int size);
    // A texture of the cache (a sprite, grey sprite or text line) scaled to `width` × `height`
    // with the texture's scale mode; the texture itself when it has that size, or when the
    // renderer is not SDL's software one.
    Texture sized(const Texture& sprite, int width, int height);

    // Ends a frame: drops text textures unused for `maxAge` frames, sprite textures unused
    // for `spriteMaxAge` frames, and sprites beyond the budget.
    void sweep(uint64_t maxAge = kTextMaxAge, uint64_t spriteMaxAge = kSpriteMaxAge);
    // Half a second: a window's texts drawn again after that are rendered again (a pop-in
    // animation alone renders its texts at every size it grows through).
    static constexpr uint64_t kTextMaxAge = 30;
    static constexpr uint64_t kSpriteMaxAge = 600;
    static constexpr uint64_t kSizedMaxAge = 30;  // scaled copies of sprites
    // The sprites' budget in bytes of pixels: two full 1080 × 1920 screens.
    static constexpr size_t kSpriteBudget = size_t(1080) * 1920 * 4 * 2;
    void setSpriteBudget(size_t bytes) { spriteBudget_ = bytes; }
    // The bytes of pixels of the sprites held.
    size_t spriteBytes() const;
    size_t textCount() const { return texts_.size(); }
    size_t spriteCount() const { return sprites_.size(); }
    size_t sizedCount() const { return sized_.size(); }

  private:
    // A texture of the surface, which is freed (a copy in the screen's format is kept for
    // scaling).
    Texture fromSurface(SDL_Surface* surface);
    // Destroys a texture of the cache with its pixels and its scaled copies.
    void drop(SDL_Texture* texture);
    // The cached texture under `key`, or one made from `load` (which may give null).
    Texture cached(const std::string& key, const std::function<SDL_Surface*()>& load,
                   const GreyWeights* grey);
    // Drops the textures of sprites whose pixels are gone.
    void dropGonePixels();
    // Drops the sprites drawn longest ago while the sprites are over budget.
    void keepToBudget();
    struct TextEntry {
        Texture tex;
        uint64_t lastUsed = 0;
    };
    struct SizedKey {
        SDL_Texture* sprite;
        int width, height;
        bool operator==(const SizedKey&) const = default;
    };
    struct SizedHash {
        size_t operator()(const SizedKey& k) const {
            return std::hash<const void*>()(k.sprite) ^ (size_t(k.width) * 0x9E3779B1u) ^
                   (size_t(k.height) << 20);
        }
    };
    SDL_Renderer* renderer_;
    Fonts* fonts_;
    bool keepPixels_ = false;  // SDL's software renderer: pixels kept for sized()
    uint64_t frame_ = 0;
    size_t spriteBudget_ = kSpriteBudget;
    std::unordered_map<std::string, TextEntry> sprites_;
    std::unordered_map<std::string, TextEntry> texts_;
    std::unordered_map<SDL_Texture*, SDL_Surface*> pixels_;  // texture → its pixels
    std::unordered_map<SizedKey, TextEntry, SizedHash> sized_;
    std::unordered_map<std::string, std::weak_ptr<const void>> pixelOwners_;  // key in sprites_ → pixels
};

}  // namespace engine::sdl
