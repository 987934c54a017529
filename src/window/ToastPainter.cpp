/*
 * Stacks toasts upwards from the bottom of the canvas, walking the list from its end so that the
 * last text is lowest. Each box is sized from its wrapped text, and its top sets where the next
 * one ends.
 */
#include "window/ToastPainter.h"

#include <algorithm>

#include "window/PangoText.h"
#include "window/RoundedRect.h"

namespace Window {

void ToastPainter::Draw(const std::vector<std::string>& toasts, cairo_t* cr,
                        const CanvasFrame& frame) {
    const double unit = frame.Scale();  // canvas units to pixels
    const PixelBox canvas = frame.CanvasBox();
    // Pixel y grows downwards, so subtracting moves up from the canvas's bottom edge.
    double bottom = frame.Y(0) - 140 * unit;
    for (auto it = toasts.rbegin(); it != toasts.rend(); ++it) {
        const double textWidth = 800 * unit;
        PangoLayout* layout =
            PangoText::Layout(cr, *it, 38 * unit, textWidth, true, PangoText::Align::Center);
        int tw = 0, th = 0;
        pango_layout_get_pixel_size(layout, &tw, &th);
        const double pad = 28 * unit;
        // At scale 1, text 50 high gives a box 856 x 106.
        const PixelBox box{canvas.x + (canvas.w - textWidth - 2 * pad) / 2, bottom - th - 2 * pad,
                           textWidth + 2 * pad, th + 2 * pad};
        // The half-height limit keeps the corners of a low box from overlapping.
        RoundedRectPath(cr, box, std::min(box.h / 2, 40 * unit));
        cairo_set_source_rgba(cr, 0.13, 0.13, 0.13, 0.92);
        cairo_fill(cr);
        cairo_move_to(cr, box.x + pad, box.y + pad);
        cairo_set_source_rgb(cr, 1, 1, 1);
        pango_cairo_show_layout(cr, layout);
        // This layout is not cached, so the reference is released here.
        g_object_unref(layout);
        bottom = box.y - 20 * unit;
    }
}

}  // namespace Window
