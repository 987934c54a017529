#include "window/SceneRenderer.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "window/DropdownPainter.h"
#include "window/ParticlePainter.h"
#include "window/TestAdPainter.h"
#include "window/TextPainter.h"
#include "window/ToastPainter.h"
#include "window/TogglePainter.h"

namespace Window {

void SceneRenderer::Draw(const Engine::Scene& scene, cairo_t* cr, int width, int height,
                         const Overlays& overlays) {
    const CanvasFrame frame(scene.CanvasSize(), width, height);
    cairo_matrix_t base;
    cairo_get_matrix(cr, &base);
    DisplayList list;
    list.Build(scene, frame, base, _texts, overlays);
    Damage all(width, height);
    all.AddAll();
    // Blurs are computed afresh: this target is not the one that DrawChanges keeps.
    _keepBlurs = false;
    Paint(list, cr, frame, all);
    _keepBlurs = true;
}

Damage SceneRenderer::DrawChanges(const Engine::Scene& scene, cairo_t* cr, int width, int height,
                                  const Overlays& overlays) {
    const CanvasFrame frame(scene.CanvasSize(), width, height);
    cairo_matrix_t base;
    cairo_get_matrix(cr, &base);
    _next.Build(scene, frame, base, _texts, overlays, &_reach);
    Damage damage(width, height);
    if (_hasLast) {
        _next.AddChanges(_last, damage);
    } else {
        _images.ForgetBlurs();
        damage.AddAll();
    }
    CompleteDamage(_next, damage);
    if (!damage.Empty()) {
        cairo_region_t* whole = WholeItems(_next, damage);
        _images.SetDamage(&damage);
        Paint(_next, cr, frame, damage, whole);
        _images.SetDamage(nullptr);
        if (whole) cairo_region_destroy(whole);
    }
    std::swap(_last, _next);
    _hasLast = true;
    return damage;
}

void SceneRenderer::Forget() { _hasLast = false; }

std::uint64_t SceneRenderer::BlurKey(const DisplayList& list, std::size_t index) const {
    // What lies under it, and the blur itself (its box, matrix and radius are in its key).
    return list.KeyUnder(index) * 31 + list.Items()[index].key;
}

namespace {

// Whether an item cut by the damage's edge draws the same pixels inside the damage as uncut: a
// rectangle or a picture that is not turned. Anti-aliased curves, turned edges and glyphs may not
// (the rasteriser takes other paths under a clip), so those are redrawn whole.
bool SameWhenCut(const DrawItem& item) {
    if (item.kind != DrawItem::Kind::Widgets || item.matrix.xy != 0 || item.matrix.yx != 0)
        return false;
    const Engine::GameObject& o = *item.object;
    return !o.GetComponent<Engine::Text>() && !o.GetComponent<Engine::Toggle>() &&
           !o.GetComponent<Engine::Dropdown>();
}

}  // namespace

void SceneRenderer::CompleteDamage(const DisplayList& list, Damage& damage) const {
    const auto& items = list.Items();
    // Only blurs widen it, so this ends after as many rounds as there are blurs that chain.
    for (bool widened = true; widened && !damage.Empty();) {
        widened = false;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const DrawItem& item = items[i];
            if (!item.blurs || !damage.Intersects(item.bounds) || damage.Covers(item.bounds))
                continue;
            // A blur reads every pixel of its box: either all of them are drawn afresh, or the
            // kept result over the same content is put back.
            const auto* image = item.object->GetComponent<Engine::Image>();
            if (image && _images.HasBlur(*image, BlurKey(list, i))) continue;
            damage.Add(item.bounds);
            widened = true;
        }
    }
}

