#include "TempAssets.h"

#include <fstream>

#include "engine/Assets.h"

TempAssets::TempAssets() : old_(engine::assets::root()) {
    engine::assets::setRoot(dir_.path());
}

TempAssets::~TempAssets() {
    engine::assets::setRoot(old_);
}

void TempAssets::write(const std::string& relative, const std::string& text) {
    auto p = dir_.path() / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}
