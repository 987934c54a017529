#pragma once
// A scroll view: dragging moves its content rectangle along the axes it scrolls on, by the
// pointer's movement. It has no inertia and no elastic bounds: the content stays where the drag
// left it (components beside it, such as a snapping carousel, take over from there).
#include "engine/Component.h"
#include "engine/input/PointerHandlers.h"

namespace Engine {

class ScrollRect : public ComponentOf<ScrollRect>, public IBeginDragHandler, public IDragHandler,
                   public IEndDragHandler {
public:
    // Scene data.
    RectTransform* content = nullptr;
    bool horizontal = true;
    bool vertical = true;

    bool Dragging() const { return _dragging; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

    void RemapReferences(const CloneMap& map) override;

private:
    bool _dragging = false;
};

}  // namespace Engine