cairo_region_t* SceneRenderer::WholeItems(const DisplayList& list, const Damage& damage) const {
    cairo_region_t* whole = nullptr;
    for (const DrawItem& item : list.Items()) {
        if (item.blurs || SameWhenCut(item) || !damage.Intersects(item.bounds) ||
            damage.Covers(item.bounds)) {
            continue;
        }
        if (!whole) whole = cairo_region_create();
        const cairo_rectangle_int_t r{item.bounds.x, item.bounds.y, item.bounds.w, item.bounds.h};
        cairo_region_union_rectangle(whole, &r);
    }
    if (!whole) return nullptr;
    // One rectangle round them and the damage, beyond the damage: a clip of many rectangles would
    // let the rasteriser cut a picture's edge otherwise than one rectangle does.
    cairo_rectangle_int_t round;
    cairo_region_get_extents(whole, &round);
    const PixelRect bounds = damage.Bounds().Union({round.x, round.y, round.width, round.height});
    cairo_region_destroy(whole);
    const cairo_rectangle_int_t all{bounds.x, bounds.y, bounds.w, bounds.h};
    whole = cairo_region_create_rectangle(&all);
    for (const PixelRect& d : damage.Rects()) {
        const cairo_rectangle_int_t r{d.x, d.y, d.w, d.h};
        cairo_region_subtract_rectangle(whole, &r);
    }
    if (cairo_region_is_empty(whole)) {
        cairo_region_destroy(whole);
        return nullptr;
    }
    return whole;
}

namespace {

// The pixels of a 32-bit image target in some rectangles, to be put back after drawing over them.
class KeptPixels {
public:
    KeptPixels(cairo_surface_t* target, cairo_region_t* region) : _target(target), _region(region) {
        cairo_surface_flush(_target);
        unsigned char* data = cairo_image_surface_get_data(_target);
        const int stride = cairo_image_surface_get_stride(_target);
        for (int i = 0; i < cairo_region_num_rectangles(_region); ++i) {
            cairo_rectangle_int_t r;
            cairo_region_get_rectangle(_region, i, &r);
            for (int y = r.y; y < r.y + r.height; ++y) {
                const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride + r.x * 4;
                _pixels.insert(_pixels.end(), row, row + static_cast<std::size_t>(r.width) * 4);
            }
        }
    }
    void PutBack() {
        cairo_surface_flush(_target);
        unsigned char* data = cairo_image_surface_get_data(_target);
        const int stride = cairo_image_surface_get_stride(_target);
        std::size_t at = 0;
        for (int i = 0; i < cairo_region_num_rectangles(_region); ++i) {
            cairo_rectangle_int_t r;
            cairo_region_get_rectangle(_region, i, &r);
            const std::size_t bytes = static_cast<std::size_t>(r.width) * 4;
            for (int y = r.y; y < r.y + r.height; ++y) {
                std::copy_n(&_pixels[at], bytes,
                            data + static_cast<std::ptrdiff_t>(y) * stride + r.x * 4);
                at += bytes;
            }
        }
        cairo_surface_mark_dirty(_target);
    }

private:
    cairo_surface_t* _target;
    cairo_region_t* _region;
    std::vector<unsigned char> _pixels;
};

bool IsImage32(cairo_surface_t* surface) {
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    return format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24;
}

}  // namespace

void SceneRenderer::Paint(const DisplayList& list, cairo_t* cr, const CanvasFrame& frame,
                          const Damage& damage, cairo_region_t* whole) {
    cairo_surface_t* target = cairo_get_target(cr);
    Damage all(damage.Target().w, damage.Target().h);
    const Damage* drawn = &damage;
    if (whole && !IsImage32(target)) {
        // Nothing to put back from: the whole target is drawn.
        all.AddAll();
        drawn = &all;
        whole = nullptr;
    }
    std::optional<KeptPixels> kept;
    if (whole) kept.emplace(target, whole);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    PixelRect clipped = drawn->Bounds();
    if (whole) {
        cairo_rectangle_int_t round;
        cairo_region_get_extents(whole, &round);
        clipped = clipped.Union({round.x, round.y, round.width, round.height});
        cairo_rectangle(cr, clipped.x, clipped.y, clipped.w, clipped.h);
    } else {
        for (const PixelRect& r : drawn->Rects()) cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    }
    cairo_clip(cr);
    // The phone's screen ends at the canvas: what lies beyond it (a closed side menu, a page
    // sliding in) must not show in the bands beside it when the target has another shape.
    const PixelBox screen = frame.CanvasBox();
    // Black first, unless an item covers every pixel drawn with an opaque colour (the canvas's
    // background over a whole frame): what lay there then shows nowhere.
    if (!CoversOpaquely(list, screen, clipped)) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
    }
    cairo_rectangle(cr, screen.x, screen.y, screen.w, screen.h);
    cairo_clip(cr);
    const auto& items = list.Items();
    // Only what reaches into the damage: beyond it, what is drawn is put back.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (drawn->Intersects(items[i].bounds)) PaintItem(list, i, cr, frame);
    }
    cairo_identity_matrix(cr);
    TestAdPainter::Draw(list.GetOverlays().ads, cr, frame, &_texts);
    ToastPainter::Draw(list.GetOverlays().toasts, cr, frame);
    cairo_restore(cr);
    if (kept) kept->PutBack();
}

