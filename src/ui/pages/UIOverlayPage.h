#pragma once
// A page that lies over the page under it, which stays as it is: a push or pop animates the
// overlay alone, and the overlay never holds up the stack (CanPlayAnimation is always true).
#include "ui/pages/UIBasePage.h"

namespace UI::UIStates {

class UIOverlayPage : public Engine::ComponentOf<UIOverlayPage, UIBasePage> {
public:
    bool CanPlayAnimation() const override { return true; }
    void CurrentPageShow(UIBasePage*) override { PlayShowAnimation(); }
    void CurrentPageHide(UIBasePage*) override { PlayHideAnimation(); }
};

}  // namespace UI::UIStates
