#pragma once
// A PNG file's pixels, read back for checks. Points are screen pixels: origin at the
// lower-left corner, y up, as the scene places things.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

class Picture {
  public:
    // An empty picture (width 0) when the file cannot be read.
    static Picture load(const std::filesystem::path& file);
    int width() const { return width_; }
    int height() const { return height_; }
    Rgba at(int x, int y) const;
    // Whether the pixel at (x, y) is within `tolerance` of the colour on each channel.
    bool near(int x, int y, Rgba expected, int tolerance = 8) const;
    std::string describe(int x, int y) const;

  private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> rgba_;
};

// Writes a picture of one colour, `size` pixels square.
bool writeSolidPng(const std::filesystem::path& file, Rgba color, int size = 16);
