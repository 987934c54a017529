#pragma once
// Blurs a rectangle of a Cairo image surface in place: three box passes each way, close to a
// Gaussian of the given radius in pixels. Rectangles are clipped to the surface.
#include <cairo.h>

namespace Desktop {

void BoxBlur(cairo_surface_t* surface, int x, int y, int width, int height, int radius);

}  // namespace Desktop
