#pragma once
// A component that changes the mesh of the graphic on the same object each time that mesh
// is rebuilt.
#include "engine/GameObject.h"
#include "engine/ui/UIVertex.h"

namespace engine::ui {

class MeshEffect : public Component {
  public:
    // Called with the graphic's vertices on every rebuild; may change them in place.
    virtual void modifyMesh(VertexList& vertices) = 0;

  protected:
    // Asks the graphic on the same object to rebuild its mesh.
    void setGraphicDirty();
    void onEnable() override { setGraphicDirty(); }
    void onDisable() override { setGraphicDirty(); }
};

}  // namespace engine::ui
