/*
 * Draws a label in one pass: the text is parsed into display text and link ranges, laid out by
 * Pango at the frame's scale, marked where links are, and shown at the height the label's own
 * offset gives. The link ranges index the parsed text, so the layout must be made from that and
 * not from the raw label.
 */
#include "desktop/TextPainter.h"

#include "desktop/PangoText.h"
#include "engine/ui/TextLayout.h"

namespace Desktop {

namespace {

PangoText::Align ToAlign(Engine::Text::Align align) {
    switch (align) {
        case Engine::Text::Align::Center: return PangoText::Align::Center;
        case Engine::Text::Align::Right: return PangoText::Align::Right;
        case Engine::Text::Align::Left: break;
    }
    return PangoText::Align::Left;
}

// Adds an underline and a colour to each link's range. Pango counts start and end in bytes of the
// layout's text, with the end excluded.
void MarkLinks(PangoLayout* layout, const Engine::ParsedText& parsed) {
    if (parsed.links.empty()) return;
    PangoAttrList* attributes = pango_attr_list_new();
    constexpr Engine::Color c = TextPainter::LinkColor;
    for (const Engine::TextLink& link : parsed.links) {
        auto add = [&](PangoAttribute* a) {
            a->start_index = static_cast<guint>(link.start);
            a->end_index = static_cast<guint>(link.end);
            // The list takes ownership of the attribute, so it is not freed here.
            pango_attr_list_insert(attributes, a);
        };
        add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        // Pango's channels run from 0 to 65535: a red of 0.31 becomes 20315.
        add(pango_attr_foreground_new(static_cast<guint16>(c.r * 65535), static_cast<guint16>(c.g * 65535),
                                      static_cast<guint16>(c.b * 65535)));
    }
    pango_layout_set_attributes(layout, attributes);
    // The layout holds its own reference to the list; this gives up ours.
    pango_attr_list_unref(attributes);
}

}  // namespace

void TextPainter::Draw(const Engine::Text& label, const PixelBox& box, cairo_t* cr, const CanvasFrame& frame,
                       double alpha) {
    if (label.text.empty()) return;
    const Engine::ParsedText parsed = Engine::TextLayout::Parse(label.text);
    PangoLayout* layout =
        PangoText::Layout(cr, parsed.display, label.fontSize * frame.Scale(), box.w, label.wrap, ToAlign(label.alignment));
    MarkLinks(layout, parsed);
    int width = 0, height = 0;
    // The height is known only after layout, since wrapping decides the number of lines, and
    // TopOffset needs it in the same pixels as the box.
    pango_layout_get_pixel_size(layout, &width, &height);
    cairo_move_to(cr, box.x, box.y + label.TopOffset(static_cast<float>(height), static_cast<float>(box.h)));
    // Group alpha multiplies the label's own: 0.8 under 0.5 draws at 0.4.
    cairo_set_source_rgba(cr, label.color.r, label.color.g, label.color.b, label.color.a * alpha);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

}  // namespace Desktop
