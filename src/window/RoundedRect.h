#pragma once
// The path of a box with rounded corners (radius clamped to half the shorter side).
#include <cairo.h>

#include "window/CanvasFrame.h"

namespace Window {

void RoundedRectPath(cairo_t* cr, const PixelBox& box, double radius);

}  // namespace Window
