#pragma once
// The edge of the screen a side menu belongs to.

namespace UI::UIStates::SideAndSlideMenu::Enums {

enum class Placement : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };

}  // namespace UI::UIStates::SideAndSlideMenu::Enums
