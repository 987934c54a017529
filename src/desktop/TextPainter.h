#pragma once
// Draws Text widgets as TextLayout lays them out (same font, size and wrapping, from the top left
// of the rectangle), links underlined in the link colour.
#include <cairo.h>

#include "desktop/CanvasFrame.h"
#include "engine/ui/Text.h"

namespace Desktop {

class TextPainter {
public:
    static constexpr Engine::Color LinkColor{0.31f, 0.76f, 0.97f, 1};

    static void Draw(const Engine::Text& label, const PixelBox& box, cairo_t* cr, const CanvasFrame& frame,
                     double alpha);
};

}  // namespace Desktop
