#pragma once
// Fades a side menu's overlay image with the menu's openness: alpha = the scene's alpha * openness.
namespace Engine {
class Image;
}

namespace UI::UIStates::SideAndSlideMenu {

class OverlayImageController {
public:
    // Activates the image's object and takes the full alpha from the image's colour.
    explicit OverlayImageController(Engine::Image& image);
    void SetAlphaAtPercents(float percents);

private:
    Engine::Image* _image;
    float _maxAlpha;
};

}  // namespace UI::UIStates::SideAndSlideMenu
