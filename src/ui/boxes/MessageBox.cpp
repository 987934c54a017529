/*
 * Hooks a message box's two buttons to popping the page stack and keeps its pool informed of
 * whether the box is in use. The click handlers never touch the pool: the stack's enter and exit
 * calls do that, and Show covers the push that never happened.
 */
#include "ui/boxes/MessageBox.h"

#include <stdexcept>

#include "engine/References.h"
#include "ui/boxes/MessageBoxPool.h"
#include "ui/pages/UIPagesController.h"

namespace UI::UIStates::MessageBoxScripts {

namespace {
Engine::Button& Require(Engine::Button* button, const char* field, const Engine::Component& box) {
    if (const std::string problem = MessageBox::ButtonProblem(button); !problem.empty())
        throw std::logic_error("message box '" + box.Object().Path() + "': " + field + " " +
                               problem);
    return *button;
}
}  // namespace

std::string MessageBox::ButtonProblem(Engine::Button* button) {
    return button ? std::string() : "names no Button; the box needs it to close";
}

void MessageBox::Initialize() {
    // This test has to come before the base call, which sets _isInitialized; after it, the
    // handlers would never be added.
    if (_isInitialized) return;
    UIOverlayPage::Initialize();
    Require(okButton, "okButton", *this).OnClick.Add([this] { Pages().HideLastState(); });
    Require(background, "background", *this).OnClick.Add([this] { Pages().HideLastState(); });
}

bool MessageBox::Show() {
    if (UIOverlayPage::Show()) return true;
    // A refusal can also mean the box is already the top page. It is still in use then, so it must
    // not be queued as free.
    if (MessageBoxPool && !Pages().Contains(this)) MessageBoxPool->AddFreeMessageBoxPool(this);
    return false;
}

void MessageBox::OnPageStackEnter() {
    if (MessageBoxPool) MessageBoxPool->RemoveFreeMessageBox(this);
}

void MessageBox::OnPageStackExit() {
    if (MessageBoxPool) MessageBoxPool->AddFreeMessageBoxPool(this);
}

void MessageBox::ListReferences(Engine::References& refs) {
    UIOverlayPage::ListReferences(refs);
    refs(text, okButton, background, MessageBoxPool);
}

}  // namespace UI::UIStates::MessageBoxScripts
