#pragma once
// Draws a scene with Cairo and Pango from widget state only: it reads objects, rectangles and
// widgets and changes nothing in the scene. The painters beside it draw one widget kind each.
//
// What it draws, in tree order (later siblings above earlier ones, children above parents):
// - objects active in the hierarchy; rotation and scale of a rectangle turn and scale it and
//   everything below it about its pivot;
// - CanvasGroup alpha multiplies down the tree; a Button that is not interactable draws its
//   object's widgets at half alpha;
// - per object, in this order: Image (ImagePainter, with the blur layer), Toggle's switch
//   (TogglePainter), Dropdown's value (DropdownPainter), Text (TextPainter);
// - a ScrollRect clips everything below its object to its rectangle (its viewport), so that
//   content moved by a drag shows only inside it;
// then over the tree: playing ParticleSystems as bursts (ParticlePainter, placed by the scene's
// first Camera), the open lists of expanded Dropdowns (DropdownPainter::DrawList, with their
// group alpha, neither clipped nor turned), the test-mode ads (TestAdPainter) and the toasts
// (ToastPainter).
// The canvas fills the target, scaled uniformly and centred (CanvasFrame); the rest is black (not
// painted where an opaque background covers what is drawn: the pixels come out the same).
//
// Draw draws all of it. DrawChanges draws only what changed since its last call: it compares the
// frame's display list with the last one (DisplayList), redraws the changed parts (every pixel
// there comes out as Draw would make it) and returns them; nothing changed, nothing is drawn. An
// item that the changed parts cut and that may draw otherwise when cut (text, curves, turned
// edges) is drawn whole, and the pixels it covers beyond the changed parts are put back as they
// were: the redrawn area is the change and the items it touches, not what those touch in turn.
// Shaped text (TextLayoutCache), scaled pictures (PictureCache) and blurred layers are kept between
// frames.
#include <cairo.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "window/CanvasFrame.h"
#include "window/Damage.h"
#include "window/DisplayList.h"
#include "window/ImagePainter.h"
#include "window/TextLayoutCache.h"

namespace Window {

class SceneRenderer {
public:
    void Draw(const Engine::Scene& scene, cairo_t* cr, int width, int height,
              const Overlays& overlays = {});
    // Draws what changed since the last DrawChanges onto a target that still holds that frame,
    // and returns where; the first call (and the first after Forget) draws all of it.
    Damage DrawChanges(const Engine::Scene& scene, cairo_t* cr, int width, int height,
                       const Overlays& overlays = {});
    // The next DrawChanges draws everything (the target no longer holds the last frame).
    void Forget();
    // Draws into a new image of width x height pixels and writes it as PNG; throws
    // std::runtime_error naming the file when it cannot be written.
    void DrawToPng(const Engine::Scene& scene, const std::string& file, int width, int height,
                   const Overlays& overlays = {});

    const TextLayoutCache& Texts() const { return _texts; }
    const PictureCache& Pictures() const { return _images.Scaled(); }

private:
    // Draws the items that reach into `damage` under a clip of `damage` and `whole` (the items'
    // rectangles that must not be cut).
    void Paint(const DisplayList& list, cairo_t* cr, const CanvasFrame& frame, const Damage& damage,
               cairo_region_t* whole = nullptr);
    void PaintItem(const DisplayList& list, std::size_t index, cairo_t* cr,
                   const CanvasFrame& frame);
    // Widens the damage over the blur layers that it reaches and whose kept result cannot be put
    // back: they read every pixel of their box.
    void CompleteDamage(const DisplayList& list, Damage& damage) const;
    // The rectangles of the items that the damage reaches without holding them and that may draw
    // otherwise when cut by its edge; null when there are none.
    cairo_region_t* WholeItems(const DisplayList& list, const Damage& damage) const;
    std::uint64_t BlurKey(const DisplayList& list, std::size_t index) const;
    // Whether the first item that reaches into `area` paints all of it, within the screen, with
    // one opaque colour, so that the black under it need not be painted.
    static bool CoversOpaquely(const DisplayList& list, const PixelBox& screen,
                               const PixelRect& area);

    ImagePainter _images;
    TextLayoutCache _texts;
    DisplayList _last;
    DisplayList _next;
    ReachMemo _reach;
    bool _hasLast = false;
    bool _keepBlurs = true;  // false while Draw paints a target of its own
};

}  // namespace Window
