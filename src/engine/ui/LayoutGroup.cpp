/*
 * Lays active children out in a row or column from the top left corner and, when fitContentSize is
 * set, resizes its own rectangle around them. Rebuild handles one group;
 * ForceRebuildLayoutImmediate runs it over a whole subtree in reverse order, so that inner groups
 * settle before outer ones measure them.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

namespace Engine {

void LayoutGroup::Rebuild() {
    const bool row = direction == Direction::Horizontal;
    const int a = row ? 0 : 1, c = row ? 1 : 0;  // the axis along the direction and the one across
    const float startAcross = row ? padding.top : padding.left,
                endAcross = row ? padding.bottom : padding.right;
    std::vector<RectTransform*> children;
    float across = 0;
    for (const auto& child : Object().Children()) {
        if (!child->ActiveSelf()) continue;
        children.push_back(&child->Transform());
        across = std::max(across, child->Transform().Size()[c]);
    }
    RectTransform& own = Transform();
    const bool fitsAcross = fitContentSize && fitAcross;
    // When the group will fit across, its current size is ignored and the largest child sets the
    // room used for centring.
    const float room = (fitsAcross ? across : own.Size()[c] - startAcross - endAcross);
    float along = row ? padding.left : padding.top;
    bool first = true;
    for (RectTransform* t : children) {
        const Vector2 size = t->Size();
        t->anchorMin = t->anchorMax = {0, 1};
        // With equal anchors the size is the size delta, so moving the anchors keeps it.
        t->sizeDelta = size;
        if (!first) along += spacing;
        first = false;
        const float offset =
            startAcross + (childAlignment == Alignment::Center ? (room - size[c]) / 2 : 0);
        const float left = row ? along : offset;
        const float top = row ? offset : along;
        // The anchored position places the pivot, and y grows upwards from the top anchor. A 100
        // by 40 child with a centred pivot, left 10 and top 20, goes to (60, -40).
        t->anchoredPosition = {left + t->pivot.x * size.x, -top - (1 - t->pivot.y) * size.y};
        along += size[a];
    }
    if (!fitContentSize) return;
    // By now along holds the leading padding, the sizes and the gaps: two children of 100, spacing
    // 5 and padding 10 at both ends make 225.
    own.SetSizeWithCurrentAnchors(row ? Axis::Horizontal : Axis::Vertical,
                                  along + (row ? padding.right : padding.bottom));
    if (fitAcross)
        own.SetSizeWithCurrentAnchors(row ? Axis::Vertical : Axis::Horizontal,
                                      startAcross + across + endAcross);
}

void LayoutGroup::ForceRebuildLayoutImmediate(RectTransform& rect) {
    std::vector<LayoutGroup*> groups;
    rect.Owner().GetComponentsInChildren(groups);
    // Depth first lists parents before children; children's sizes feed their parents' layout.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) (*it)->Rebuild();
}

}  // namespace Engine
