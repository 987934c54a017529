/*
 * Paints an image in layers: the blur of what lies beneath, then a picture, placeholder or plain
 * rectangle, cut to the fill amount. Draw runs these steps; Picture finds or decodes the file's
 * surface, and DrawPicture scales and tints it. Decoded surfaces are owned by _pictures and shared
 * by path, while kept blurs are held per image and reused only for the same key and target area.
 * Blurring reads and writes the target's pixels directly, so it works only on Cairo image
 * surfaces.
 */
#include "window/ImagePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace Window {

namespace {

// One box pass over `count` pixels spaced `step` apart, for each of the four channels.
void BlurLine(std::uint8_t* first, int count, int step, int radius) {
    // The results overwrite the pixels, so the sums must read from a copy of the unblurred line.
    std::vector<std::uint32_t> line(static_cast<std::size_t>(count) * 4);
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < 4; ++c) line[i * 4 + c] = first[i * step * 4 + c];
    }
    const int window = radius * 2 + 1;
    for (int c = 0; c < 4; ++c) {
        std::uint32_t sum = 0;
        // Clamping repeats the end pixels, so the window has its full number of samples at the
        // edges too. With radius 1 and values 10, 20, 60, the first sum is 10 + 10 + 20 = 40,
        // which gives 13; the next ones are 90 and 140, which give 30 and 46.
        for (int k = -radius; k <= radius; ++k) sum += line[std::clamp(k, 0, count - 1) * 4 + c];
        for (int i = 0; i < count; ++i) {
            first[i * step * 4 + c] = static_cast<std::uint8_t>(sum / window);
            // Slides the window by one pixel, adding the one that enters and removing the one that
            // leaves, so the cost per pixel does not grow with the radius.
            sum += line[std::min(i + radius + 1, count - 1) * 4 + c];
            sum -= line[std::max(i - radius, 0) * 4 + c];
        }
    }
}

// Blurs a rectangle of a Cairo image surface in place: three box passes each way, close to a
// Gaussian of the given radius in pixels. Rectangles are clipped to the surface.
void BoxBlur(cairo_surface_t* surface, int x, int y, int width, int height, int radius) {
    if (radius <= 0 || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return;
    // Cairo must finish pending drawing before the pixels are touched directly, and be told of the
    // change afterwards with mark_dirty.
    cairo_surface_flush(surface);
    const int sw = cairo_image_surface_get_width(surface),
              sh = cairo_image_surface_get_height(surface);
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + width, sw), y1 = std::min(y + height, sh);
    if (x1 - x0 < 2 || y1 - y0 < 2) return;
    const int stride = cairo_image_surface_get_stride(surface);
    std::uint8_t* data = cairo_image_surface_get_data(surface);
    const int rowStep = stride / 4;  // pixels per row, as BlurLine steps in pixels
    for (int pass = 0; pass < 3; ++pass) {
        for (int row = y0; row < y1; ++row)
            BlurLine(data + row * stride + x0 * 4, x1 - x0, 1, radius);
        for (int col = x0; col < x1; ++col)
            BlurLine(data + y0 * stride + col * 4, y1 - y0, rowStep, radius);
    }
    cairo_surface_mark_dirty(surface);
}

// Multiplying by white changes nothing, so the tint step can be skipped. Alpha is not looked at,
// because DrawPicture applies it separately.
bool IsWhite(const Engine::Color& c) { return c.r >= 1 && c.g >= 1 && c.b >= 1; }

