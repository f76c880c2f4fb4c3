#pragma once
// A camera component. The main camera is the first enabled camera, on an active object,
// whose `isMain` is set; scenes use it as the listener's position (music sources live on
// its object).
#include "engine/GameObject.h"

namespace engine {

class Camera : public Component {
  public:
    bool isMain = true;

    // The main camera, or null when the scene has none.
    static Camera* main();

    void onEnable() override;
    void onDisable() override;
    std::string typeName() const override { return "Camera"; }
};

}  // namespace engine
