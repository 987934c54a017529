/*
 * Scales the image's alpha from the value read once at construction: 0.6 at openness 0.5 gives
 * 0.3.
 */
#include "ui/side_menu/OverlayImageController.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace UI::UIStates::SideAndSlideMenu {

OverlayImageController::OverlayImageController(Engine::Image& image) : _image(&image), _maxAlpha(image.color.a) {
    image.Object().SetActive(true);
}

void OverlayImageController::SetAlphaAtPercents(float percents) { _image->color.a = _maxAlpha * percents; }

}  // namespace UI::UIStates::SideAndSlideMenu
