#pragma once
// Lets a control open a message box with texts set in the scene.
#include <vector>

#include "engine/Component.h"
#include "language/records/LocalizedString.h"

namespace UI::UIStates::MessageBoxScripts {

class MessageBoxPool;

class OnMessageBoxPresetDataSetter : public Engine::ComponentOf<OnMessageBoxPresetDataSetter> {
public:
    MessageBoxPool* messageBoxPool = nullptr;
    std::vector<Language::LocalizedString> localizedTexts;

    // Takes a box, gives its text the preset texts (both for a text that has not started yet and
    // at once), and pushes it on the page stack.
    void ShowMessageBoxWithPresetData();

    void ListReferences(Engine::References& refs) override;
};

}  // namespace UI::UIStates::MessageBoxScripts
