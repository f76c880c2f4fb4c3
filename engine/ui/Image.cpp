/*
 * Stores what an image shows and builds its mesh. Each setter returns early when the value is
 * unchanged and otherwise marks the graphic dirty, so repeated calls cost no rebuild. The quad
 * does not depend on the fill fields; marking it dirty still raises the vertices version, which
 * tells a drawing layer to look at them again. Template fields go through the same setters.
 */
#include "engine/ui/Image.h"

#include <array>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"

namespace engine::ui {

// Sprites are compared by pointer, so another object loaded from the same picture counts as a
// change. Both marks are made because the material version must move along with the vertices.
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

// NaN becomes 0 first: it never equals itself, so it would pass the check below on every call. The
// comparison uses the clamped value: 1.5 on a full image clamps to 1 and marks nothing.
void Image::setFillAmount(float amount) {
    if (std::isnan(amount)) amount = 0;
    amount = clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    setVerticesDirty();
}

// `r` is relative to the pivot, so with a centred pivot a 100 wide image runs from x -50 to 50.
void Image::populateMesh(VertexList& out, const Rect& r) {
    addQuad(out, r.x, r.y, r.x + r.width, r.y + r.height, toColor32(color()));
}

namespace {

const std::array<std::pair<const char*, ImageType>, 2> kImageTypes{
    {{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}}};
const std::array<std::pair<const char*, FillMethod>, 5> kFillMethods{{{"Horizontal", FillMethod::Horizontal},
                                                                      {"Vertical", FillMethod::Vertical},
                                                                      {"Radial90", FillMethod::Radial90},
                                                                      {"Radial180", FillMethod::Radial180},
                                                                      {"Radial360", FillMethod::Radial360}}};

}  // namespace

void Image::registerType(ComponentRegistry& r) {
    r.add<Image>("Image")
        .property<std::string>("sprite",
                               [](Image& i, const std::string& path) {
                                   if (path.empty()) return i.setSprite(nullptr);
                                   auto s = Sprite::load(path);
                                   // A missing sprite is logged and then clears the current one,
                                   // like an empty path.
                                   if (!s) log::error("no sprite " + path);
                                   i.setSprite(s);
                               })
        .property<Color>("color", [](Image& i, const Color& c) { i.setColor(c); })
        .property<std::string>("material", [](Image& i, const std::string& s) { i.setMaterialByShader(s); })
        .property<bool>("raycastTarget", [](Image& i, const bool& b) { i.setRaycastTarget(b); })
        .property<std::string>("type",
                               [](Image& i, const std::string& s) {
                                   // A name that is not found keeps the current type.
                                   if (auto t = namedValue(kImageTypes, s, "image type")) i.setType(*t);
                               })
        .property<std::string>("fillMethod",
                               [](Image& i, const std::string& s) {
                                   if (auto m = namedValue(kFillMethods, s, "fill method"))
                                       i.setFillMethod(*m);
                               })
        .property<int>("fillOrigin", [](Image& i, const int& o) { i.setFillOrigin(o); })
        .property<bool>("fillClockwise", [](Image& i, const bool& b) { i.setFillClockwise(b); })
        .property<float>("fillAmount", [](Image& i, const float& f) { i.setFillAmount(f); });
}

}  // namespace engine::ui
