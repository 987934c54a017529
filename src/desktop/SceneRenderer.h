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
// The canvas fills the target, scaled uniformly and centred (CanvasFrame); the rest is black.
#include <cairo.h>

#include <string>
#include <vector>

#include "desktop/CanvasFrame.h"
#include "desktop/ImagePainter.h"
#include "engine/Scene.h"
#include "platform/desktop/TestModeAdScreen.h"

namespace Engine {
class Dropdown;
class ParticleSystem;
}

namespace Desktop {

// What lies over the scene: native notices and what the test-mode ad SDKs show.
struct Overlays {
    std::vector<std::string> toasts;  // oldest first
    std::vector<Platform::TestModeAdScreen> ads;
};

class SceneRenderer {
public:
    void Draw(const Engine::Scene& scene, cairo_t* cr, int width, int height, const Overlays& overlays = {});
    // Draws into a new image of width x height pixels and writes it as PNG; throws
    // std::runtime_error naming the file when it cannot be written.
    void DrawToPng(const Engine::Scene& scene, const std::string& file, int width, int height,
                   const Overlays& overlays = {});

private:
    void DrawObject(const Engine::GameObject& object, cairo_t* cr, const CanvasFrame& frame, double alpha);
    void DrawWidgets(const Engine::GameObject& object, cairo_t* cr, const CanvasFrame& frame, double alpha);

    ImagePainter _images;
    // Effects met on the way down the tree, drawn over it, with their group alpha.
    std::vector<std::pair<const Engine::ParticleSystem*, double>> _effects;
    // Expanded dropdowns met on the way down, whose lists are drawn over the tree.
    std::vector<std::pair<const Engine::Dropdown*, double>> _lists;
};

}  // namespace Desktop
