#pragma once
// Lets a control open a dialogue box with texts and answer actions set in the scene.
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "language/records/LocalizedString.h"

namespace UI::UIStates::DialogueBoxScripts {

class DialogueBoxPool;

class OnDialogueBoxPresetDataSetter : public Engine::ComponentOf<OnDialogueBoxPresetDataSetter> {
public:
    DialogueBoxPool* dialogueBoxPool = nullptr;
    std::vector<Language::LocalizedString> localizedTexts;
    Engine::SceneEvent<> onYesButtonClick;
    Engine::SceneEvent<> onNoButtonClick;

    // Takes a box, gives its text the preset texts, adds a fresh pair of answer handlers that
    // raise onYesButtonClick / onNoButtonClick, and pushes the box on the page stack.
    void ShowDialogueBoxWithPresetData();

    void ListReferences(Engine::References& refs) override;
};

}  // namespace UI::UIStates::DialogueBoxScripts
