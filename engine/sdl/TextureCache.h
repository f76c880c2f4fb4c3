#pragma once
// Textures of one renderer: sprite files (as they are, or greyed) and rendered text lines.
// Sprite textures live as long as the cache; a text texture that has not been drawn for a
// while is dropped by sweep(), so counters and changing labels do not pile up.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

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
    TextureCache(SDL_Renderer* renderer, Fonts* fonts) : renderer_(renderer), fonts_(fonts) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture in `file`; a file that cannot be read gives no texture (logged once).
    Texture sprite(const std::filesystem::path& file);
    Texture greySprite(const std::filesystem::path& file, const GreyWeights& weights);
    // One line of text in white (tinted when drawn) at a pixel size.
    Texture text(const std::string& utf8, int size);

    // Ends a frame: drops text textures unused for `maxAge` frames.
    void sweep(uint64_t maxAge = 120);
    size_t textCount() const { return texts_.size(); }
    size_t spriteCount() const { return sprites_.size(); }

  private:
    Texture fromSurface(SDL_Surface* surface);
    struct TextEntry {
        Texture tex;
        uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    Fonts* fonts_;
    uint64_t frame_ = 0;
    std::unordered_map<std::string, Texture> sprites_;
    std::unordered_map<std::string, TextEntry> texts_;
};

}  // namespace engine::sdl
