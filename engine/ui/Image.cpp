#include "engine/ui/Image.h"

#include <cmath>

namespace engine::ui {

void Image::setSprite(std::shared_ptr<const Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    setVerticesDirty();
    setMaterialDirty();
}

void Image::setType(ImageType type) {
    if (type == type_) return;
    type_ = type;
    setVerticesDirty();
}

void Image::setFillMethod(FillMethod method) {
    if (method == fillMethod_) return;
    fillMethod_ = method;
    setVerticesDirty();
}

void Image::setFillOrigin(int origin) {
    if (origin == fillOrigin_) return;
    fillOrigin_ = origin;
    setVerticesDirty();
}

void Image::setFillClockwise(bool clockwise) {
    if (clockwise == fillClockwise_) return;
    fillClockwise_ = clockwise;
    setVerticesDirty();
}

void Image::setFillAmount(float amount) {
    if (std::isnan(amount)) amount = 0;
    amount = clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    setVerticesDirty();
}

void Image::populateMesh(VertexList& out, const Rect& r) {
    addQuad(out, r.x, r.y, r.x + r.width, r.y + r.height, toColor32(color()));
}

}  // namespace engine::ui
