/*
 * Puts message box names on the generic pool, which keeps the queue and makes the boxes.
 */
#pragma once
// The pool of message boxes (BoxPool.h): boxes made from messageBoxPrefab.
#include "ui/boxes/BoxPool.h"
#include "ui/boxes/MessageBox.h"

namespace UI::UIStates::MessageBoxScripts {

class MessageBoxPool : public BoxPool<MessageBoxPool, MessageBox> {
public:
    static constexpr const char* TypeName = "MessageBoxPool";

    MessageBox* messageBoxPrefab = nullptr;

    MessageBox* GetFreeMessageBox() {
        // The member pointer tells the base which field of a new box receives this pool's address.
        return GetFree(messageBoxPrefab, &MessageBox::MessageBoxPool);
    }
    void AddFreeMessageBoxPool(MessageBox* box) { AddFree(box, "AddFreeMessageBoxPool"); }
    void RemoveFreeMessageBox(MessageBox* box) { RemoveFree(box); }

    void ListReferences(Engine::References& refs) override {
        // The base lists the controller and the queue, which this override would otherwise drop.
        BoxPool::ListReferences(refs);
        refs(messageBoxPrefab);
    }
};

}  // namespace UI::UIStates::MessageBoxScripts
