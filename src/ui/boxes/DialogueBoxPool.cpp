/*
 * Hands out dialogue boxes from a first-in, first-out queue and makes one from the template only
 * when that queue is empty. A box given out is in no queue until it is added back, and it loses
 * its answer handlers on the way in, so the next caller starts with none.
 */
#include "ui/boxes/DialogueBoxPool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/CloneMap.h"
#include "engine/Scene.h"
#include "ui/boxes/DialogueBox.h"
#include "ui/pages/UIPagesController.h"

namespace UI::UIStates::DialogueBoxScripts {

// The queue is not copied: its boxes name the source pool as theirs and would go back there.
DialogueBoxPool::DialogueBoxPool(const DialogueBoxPool& other)
    : Engine::ComponentOf<DialogueBoxPool>(other),
      uiPagesController(other.uiPagesController),
      dialogueBoxPrefab(other.dialogueBoxPrefab) {}

void DialogueBoxPool::RemapReferences(const Engine::CloneMap& map) {
    uiPagesController = map.Remap(uiPagesController);
    dialogueBoxPrefab = map.Remap(dialogueBoxPrefab);
}

DialogueBox* DialogueBoxPool::GetFreeDialogueBox() {
    if (_freeDialogueBoxes.empty()) {
        if (!dialogueBoxPrefab) throw std::logic_error("DialogueBoxPool of '" + Object().Path() + "' has no template");
        Engine::GameObject& copy = GetScene().Instantiate(dialogueBoxPrefab->Object(), Object());
        DialogueBox* box = copy.GetComponent<DialogueBox>();
        box->Initialize();
        box->UIPagesController = uiPagesController;
        // Without this link the box could not hand itself back when it leaves the stack.
        box->DialogueBoxPool = this;
        _freeDialogueBoxes.push_back(box);
    }
    DialogueBox* box = _freeDialogueBoxes.front();
    _freeDialogueBoxes.pop_front();
    return box;
}

void DialogueBoxPool::AddFreeDialogueBox(DialogueBox* box) {
    if (!box) throw std::invalid_argument("AddFreeDialogueBox: box is null");
    // Runs even for a box that is already queued, so handlers added while it waited are dropped
    // too.
    box->ForgetAnswers();
    if (std::find(_freeDialogueBoxes.begin(), _freeDialogueBoxes.end(), box) == _freeDialogueBoxes.end()) {
        _freeDialogueBoxes.push_back(box);
    }
}

void DialogueBoxPool::RemoveFreeDialogueBox(DialogueBox* box) { std::erase(_freeDialogueBoxes, box); }

}  // namespace UI::UIStates::DialogueBoxScripts
