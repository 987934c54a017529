/*
 * Resolves anchored rectangles by walking up the parents to the canvas, and sets sizes and anchors
 * so that this walk gives the wanted rectangle. Nothing is cached, so a query repeats the walk and
 * sees the current values.
 */
#include "engine/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Engine {

namespace {
Rect ParentWorldRect(const GameObject& object) {
    if (const GameObject* parent = object.Parent()) return parent->Transform().WorldRect();
    if (const Scene* scene = object.GetScene()) {
        const Vector2 canvas = scene->CanvasSize();
        return Rect{0, 0, canvas.x, canvas.y};
    }
    return Rect{};
}
}  // namespace

Vector2 RectTransform::ParentSize() const { return ParentWorldRect(*_owner).Size(); }

Vector2 RectTransform::Size() const {
    return (anchorMax - anchorMin).Scale(ParentSize()) + sizeDelta;
}

Rect RectTransform::WorldRect() const {
    const Rect parent = ParentWorldRect(*_owner);
    // In an 800x600 parent at the origin, the default anchors, pivot and 100x100 delta put the
    // pivot at (400, 300) and the minimum corner at (350, 250).
    const Vector2 anchorLow = parent.Min() + anchorMin.Scale(parent.Size());
    const Vector2 anchorHigh = parent.Min() + anchorMax.Scale(parent.Size());
    const Vector2 size = (anchorHigh - anchorLow) + sizeDelta;
    const Vector2 pivotPos = anchorLow + (anchorHigh - anchorLow).Scale(pivot) + anchoredPosition;
    const Vector2 min = pivotPos - size.Scale(pivot);
    return Rect{min.x, min.y, size.x, size.y};
}

Vector2 RectTransform::WorldPivot() const {
    const Rect r = WorldRect();
    return r.Min() + r.Size().Scale(pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = static_cast<int>(axis);
    const Vector2 parent = ParentSize();
    // Inverts Size(): with a parent width of 800, anchors 0.25 to 0.75 and a size of 300, the
    // delta becomes 300 - 400 = -100.
    sizeDelta[a] = size - parent[a] * (anchorMax[a] - anchorMin[a]);
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

}  // namespace Engine
