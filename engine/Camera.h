#pragma once
// A camera component. The main camera is the first enabled camera, on an active object,
// whose `isMain` is set; scenes use it as the listener's position (music sources live on
// its object).
//
// Projection: orthographic, looking along +z from the object's world position (its
// rotation is not applied), `orthographicSize` world units from the centre to the top of
// the screen.
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Component {
  public:
    bool isMain = true;
    float orthographicSize = 5;

    // A world position in screen pixels (origin at the lower-left corner, y up); z is the
    // distance in front of the camera.
    Vec3 worldToScreenPoint(Vec3 world) const;

    // The main camera, or null when the scene has none.
    static Camera* main();

    void onEnable() override;
    void onDisable() override;
    std::string typeName() const override { return "Camera"; }
};

}  // namespace engine
