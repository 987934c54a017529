/*
 * Forwards both stack callbacks to the overlay's own animation, ignoring the neighbour.
 */
#include "ui/pages/UIOverlayPage.h"

namespace UI::UIStates {

void UIOverlayPage::CurrentPageShow(UIBasePage*) { PlayShowAnimation(); }

void UIOverlayPage::CurrentPageHide(UIBasePage*) { PlayHideAnimation(); }

}  // namespace UI::UIStates
