#pragma once
// Alpha and input blocking for an object and everything below it.
#include "engine/Component.h"

namespace Engine {

class CanvasGroup : public ComponentOf<CanvasGroup> {
public:
    float alpha = 1;
    // When false, nothing in this group takes pointer input.
    bool blocksRaycasts = true;
    bool interactable = true;
};

}  // namespace Engine
