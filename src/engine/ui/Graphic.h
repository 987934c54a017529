#pragma once
// What every drawn widget has: a colour and whether it takes pointer input (raycast target).
#include "engine/Component.h"
#include "engine/Vector2.h"

namespace Engine {

class Graphic : public Component {
public:
    Color color{};
    bool raycastTarget = true;
};

}  // namespace Engine
