#pragma once
// Greys an image and every text and image under it with the shared grey material, and
// takes the material off again.
#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/Material.h"

class UIGray {
  public:
    // The grey material, made on first use from the shader "Custom/UI-Gray"; null (and the
    // line "null" in the log) while that shader is missing.
    static std::shared_ptr<engine::ui::Material> GetGrayMat();
    // The grey material on `img`, then on each text and each image (img again) on its
    // object and the active objects under it.
    static void SetUIGray(engine::ui::Image* img);
    // The default material back on the same graphics.
    static void Recovery(engine::ui::Image* img);

  private:
    static std::shared_ptr<engine::ui::Material> grayMat;
};