// Clips to the part of the box that a fill amount shows.
void ClipToFill(cairo_t* cr, const Engine::Image& image, const PixelBox& b) {
    const double f = image.FillAmount();
    switch (image.fillMethod) {
        case Engine::Image::FillMethod::Horizontal:
            cairo_rectangle(cr, b.x, b.y, b.w * f, b.h);
            break;
        case Engine::Image::FillMethod::Vertical:
            // Pixel y grows downwards, so the shown part starts below the hidden one: a height of
            // 100 at 0.25 shows the 25 pixels from b.y + 75 on.
            cairo_rectangle(cr, b.x, b.y + b.h * (1 - f), b.w, b.h * f);
            break;
        case Engine::Image::FillMethod::Radial360: {
            if (f >= 1) {
                cairo_rectangle(cr, b.x, b.y, b.w, b.h);
                break;
            }
            // The radius is the box's whole diagonal, so the sector's arc stays outside the
            // corners and only its straight sides cut the picture.
            const double cx = b.x + b.w / 2, cy = b.y + b.h / 2, r = std::hypot(b.w, b.h);
            // Minus a quarter turn points up, and angles grow clockwise because y points down. An
            // amount of 0.25 thus ends at angle 0 and shows the upper right quarter.
            const double start = -std::numbers::pi / 2;
            cairo_move_to(cr, cx, cy);
            cairo_arc(cr, cx, cy, r, start, start + 2 * std::numbers::pi * f);
            cairo_close_path(cr);
            break;
        }
    }
    // The clip stays in force until Draw restores the Cairo state.
    cairo_clip(cr);
}

}  // namespace

ImagePainter::~ImagePainter() {
    for (auto& [path, surface] : _pictures) {
        // Files that could not be read are held as null.
        if (surface) cairo_surface_destroy(surface);
    }
}

void ImagePainter::TakeFreshDecodings() {
    DecodedPictures& decoded = DecodedPictures::Shared();
    const std::uint64_t generation = decoded.Generation();
    // Picture calls this on each lookup, so the walk over the held pictures is done only when the
    // generation has changed.
    if (generation == _seenGeneration) return;
    _seenGeneration = generation;
    // A load decoded pictures anew (the scene was loaded again): those of files held here replace
    // what was decoded before, when their file changed (an unchanged file gives the same pixels).
    for (auto& [path, surface] : _pictures) {
        cairo_surface_t* fresh = decoded.Take(path);
        if (!fresh) continue;
        if (surface) {
            // The scaled copies are looked up by this surface's pointer, so they must go before
            // the surface is destroyed and its address can be used again.
            _scaled.Forget(surface);
            cairo_surface_destroy(surface);
        }
        surface = fresh;
    }
}

// The returned surface stays owned by _pictures, so callers must not destroy it. Null means that
// the file could not be read; that result is kept too, which avoids decoding a bad file again on
// each draw.
cairo_surface_t* ImagePainter::Picture(const std::string& path) {
    TakeFreshDecodings();
    auto it = _pictures.find(path);
    if (it != _pictures.end()) return it->second;
    cairo_surface_t* surface = DecodedPictures::Shared().Take(path);
    if (!surface) surface = DecodedPictures::Decode(path);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        surface = nullptr;
    }
    _pictures[path] = surface;
    return surface;
}

