#pragma once
// Makes message boxes from a template on demand and takes them back when they close, so that a
// few box objects serve every request.
//
// Contract:
// - GetFreeMessageBox takes the box that has been free longest; when none is free it first makes
//   one from messageBoxPrefab as a child of the pool's object (keeping the template's layout),
//   initializes it and attaches it to uiPagesController and to this pool.
// - AddFreeMessageBoxPool puts a box at the back of the queue (once: a box already free stays
//   where it is); RemoveFreeMessageBox takes a box out of the queue wherever it is.
// - Boxes are never destroyed; the pool holds as many as were ever open at once. A box whose push
//   was refused comes back (MessageBox::Show).
#include <deque>

#include "engine/Component.h"

namespace UI::UIStates {
class UIPagesController;
}

namespace UI::UIStates::MessageBoxScripts {

class MessageBox;

class MessageBoxPool : public Engine::ComponentOf<MessageBoxPool> {
public:
    UIPagesController* uiPagesController = nullptr;
    MessageBox* messageBoxPrefab = nullptr;

    MessageBoxPool() = default;
    // A copy starts with no free boxes of its own.
    MessageBoxPool(const MessageBoxPool& other);

    MessageBox* GetFreeMessageBox();
    void AddFreeMessageBoxPool(MessageBox* box);
    void RemoveFreeMessageBox(MessageBox* box);
    std::size_t FreeCount() const { return _freeMessageBoxes.size(); }

    void RemapReferences(const Engine::CloneMap& map) override;

private:
    std::deque<MessageBox*> _freeMessageBoxes;
};

}  // namespace UI::UIStates::MessageBoxScripts
