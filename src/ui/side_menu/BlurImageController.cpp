/*
 * Writes the openness, scaled by the maximum blur, into one material property: a maximum of 8 at
 * openness 0.25 gives 2.
 */
#include "ui/side_menu/BlurImageController.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace UI::UIStates::SideAndSlideMenu {

BlurImageController::BlurImageController(Engine::Image& image, float maxBlur)
    : _maxBlur(maxBlur), _blurId(Engine::Material::PropertyToId("_Size")) {
    image.Object().SetActive(true);
    image.material = image.material ? std::make_shared<Engine::Material>(*image.material)
                                    : std::make_shared<Engine::Material>();
    // Image and controller hold the same material, so later writes reach the image.
    _material = image.material;
}

void BlurImageController::SetBlurAtPercents(float percents) { _material->SetFloat(_blurId, _maxBlur * percents); }

}  // namespace UI::UIStates::SideAndSlideMenu
