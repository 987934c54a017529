#pragma once
// A text label: its text (which may hold link markup, see TextLayout), font size, alignment and
// colour. Layout and measuring go through the text layout service. The laid-out lines sit at the
// top of the label's rectangle, in its middle or at its bottom (verticalAlignment); drawing and
// the link lookup both follow that placement.
#include <algorithm>
#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

class Text : public ComponentOf<Text, Graphic> {
public:
    Text() { raycastTarget = false; }

    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    std::string text;
    float fontSize = 36;
    Align alignment = Align::Left;
    VerticalAlign verticalAlignment = VerticalAlign::Top;
    bool wrap = true;

    // How far below the rectangle's top the laid-out lines begin, for lines `laidOutHeight` tall
    // in a rectangle `boxHeight` tall (both in the same units). Lines taller than the box start
    // at its top whatever the alignment.
    float TopOffset(float laidOutHeight, float boxHeight) const {
        const float room = std::max(0.0f, boxHeight - laidOutHeight);
        switch (verticalAlignment) {
            case VerticalAlign::Top:
                return 0;
            case VerticalAlign::Middle:
                return room / 2;
            case VerticalAlign::Bottom:
                return room;
        }
        return 0;
    }
};

}  // namespace Engine
