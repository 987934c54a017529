/*
 * Paints one frame of a scene in layers. Draw walks the object tree recursively and paints widgets
 * as it meets them, but only notes playing effects and expanded dropdowns in _effects and _lists;
 * these are painted once the walk is over, so that no later sibling covers them. Ads and toasts
 * follow on top. The two lists hold plain pointers into the scene and are filled and emptied
 * within one Draw call. DrawToPng runs the same path on an image in memory.
 */
#include "desktop/SceneRenderer.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>

#include "desktop/DropdownPainter.h"
#include "desktop/ParticlePainter.h"
#include "desktop/TestAdPainter.h"
#include "desktop/TextPainter.h"
#include "desktop/ToastPainter.h"
#include "desktop/TogglePainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Desktop {

namespace {

// Returns null when the scene has no camera; Draw hands that on to ParticlePainter unchanged.
const Engine::Camera* FirstCamera(const Engine::Scene& scene) {
    std::vector<Engine::Camera*> cameras;
    scene.Root().GetComponentsInChildren(cameras, false);
    return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace

void SceneRenderer::Draw(const Engine::Scene& scene, cairo_t* cr, int width, int height, const Overlays& overlays) {
    const CanvasFrame frame(scene.CanvasSize(), width, height);
    cairo_save(cr);
    // Black goes over the whole target before the clip is set, so the bands beside the canvas are
    // repainted too.
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    // The phone's screen ends at the canvas: what lies beyond it (a closed side menu, a page
    // sliding in) must not show in the bands beside it when the target has another shape.
    const PixelBox screen = frame.CanvasBox();
    cairo_rectangle(cr, screen.x, screen.y, screen.w, screen.h);
    cairo_clip(cr);
    // Also drops entries left behind if an earlier Draw ended in an exception.
    _effects.clear();
    _lists.clear();
    DrawObject(scene.Root(), cr, frame, 1);
    const Engine::Camera* camera = FirstCamera(scene);
    // By now every cairo_restore of the tree walk has run, so just the clip to the canvas still
    // applies. The stored alpha stands in for the groups above the effect, which are no longer on
    // the call stack.
    for (const auto& [effect, alpha] : _effects) ParticlePainter::Draw(*effect, camera, cr, frame, alpha);
    _effects.clear();
    for (const auto& [dropdown, alpha] : _lists) DropdownPainter::DrawList(*dropdown, cr, frame, alpha);
    _lists.clear();
    TestAdPainter::Draw(overlays.ads, cr, frame);
    ToastPainter::Draw(overlays.toasts, cr, frame);
    cairo_restore(cr);
}

void SceneRenderer::DrawToPng(const Engine::Scene& scene, const std::string& file, int width, int height,
                              const Overlays& overlays) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    Draw(scene, cr, width, height, overlays);
    cairo_destroy(cr);
    // The status is kept and the surface destroyed before the throw, so a failed write leaks
    // nothing.
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write screenshot '" + file + "': " + cairo_status_to_string(status));
    }
}

// Alpha is passed by value and shrinks on the way down: a group of 0.5 inside another of 0.5 gives
// its children 0.25. At zero the whole branch is skipped, so its effects and dropdown lists are
// not collected either.
void SceneRenderer::DrawObject(const Engine::GameObject& object, cairo_t* cr, const CanvasFrame& frame, double alpha) {
    if (!object.ActiveSelf()) return;
    if (const auto* group = object.GetComponent<Engine::CanvasGroup>()) alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    if (alpha <= 0) return;
    const Engine::RectTransform& t = object.Transform();
    cairo_save(cr);
    if (t.rotationZ != 0 || t.localScale != Engine::Vector2(1, 1)) {
        const Engine::Vector2 pivot = t.WorldPivot();
        // Cairo applies the last call to a point first: the pivot moves to the origin, the point
        // is scaled, then turned, then moved back. The pivot itself therefore stays where it was.
        cairo_translate(cr, frame.X(pivot.x), frame.Y(pivot.y));
        cairo_rotate(cr, -t.rotationZ * std::numbers::pi / 180);  // counter-clockwise on screen
        cairo_scale(cr, t.localScale.x, t.localScale.y);
        cairo_translate(cr, -frame.X(pivot.x), -frame.Y(pivot.y));
    }
    DrawWidgets(object, cr, frame, alpha);
    // The clip comes after the object's own widgets, so it limits the children alone, and the
    // restore below lifts it before the next sibling. It is set under the current matrix and so
    // turns with a rotated object.
    if (object.GetComponent<Engine::ScrollRect>()) {
        const PixelBox viewport = frame.Box(t.WorldRect());
        cairo_rectangle(cr, viewport.x, viewport.y, viewport.w, viewport.h);
        cairo_clip(cr);
    }
    for (const auto& child : object.Children()) DrawObject(*child, cr, frame, alpha);
    cairo_restore(cr);
}

void SceneRenderer::DrawWidgets(const Engine::GameObject& object, cairo_t* cr, const CanvasFrame& frame, double alpha) {
    // Changes the local copy of alpha alone: under a group of 0.5 such a button's widgets draw at
    // 0.25, while its child objects still get 0.5 from DrawObject.
    if (const auto* button = object.GetComponent<Engine::Button>(); button && !button->IsInteractable()) alpha *= 0.5;
    if (const auto* effect = object.GetComponent<Engine::ParticleSystem>(); effect && effect->IsPlaying()) {
        _effects.emplace_back(effect, alpha);
    }
    if (const auto* dropdown = object.GetComponent<Engine::Dropdown>(); dropdown && dropdown->IsExpanded()) {
        _lists.emplace_back(dropdown, alpha);
    }
    const PixelBox box = frame.Box(object.Transform().WorldRect());
    if (const auto* image = object.GetComponent<Engine::Image>()) _images.Draw(*image, box, cr, frame, alpha);
    TogglePainter::Draw(object, box, cr, alpha);
    DropdownPainter::Draw(object, box, cr, frame, alpha);
    if (const auto* label = object.GetComponent<Engine::Text>()) TextPainter::Draw(*label, box, cr, frame, alpha);
}

}  // namespace Desktop
