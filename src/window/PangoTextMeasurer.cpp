/*
 * Measures text and finds the character at a point by laying the text out with Pango, without
 * drawing. Measure and IndexAt both build a fresh layout through MakeLayout from the same style,
 * width and font scale, so a point is looked up in the same line breaks that were measured. The
 * layouts share one Pango context, made on first use.
 */
#include "window/PangoTextMeasurer.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace Window {

namespace {

constexpr const char* MeasuredFontFamily = "DejaVu Sans";  // as PangoText draws

// Drops the layout's reference when its LayoutPtr goes out of scope, also when an exception passes
// through.
struct LayoutDeleter {
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

PangoContext& SharedContext() {
    // One context for the process; fontconfig's font cache behind it is loaded once.
    static PangoContext* context = [] {
        PangoFontMap* map = pango_cairo_font_map_get_default();
        // A throw leaves the static uninitialised, so the next call tries again.
        if (!map) throw std::runtime_error("text layout: no Pango font map");
        return pango_font_map_create_context(map);
    }();
    return *context;
}

LayoutPtr MakeLayout(const Platform::TextStyle& style, float fontScale, std::string_view text,
                     float width) {
    LayoutPtr layout(pango_layout_new(&SharedContext()));
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, MeasuredFontFamily);
    pango_font_description_set_absolute_size(
        font, static_cast<double>(style.fontSize) * fontScale * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    // Without wrapping no width is set, so lines break only where the text itself breaks.
    if (style.wrap && width > 0) {
        pango_layout_set_width(layout.get(), static_cast<int>(std::lround(width * PANGO_SCALE)));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    switch (style.alignment) {
        case Platform::TextAlign::Left:
            pango_layout_set_alignment(layout.get(), PANGO_ALIGN_LEFT);
            break;
        case Platform::TextAlign::Center:
            pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
            break;
        case Platform::TextAlign::Right:
            pango_layout_set_alignment(layout.get(), PANGO_ALIGN_RIGHT);
            break;
    }
    return layout;
}

}  // namespace

Platform::TextExtent PangoTextMeasurer::Measure(const Platform::TextStyle& style,
                                                std::string_view text, float width) {
    LayoutPtr layout = MakeLayout(style, _fontScale, text, width);
    PangoRectangle logical{};
    // The logical rectangle includes line spacing and blanks, unlike the ink rectangle, which is
    // not asked for.
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    return {static_cast<float>(logical.width) / PANGO_SCALE,
            static_cast<float>(logical.height) / PANGO_SCALE,
            pango_layout_get_line_count(layout.get())};
}

int PangoTextMeasurer::IndexAt(const Platform::TextStyle& style, std::string_view text, float width,
                               float x, float y) {
    LayoutPtr layout = MakeLayout(style, _fontScale, text, width);
    // The index counts bytes of the UTF-8 text, not characters. Pango needs the trailing output as
    // well, but it is not used: a hit on either half of a character gives that character's start.
    int index = 0;
    int trailing = 0;
    const gboolean inside =
        pango_layout_xy_to_index(layout.get(), static_cast<int>(std::lround(x * PANGO_SCALE)),
                                 static_cast<int>(std::lround(y * PANGO_SCALE)), &index, &trailing);
    // Pango reports a nearest index even for a point outside the text, so the flag decides and
    // such points give -1.
    return inside ? index : -1;
}

}  // namespace Window
