#pragma once
// Lets a side menu's close area catch taps only while the menu is open.
#include "ui/side_menu/State.h"

namespace Engine {
class Image;
}

namespace UI::UIStates::SideAndSlideMenu {

class MenuCloseButtonController {
public:
    // Turns the image's raycast target off.
    explicit MenuCloseButtonController(Engine::Image& image);
    void SetRaycastTargetOnOpen(Enums::State state);

private:
    Engine::Image* _image;
};

}  // namespace UI::UIStates::SideAndSlideMenu
