#include "ui/boxes/DialogueBox.h"

#include <stdexcept>

#include "engine/CloneMap.h"
#include "ui/boxes/DialogueBoxPool.h"
#include "ui/pages/UIPagesController.h"

namespace UI::UIStates::DialogueBoxScripts {

namespace {
Engine::Button& Require(Engine::Button* button, const char* field, const Engine::Component& box) {
    if (!button) throw std::logic_error("dialogue box '" + box.Object().Path() + "' has no " + field);
    return *button;
}
}  // namespace

void DialogueBox::Initialize() {
    if (_isInitialized) return;
    UIOverlayPage::Initialize();
    Require(yesButton, "yesButton", *this).OnClick.Add([this] {
        Pages().HideLastState();
        OnYesButtonClickInvoke();
    });
    Require(noButton, "noButton", *this).OnClick.Add([this] {
        Pages().HideLastState();
        OnNoButtonClickInvoke();
    });
    Require(background, "background", *this).OnClick.Add([this] { Pages().HideLastState(); });
}

void DialogueBox::OnYesButtonClickInvoke() {
    OnYesButtonClick.Raise();
    OnYesButtonClick.Clear();
}

void DialogueBox::OnNoButtonClickInvoke() {
    OnNoButtonClick.Raise();
    OnNoButtonClick.Clear();
}

void DialogueBox::OnPageStackExit() {
    if (DialogueBoxPool) DialogueBoxPool->AddFreeDialogueBox(this);
}

void DialogueBox::RemapReferences(const Engine::CloneMap& map) {
    UIOverlayPage::RemapReferences(map);
    text = map.Remap(text);
    yesButton = map.Remap(yesButton);
    noButton = map.Remap(noButton);
    background = map.Remap(background);
}

}  // namespace UI::UIStates::DialogueBoxScripts
