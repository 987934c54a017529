/*
 * Opens a pooled dialogue box with this component's texts and passes its answers on to this
 * component's scene events.
 */
#include "ui/boxes/OnDialogueBoxPresetDataSetter.h"

#include <stdexcept>

#include "engine/References.h"
#include "ui/boxes/DialogueBox.h"
#include "ui/boxes/DialogueBoxPool.h"

namespace UI::UIStates::DialogueBoxScripts {

void OnDialogueBoxPresetDataSetter::ListReferences(Engine::References& refs) {
    refs(dialogueBoxPool, onYesButtonClick, onNoButtonClick);
}

void OnDialogueBoxPresetDataSetter::ShowDialogueBoxWithPresetData() {
    if (!dialogueBoxPool)
        throw std::logic_error("'" + Object().Path() + "' has no dialogueBoxPool");
    DialogueBox* box = dialogueBoxPool->GetFreeDialogueBox();
    if (!box->Text())
        throw std::logic_error("dialogue box '" + box->Object().Path() + "' has no text");
    // Set as well as applied below, so a text that starts later does not bring back its earlier
    // list.
    box->Text()->OnAwakeLocalizedTexts = localizedTexts;
    box->Text()->SetLocalizedTexts(localizedTexts);
    // Added before the push, because a refused push clears the handlers of that showing.
    box->OnYesButtonClick.Add([this] { onYesButtonClick.Raise(); });
    box->OnNoButtonClick.Add([this] { onNoButtonClick.Raise(); });
    box->Show();
}

}  // namespace UI::UIStates::DialogueBoxScripts
