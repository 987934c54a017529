#pragma once
// A scroll view: dragging moves its content rectangle along the axes it scrolls on, by the
// pointer's movement. It has no inertia and no elastic bounds: the content stays where the drag
// left it (components beside it, such as a snapping carousel, take over from there).
//
// A clamped scroll view keeps its content inside its bounds, after every drag and every frame (so
// also when the content grows or shrinks): along each axis it scrolls on, a content longer than
// the view covers it with no gap at either end, and a shorter one stays at the view's top (or
// left) edge and does not move. That is a page that scrolls only when it does not fit.
#include "engine/Component.h"
#include "engine/input/PointerHandlers.h"

namespace Engine {

class ScrollRect : public ComponentOf<ScrollRect>,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    // Scene data.
    RectTransform* content = nullptr;
    bool horizontal = true;
    bool vertical = true;
    bool clamped = false;

    bool Dragging() const { return _dragging; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

    void ListReferences(References& refs) override;
    // Moves the content back inside the bounds (see above); nothing when not clamped.
    void Clamp();

protected:
    void OnFrame() override { Clamp(); }

private:
    bool _dragging = false;
};

}  // namespace Engine
