#pragma once
// Base of the drawn UI elements (images and texts): colour, material, whether the pointer
// can hit it, and its mesh.
//
// The mesh is the graphic's own quads in its own space relative to the pivot, passed
// through every enabled mesh effect on the same object in component order. It is rebuilt
// when the graphic is marked dirty, its rectangle's size or pivot changes, or an effect is
// switched on or off. A graphic is drawn and hit-tested only while it is enabled, its
// object is active in the hierarchy and it lies under a canvas.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Material.h"
#include "engine/ui/UIVertex.h"

namespace engine::ui {

class Canvas;

class Graphic : public Component {
  public:
    const Color& color() const { return color_; }
    void setColor(const Color& color);

    // Null: the default UI material.
    const std::shared_ptr<Material>& material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> material);

    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    // Mark for redraw: the mesh is rebuilt / the material is picked up again.
    void setVerticesDirty();
    void setMaterialDirty();
    // Grow by one on each mark, so a drawing layer can tell what changed since it last looked.
    uint64_t verticesVersion() const { return verticesVersion_; }
    uint64_t materialVersion() const { return materialVersion_; }

    const VertexList& mesh();
    // How many times the mesh has been built.
    uint64_t meshBuilds() const { return meshBuilds_; }

    // The nearest canvas above the graphic, or null.
    Canvas* canvas() const;

  protected:
    // Appends the graphic's own vertices for its rectangle `r` (relative to the pivot).
    virtual void populateMesh(VertexList& out, const Rect& r) = 0;
    // Four vertices of a quad, lower-left, upper-left, upper-right, lower-right.
    static void addQuad(VertexList& out, float x0, float y0, float x1, float y1, Color32 color);

    void onEnable() override { setVerticesDirty(); }
    void onDisable() override { setVerticesDirty(); }

    // The template field "material": the name of a shader; empty for the default material. A
    // missing shader is logged and leaves the material as it is.
    void setMaterialByShader(const std::string& shader);

  private:
    Color color_;
    std::shared_ptr<Material> material_;
    bool raycastTarget_ = true;
    uint64_t verticesVersion_ = 1;
    uint64_t materialVersion_ = 1;
    uint64_t builtVersion_ = 0;
    Rect builtRect_{};
    Vec2 builtPivot_{};
    uint64_t meshBuilds_ = 0;
    VertexList mesh_;
};

}  // namespace engine::ui
