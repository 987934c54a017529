#pragma once
// A text label: its text (which may hold link markup, see TextLayout), font size, alignment and
// colour. Layout and measuring go through the text layout service.
#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

class Text : public ComponentOf<Text, Graphic> {
public:
    Text() { raycastTarget = false; }

    enum class Align { Left, Center, Right };

    std::string text;
    float fontSize = 36;
    Align alignment = Align::Left;
    bool wrap = true;
};

}  // namespace Engine
