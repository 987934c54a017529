#pragma once
// The path of a box with rounded corners (radius clamped to half the shorter side).
#include <cairo.h>

#include "desktop/CanvasFrame.h"

namespace Desktop {

void RoundedRectPath(cairo_t* cr, const PixelBox& box, double radius);

}  // namespace Desktop
