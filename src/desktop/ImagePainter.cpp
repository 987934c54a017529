/*
 * Paints one image in layers: first the blur of what already lies under it, then, inside the fill
 * clip, its picture, a placeholder or a plain rectangle. Blurring changes the target's pixels
 * directly, so whatever belongs under the image must be drawn before it. Two stores last between
 * draws: decoded pictures by path, and blurred pixels by image, reused while the caller's key and
 * the covered area stay the same.
 */
#include "desktop/ImagePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "desktop/BoxBlur.h"

namespace Desktop {

namespace {

// Alpha is left out on purpose: it is applied when the finished picture is painted, while this
// only decides whether a tint is needed.
bool IsWhite(const Engine::Color& c) { return c.r >= 1 && c.g >= 1 && c.b >= 1; }

// Clips to the part of the box that a fill amount shows.
void ClipToFill(cairo_t* cr, const Engine::Image& image, const PixelBox& b) {
    const double f = image.FillAmount();
    switch (image.fillMethod) {
        case Engine::Image::FillMethod::Horizontal: cairo_rectangle(cr, b.x, b.y, b.w * f, b.h); break;
        // Fills from the bottom up, as y grows downwards: 0.25 of a box 100 high starts at y + 75
        // and is 25 high.
        case Engine::Image::FillMethod::Vertical: cairo_rectangle(cr, b.x, b.y + b.h * (1 - f), b.w, b.h * f); break;
        case Engine::Image::FillMethod::Radial360: {
            if (f >= 1) {
                cairo_rectangle(cr, b.x, b.y, b.w, b.h);
                break;
            }
            // The radius is the box's whole diagonal, so the pie reaches past the corners and the
            // box is never cut by the arc.
            const double cx = b.x + b.w / 2, cy = b.y + b.h / 2, r = std::hypot(b.w, b.h);
            // Minus a quarter turn is straight up, and angles grow clockwise with y downwards, so
            // a fill of 0.25 shows the top right quarter.
            const double start = -std::numbers::pi / 2;
            cairo_move_to(cr, cx, cy);
            cairo_arc(cr, cx, cy, r, start, start + 2 * std::numbers::pi * f);
            cairo_close_path(cr);
            break;
        }
    }
    cairo_clip(cr);
}

}  // namespace

ImagePainter::~ImagePainter() {
    for (auto& [path, surface] : _pictures) {
        if (surface) cairo_surface_destroy(surface);
    }
}

// The painter owns the surface it returns until its own end; callers only borrow it. Null means
// the file did not decode.
cairo_surface_t* ImagePainter::Picture(const std::string& path) {
    auto it = _pictures.find(path);
    if (it != _pictures.end()) return it->second;
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        surface = nullptr;
    }
    // Failures are kept too, so a missing or broken file is tried once and not at every draw.
    _pictures[path] = surface;
    return surface;
}

