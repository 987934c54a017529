/*
 * Paints a dropdown's caret and chosen option over a background drawn before it. Sizes follow the
 * label's font and are capped by the box, so a small box shrinks the caret and padding.
 */
#include "desktop/DropdownPainter.h"

#include <algorithm>

#include "desktop/PangoText.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace Desktop {

void DropdownPainter::Draw(const Engine::GameObject& object, const PixelBox& box, cairo_t* cr, const CanvasFrame& frame,
                           double alpha) {
    const auto* dropdown = object.GetComponent<Engine::Dropdown>();
    if (!dropdown || box.w <= 0 || box.h <= 0) return;
    if (!dropdown->interactable) alpha *= 0.5;
    const auto* label = object.GetComponent<Engine::Text>();
    const double size = (label ? label->fontSize : 36) * frame.Scale();
    const Engine::Color color = label ? label->color : Engine::Color{0.93f, 0.95f, 0.96f, 1};

    // The caret: a small triangle pointing down, a text's height wide.
    const double caret = std::min(size * 0.7, box.h * 0.4), pad = std::min(size * 0.6, box.w * 0.1);
    const double cx = box.x + box.w - pad - caret / 2, cy = box.y + box.h / 2;
    cairo_move_to(cr, cx - caret / 2, cy - caret / 4);
    cairo_line_to(cr, cx + caret / 2, cy - caret / 4);
    cairo_line_to(cr, cx, cy + caret / 3);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a * alpha);
    cairo_fill(cr);

    const int value = dropdown->Value();
    // A label's own text takes the option's place, and a value outside the options draws the caret
    // alone.
    if ((label && !label->text.empty()) || value < 0 || value >= static_cast<int>(dropdown->options.size())) return;
    // The three pads are left of the text, between text and caret, and right of the caret. A box
    // 300 by 60 with size 36 gives caret 24 and pad 21.6, leaving 211.2 for the text.
    const PixelBox text{box.x + pad, box.y, box.w - 3 * pad - caret, box.h};
    PangoText::DrawCaption(cr, dropdown->options[static_cast<std::size_t>(value)].text, text, size, color, alpha,
                           PangoText::Align::Left);
}

}  // namespace Desktop
