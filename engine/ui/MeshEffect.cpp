/*
 * Marks every graphic beside the effect for rebuilding; without an object it does nothing.
 */
#include "engine/ui/MeshEffect.h"

#include "engine/ui/Graphic.h"

namespace engine::ui {

void MeshEffect::setGraphicDirty() {
    if (!gameObject()) return;
    for (auto& c : gameObject()->components())
        if (auto* g = dynamic_cast<Graphic*>(c.get())) g->setVerticesDirty();
}

}  // namespace engine::ui
