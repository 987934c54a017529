#pragma once
// The in-app message box: an overlay page with a localized text and an OK button. OK and a click
// on the backdrop pop the page stack; when the box leaves the stack it goes back to the pool that
// made it. (Not the native notice UI::MessageBox of the add-on loader.)
//
// Contract:
// - Initialize (once) wires okButton and background to HideLastState of the box's stack; a
//   missing button fails it with std::logic_error naming the box.
// - Show: a push the stack refuses hands a box that is not on the stack back to its pool.
// - OnPageStackEnter takes the box out of its pool's queue (a shown box is never free);
//   OnPageStackExit puts it at the back (a box without a pool keeps to itself). Its hide may still
//   be running then; showing it again ends that hide first.
#include <string>

#include "engine/ui/Button.h"
#include "language/TextLocalization.h"
#include "ui/pages/UIOverlayPage.h"

namespace UI::UIStates::MessageBoxScripts {

class MessageBoxPool;

class MessageBox : public Engine::ComponentOf<MessageBox, UIOverlayPage> {
public:
    Language::TextLocalization* text = nullptr;
    Engine::Button* okButton = nullptr;
    Engine::Button* background = nullptr;
    // What creation holds each button field to (and the scene loader before it): "" when fine.
    static std::string ButtonProblem(Engine::Button* button);
    // The pool that made the box; set by the pool.
    MessageBoxScripts::MessageBoxPool* MessageBoxPool = nullptr;

    Language::TextLocalization* Text() const { return text; }

    void Initialize() override;
    bool Show() override;
    void OnPageStackEnter() override;
    void OnPageStackExit() override;
    void ListReferences(Engine::References& refs) override;
};

}  // namespace UI::UIStates::MessageBoxScripts
