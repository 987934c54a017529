/*
 * Draws a dropdown in two separate steps: Draw puts the caret and the chosen option's text over
 * the closed control, and DrawList paints the option rows. Both get text size and colour from
 * CaptionOf, so the value and the rows match. No state is kept between calls, as both read the
 * dropdown's current options and Value().
 */
#include "window/DropdownPainter.h"

#include <algorithm>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "window/PangoText.h"

namespace Window {

namespace {

struct Caption {
    double size;
    Engine::Color color;
};

// The value's size (in pixels) and colour: those of a Text beside the dropdown, if any.
Caption CaptionOf(const Engine::GameObject& object, const CanvasFrame& frame) {
    const auto* label = object.GetComponent<Engine::Text>();
    return {(label ? label->fontSize : 36) * frame.Scale(),
            label ? label->color : Engine::Color{0.93f, 0.95f, 0.96f, 1}};
}

void Fill(cairo_t* cr, const PixelBox& box, const Engine::Color& c, double alpha) {
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
    cairo_fill(cr);
}

}  // namespace

void DropdownPainter::Draw(const Engine::GameObject& object, const PixelBox& box, cairo_t* cr,
                           const CanvasFrame& frame, double alpha, TextLayoutCache* texts) {
    const auto* dropdown = object.GetComponent<Engine::Dropdown>();
    if (!dropdown || box.w <= 0 || box.h <= 0) return;
    // Dims the caret and the value alike, as both are painted with this alpha.
    if (!dropdown->interactable) alpha *= 0.5;
    const auto* label = object.GetComponent<Engine::Text>();
    const auto [size, color] = CaptionOf(object, frame);

    // The caret: a small triangle pointing down, a text's height wide.
    const double caret = std::min(size * 0.7, box.h * 0.4), pad = std::min(size * 0.6, box.w * 0.1);
    // With size 36 and a 300 by 60 box at x 0, caret is min(25.2, 24) = 24 and pad is min(21.6,
    // 30) = 21.6, so the centre lies at x 266.4 and the right tip at 278.4.
    const double cx = box.x + box.w - pad - caret / 2, cy = box.y + box.h / 2;
    cairo_move_to(cr, cx - caret / 2, cy - caret / 4);
    cairo_line_to(cr, cx + caret / 2, cy - caret / 4);
    cairo_line_to(cr, cx, cy + caret / 3);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a * alpha);
    cairo_fill(cr);

    // The range check must come before the subscript below; without a valid choice only the caret
    // shows.
    const int value = dropdown->Value();
    if ((label && !label->text.empty()) || value < 0 ||
        value >= static_cast<int>(dropdown->options.size()))
        return;
    PangoText::DrawCaption(cr, dropdown->options[static_cast<std::size_t>(value)].text,
                           frame.Box(dropdown->CaptionRect()), size, color, alpha,
                           PangoText::Align::Left, false, texts);
}

void DropdownPainter::DrawList(const Engine::Dropdown& dropdown, cairo_t* cr,
                               const CanvasFrame& frame, double alpha, TextLayoutCache* texts) {
    const auto [size, color] = CaptionOf(dropdown.Object(), frame);
    for (int i = 0; i < static_cast<int>(dropdown.options.size()); ++i) {
        const PixelBox row = frame.Box(dropdown.OptionRect(i));
        if (row.w <= 0 || row.h <= 0) continue;
        const bool selected = i == dropdown.Value();
        // Paint order matters from here: the opaque fill first, then bar, hairline and text over
        // it.
        Fill(cr, row, selected ? SelectedFill : RowFill, alpha);
        const double pad = std::min(size * 0.6, row.w * 0.1);
        // A third of the padding, so 7.2 pixels for a padding of 21.6, but at least 2 to stay
        // visible on small windows.
        if (selected) Fill(cr, {row.x, row.y, std::max(2.0, pad / 3), row.h}, color, alpha);
        // A hairline between rows.
        if (i > 0)
            Fill(cr, {row.x, row.y, row.w, std::max(1.0, row.h / 60)},
                 Engine::Color{0, 0, 0, 0.35f}, alpha);
        PangoText::DrawCaption(cr, dropdown.options[static_cast<std::size_t>(i)].text,
                               frame.Box(dropdown.OptionTextRect(i)), size, color, alpha,
                               PangoText::Align::Left, false, texts);
    }
}

}  // namespace Window
