#pragma once
// Whether a side menu is open. Default is the state before the menu's start and counts as closed
// wherever a target position is chosen.

namespace UI::UIStates::SideAndSlideMenu::Enums {

enum class State : int { Default = 0, Open = 1, Close = 2 };

}  // namespace UI::UIStates::SideAndSlideMenu::Enums
