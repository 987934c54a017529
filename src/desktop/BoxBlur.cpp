/*
 * Blurs by running a sliding average over each row and then each column of the clipped rectangle,
 * three times over. BlurLine serves both directions because its step is counted in pixels: 1 along
 * a row, a full row's worth down a column. Only pixels inside the rectangle are read, so its
 * surroundings do not bleed in.
 */
#include "desktop/BoxBlur.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Desktop {

namespace {

// One box pass over `count` pixels spaced `step` apart, for each of the four channels.
void BlurLine(std::uint8_t* first, int count, int step, int radius) {
    // The averages overwrite the pixels, so the sums must read from this copy of the originals.
    std::vector<std::uint32_t> line(static_cast<std::size_t>(count) * 4);
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < 4; ++c) line[i * 4 + c] = first[i * step * 4 + c];
    }
    const int window = radius * 2 + 1;
    for (int c = 0; c < 4; ++c) {
        std::uint32_t sum = 0;
        // Indices past an end repeat the edge pixel: with radius 2 the first window reads 0, 0, 0,
        // 1, 2.
        for (int k = -radius; k <= radius; ++k) sum += line[std::clamp(k, 0, count - 1) * 4 + c];
        for (int i = 0; i < count; ++i) {
            first[i * step * 4 + c] = static_cast<std::uint8_t>(sum / window);
            // Moves the window one pixel on, so the cost per pixel does not grow with the radius.
            sum += line[std::min(i + radius + 1, count - 1) * 4 + c];
            sum -= line[std::max(i - radius, 0) * 4 + c];
        }
    }
}

}  // namespace

void BoxBlur(cairo_surface_t* surface, int x, int y, int width, int height, int radius) {
    if (radius <= 0 || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return;
    // Cairo requires a flush before direct pixel access and mark_dirty after it.
    cairo_surface_flush(surface);
    const int sw = cairo_image_surface_get_width(surface), sh = cairo_image_surface_get_height(surface);
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + width, sw), y1 = std::min(y + height, sh);
    if (x1 - x0 < 2 || y1 - y0 < 2) return;
    const int stride = cairo_image_surface_get_stride(surface);
    std::uint8_t* data = cairo_image_surface_get_data(surface);
    const int rowStep = stride / 4;  // pixels per row, as BlurLine steps in pixels
    for (int pass = 0; pass < 3; ++pass) {
        for (int row = y0; row < y1; ++row) BlurLine(data + row * stride + x0 * 4, x1 - x0, 1, radius);
        for (int col = x0; col < x1; ++col) BlurLine(data + y0 * stride + col * 4, y1 - y0, rowStep, radius);
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace Desktop
