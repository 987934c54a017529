/*
 * Decodes PNG files with Cairo and hands out plain numbers. The PngImage constructor copies the
 * pixels into its own vector and frees the surface, and Pixel converts them from Cairo's
 * premultiplied form one at a time. PngPixel decodes the whole file on each call. PngSizeOf
 * reports an unreadable file as zeros instead of throwing.
 */
#include "support/PngFiles.h"

#include <cairo.h>

#include <stdexcept>

namespace TestSupport {

PngImage::PngImage(const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    // Cairo returns a surface object even on failure, so the status tells the outcome, and the
    // surface is destroyed on this path too.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw std::runtime_error("cannot read " + path);
    }
    cairo_surface_flush(surface);
    _width = cairo_image_surface_get_width(surface);
    _height = cairo_image_surface_get_height(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    _argb.resize(static_cast<std::size_t>(_width) * _height);
    for (int y = 0; y < _height; ++y) {
        // Rows are stride bytes apart, which may be more than four times the width.
        const auto* row = reinterpret_cast<const unsigned*>(data + y * stride);
        for (int x = 0; x < _width; ++x) _argb[static_cast<std::size_t>(y) * _width + x] = row[x];
    }
    cairo_surface_destroy(surface);
}

unsigned PngImage::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        throw std::out_of_range("pixel outside the image");
    const unsigned argb = _argb[static_cast<std::size_t>(y) * _width + x];
    const unsigned a = argb >> 24;
    // Undoes the premultiplication, rounding to nearest: alpha 128 with channel 64 gives (16320 +
    // 64) / 128 = 128. Alpha 0 gives 0 and avoids the division.
    auto un = [a](unsigned c) { return a ? (c * 255 + a / 2) / a : 0u; };
    return un((argb >> 16) & 0xff) << 24 | un((argb >> 8) & 0xff) << 16 | un(argb & 0xff) << 8 | a;
}

unsigned PngPixel(const std::string& path, int x, int y) { return PngImage(path).Pixel(x, y); }

PngDimensions PngSizeOf(const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    PngDimensions d;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        d.width = cairo_image_surface_get_width(surface);
        d.height = cairo_image_surface_get_height(surface);
    }
    cairo_surface_destroy(surface);
    return d;
}

}  // namespace TestSupport
