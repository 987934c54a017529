/*
 * Draws and measures labels through one shared step, Lay, which parses the text, fills a TextStyle
 * in pixels and fetches the layout from the cache. Draw and Bounds therefore see the same lines at
 * the same vertical offset. An empty label draws nothing, and its bounds are the box itself.
 */
#include "window/TextPainter.h"

#include "engine/ui/TextLayout.h"
#include "window/TextLayoutCache.h"

namespace Window {

namespace {

PangoText::Align ToAlign(Engine::Text::Align align) {
    switch (align) {
        case Engine::Text::Align::Center:
            return PangoText::Align::Center;
        case Engine::Text::Align::Right:
            return PangoText::Align::Right;
        // Left leaves the switch for the return below, which also serves a value outside the enum.
        case Engine::Text::Align::Left:
            break;
    }
    return PangoText::Align::Left;
}

// The layout is borrowed from the cache: use it before the next Layout call and do not unref it.
struct Laid {
    PangoLayout* layout;
    double top;  // below the box's top
};

Laid Lay(const Engine::Text& label, const PixelBox& box, cairo_t* cr, const CanvasFrame& frame,
         TextLayoutCache& texts) {
    const Engine::ParsedText parsed = Engine::TextLayout::Parse(label.text);
    TextStyle style;
    style.pixelSize = label.fontSize * frame.Scale();
    style.width = box.w;
    style.wrap = label.wrap;
    style.align = ToAlign(label.alignment);
    // Link ranges count within parsed.display, the text handed to the layout, not within
    // label.text.
    for (const Engine::TextLink& link : parsed.links)
        style.links.emplace_back(link.start, link.end);
    style.linkColor = TextPainter::LinkColor;
    PangoLayout* layout = texts.Layout(cr, parsed.display, style);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    // Both heights are in pixels, and so is the offset that Draw and Bounds add to box.y.
    return {layout, label.TopOffset(static_cast<float>(height), static_cast<float>(box.h))};
}

}  // namespace

void TextPainter::Draw(const Engine::Text& label, const PixelBox& box, cairo_t* cr,
                       const CanvasFrame& frame, double alpha, TextLayoutCache& texts) {
    if (label.text.empty()) return;
    const Laid laid = Lay(label, box, cr, frame, texts);
    cairo_move_to(cr, box.x, box.y + laid.top);
    // The alphas multiply: a label at 0.5 drawn with alpha 0.5 comes out at 0.25.
    cairo_set_source_rgba(cr, label.color.r, label.color.g, label.color.b, label.color.a * alpha);
    pango_cairo_show_layout(cr, laid.layout);
}

PixelBox TextPainter::Bounds(const Engine::Text& label, const PixelBox& box, cairo_t* cr,
                             const CanvasFrame& frame, TextLayoutCache& texts) {
    if (label.text.empty()) return box;
    const Laid laid = Lay(label, box, cr, frame, texts);
    PangoRectangle ink{}, logical{};
    pango_layout_get_pixel_extents(laid.layout, &ink, &logical);
    // Takes the union of both extents, since ink can overhang the logical box: ink from -2 and
    // logical from 0 give x0 = -2. Both are relative to the layout's origin, so the box position
    // is added below.
    const int x0 = std::min(ink.x, logical.x), y0 = std::min(ink.y, logical.y);
    const int x1 = std::max(ink.x + ink.width, logical.x + logical.width);
    const int y1 = std::max(ink.y + ink.height, logical.y + logical.height);
    // A font size of 40 at scale 0.5 gives 10 pixels on each side.
    const double margin = label.fontSize * frame.Scale() / 2;
    return {box.x + x0 - margin, box.y + laid.top + y0 - margin, x1 - x0 + 2 * margin,
            y1 - y0 + 2 * margin};
}

}  // namespace Window
