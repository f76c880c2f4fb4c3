#include "core/UIGray.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"

using engine::ui::Image;
using engine::ui::Material;
using engine::ui::Text;

std::shared_ptr<Material> UIGray::grayMat;

std::shared_ptr<Material> UIGray::GetGrayMat() {
    static const bool hooked = [] {
        // Tests reset the engine between cases, and may change the assets in between.
        engine::Engine::instance().onReset([] { grayMat.reset(); });
        return true;
    }();
    (void)hooked;
    if (!grayMat) {
        auto shader = engine::ui::Shader::find("Custom/UI-Gray");
        if (!shader) {
            engine::log::info("null");
            return nullptr;
        }
        grayMat = std::make_shared<Material>(shader);
    }
    return grayMat;
}

namespace {
template <class Fn>
void eachGraphic(Image* img, Fn fn) {
    engine::GameObject* o = img->gameObject();
    if (!o) return;
    for (auto& t : o->getComponentsInChildren<Text>(false)) fn(*t);
    for (auto& i : o->getComponentsInChildren<Image>(false)) fn(*i);
}
}  // namespace

void UIGray::SetUIGray(Image* img) {
    if (!img) return;
    img->setMaterial(GetGrayMat());
    eachGraphic(img, [](engine::ui::Graphic& g) { g.setMaterial(GetGrayMat()); });
}

void UIGray::Recovery(Image* img) {
    if (!img) return;
    img->setMaterial(nullptr);
    eachGraphic(img, [](engine::ui::Graphic& g) { g.setMaterial(nullptr); });
}
