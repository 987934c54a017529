/*
 * Moves the content by the pointer's movement on each enabled axis, then pulls it back inside the
 * view when clamped. The same clamp runs every frame, which also catches content that changed size
 * without a drag.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/References.h"

namespace Engine {

void ScrollRect::OnBeginDrag(const PointerEventData&) { _dragging = true; }

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!content) return;
    if (horizontal) content->anchoredPosition.x += data.delta.x;
    if (vertical) content->anchoredPosition.y += data.delta.y;
    Clamp();
}

void ScrollRect::Clamp() {
    if (!clamped || !content) return;
    // Both rectangles are read once, before either shift; each axis corrects only its own
    // coordinate.
    const Rect view = Transform().WorldRect(), c = content->WorldRect();
    if (horizontal) {
        // The left edges meet when the content fits; else no gap at either side.
        float shift = c.width <= view.width ? view.x - c.x : 0;
        if (c.width > view.width && c.x > view.x) shift = view.x - c.x;
        // With a view from 0 to 100 and content 300 wide at x -250, the right edge is at 50, so
        // the content shifts by 50.
        if (c.width > view.width && c.x + c.width < view.x + view.width)
            shift = view.x + view.width - (c.x + c.width);
        content->anchoredPosition.x += shift;
    }
    if (vertical) {
        // Canvas y grows upwards, so the top edge is y plus height, and short content is aligned
        // there rather than at y.
        const float viewTop = view.y + view.height, top = c.y + c.height;
        float shift = c.height <= view.height ? viewTop - top : 0;
        if (c.height > view.height && top < viewTop) shift = viewTop - top;
        if (c.height > view.height && c.y > view.y) shift = view.y - c.y;
        content->anchoredPosition.y += shift;
    }
}

void ScrollRect::OnEndDrag(const PointerEventData&) { _dragging = false; }

void ScrollRect::ListReferences(References& refs) { refs(content); }

}  // namespace Engine
