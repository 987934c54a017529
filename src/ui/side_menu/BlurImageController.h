#pragma once
// Strengthens a side menu's blur layer with the menu's openness, through the float property
// "_Size" of the layer's material. The image gets a private copy of its material first, so that
// no other widget sharing the material blurs along (an image without a material gets a new one).
#include "engine/ui/Material.h"

namespace Engine {
class Image;
}

namespace UI::UIStates::SideAndSlideMenu {

class BlurImageController {
public:
    BlurImageController(Engine::Image& image, float maxBlur);
    void SetBlurAtPercents(float percents);

private:
    Engine::MaterialPtr _material;
    float _maxBlur;
    int _blurId;
};

}  // namespace UI::UIStates::SideAndSlideMenu
