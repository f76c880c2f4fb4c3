#pragma once
// A sprite: a picture referenced by its asset path ("Image/slotitems/3"). Holds no pixels;
// the drawing layer loads the file it names.
#include <filesystem>
#include <memory>
#include <string>

namespace engine::ui {

class Sprite {
  public:
    Sprite(std::string path, std::filesystem::path file) : path_(std::move(path)), file_(std::move(file)) {}

    // The asset path it was loaded by.
    const std::string& path() const { return path_; }
    // The file on disk.
    const std::filesystem::path& file() const { return file_; }

    // The sprite at an asset path (".png" or ".jpg" tried when the path has no extension),
    // or null when there is no such file.
    static std::shared_ptr<const Sprite> load(const std::string& path);

  private:
    std::string path_;
    std::filesystem::path file_;
};

}  // namespace engine::ui
