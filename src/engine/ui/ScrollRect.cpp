#include "engine/ui/ScrollRect.h"

#include "engine/CloneMap.h"

namespace Engine {

void ScrollRect::OnBeginDrag(const PointerEventData&) { _dragging = true; }

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!content) return;
    if (horizontal) content->anchoredPosition.x += data.delta.x;
    if (vertical) content->anchoredPosition.y += data.delta.y;
}

void ScrollRect::OnEndDrag(const PointerEventData&) { _dragging = false; }

void ScrollRect::RemapReferences(const CloneMap& map) {
    if (content) content = &map.Remap(&content->Owner())->Transform();
}

}  // namespace Engine
