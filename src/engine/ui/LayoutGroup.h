#pragma once
// Places the active children of its object in a row or a column, in child order, from the top
// left, with padding and spacing between them, and (when fitContentSize is set) makes its own
// rectangle as long and as wide as the children need.
//
// A child keeps its size and pivot; its anchors become the top left corner of this object, and
// its anchored position puts its rectangle in its place: for a child with pivot (0, 1) the
// anchored position is (left edge, -top edge). Across the direction (left to right in a column,
// top to bottom in a row) children sit at the start, after the padding, or with childAlignment
// Center in the middle of the room between the paddings.
//
// fitContentSize makes the group as long as its children need; with fitAcross (the default) also
// as wide across as the widest child needs, else it keeps the size across that the scene gives it
// (a page's column as wide as its scroll view, however narrow its children). The layout is rebuilt
// at start, every frame, and at once by ForceRebuildLayoutImmediate (for readers that need it
// before the next frame).
#include "engine/Component.h"

namespace Engine {

class LayoutGroup : public ComponentOf<LayoutGroup> {
public:
    enum class Direction { Horizontal, Vertical };
    enum class Alignment { Start, Center };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    // Scene data.
    Direction direction = Direction::Horizontal;
    float spacing = 0;
    Padding padding;
    bool fitContentSize = true;
    bool fitAcross = true;
    Alignment childAlignment = Alignment::Start;

    void Rebuild();
    // Rebuilds the layout groups below `rect` (innermost first), then the one on `rect` itself.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);

protected:
    void OnStart() override { Rebuild(); }
    void OnFrame() override { Rebuild(); }
};

}  // namespace Engine
