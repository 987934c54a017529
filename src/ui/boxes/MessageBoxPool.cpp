#include "ui/boxes/MessageBoxPool.h"

#include <stdexcept>

#include "engine/CloneMap.h"
#include "engine/Scene.h"
#include "ui/boxes/MessageBox.h"
#include "ui/pages/UIPagesController.h"

namespace UI::UIStates::MessageBoxScripts {

MessageBoxPool::MessageBoxPool(const MessageBoxPool& other)
    : Engine::ComponentOf<MessageBoxPool>(other),
      uiPagesController(other.uiPagesController),
      messageBoxPrefab(other.messageBoxPrefab) {}

void MessageBoxPool::RemapReferences(const Engine::CloneMap& map) {
    uiPagesController = map.Remap(uiPagesController);
    messageBoxPrefab = map.Remap(messageBoxPrefab);
}

MessageBox* MessageBoxPool::GetFreeMessageBox() {
    if (_freeMessageBoxes.empty()) {
        if (!messageBoxPrefab) throw std::logic_error("MessageBoxPool of '" + Object().Path() + "' has no template");
        Engine::GameObject& copy = GetScene().Instantiate(messageBoxPrefab->Object(), Object());
        MessageBox* box = copy.GetComponent<MessageBox>();
        box->Initialize();
        box->UIPagesController = uiPagesController;
        box->MessageBoxPool = this;
        _freeMessageBoxes.push_back(box);
    }
    MessageBox* box = _freeMessageBoxes.front();
    _freeMessageBoxes.pop_front();
    return box;
}

void MessageBoxPool::AddFreeMessageBoxPool(MessageBox* box) { _freeMessageBoxes.push_back(box); }

}  // namespace UI::UIStates::MessageBoxScripts
