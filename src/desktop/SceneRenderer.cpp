#include "desktop/SceneRenderer.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "desktop/BoxBlur.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace Desktop {

// Canvas to pixels: uniform scale, centred, y flipped.
struct SceneRenderer::Frame {
    double scale;
    double offsetX;
    double offsetY;
    double canvasHeight;
    int width;
    int height;

    double X(double x) const { return offsetX + x * scale; }
    double Y(double y) const { return offsetY + (canvasHeight - y) * scale; }
    // The pixel rectangle of a canvas rectangle: left, top, width, height.
    void Box(const Engine::Rect& r, double& x, double& y, double& w, double& h) const {
        x = X(r.x);
        y = Y(r.y + r.height);
        w = r.width * scale;
        h = r.height * scale;
    }
};

namespace {

constexpr const char* FontFamily = "DejaVu Sans";  // as TextLayout measures
constexpr Engine::Color LinkColor{0.31f, 0.76f, 0.97f, 1};

void SetColor(cairo_t* cr, const Engine::Color& c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
}

bool IsWhite(const Engine::Color& c) { return c.r >= 1 && c.g >= 1 && c.b >= 1; }

// Clips to the part of the box that a fill amount shows.
void ClipToFill(cairo_t* cr, const Engine::Image& image, double x, double y, double w, double h) {
    const double f = image.FillAmount();
    switch (image.fillMethod) {
        case Engine::Image::FillMethod::Horizontal: cairo_rectangle(cr, x, y, w * f, h); break;
        case Engine::Image::FillMethod::Vertical: cairo_rectangle(cr, x, y + h * (1 - f), w, h * f); break;
        case Engine::Image::FillMethod::Radial360: {
            if (f >= 1) {
                cairo_rectangle(cr, x, y, w, h);
                break;
            }
            const double cx = x + w / 2, cy = y + h / 2, r = std::hypot(w, h);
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

SceneRenderer::~SceneRenderer() {
    for (auto& [path, surface] : _pictures) {
        if (surface) cairo_surface_destroy(surface);
    }
}

cairo_surface_t* SceneRenderer::Picture(const std::string& path) {
    auto it = _pictures.find(path);
    if (it != _pictures.end()) return it->second;
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        surface = nullptr;
    }
    _pictures[path] = surface;
    return surface;
}

void SceneRenderer::Draw(const Engine::Scene& scene, cairo_t* cr, int width, int height,
                         const std::vector<std::string>& toasts) {
    const Engine::Vector2 canvas = scene.CanvasSize();
    Frame frame{};
    frame.scale = std::min(width / static_cast<double>(canvas.x), height / static_cast<double>(canvas.y));
    frame.offsetX = (width - canvas.x * frame.scale) / 2;
    frame.offsetY = (height - canvas.y * frame.scale) / 2;
    frame.canvasHeight = canvas.y;
    frame.width = width;
    frame.height = height;
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    DrawObject(scene.Root(), cr, frame, 1);
    DrawToasts(cr, frame, toasts);
    cairo_restore(cr);
}

void SceneRenderer::DrawToPng(const Engine::Scene& scene, const std::string& file, int width, int height,
                              const std::vector<std::string>& toasts) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    Draw(scene, cr, width, height, toasts);
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write screenshot '" + file + "': " + cairo_status_to_string(status));
    }
}

void SceneRenderer::DrawObject(const Engine::GameObject& object, cairo_t* cr, const Frame& frame, double alpha) {
    if (!object.ActiveSelf()) return;
    if (const auto* group = object.GetComponent<Engine::CanvasGroup>()) alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    if (alpha <= 0) return;
    const Engine::RectTransform& t = object.Transform();
    const bool turned = t.rotationZ != 0 || t.localScale != Engine::Vector2(1, 1);
    cairo_save(cr);
    if (turned) {
        const Engine::Vector2 pivot = t.WorldPivot();
        cairo_translate(cr, frame.X(pivot.x), frame.Y(pivot.y));
        cairo_rotate(cr, -t.rotationZ * std::numbers::pi / 180);  // counter-clockwise on screen
        cairo_scale(cr, t.localScale.x, t.localScale.y);
        cairo_translate(cr, -frame.X(pivot.x), -frame.Y(pivot.y));
    }
    double own = alpha;
    if (const auto* button = object.GetComponent<Engine::Button>(); button && !button->IsInteractable()) own *= 0.5;
    if (object.GetComponent<Engine::Image>()) DrawImage(object, cr, frame, own);
    if (object.GetComponent<Engine::Text>()) DrawText(object, cr, frame, own);
    for (const auto& child : object.Children()) DrawObject(*child, cr, frame, alpha);
    cairo_restore(cr);
}

void SceneRenderer::DrawImage(const Engine::GameObject& object, cairo_t* cr, const Frame& frame, double alpha) {
    const auto& image = *object.GetComponent<Engine::Image>();
    double x, y, w, h;
    frame.Box(object.Transform().WorldRect(), x, y, w, h);
    if (w <= 0 || h <= 0) return;

    static const int blurId = Engine::Material::PropertyToId("_Size");
    if (image.material && image.material->HasFloat(blurId)) {
        const double radius = image.material->GetFloat(blurId) * frame.scale;
        double dx = x, dy = y, dw = w, dh = h;
        cairo_user_to_device(cr, &dx, &dy);
        cairo_user_to_device_distance(cr, &dw, &dh);
        BoxBlur(cairo_get_group_target(cr), static_cast<int>(std::floor(std::min(dx, dx + dw))),
                static_cast<int>(std::floor(std::min(dy, dy + dh))), static_cast<int>(std::ceil(std::abs(dw))),
                static_cast<int>(std::ceil(std::abs(dh))), static_cast<int>(std::lround(radius)));
    }

    cairo_save(cr);
    if (image.filled) ClipToFill(cr, image, x, y, w, h);
    cairo_surface_t* picture = image.sprite && !image.sprite->path.empty() ? Picture(image.sprite->path) : nullptr;
    if (!picture) {
        cairo_rectangle(cr, x, y, w, h);
        SetColor(cr, image.color, alpha);
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
    const Engine::Rect area = image.sprite->PixelRect();
    double sx = w / area.width, sy = h / area.height;
    if (image.preserveAspect) {
        const double s = std::min(sx, sy);
        x += (w - area.width * s) / 2;
        y += (h - area.height * s) / 2;
        sx = sy = s;
    }
    cairo_rectangle(cr, x, y, area.width * sx, area.height * sy);
    cairo_clip(cr);
    cairo_push_group(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, sx, sy);
    cairo_set_source_surface(cr, picture, -area.x, -area.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    if (!IsWhite(image.color)) {
        // Tint: multiply by the colour where the picture is.
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        cairo_set_source_rgb(cr, image.color.r, image.color.g, image.color.b);
        cairo_mask_surface(cr, picture, -area.x, -area.y);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, image.color.a * alpha);
    cairo_restore(cr);
}

void SceneRenderer::DrawText(const Engine::GameObject& object, cairo_t* cr, const Frame& frame, double alpha) {
    const auto& label = *object.GetComponent<Engine::Text>();
    if (label.text.empty()) return;
    double x, y, w, h;
    frame.Box(object.Transform().WorldRect(), x, y, w, h);
    const Engine::ParsedText parsed = Engine::TextLayout::Parse(label.text);

    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, FontFamily);
    pango_font_description_set_absolute_size(font, label.fontSize * frame.scale * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, parsed.display.data(), static_cast<int>(parsed.display.size()));
    if (label.wrap && w > 0) {
        pango_layout_set_width(layout, static_cast<int>(std::lround(w * PANGO_SCALE)));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    } else if (w > 0 && label.alignment != Engine::Text::Align::Left) {
        pango_layout_set_width(layout, static_cast<int>(std::lround(w * PANGO_SCALE)));
    }
    switch (label.alignment) {
        case Engine::Text::Align::Left: pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT); break;
        case Engine::Text::Align::Center: pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER); break;
        case Engine::Text::Align::Right: pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT); break;
    }
    if (!parsed.links.empty()) {
        PangoAttrList* attributes = pango_attr_list_new();
        for (const Engine::TextLink& link : parsed.links) {
            auto add = [&](PangoAttribute* a) {
                a->start_index = static_cast<guint>(link.start);
                a->end_index = static_cast<guint>(link.end);
                pango_attr_list_insert(attributes, a);
            };
            add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
            add(pango_attr_foreground_new(static_cast<guint16>(LinkColor.r * 65535),
                                          static_cast<guint16>(LinkColor.g * 65535),
                                          static_cast<guint16>(LinkColor.b * 65535)));
        }
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
    }
    cairo_move_to(cr, x, y);
    SetColor(cr, label.color, alpha);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

