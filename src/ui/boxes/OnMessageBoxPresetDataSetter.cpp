/*
 * Opens a pooled message box with the texts kept on this component.
 */
#include "ui/boxes/OnMessageBoxPresetDataSetter.h"

#include <stdexcept>

#include "engine/References.h"
#include "ui/boxes/MessageBox.h"
#include "ui/boxes/MessageBoxPool.h"

namespace UI::UIStates::MessageBoxScripts {

void OnMessageBoxPresetDataSetter::ListReferences(Engine::References& refs) {
    refs(messageBoxPool);
}

void OnMessageBoxPresetDataSetter::ShowMessageBoxWithPresetData() {
    if (!messageBoxPool) throw std::logic_error("'" + Object().Path() + "' has no messageBoxPool");
    MessageBox* box = messageBoxPool->GetFreeMessageBox();
    if (!box->Text())
        throw std::logic_error("message box '" + box->Object().Path() + "' has no text");
    // A reused box still carries its last caller's texts, so both the starting list and the
    // current texts are replaced.
    box->Text()->OnAwakeLocalizedTexts = localizedTexts;
    box->Text()->SetLocalizedTexts(localizedTexts);
    // The result can be ignored: a refused box returns itself to the pool.
    box->Show();
}

}  // namespace UI::UIStates::MessageBoxScripts
