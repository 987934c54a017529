/*
 * Converts canvas points to world points with one scale for both axes: orthographicSize 5 and
 * canvas height 1000 give 0.01.
 */
#include "engine/ui/Camera.h"

#include "engine/Scene.h"

namespace Engine {

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector2 canvas = GetScene().CanvasSize();
    const float unitsPerPixel = 2 * orthographicSize / canvas.y;
    return {position.x + (screen.x - canvas.x / 2) * unitsPerPixel,
            position.y + (screen.y - canvas.y / 2) * unitsPerPixel, position.z + screen.z};
}

}  // namespace Engine
