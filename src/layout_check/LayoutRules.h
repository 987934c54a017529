#pragma once
// The rules a laid-out screen of a scene must keep, checked on the rectangles the layout gives and
// the sizes the text measurer gives (never on pixels):
//
// - "text overflows": a shown text needs more room than its rectangle (taller than it, or wider
//   when it does not wrap); for a dropdown, the selected option in its caption and every option in
//   its row of the open list;
// - "controls overlap": two controls that take taps here overlap, unless one holds the other (a
//   button inside a scroll view) or one is a tap catcher (as wide as the screen and at least half
//   as tall: the close area behind a menu or a box);
// - "control too small": a control that takes taps here is narrower or lower than 48 dp, the
//   smallest target a finger hits surely (inline links in a text are exempt, as text is);
// - "control takes no taps": a text with links of which nothing can be hit (no raycast target on
//   it or below it), so its links never open (a button whose raycast target is off is switched
//   off on purpose, as the menu's close area while the menu is closed, and not a fault);
// - "under the banner": something drawn reaches into the band at the screen's bottom where the
//   banner shows (scenes with an ads controller only); backdrops that cover the whole screen are
//   exempt, and a dropdown's open list counts.
//
// A control is an object with a pointer handler (button, toggle, dropdown, scroll view, link
// text, side menu...). It "takes taps here" when it is on the screen and the input's raycast at
// the centre of its visible part lands on it or inside it: controls covered by a page, a box or
// the menu's close area above them are not checked. What is drawn follows the renderer: active
// objects, the alphas of canvas groups, clipping by scroll views and the screen.
#include <string>
#include <vector>

#include "engine/Scene.h"

namespace LayoutCheck {

struct Fault {
    std::string rule;    // one of the names above
    std::string path;    // the object's path
    std::string detail;  // sizes and what the fault is against
    bool operator==(const Fault&) const = default;
};

struct ScreenGeometry {
    float unitsPerDp = 3;  // canvas units per dp
    float bannerTop = 0;  // canvas y up to which the banner band reaches; 0 when there is no banner
};

// An object's path as Scene::Find takes it: from below the root ("Canvas/Page/Button").
std::string ScenePath(const Engine::GameObject& object);

std::vector<Fault> CheckLaidOutScene(Engine::Scene& scene, const ScreenGeometry& geometry);

}  // namespace LayoutCheck
