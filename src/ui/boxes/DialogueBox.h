#pragma once
// The dialogue box: an overlay page with a localized question and yes and no buttons whose
// answers run the handlers that callers add. Every button and the backdrop pop the page stack;
// when the box leaves the stack it goes back to the pool that made it.
//
// Contract:
// - A showing runs from the push of the box until it leaves the stack. The handlers on
//   OnYesButtonClick and OnNoButtonClick belong to the showing they were added for: an answer runs
//   the handlers of its own answer once and forgets those of both answers; a showing that ends
//   without an answer (the back key, the backdrop, a refused push, the box handed back to its pool)
//   forgets them too. A page pushed over the box does not end the showing: revealed again, the box
//   answers for it.
// - Initialize (once) wires the buttons: yes and no take their showing's handlers, run
//   HideLastState of the box's stack, then the handlers; the backdrop only HideLastState. The
//   answer thus runs after the pop when it completes at once, before it when an interstitial comes
//   first, and also when the pop is refused (the box then stays up, answered: a second click only
//   closes it). A missing button fails Initialize with std::logic_error naming the box.
// - Show: a push the stack refuses hands a box that is not on the stack back to its pool.
// - OnPageStackEnter takes the box out of its pool's queue (a shown box is never free);
//   OnPageStackExit puts it at the back.
#include <string>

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
    // What creation holds each button field to (and the scene loader before it): "" when fine.
    static std::string ButtonProblem(Engine::Button* button);
    Engine::Event<> OnYesButtonClick;
    Engine::Event<> OnNoButtonClick;
    // The pool that made the box; set by the pool.
    DialogueBoxScripts::DialogueBoxPool* DialogueBoxPool = nullptr;

    Language::TextLocalization* Text() const { return text; }

    void Initialize() override;
    bool Show() override;
    void OnPageStackEnter() override;
    void OnPageStackExit() override;
    void ListReferences(Engine::References& refs) override;

    // Drops the answer handlers of the showing that ends.
    void ForgetAnswers();

private:
    void OnYesButtonClickInvoke();
    void OnNoButtonClickInvoke();
    void Answer(const Engine::Event<>& answer);
};

}  // namespace UI::UIStates::DialogueBoxScripts
