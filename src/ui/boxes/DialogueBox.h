#pragma once
// The dialogue box: an overlay page with a localized question and yes and no buttons whose
// answers run the handlers that callers add. Every button and the backdrop pop the page stack;
// when the box leaves the stack it goes back to the pool that made it.
//
// Contract:
// - Initialize (once) wires the buttons: yes runs HideLastState of the box's stack, then
//   OnYesButtonClickInvoke; no the same with OnNoButtonClickInvoke; the backdrop only
//   HideLastState. The answer thus runs after the pop when it completes at once, before it when an
//   interstitial comes first, and also when the pop is refused. A missing button fails
//   Initialize with std::logic_error naming the box.
// - An answer raises its event, then removes all of that event's handlers. Handlers of the other
//   answer stay with the box (also while it waits in its pool) until that answer is given.
// - OnPageStackExit puts the box at the back of its pool's queue.
#include "engine/Event.h"
#include "engine/ui/Button.h"
#include "language/TextLocalization.h"
#include "ui/pages/UIOverlayPage.h"

namespace UI::UIStates::DialogueBoxScripts {

class DialogueBoxPool;

class DialogueBox : public Engine::ComponentOf<DialogueBox, UIOverlayPage> {
public:
    Language::TextLocalization* text = nullptr;
    Engine::Button* yesButton = nullptr;
    Engine::Button* noButton = nullptr;
    Engine::Button* background = nullptr;
    Engine::Event<> OnYesButtonClick;
    Engine::Event<> OnNoButtonClick;
    // The pool that made the box; set by the pool.
    DialogueBoxScripts::DialogueBoxPool* DialogueBoxPool = nullptr;

    Language::TextLocalization* Text() const { return text; }

    void Initialize() override;
    void OnPageStackExit() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void OnYesButtonClickInvoke();
    void OnNoButtonClickInvoke();
};

}  // namespace UI::UIStates::DialogueBoxScripts
