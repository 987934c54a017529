#pragma once
// A page that fills the screen: showing it hides the page under it, hiding it shows that page
// again. It moves its own animator directly and the neighbour through the neighbour's
// PlayShowAnimation / PlayHideAnimation.
#include "ui/pages/UIBasePage.h"

namespace UI::UIStates {

class UISimplePage : public Engine::ComponentOf<UISimplePage, UIBasePage> {
public:
    void CurrentPageShow(UIBasePage* pageToHide) override;
    void CurrentPageHide(UIBasePage* pageToShow) override;
};

}  // namespace UI::UIStates