bool SceneRenderer::CoversOpaquely(const DisplayList& list, const PixelBox& screen,
                                   const PixelRect& area) {
    if (area.Empty()) return true;
    for (const DrawItem& item : list.Items()) {
        if (!item.bounds.Intersects(area)) continue;
        // Only the first item drawn there may cover it: one under it might read the black (a
        // blur) or leave it showing through.
        if (item.kind != DrawItem::Kind::Widgets || item.clip >= 0 || item.blurs ||
            item.alpha != 1 || item.matrix.xy != 0 || item.matrix.yx != 0) {
            return false;
        }
        const auto* image = item.object->GetComponent<Engine::Image>();
        // A plain rectangle of an opaque colour: filled, over any pixel wholly inside it, with
        // exactly that colour.
        if (!image || image->sprite || image->filled || image->color.a != 1 || image->material)
            return false;
        double x0 = item.box.x, y0 = item.box.y, x1 = item.box.x + item.box.w,
               y1 = item.box.y + item.box.h;
        cairo_matrix_transform_point(&item.matrix, &x0, &y0);
        cairo_matrix_transform_point(&item.matrix, &x1, &y1);
        const double left = std::max(std::min(x0, x1), screen.x),
                     top = std::max(std::min(y0, y1), screen.y),
                     right = std::min(std::max(x0, x1), screen.x + screen.w),
                     bottom = std::min(std::max(y0, y1), screen.y + screen.h);
        return left <= area.x && top <= area.y && right >= area.x + area.w &&
               bottom >= area.y + area.h;
    }
    return false;
}

void SceneRenderer::PaintItem(const DisplayList& list, std::size_t index, cairo_t* cr,
                              const CanvasFrame& frame) {
    const DrawItem& item = list.Items()[index];
    cairo_save(cr);
    // The ScrollRect clips above the item, outermost first, each under its own matrix.
    std::vector<int> clips;
    for (int c = item.clip; c >= 0; c = list.Clips()[static_cast<std::size_t>(c)].parent)
        clips.push_back(c);
    for (auto it = clips.rbegin(); it != clips.rend(); ++it) {
        const ClipArea& area = list.Clips()[static_cast<std::size_t>(*it)];
        cairo_set_matrix(cr, &area.matrix);
        cairo_rectangle(cr, area.box.x, area.box.y, area.box.w, area.box.h);
        cairo_clip(cr);
    }
    cairo_set_matrix(cr, &item.matrix);
    switch (item.kind) {
        case DrawItem::Kind::Effect:
            ParticlePainter::Draw(*item.effect, list.Camera(), cr, frame, item.alpha);
            break;
        case DrawItem::Kind::List:
            DropdownPainter::DrawList(*item.dropdown, cr, frame, item.alpha, &_texts);
            break;
        case DrawItem::Kind::Widgets: {
            const Engine::GameObject& object = *item.object;
            if (const auto* image = object.GetComponent<Engine::Image>()) {
                _images.Draw(*image, item.box, cr, frame, item.alpha,
                             item.blurs && _keepBlurs ? BlurKey(list, index) : 0);
            }
            TogglePainter::Draw(object, item.box, cr, item.alpha);
            DropdownPainter::Draw(object, item.box, cr, frame, item.alpha, &_texts);
            if (const auto* label = object.GetComponent<Engine::Text>()) {
                TextPainter::Draw(*label, item.box, cr, frame, item.alpha, _texts);
            }
            break;
        }
    }
    cairo_restore(cr);
}

void SceneRenderer::DrawToPng(const Engine::Scene& scene, const std::string& file, int width,
                              int height, const Overlays& overlays) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    Draw(scene, cr, width, height, overlays);
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write screenshot '" + file +
                                 "': " + cairo_status_to_string(status));
    }
}

}  // namespace Window
