/*
 * Plays this page and its neighbour in opposite directions; a null neighbour, as under the bottom
 * page, is skipped.
 */
#include "ui/pages/UISimplePage.h"

#include "ui/animations/BasePageAnimator.h"

namespace UI::UIStates {

void UISimplePage::CurrentPageShow(UIBasePage* pageToHide) {
    if (pageToHide) pageToHide->PlayHideAnimation();
    Animator().Show();
}

void UISimplePage::CurrentPageHide(UIBasePage* pageToShow) {
    Animator().Hide();
    if (pageToShow) pageToShow->PlayShowAnimation();
}

}  // namespace UI::UIStates
