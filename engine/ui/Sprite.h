#pragma once
// A sprite: a picture referenced by its asset path ("Image/slotitems/3"), or one made from
// pixels in memory (a picture downloaded at run time). A file sprite holds no pixels; the
// drawing layer loads the file it names.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {

// Decoded pixels: 8-bit RGBA, rows from the top.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

class Sprite {
  public:
    Sprite(std::string path, std::filesystem::path file) : path_(std::move(path)), file_(std::move(file)) {}
    Sprite(std::string name, std::shared_ptr<const Pixels> pixels)
        : path_(std::move(name)), pixels_(std::move(pixels)) {}

    // The asset path it was loaded by (for a sprite of pixels: the name it was given).
    const std::string& path() const { return path_; }
    // The file on disk; empty for a sprite of pixels.
    const std::filesystem::path& file() const { return file_; }
    // The pixels of a sprite made from memory; null for a file sprite.
    const std::shared_ptr<const Pixels>& pixels() const { return pixels_; }

    // The sprite at an asset path (".png" or ".jpg" tried when the path has no extension),
    // or null when there is no such file.
    static std::shared_ptr<const Sprite> load(const std::string& path);
    // A sprite covering the whole of a picture given as encoded bytes (PNG or JPEG), or null
    // with `error` set when the bytes are not such a picture.
    static std::shared_ptr<const Sprite> decode(std::string name, const std::string& bytes,
                                                std::string& error);

  private:
    std::string path_;
    std::filesystem::path file_;
    std::shared_ptr<const Pixels> pixels_;
};

}  // namespace engine::ui
