#pragma once
// Tweens of UI graphics: an image's fill amount, a graphic's (image or text) colour or
// alpha alone. Each is owned by its component: it stops, without completing, once the
// component or its object is destroyed. A null component gives an empty tween (logged).
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine::tween {

Tween fillAmount(ui::Image* image, float end, double seconds);
Tween color(ui::Graphic* graphic, Color end, double seconds);
// The colour's alpha only; red, green and blue stay as they are.
Tween fade(ui::Graphic* graphic, float alpha, double seconds);

}  // namespace engine::tween
