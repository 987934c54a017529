#pragma once
// An orthographic camera looking along the world's forward axis (0, 0, 1). It sees the scene's
// canvas (the screen as the scene knows it, in the units pointer positions come in): the canvas
// centre maps to the camera's position and the canvas height to 2 x orthographicSize world units.
#include "engine/Component.h"
#include "engine/Vector3.h"

namespace Engine {

class Camera : public ComponentOf<Camera> {
public:
    // Scene data.
    Vector3 position{0, 0, -10};
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;

    // A screen point (x, y on the canvas; z the distance in front of the camera) in world space.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
};

}  // namespace Engine
