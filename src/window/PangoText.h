#pragma once
// Text through Pango in the font that TextLayout measures with: layouts for the Text widget and
// single lines for the renderer's own captions (dropdown values, test ads, toasts).
#include <pango/pangocairo.h>

#include <string>

#include "engine/Vector2.h"
#include "window/CanvasFrame.h"

namespace Window {

class TextLayoutCache;

class PangoText {
public:
    enum class Align { Left, Center, Right };

    // A layout of `text` at `pixelSize` pixels; `width` > 0 wraps (or aligns) within that many
    // pixels. The caller unrefs it with g_object_unref.
    static PangoLayout* Layout(cairo_t* cr, const std::string& text, double pixelSize, double width,
                               bool wrap, Align align, bool bold = false);
    // One caption centred vertically in a box, aligned within its width, ellipsised if too long;
    // its layout from `cache` when given.
    static void DrawCaption(cairo_t* cr, const std::string& text, const PixelBox& box,
                            double pixelSize, const Engine::Color& color, double alpha, Align align,
                            bool bold = false, TextLayoutCache* cache = nullptr);
};

}  // namespace Window
