#include "window/SceneRenderer.h"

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
        _images.SetDamage(&damage);
        Paint(_next, cr, frame, damage);
        _images.SetDamage(nullptr);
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
    for (bool widened = true; widened && !damage.Empty();) {
        widened = false;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const DrawItem& item = items[i];
            if (!damage.Intersects(item.bounds) || damage.Covers(item.bounds)) continue;
            if (item.blurs) {
                // A blur reads every pixel of its box: either all of them are drawn afresh, or the
                // kept result over the same content is put back.
                const auto* image = item.object->GetComponent<Engine::Image>();
                if (image && _images.HasBlur(*image, BlurKey(list, i))) continue;
            } else if (SameWhenCut(item)) {
                continue;
            }
            damage.Add(item.bounds);
            widened = true;
        }
    }
}

void SceneRenderer::Paint(const DisplayList& list, cairo_t* cr, const CanvasFrame& frame,
                          const Damage& damage) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    for (const PixelRect& r : damage.Rects()) cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    // The phone's screen ends at the canvas: what lies beyond it (a closed side menu, a page
    // sliding in) must not show in the bands beside it when the target has another shape.
    const PixelBox screen = frame.CanvasBox();
    cairo_rectangle(cr, screen.x, screen.y, screen.w, screen.h);
    cairo_clip(cr);
    const auto& items = list.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (damage.Intersects(items[i].bounds)) PaintItem(list, i, cr, frame);
    }
    cairo_identity_matrix(cr);
    TestAdPainter::Draw(list.GetOverlays().ads, cr, frame, &_texts);
    ToastPainter::Draw(list.GetOverlays().toasts, cr, frame);
    cairo_restore(cr);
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