void SceneRenderer::DrawToasts(cairo_t* cr, const Frame& frame, const std::vector<std::string>& toasts) {
    const double unit = frame.scale;  // canvas units to pixels
    double bottom = frame.Y(0) - 140 * unit;
    for (auto it = toasts.rbegin(); it != toasts.rend(); ++it) {
        PangoLayout* layout = pango_cairo_create_layout(cr);
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, FontFamily);
        pango_font_description_set_absolute_size(font, 38 * unit * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);
        pango_layout_set_width(layout, static_cast<int>(800 * unit * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
        pango_layout_set_text(layout, it->c_str(), -1);
        int tw = 0, th = 0;
        pango_layout_get_pixel_size(layout, &tw, &th);
        const double pad = 28 * unit, boxW = 800 * unit + 2 * pad, boxH = th + 2 * pad;
        const double left = frame.offsetX + (frame.width - 2 * frame.offsetX - boxW) / 2, top = bottom - boxH;
        const double r = boxH / 2 < 40 * unit ? boxH / 2 : 40 * unit;
        cairo_new_sub_path(cr);
        cairo_arc(cr, left + boxW - r, top + r, r, -std::numbers::pi / 2, 0);
        cairo_arc(cr, left + boxW - r, top + boxH - r, r, 0, std::numbers::pi / 2);
        cairo_arc(cr, left + r, top + boxH - r, r, std::numbers::pi / 2, std::numbers::pi);
        cairo_arc(cr, left + r, top + r, r, std::numbers::pi, 3 * std::numbers::pi / 2);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 0.13, 0.13, 0.13, 0.92);
        cairo_fill(cr);
        cairo_move_to(cr, left + pad, top + pad);
        cairo_set_source_rgb(cr, 1, 1, 1);
        pango_cairo_show_layout(cr, layout);
        g_object_unref(layout);
        bottom = top - 20 * unit;
    }
}

}  // namespace Desktop