void ImagePainter::Draw(const Engine::Image& image, const PixelBox& box, cairo_t* cr, const CanvasFrame& frame,
                        double alpha, std::uint64_t underKey) {
    if (box.w <= 0 || box.h <= 0) return;
    // Runs before the clip is set and writes pixels directly, so even a partly filled image blurs
    // its whole box.
    BlurUnder(image, box, cr, frame, underKey);
    cairo_save(cr);
    if (image.filled) ClipToFill(cr, image, box);
    // A path that fails to decode ends in the plain rectangle, since the placeholder is only for a
    // sprite with a texture and no path.
    cairo_surface_t* picture = image.sprite && !image.sprite->path.empty() ? Picture(image.sprite->path) : nullptr;
    if (picture) {
        DrawPicture(image, box, picture, cr, alpha);
    } else if (image.sprite && image.sprite->path.empty() && image.sprite->texture) {
        DrawPlaceholder(image, box, cr, alpha);
    } else {
        cairo_rectangle(cr, box.x, box.y, box.w, box.h);
        cairo_set_source_rgba(cr, image.color.r, image.color.g, image.color.b, image.color.a * alpha);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Compares the key alone; BlurUnder also compares the area before it uses the kept pixels. Key 0
// means that nothing is kept or reused.
bool ImagePainter::HasBlur(const Engine::Image& image, std::uint64_t underKey) const {
    const auto it = _blurs.find(&image);
    return underKey != 0 && it != _blurs.end() && it->second.underKey == underKey;
}

void ImagePainter::BlurUnder(const Engine::Image& image, const PixelBox& box, cairo_t* cr, const CanvasFrame& frame,
                             std::uint64_t underKey) {
    static const int blurId = Engine::Material::PropertyToId("_Size");
    if (!image.material || !image.material->HasFloat(blurId)) return;
    const double radius = image.material->GetFloat(blurId) * frame.Scale();
    // The blur works on the target's pixels: the box as it lies there after turns and scales.
    double dx = box.x, dy = box.y, dw = box.w, dh = box.h;
    cairo_user_to_device(cr, &dx, &dy);
    cairo_user_to_device_distance(cr, &dw, &dh);
    cairo_surface_t* target = cairo_get_group_target(cr);
    // The minimum and absolute values allow for a mirrored axis: dx 100 with dw -40 becomes x 60
    // and width 40.
    const PixelRect rect{static_cast<int>(std::floor(std::min(dx, dx + dw))),
                         static_cast<int>(std::floor(std::min(dy, dy + dh))), static_cast<int>(std::ceil(std::abs(dw))),
                         static_cast<int>(std::ceil(std::abs(dh)))};
    const int pixelRadius = static_cast<int>(std::lround(radius));
    // A radius that rounds to 0 would change nothing, and only an image surface has pixels that
    // can be reached in memory.
    if (pixelRadius <= 0 || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return;
    const PixelRect area =
        rect.Intersection({0, 0, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)});
    // Cairo must finish pending drawing before the pixels are touched directly, and be told
    // afterwards that they changed.
    cairo_surface_flush(target);
    auto* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    auto row = [&](int y) { return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride); };
    // HasBlur has already found the entry, so the lookups by [] here do not add one.
    if (HasBlur(image, underKey) && _blurs[&image].rect == area) {
        const KeptBlur& kept = _blurs[&image];
        // Kept rows are packed at the area's width and start at its corner, while target rows
        // follow the stride. With the area at (10, 20) and 50 wide, pixel (12, 21) is kept at
        // index 1 * 50 + 2 = 52.
        auto restore = [&](const PixelRect& part) {
            const PixelRect r = part.Intersection(area);
            for (int y = r.y; y < r.y + r.h; ++y) {
                std::copy_n(&kept.pixels[static_cast<std::size_t>(y - area.y) * area.w + (r.x - area.x)], r.w,
                            row(y) + r.x);
            }
        };
        // With a damage list only its parts are copied back, and the rest of the area stays as the
        // target has it; without one the whole area is restored.
        if (_damage) {
            for (const PixelRect& part : _damage->Rects()) restore(part);
        } else {
            restore(area);
        }
        cairo_surface_mark_dirty(target);
        return;
    }
    BoxBlur(target, rect.x, rect.y, rect.w, rect.h, pixelRadius);
    if (underKey == 0 || area.Empty()) return;
    // A new image that finds the store full empties it entirely, which bounds the memory; an image
    // already stored just replaces its own entry.
    if (_blurs.size() >= MaxKeptBlurs && !_blurs.count(&image)) _blurs.clear();
    KeptBlur& kept = _blurs[&image];
    kept.underKey = underKey;
    kept.rect = area;
    kept.pixels.resize(static_cast<std::size_t>(area.w) * area.h);
    for (int y = area.y; y < area.y + area.h; ++y) {
        std::copy_n(row(y) + area.x, area.w, &kept.pixels[static_cast<std::size_t>(y - area.y) * area.w]);
    }
}

// Draws a tinted panel with two peaks and a disc. The shapes are measured by the shorter side and
// centred, so a wide box does not stretch them.
void ImagePainter::DrawPlaceholder(const Engine::Image& image, const PixelBox& b, cairo_t* cr, double alpha) {
    const Engine::Color& c = image.color;
    const double a = c.a * alpha;
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_set_source_rgba(cr, 0.69 * c.r, 0.75 * c.g, 0.79 * c.b, a);
    cairo_fill(cr);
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
    // Filling cleared the path but not the source, so the disc takes the peaks' colour.
    cairo_arc(cr, cx + s * 0.22, cy - s * 0.24, s * 0.08, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
}

void ImagePainter::DrawPicture(const Engine::Image& image, PixelBox b, cairo_surface_t* picture, cairo_t* cr,
                               double alpha) {
    const Engine::Rect area = image.sprite->PixelRect();
    double sx = b.w / area.width, sy = b.h / area.height;
    if (image.preserveAspect) {
        // The smaller scale fits both ways and the spare room is split: a 200 by 100 sprite in a
        // 100 by 100 box gets scale 0.5 and moves down by 25.
        const double s = std::min(sx, sy);
        b.x += (b.w - area.width * s) / 2;
        b.y += (b.h - area.height * s) / 2;
        sx = sy = s;
    }
    // The source is the whole picture file, so without this clip the parts around the sprite's
    // area would show as well.
    cairo_rectangle(cr, b.x, b.y, area.width * sx, area.height * sy);
    cairo_clip(cr);
    // The group keeps the tint to the picture's own pixels; multiplying straight on the target
    // would colour the background too.
    cairo_push_group(cr);
    cairo_translate(cr, b.x, b.y);
    cairo_scale(cr, sx, sy);
    // The shift puts the corner of the sprite's area at the origin; the mask below needs the same
    // shift to line up.
    cairo_set_source_surface(cr, picture, -area.x, -area.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    if (!IsWhite(image.color)) {
        // Tint: multiply by the colour where the picture is.
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        cairo_set_source_rgb(cr, image.color.r, image.color.g, image.color.b);
        cairo_mask_surface(cr, picture, -area.x, -area.y);
    }
    // Popping also brings back the state from before the group, so the scaling and the multiply
    // operator do not affect the final paint.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, image.color.a * alpha);
}

}  // namespace Desktop
