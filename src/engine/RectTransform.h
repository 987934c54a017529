#pragma once
// The rectangle of a UI object: anchors in its parent's rectangle, a pivot, the pivot's position
// relative to the anchors, a size delta, a z rotation and a scale (the engine's UI model).
//
// The resolved rectangle is in canvas units; the root object's rectangle is the canvas (screen).
#include "engine/Vector2.h"

namespace Engine {

class GameObject;

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform {
public:
    explicit RectTransform(GameObject& owner) : _owner(&owner) {}

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};
    float rotationZ = 0;  // degrees, counter-clockwise
    Vector2 localScale{1, 1};

    // The rectangle in canvas units, resolved through the parents (scale and rotation ignored).
    Rect WorldRect() const;
    Vector2 Size() const;
    // Sets the size along one axis, keeping the anchors: the size delta changes.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // The size of the parent's rectangle (the canvas for the root).
    Vector2 ParentSize() const;
    // Makes the rectangle fill its parent.
    void Stretch();
    // Position of the pivot in canvas units.
    Vector2 WorldPivot() const;

    GameObject& Owner() const { return *_owner; }
    void Rebind(GameObject& owner) { _owner = &owner; }

private:
    GameObject* _owner;
};

}  // namespace Engine
