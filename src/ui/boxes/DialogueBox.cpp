#include "ui/boxes/DialogueBox.h"

#include <stdexcept>

#include "engine/References.h"
#include "ui/boxes/DialogueBoxPool.h"
#include "ui/pages/UIPagesController.h"

namespace UI::UIStates::DialogueBoxScripts {

namespace {
Engine::Button& Require(Engine::Button* button, const char* field, const Engine::Component& box) {
    if (const std::string problem = DialogueBox::ButtonProblem(button); !problem.empty())
        throw std::logic_error("dialogue box '" + box.Object().Path() + "': " + field + " " +
                               problem);
    return *button;
}
}  // namespace

std::string DialogueBox::ButtonProblem(Engine::Button* button) {
    return button ? std::string() : "names no Button; the box needs it to close";
}

void DialogueBox::Initialize() {
    if (_isInitialized) return;
    UIOverlayPage::Initialize();
    Require(yesButton, "yesButton", *this).OnClick.Add([this] { OnYesButtonClickInvoke(); });
    Require(noButton, "noButton", *this).OnClick.Add([this] { OnNoButtonClickInvoke(); });
    Require(background, "background", *this).OnClick.Add([this] { Pages().HideLastState(); });
}

void DialogueBox::OnYesButtonClickInvoke() { Answer(OnYesButtonClick); }

void DialogueBox::OnNoButtonClickInvoke() { Answer(OnNoButtonClick); }

void DialogueBox::Answer(const Engine::Event<>& answer) {
    // The handlers are taken before the pop: a pop that completes at once ends the showing and
    // hands the box back to its pool, where the next caller may already add its own.
    const Engine::Event<>::Handler handlers = answer.Snapshot();
    ForgetAnswers();
    Pages().HideLastState();
    if (handlers) handlers();
}

void DialogueBox::ForgetAnswers() {
    OnYesButtonClick.Clear();
    OnNoButtonClick.Clear();
}

bool DialogueBox::Show() {
    if (UIOverlayPage::Show()) return true;
    if (!Pages().Contains(this)) {
        // Not shown at all: the handlers added for this showing go, and so does the box, to its
        // pool.
        ForgetAnswers();
        if (DialogueBoxPool) DialogueBoxPool->AddFreeDialogueBox(this);
    }
    return false;
}

void DialogueBox::OnPageStackEnter() {
    if (DialogueBoxPool) DialogueBoxPool->RemoveFreeDialogueBox(this);
}

void DialogueBox::OnPageStackExit() {
    ForgetAnswers();
    if (DialogueBoxPool) DialogueBoxPool->AddFreeDialogueBox(this);
}

void DialogueBox::ListReferences(Engine::References& refs) {
    UIOverlayPage::ListReferences(refs);
    refs(text, yesButton, noButton, background, DialogueBoxPool);
}

}  // namespace UI::UIStates::DialogueBoxScripts
