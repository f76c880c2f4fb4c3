#pragma once
// Points the asset loader at an empty temporary folder while it lives.
#include <filesystem>
#include <string>

#include "EngineFixture.h"

class TempAssets {
  public:
    TempAssets();
    ~TempAssets();
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;
    // Writes a file at a path relative to the assets folder.
    void write(const std::string& relative, const std::string& text);

  private:
    TempDir dir_;
    std::filesystem::path old_;
};
