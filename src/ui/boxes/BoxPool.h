#pragma once
// Makes boxes from a template on demand and takes them back when they close, so that a few box
// objects serve every request. MessageBoxPool and DialogueBoxPool are this pool for their box,
// each with its template field and its methods under the box's own names.
//
// Contract:
// - GetFree takes the box that has been free longest; when none is free it first makes one from
//   the template as a child of the pool's object (keeping the template's layout), initializes it
//   and attaches it to uiPagesController and to this pool.
// - AddFree puts a box at the back of the queue (once: a box already free stays where it is);
//   RemoveFree takes a box out of the queue wherever it is.
// - Boxes are never destroyed; the pool holds as many as were ever open at once. A box whose push
//   was refused comes back (the box's Show).
// - A copy of the pool starts with no free boxes of its own.
#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>

#include "engine/Component.h"
#include "engine/References.h"
#include "engine/Scene.h"
#include "ui/pages/UIPagesController.h"

namespace UI::UIStates {

// Derived: the pool type itself (MessageBoxPool); Box: the box it makes.
template <class Derived, class Box>
class BoxPool : public Engine::ComponentOf<Derived> {
public:
    UIPagesController* uiPagesController = nullptr;

    std::size_t FreeCount() const { return _freeBoxes.size(); }

    void ListReferences(Engine::References& refs) override {
        refs(uiPagesController).Runtime(_freeBoxes);
    }

protected:
    // `prefab`: the template; `poolOfBox`: the box's member that names the pool that made it.
    Box* GetFree(Box* prefab, Derived* Box::*poolOfBox) {
        if (_freeBoxes.empty()) {
            if (!prefab) {
                throw std::logic_error(std::string(Derived::TypeName) + " of '" +
                                       this->Object().Path() + "' has no template");
            }
            Engine::GameObject& copy =
                this->GetScene().Instantiate(prefab->Object(), this->Object());
            Box* box = copy.template GetComponent<Box>();
            box->Initialize();
            box->UIPagesController = uiPagesController;
            box->*poolOfBox = static_cast<Derived*>(this);
            _freeBoxes.push_back(box);
        }
        Box* box = _freeBoxes.front();
        _freeBoxes.pop_front();
        return box;
    }

    // `operation` names the caller in the error for a null box.
    void AddFree(Box* box, const char* operation) {
        if (!box) throw std::invalid_argument(std::string(operation) + ": box is null");
        if (std::find(_freeBoxes.begin(), _freeBoxes.end(), box) == _freeBoxes.end())
            _freeBoxes.push_back(box);
    }

    void RemoveFree(Box* box) { std::erase(_freeBoxes, box); }

private:
    std::deque<Box*> _freeBoxes;
};

}  // namespace UI::UIStates
