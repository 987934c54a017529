/*
 * Switches the image's raycast target with the menu state; Default and Close both leave it off, as
 * the constructor does.
 */
#include "ui/side_menu/MenuCloseButtonController.h"

#include "engine/ui/Image.h"

namespace UI::UIStates::SideAndSlideMenu {

MenuCloseButtonController::MenuCloseButtonController(Engine::Image& image) : _image(&image) {
    image.raycastTarget = false;
}

void MenuCloseButtonController::SetRaycastTargetOnOpen(Enums::State state) {
    _image->raycastTarget = state == Enums::State::Open;
}

}  // namespace UI::UIStates::SideAndSlideMenu
