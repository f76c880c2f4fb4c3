/*
 * Holds a graphic's colour, material and cached mesh. Setters only raise a version counter, and
 * mesh() rebuilds on demand when the vertex version, rectangle size or pivot differs from the last
 * build. Materials have their own counter, so changing one does not rebuild the mesh.
 */
#include "engine/ui/Graphic.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/Shader.h"

namespace engine::ui {

void Graphic::setColor(const Color& color) {
    if (color == color_) return;
    color_ = color;
    setVerticesDirty();
}

void Graphic::setMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    setMaterialDirty();
}

void Graphic::setVerticesDirty() {
    ++verticesVersion_;
}
// An empty name clears the material; an unknown one is logged and leaves the current material in
// place.
void Graphic::setMaterialByShader(const std::string& shader) {
    if (shader.empty()) return setMaterial(nullptr);
    auto s = Shader::find(shader);
    if (!s) {
        log::error("no shader " + shader);
        return;
    }
    setMaterial(std::make_shared<Material>(s));
}

void Graphic::setMaterialDirty() {
    ++materialVersion_;
}

Canvas* Graphic::canvas() const {
    return gameObject() ? Canvas::nearest(gameObject()) : nullptr;
}

const VertexList& Graphic::mesh() {
    GameObject* o = gameObject();
    Rect r = o ? o->rect() : Rect{};
    Vec2 pivot = o ? o->transform().pivot : Vec2{};
    // The rectangle's position is not compared, because vertices are relative to the pivot and
    // moving the object leaves them valid.
    if (builtVersion_ == verticesVersion_ && r.width == builtRect_.width && r.height == builtRect_.height &&
        pivot == builtPivot_)
        return mesh_;
    // Recorded before building, so a setVerticesDirty() during the build causes another one on the
    // next call.
    builtVersion_ = verticesVersion_;
    builtRect_ = r;
    builtPivot_ = pivot;
    ++meshBuilds_;
    mesh_.clear();
    // A 100x40 rectangle with pivot (0.5, 0.5) starts at (-50, -20).
    Rect local{-pivot.x * r.width, -pivot.y * r.height, r.width, r.height};
    populateMesh(mesh_, local);
    if (o) {
        auto comps = o->components();
        // Effects run in component order, each on the mesh the previous one left.
        for (auto& c : comps) {
            auto* effect = dynamic_cast<MeshEffect*>(c.get());
            if (!effect || !effect->enabled() || effect->destroyed()) continue;
            Engine::guarded(effect->typeName() + ".modifyMesh", [&] { effect->modifyMesh(mesh_); });
        }
    }
    return mesh_;
}

void Graphic::addQuad(VertexList& out, float x0, float y0, float x1, float y1, Color32 color) {
    out.push_back({{x0, y0, 0}, color, {0, 0}});
    out.push_back({{x0, y1, 0}, color, {0, 1}});
    out.push_back({{x1, y1, 0}, color, {1, 1}});
    out.push_back({{x1, y0, 0}, color, {1, 0}});
}

}  // namespace engine::ui
