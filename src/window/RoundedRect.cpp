/*
 * Joins four quarter arcs from the top right round to the top left; cairo adds the straight sides
 * between them.
 */
#include "window/RoundedRect.h"

#include <algorithm>
#include <numbers>

namespace Window {

void RoundedRectPath(cairo_t* cr, const PixelBox& b, double radius) {
    const double r = std::clamp(radius, 0.0, std::min(b.w, b.h) / 2);
    constexpr double pi = std::numbers::pi;
    // Keeps a line from the current point to the first arc out of the path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x + b.w - r, b.y + r, r, -pi / 2, 0);
    cairo_arc(cr, b.x + b.w - r, b.y + b.h - r, r, 0, pi / 2);
    cairo_arc(cr, b.x + r, b.y + b.h - r, r, pi / 2, pi);
    cairo_arc(cr, b.x + r, b.y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

}  // namespace Window
