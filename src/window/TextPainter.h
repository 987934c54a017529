#pragma once
// Draws Text widgets as TextLayout lays them out (same font, size and wrapping, from the top left
// of the rectangle), links underlined in the link colour. Layouts come from a TextLayoutCache.
#include <cairo.h>

#include "engine/ui/Text.h"
#include "window/CanvasFrame.h"

namespace Window {

class TextLayoutCache;

class TextPainter {
public:
    static constexpr Engine::Color LinkColor{0.31f, 0.76f, 0.97f, 1};

    static void Draw(const Engine::Text& label, const PixelBox& box, cairo_t* cr,
                     const CanvasFrame& frame, double alpha, TextLayoutCache& texts);
    // Where the label's glyphs may reach, in the same units as `box` (the laid-out lines with half
    // a line's size around them for strokes that reach past their line).
    static PixelBox Bounds(const Engine::Text& label, const PixelBox& box, cairo_t* cr,
                           const CanvasFrame& frame, TextLayoutCache& texts);
};

}  // namespace Window
