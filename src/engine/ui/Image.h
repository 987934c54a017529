#pragma once
// An image widget: its sprite, how much of it is filled (0..1, for bars and radial fills), colour,
// raycast target and an optional material.
#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class Image : public ComponentOf<Image, Graphic> {
public:
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    SpritePtr sprite;
    MaterialPtr material;
    bool filled = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = false;

    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1, as the engine does.
    void SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

private:
    float _fillAmount = 1;
};

}  // namespace Engine
