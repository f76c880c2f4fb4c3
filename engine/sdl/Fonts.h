#pragma once
// The font that texts are drawn and measured with: one face of the file, set to the pixel
// size each caller asks for (a face opened per size held about 200 KiB each, and the game's
// windows, scaled to the screen, ask for dozens of sizes). Widths are cached, since text
// layout asks for the same runs many times.
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::sdl {

class Fonts {
  public:
    // The font file, or null (with `why`) when it cannot be opened. Takes a reference on
    // SDL_ttf, released when the object goes.
    static std::unique_ptr<Fonts> open(const std::filesystem::path& file, std::string& why);
    // The first of the usual places that holds the game's font, or empty.
    static std::filesystem::path findDefault();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The font at a size in pixels (clamped to 1..512); null if the file cannot give it.
    // The face is shared: it holds that size until the next call.
    TTF_Font* at(int size);
    // The advance width of a UTF-8 run.
    float width(std::string_view utf8, int size);
    // The height of a rendered line at that size.
    int lineHeight(int size);
    const std::filesystem::path& file() const { return file_; }

  private:
    explicit Fonts(std::filesystem::path file) : file_(std::move(file)) {}
    std::filesystem::path file_;
    TTF_Font* font_ = nullptr;
    int size_ = 0;  // the size the face is set to
    std::unordered_map<std::string, float> widths_;
};

}  // namespace engine::sdl
