#pragma once
// Makes dialogue boxes from a template on demand and takes them back when they close, so that a
// few box objects serve every request.
//
// Contract:
// - GetFreeDialogueBox takes the box that has been free longest; when none is free it first makes
//   one from dialogueBoxPrefab as a child of the pool's object (keeping the template's layout),
//   initializes it and attaches it to uiPagesController and to this pool.
// - AddFreeDialogueBox puts a box at the back of the queue (once: a box already free stays where
//   it is) and drops the answer handlers it still carries; RemoveFreeDialogueBox takes a box out
//   of the queue wherever it is.
// - Boxes are never destroyed; the pool holds as many as were ever open at once. A box whose push
//   was refused comes back (DialogueBox::Show).
#include <deque>

#include "engine/Component.h"

namespace UI::UIStates {
class UIPagesController;
}

namespace UI::UIStates::DialogueBoxScripts {

class DialogueBox;

class DialogueBoxPool : public Engine::ComponentOf<DialogueBoxPool> {
public:
    UIPagesController* uiPagesController = nullptr;
    DialogueBox* dialogueBoxPrefab = nullptr;

    DialogueBoxPool() = default;
    // A copy starts with no free boxes of its own.
    DialogueBoxPool(const DialogueBoxPool& other);

    DialogueBox* GetFreeDialogueBox();
    void AddFreeDialogueBox(DialogueBox* box);
    void RemoveFreeDialogueBox(DialogueBox* box);
    std::size_t FreeCount() const { return _freeDialogueBoxes.size(); }

    void RemapReferences(const Engine::CloneMap& map) override;

private:
    std::deque<DialogueBox*> _freeDialogueBoxes;
};

}  // namespace UI::UIStates::DialogueBoxScripts
