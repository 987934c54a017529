#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

namespace Engine {

void LayoutGroup::Rebuild() {
    const bool row = direction == Direction::Horizontal;
    float along = row ? padding.left : padding.top;
    float across = 0;
    bool first = true;
    for (const auto& child : Object().Children()) {
        if (!child->ActiveSelf()) continue;
        RectTransform& t = child->Transform();
        const Vector2 size = t.Size();
        t.anchorMin = t.anchorMax = {0, 1};
        // With equal anchors the size is the size delta, so moving the anchors keeps it.
        t.sizeDelta = size;
        if (!first) along += spacing;
        first = false;
        const float left = row ? along : padding.left;
        const float top = row ? padding.top : along;
        t.anchoredPosition = {left + t.pivot.x * size.x, -top - (1 - t.pivot.y) * size.y};
        along += row ? size.x : size.y;
        across = std::max(across, row ? size.y : size.x);
    }
    if (!fitContentSize) return;
    RectTransform& own = Transform();
    if (row) {
        own.SetSizeWithCurrentAnchors(Axis::Horizontal, along + padding.right);
        own.SetSizeWithCurrentAnchors(Axis::Vertical, padding.top + across + padding.bottom);
    } else {
        own.SetSizeWithCurrentAnchors(Axis::Vertical, along + padding.bottom);
        own.SetSizeWithCurrentAnchors(Axis::Horizontal, padding.left + across + padding.right);
    }
}

void LayoutGroup::ForceRebuildLayoutImmediate(RectTransform& rect) {
    std::vector<LayoutGroup*> groups;
    rect.Owner().GetComponentsInChildren(groups);
    // Depth first lists parents before children; children's sizes feed their parents' layout.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) (*it)->Rebuild();
}

}  // namespace Engine
