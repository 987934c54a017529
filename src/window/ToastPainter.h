#pragma once
// Draws native notices as toasts: dark rounded boxes of white text near the bottom of the canvas,
// the newest lowest, over everything else.
#include <cairo.h>

#include <string>
#include <vector>

#include "window/CanvasFrame.h"

namespace Window {

class ToastPainter {
public:
    // Texts oldest first, as Toasts::Visible gives them.
    static void Draw(const std::vector<std::string>& toasts, cairo_t* cr, const CanvasFrame& frame);
};

}  // namespace Window
