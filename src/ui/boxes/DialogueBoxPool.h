#pragma once
// The pool of dialogue boxes (BoxPool.h): boxes made from dialogueBoxPrefab. A box handed back
// also drops the answer handlers it still carries.
#include "ui/boxes/BoxPool.h"
#include "ui/boxes/DialogueBox.h"

namespace UI::UIStates::DialogueBoxScripts {

class DialogueBoxPool : public BoxPool<DialogueBoxPool, DialogueBox> {
public:
    static constexpr const char* TypeName = "DialogueBoxPool";

    DialogueBox* dialogueBoxPrefab = nullptr;

    DialogueBox* GetFreeDialogueBox() {
        return GetFree(dialogueBoxPrefab, &DialogueBox::DialogueBoxPool);
    }
    void AddFreeDialogueBox(DialogueBox* box) {
        AddFree(box, "AddFreeDialogueBox");
        box->ForgetAnswers();
    }
    void RemoveFreeDialogueBox(DialogueBox* box) { RemoveFree(box); }

    void ListReferences(Engine::References& refs) override {
        BoxPool::ListReferences(refs);
        refs(dialogueBoxPrefab);
    }
};

}  // namespace UI::UIStates::DialogueBoxScripts
