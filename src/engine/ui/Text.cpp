/*
 * Turns the vertical alignment into an offset below the box's top.
 */
#include "engine/ui/Text.h"

#include <algorithm>

namespace Engine {

float Text::TopOffset(float laidOutHeight, float boxHeight) const {
    const float room = std::max(0.0f, boxHeight - laidOutHeight);
    switch (verticalAlignment) {
        case VerticalAlign::Top: return 0;
        case VerticalAlign::Middle: return room / 2;
        case VerticalAlign::Bottom: return room;
    }
    return 0;
}

}  // namespace Engine
