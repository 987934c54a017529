/*
 * Fits a switch into a toggle's box with Track, then has Draw fill the track and the knob over it
 * with Cairo, keeping no state between calls.
 */
#include "window/TogglePainter.h"

#include <algorithm>
#include <numbers>

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "window/RoundedRect.h"

namespace Window {

PixelBox TogglePainter::Track(const PixelBox& box) {
    // The width is 1.8 times this, so at most 0.9 of the box's: a 300 by 100 box gets a 90 by 50
    // track at x 180, y 25.
    const double h = std::min(box.h * 0.5, box.w / 2);
    const double w = h * 1.8;
    const double margin = std::max(0.0, std::min(box.h * 0.3, (box.w - w) / 2));
    return {box.x + box.w - margin - w, box.y + (box.h - h) / 2, w, h};
}

void TogglePainter::Draw(const Engine::GameObject& object, const PixelBox& box, cairo_t* cr,
                         double alpha) {
    const auto* toggle = object.GetComponent<Engine::Toggle>();
    if (!toggle || box.w <= 0 || box.h <= 0) return;
    if (const auto* image = object.GetComponent<Engine::Image>(); image && image->sprite) return;
    if (!toggle->interactable) alpha *= 0.5;
    const bool on = toggle->IsOn();
    const PixelBox track = Track(box);
    RoundedRectPath(cr, track, track.h / 2);
    const Engine::Color c = on ? OnTrack : OffTrack;
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
    cairo_fill(cr);
    // A radius of 0.8 of half the track leaves a gap of a tenth of its height around the knob.
    const double r = track.h / 2 * 0.8;
    const double cx = on ? track.x + track.w - track.h / 2 : track.x + track.h / 2;
    cairo_arc(cr, cx, track.y + track.h / 2, r, 0, 2 * std::numbers::pi);
    cairo_set_source_rgba(cr, 0.96, 0.97, 0.98, alpha);
    cairo_fill(cr);
}

}  // namespace Window
