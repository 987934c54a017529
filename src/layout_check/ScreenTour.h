#pragma once
// The screens of a scene that a user can reach, each made on a fresh copy of the scene by driving
// its own components (no pixels, no taps): the first page after start; every page of the page
// stack shown with UIPagesController::ShowPage; pages that show an install's state also while an
// install runs and after it succeeded (the add-on loader's events raised); every preset box shown
// by its preset; every side menu opened. Native-ad slots are shown filled on every screen. Each
// screen is left to settle (animations and glides
// end) before it is looked at.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"

namespace LayoutCheck {

struct Screen {
    std::string name;                           // "first page", "page AddonPage, installing", ...
    std::function<void(Engine::Scene&)> reach;  // from the settled first page to this screen
};

// The screens of a loaded, not yet created scene (found by its components; the scene is only
// read).
std::vector<Screen> ScreensOf(const Engine::Scene& scene);

// Shows every native-ad slot of the scene's ads controllers as a filled ad shows it.
void ShowNativeAdSlots(Engine::Scene& scene);

// Runs frames for `seconds` of frame time, at 30 frames a second.
void Settle(Engine::Scene& scene, float seconds);

// How long a screen is given to settle.
constexpr float SettleSeconds = 2;

}  // namespace LayoutCheck
