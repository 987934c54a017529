/*
 * Lends message boxes in the order they came back and grows by one box whenever a request finds
 * the queue empty. Taking a box removes it from the queue, and the box's own stack callbacks later
 * remove or add it through the methods below.
 */
#include "ui/boxes/MessageBoxPool.h"

#include <algorithm>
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
        // The new box passes through the queue too, so both paths end in the same take from the
        // front.
        _freeMessageBoxes.push_back(box);
    }
    MessageBox* box = _freeMessageBoxes.front();
    _freeMessageBoxes.pop_front();
    return box;
}

void MessageBoxPool::AddFreeMessageBoxPool(MessageBox* box) {
    if (!box) throw std::invalid_argument("AddFreeMessageBoxPool: box is null");
    // A box queued twice could be given to two callers at once, hence the search first.
    if (std::find(_freeMessageBoxes.begin(), _freeMessageBoxes.end(), box) == _freeMessageBoxes.end()) {
        _freeMessageBoxes.push_back(box);
    }
}

// Erasing a box that is not queued does nothing, which is the usual case for one just taken.
void MessageBoxPool::RemoveFreeMessageBox(MessageBox* box) { std::erase(_freeMessageBoxes, box); }

}  // namespace UI::UIStates::MessageBoxScripts
