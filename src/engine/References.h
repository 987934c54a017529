#pragma once
// What a component points at. Each component lists its references once, in ListReferences, and
// everything that must know them reads that list:
// - a template copy (Scene::Instantiate) first copies each component with its copy constructor,
//   then hands the copy's list to the CloneMap, which re-points the references that lie in the
//   copied tree to their copies; references to anything outside the tree stay as they are;
// - the scene registry refuses a scene field that points at objects or components unless its
//   component lists it, so a field the file can set cannot be forgotten by the copy;
// - tests go through every reference of a copy (a reader that points them, one that collects).
//
//   void ListReferences(Engine::References& refs) override {
//       UIOverlayPage::ListReferences(refs);  // the base's references first
//       refs(text, okButton, background);     // scene fields and runtime pointers alike
//       refs.Runtime(_madeTexts);             // runtime references a copy starts without
//   }
//
// A reference is a pointer to a GameObject, a RectTransform, a component or an interface that
// components implement; a std::vector or std::deque of references; or a record with its own
// ListReferences (a SceneEvent's wired targets, a slot of several references). A pointer to an
// interface whose object is no component (a stand-in in a test) is left alone.
//
// Runtime references are those a component builds from the others while it runs (a cached
// rectangle, the objects it made): a copy resets them to their empty value instead of re-pointing
// them, so the copy builds its own.
//
// Component types with nothing to list need not override ListReferences; deriving classes call
// their base's first. Members are listed by reference, so each one's address is known: that is how
// the registry checks that a field is listed (Lists).
#include <type_traits>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace Engine {

class References;

template <class T>
concept HasReferenceList = requires(T& record, References& refs) {
    record.ListReferences(refs);
};

// A std::vector or std::deque (of references, to be one).
template <class T>
concept ReferenceSequence = requires(T& list) {
    typename T::value_type;
    list.emplace_back();
    list.begin();
    list.end();
};

// Whether a member of type T is a reference in the sense above.
template <class T>
constexpr bool IsReference() {
    if constexpr (std::is_pointer_v<T>) {
        using P = std::remove_cv_t<std::remove_pointer_t<T>>;
        return std::is_same_v<P, GameObject> || std::is_same_v<P, RectTransform> ||
               std::is_base_of_v<Component, P> || std::is_polymorphic_v<P>;
    } else if constexpr (ReferenceSequence<T>) {
        return IsReference<typename T::value_type>();
    } else {
        return HasReferenceList<T>;
    }
}

class References {
public:
    virtual ~References() = default;

    template <class... M>
    References& operator()(M&... members) {
        (Listed(members, false), ...);
        return *this;
    }
    template <class... M>
    References& Runtime(M&... members) {
        (Listed(members, true), ...);
        return *this;
    }

    // Whether `component` lists the member at `member` (a reference or a runtime one).
    static bool Lists(Component& component, const void* member);

    // What a reader does at each listed pointer; a copy, a check and a test differ only here.
    // Each returns where the pointer shall point (by default: where it points).
    virtual GameObject* Object(GameObject* object) { return object; }
    // `fits` tells whether a component can stand in the pointer (is of its type).
    virtual Component* Target(Component* component, bool (*fits)(const Component*)) {
        (void)fits;
        return component;
    }
    // Each listed member by address, before the pointers in it.
    virtual void Member(const void* address, bool runtime) {
        (void)address;
        (void)runtime;
    }
    // True: runtime references are reset to their empty value (a copy).
    virtual bool ResetsRuntime() const { return false; }
    // True: every list gets one more empty entry before its entries are read, so that a check
    // can point references that a new component does not have yet.
    virtual bool GrowsLists() const { return false; }

private:
    template <class M>
    void Listed(M& member, bool runtime) {
        static_assert(IsReference<M>(), "ListReferences lists pointers to objects or components");
        Member(&member, runtime);
        if (runtime && ResetsRuntime()) {
            member = M{};
        } else {
            Inner(member);
        }
    }

    template <class T>
    void Inner(T*& pointer) {
        using P = std::remove_cv_t<T>;
        if constexpr (std::is_same_v<P, GameObject>) {
            pointer = Object(pointer);
        } else if constexpr (std::is_same_v<P, RectTransform>) {
            GameObject* owner = Object(pointer ? &pointer->Owner() : nullptr);
            pointer = owner ? &owner->Transform() : nullptr;
        } else {
            Component* now = nullptr;
            if (pointer) {
                if constexpr (std::is_base_of_v<Component, P>) {
                    now = const_cast<P*>(pointer);
                } else {
                    now = dynamic_cast<Component*>(const_cast<P*>(pointer));
                    if (!now) return;  // not a component's: nothing of a tree
                }
            }
            Component* next = Target(
                now, [](const Component* c) { return dynamic_cast<const P*>(c) != nullptr; });
            if (next != now) pointer = next ? dynamic_cast<P*>(next) : nullptr;
        }
    }
    template <ReferenceSequence T>
    void Inner(T& list) {
        if (GrowsLists()) list.emplace_back();
        for (auto& entry : list) Inner(entry);
    }
    template <HasReferenceList T>
    void Inner(T& record) {
        record.ListReferences(*this);
    }
};

inline bool References::Lists(Component& component, const void* member) {
    struct Finder final : References {
        const void* wanted = nullptr;
        bool found = false;
        void Member(const void* address, bool) override { found = found || address == wanted; }
    } finder;
    finder.wanted = member;
    component.ListReferences(finder);
    return finder.found;
}

}  // namespace Engine