void ImagePainter::Draw(const Engine::Image& image, const PixelBox& box, cairo_t* cr,
                        const CanvasFrame& frame, double alpha, std::uint64_t underKey) {
    if (box.w <= 0 || box.h <= 0) return;
    // Must come before the image's own paint, which would otherwise be blurred along with the
    // content below.
    BlurUnder(image, box, cr, frame, underKey);
    cairo_save(cr);
    if (image.filled) ClipToFill(cr, image, box);
    cairo_surface_t* picture =
        image.sprite && !image.sprite->path.empty() ? Picture(image.sprite->path) : nullptr;
    // A sprite whose file cannot be read has a null picture but a non-empty path, so it skips the
    // placeholder and ends in the plain rectangle.
    if (picture) {
        DrawPicture(image, box, picture, cr, alpha);
    } else if (image.sprite && image.sprite->path.empty() && image.sprite->texture) {
        DrawPlaceholder(image, box, cr, alpha);
    } else {
        cairo_rectangle(cr, box.x, box.y, box.w, box.h);
        cairo_set_source_rgba(cr, image.color.r, image.color.g, image.color.b,
                              image.color.a * alpha);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

bool ImagePainter::HasBlur(const Engine::Image& image, std::uint64_t underKey) const {
    const auto it = _blurs.find(&image);
    // Key 0 stands for unknown content, so it must not match even an entry whose key is still the
    // default 0.
    return underKey != 0 && it != _blurs.end() && it->second.underKey == underKey;
}

void ImagePainter::BlurUnder(const Engine::Image& image, const PixelBox& box, cairo_t* cr,
                             const CanvasFrame& frame, std::uint64_t underKey) {
    static const int blurId = Engine::Material::PropertyToId("_Size");
    if (!image.material || !image.material->HasFloat(blurId)) return;
    const double radius = image.material->GetFloat(blurId) * frame.Scale();
    // The blur works on the target's pixels: the box as it lies there after turns and scales.
    double dx = box.x, dy = box.y, dw = box.w, dh = box.h;
    cairo_user_to_device(cr, &dx, &dy);
    cairo_user_to_device_distance(cr, &dw, &dh);
    cairo_surface_t* target = cairo_get_group_target(cr);
    // A flip can make the width or height negative, hence min and abs. With dx 100.5 and dw -40.2
    // the left edge is floor(60.3) = 60 and the width ceil(40.2) = 41.
    const PixelRect rect{static_cast<int>(std::floor(std::min(dx, dx + dw))),
                         static_cast<int>(std::floor(std::min(dy, dy + dh))),
                         static_cast<int>(std::ceil(std::abs(dw))),
                         static_cast<int>(std::ceil(std::abs(dh)))};
    const int pixelRadius = static_cast<int>(std::lround(radius));
    // A radius under half a pixel rounds to 0 and leaves the target as it is.
    if (pixelRadius <= 0 || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return;
    const PixelRect area = rect.Intersection(
        {0, 0, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)});
    cairo_surface_flush(target);
    auto* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    auto row = [&](int y) {
        // The stride counts bytes, so it is added before the cast to 32-bit pixels.
        return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    };
    // The area is compared as well, since an image that moved or changed size needs other pixels
    // even over the same content. HasBlur goes first, so the subscript finds an existing entry
    // instead of adding one.
    if (HasBlur(image, underKey) && _blurs[&image].rect == area) {
        const KeptBlur& kept = _blurs[&image];
        auto restore = [&](const PixelRect& part) {
            // Clipping to the area keeps the index inside the kept pixels, which are stored row
            // after row without padding. For an area at (10, 20) that is 100 wide, pixel (15, 22)
            // is at 2 * 100 + 5 = 205.
            const PixelRect r = part.Intersection(area);
            for (int y = r.y; y < r.y + r.h; ++y) {
                std::copy_n(
                    &kept.pixels[static_cast<std::size_t>(y - area.y) * area.w + (r.x - area.x)],
                    r.w, row(y) + r.x);
            }
        };
        if (_damage) {
            for (const PixelRect& part : _damage->Rects()) restore(part);
        } else {
            restore(area);
        }
        cairo_surface_mark_dirty(target);
        return;
    }
    // Takes the unclipped rectangle, as BoxBlur clips to the surface itself.
    BoxBlur(target, rect.x, rect.y, rect.w, rect.h, pixelRadius);
    if (underKey == 0 || area.Empty()) return;
    // A new image arriving when the store is full empties it whole, so the other images blur once
    // more on their next draw. An image already held just overwrites its entry.
    if (_blurs.size() >= MaxKeptBlurs && !_blurs.count(&image)) _blurs.clear();
    KeptBlur& kept = _blurs[&image];
    kept.underKey = underKey;
    kept.rect = area;
    kept.pixels.resize(static_cast<std::size_t>(area.w) * area.h);
    for (int y = area.y; y < area.y + area.h; ++y) {
        std::copy_n(row(y) + area.x, area.w,
                    &kept.pixels[static_cast<std::size_t>(y - area.y) * area.w]);
    }
}

void ImagePainter::DrawPlaceholder(const Engine::Image& image, const PixelBox& b, cairo_t* cr,
                                   double alpha) {
    const Engine::Color& c = image.color;
    const double a = c.a * alpha;
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_set_source_rgba(cr, 0.69 * c.r, 0.75 * c.g, 0.79 * c.b, a);
    cairo_fill(cr);
    // Scaling by the shorter side keeps the drawing's proportions in a box of another shape. In a
    // 200 by 100 box, s is 100 and the mountain's base runs from x 60 to 140 at y 80.
    const double s = std::min(b.w, b.h);
    const double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    cairo_move_to(cr, cx - s * 0.4, cy + s * 0.3);
    cairo_line_to(cr, cx - s * 0.1, cy - s * 0.15);
    cairo_line_to(cr, cx + s * 0.08, cy + s * 0.1);
    cairo_line_to(cr, cx + s * 0.2, cy - s * 0.02);
    cairo_line_to(cr, cx + s * 0.4, cy + s * 0.3);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.38 * c.r, 0.45 * c.g, 0.5 * c.b, a);
    cairo_fill(cr);
    cairo_arc(cr, cx + s * 0.22, cy - s * 0.24, s * 0.08, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
}

void ImagePainter::DrawPicture(const Engine::Image& image, PixelBox b, cairo_surface_t* picture,
                               cairo_t* cr, double alpha) {
    const Engine::Rect area = image.sprite->PixelRect();
    double sx = b.w / area.width, sy = b.h / area.height;
    if (image.preserveAspect) {
        // The smaller scale fits both ways, and the rest is split evenly. A 100 by 50 sprite in a
        // 200 by 200 box gets scales 2 and 4, uses 2, and is drawn 200 by 100, moved down by 50.
        const double s = std::min(sx, sy);
        b.x += (b.w - area.width * s) / 2;
        b.y += (b.h - area.height * s) / 2;
        sx = sy = s;
    }
    // The sprite may be one part of a larger picture, so the clip keeps its neighbours in that
    // picture from showing.
    cairo_rectangle(cr, b.x, b.y, area.width * sx, area.height * sy);
    cairo_clip(cr);
    // The picture's matrix, and the target pixels that it covers within its box.
    cairo_save(cr);
    cairo_translate(cr, b.x, b.y);
    cairo_scale(cr, sx, sy);
    cairo_matrix_t toTarget;
    cairo_get_matrix(cr, &toTarget);
    cairo_restore(cr);
    // Opposite corners go to target pixels and are rounded outwards; min and max below put them in
    // order when an axis is flipped.
    double x0 = b.x, y0 = b.y, x1 = b.x + area.width * sx, y1 = b.y + area.height * sy;
    cairo_user_to_device(cr, &x0, &y0);
    cairo_user_to_device(cr, &x1, &y1);
    const int left = static_cast<int>(std::floor(std::min(x0, x1))),
              top = static_cast<int>(std::floor(std::min(y0, y1)));
    const PixelRect reach{left, top, static_cast<int>(std::ceil(std::max(x0, x1))) - left,
                          static_cast<int>(std::ceil(std::max(y0, y1))) - top};
    const auto scaled = _scaled.Get(picture, toTarget, -area.x, -area.y, reach);
    // Painting into a group keeps the tint off the background and lets the alpha apply once to the
    // finished picture.
    cairo_push_group(cr);
    if (scaled) {
        // The kept copy, pixel for pixel where the target's pixels are.
        cairo_save(cr);
        // The kept copy is already scaled and its position is in target pixels, so the current
        // matrix must not act on it again.
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, scaled->surface, scaled->x, scaled->y);
        cairo_paint(cr);
        if (!IsWhite(image.color)) {
            cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
            cairo_set_source_rgb(cr, image.color.r, image.color.g, image.color.b);
            // The picture serves as its own mask, so the tint does not colour its transparent
            // parts.
            cairo_mask_surface(cr, scaled->surface, scaled->x, scaled->y);
        }
        cairo_restore(cr);
    } else {
        cairo_translate(cr, b.x, b.y);
        cairo_scale(cr, sx, sy);
        // The offset brings the sprite's corner within the picture to the origin, which the
        // translation has put at the box's corner.
        cairo_set_source_surface(cr, picture, -area.x, -area.y);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        if (!IsWhite(image.color)) {
            // Tint: multiply by the colour where the picture is.
            cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
            cairo_set_source_rgb(cr, image.color.r, image.color.g, image.color.b);
            cairo_mask_surface(cr, picture, -area.x, -area.y);
        }
    }
    // Ending the group also undoes the matrix and operator set inside it, so the paint below uses
    // the normal operator again.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, image.color.a * alpha);
}

}  // namespace Window
