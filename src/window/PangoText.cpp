/*
 * Builds Pango layouts and draws single-line captions with them. DrawCaption takes its layout from
 * the cache when one is given and otherwise makes one through Layout, then centres and shows it.
 * In both cases it holds one reference of its own and releases it at the end.
 */
#include "window/PangoText.h"

#include <cmath>

#include "window/TextLayoutCache.h"

namespace Window {

namespace {

constexpr const char* FontFamily = "DejaVu Sans";  // as TextLayout measures

PangoAlignment ToPango(PangoText::Align align) {
    switch (align) {
        case PangoText::Align::Center:
            return PANGO_ALIGN_CENTER;
        case PangoText::Align::Right:
            return PANGO_ALIGN_RIGHT;
        case PangoText::Align::Left:
            break;
    }
    return PANGO_ALIGN_LEFT;
}

}  // namespace

PangoLayout* PangoText::Layout(cairo_t* cr, const std::string& text, double pixelSize, double width,
                               bool wrap, Align align, bool bold) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, FontFamily);
    // Pango takes sizes in units of 1/PANGO_SCALE, so a pixel size must be multiplied first.
    pango_font_description_set_absolute_size(font, pixelSize * PANGO_SCALE);
    if (bold) pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_layout_set_font_description(layout, font);
    // The layout keeps its own copy of the description, so this one can be freed.
    pango_font_description_free(font);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    // Alignment needs a width to work within, but a width also makes Pango break lines, so
    // unwrapped left-aligned text gets none.
    if (width > 0 && (wrap || align != Align::Left)) {
        pango_layout_set_width(layout, static_cast<int>(std::lround(width * PANGO_SCALE)));
    }
    if (width > 0 && wrap) pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, ToPango(align));
    return layout;
}

void PangoText::DrawCaption(cairo_t* cr, const std::string& text, const PixelBox& box,
                            double pixelSize, const Engine::Color& color, double alpha, Align align,
                            bool bold, TextLayoutCache* cache) {
    if (text.empty() || box.w <= 0 || pixelSize <= 0) return;
    PangoLayout* layout = nullptr;
    if (cache) {
        TextStyle style;
        style.pixelSize = pixelSize;
        style.width = box.w;
        style.align = align;
        style.bold = bold;
        style.ellipsize = true;
        // The cache keeps its own reference; the extra one here balances the unref at the end.
        layout = g_object_ref(cache->Layout(cr, text, style));
    } else {
        layout = Layout(cr, text, pixelSize, box.w, false, align, bold);
        // Ellipsising needs a width, which Layout leaves unset for left-aligned text.
        pango_layout_set_width(layout, static_cast<int>(std::lround(box.w * PANGO_SCALE)));
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    }
    int tw = 0, th = 0;
    pango_layout_get_pixel_size(layout, &tw, &th);
    // A text 42 pixels high in a 60 pixel box starts 9 below its top.
    cairo_move_to(cr, box.x, box.y + (box.h - th) / 2);
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a * alpha);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

}  // namespace Window
