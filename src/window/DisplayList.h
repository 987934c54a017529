#pragma once
// What one frame of a scene draws, in drawing order, as items that can be compared with those of
// another frame. An item is one object's widgets (or a playing effect, or an expanded dropdown's
// list) with the matrix and the clips it is drawn under, the target pixels it can change, and a
// key of everything that its painter reads: two items with the same id and key draw the same
// pixels. SceneRenderer builds the list, compares it with the last one to find what changed, and
// paints from it.
//
// The walk follows the drawing rules in SceneRenderer.h: objects active in the hierarchy, group
// alpha multiplied down (an object whose alpha reaches 0 draws nothing, nor does anything below
// it), a Button that is not interactable at half alpha, rotation and scale about the pivot,
// ScrollRects clipping what lies below them.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Scene.h"
#include "engine/ui/Sprite.h"
#include "platform/standins/TestModeAdScreen.h"
#include "window/CanvasFrame.h"
#include "window/Damage.h"
#include "window/ReachMemo.h"

namespace Engine {
class Camera;
class Dropdown;
class ParticleSystem;
}  // namespace Engine

namespace Window {

class TextLayoutCache;

// What lies over the scene: native notices and what the test-mode ad SDKs show.
struct Overlays {
    std::vector<std::string> toasts;  // oldest first
    std::vector<Platform::TestModeAdScreen> ads;
};

bool SameOverlays(const Overlays& a, const Overlays& b);

// A ScrollRect's viewport: drawn items below it are clipped to it (and to the clips above it).
struct ClipArea {
    cairo_matrix_t matrix;
    PixelBox box;      // before `matrix`
    PixelRect bounds;  // target pixels inside it and inside its parents
    int parent = -1;   // index of the enclosing clip; -1: none
};

struct DrawItem {
    enum class Kind { Widgets, Effect, List };
    Kind kind = Kind::Widgets;
    const void* id = nullptr;  // the object, effect or dropdown
    const Engine::GameObject* object = nullptr;
    const Engine::ParticleSystem* effect = nullptr;
    const Engine::Dropdown* dropdown = nullptr;
    cairo_matrix_t matrix{};
    int clip = -1;  // index into DisplayList::Clips(); -1: none
    double alpha = 1;
    PixelBox box;      // the object's rectangle in target pixels, before `matrix`
    PixelRect bounds;  // target pixels that drawing it may change
    std::uint64_t key = 0;
    // An Image with a blur layer: it reads the target's pixels under `bounds` before drawing.
    bool blurs = false;
    // Held so that a sprite's address cannot be taken by another while the lists are compared.
    Engine::SpritePtr sprite;
};

class DisplayList {
public:
    // The items of `scene` drawn into a target of frame's size whose matrix is `base`. Text is
    // measured through `texts` (the layouts it makes are the ones drawing uses); with a memo, only
    // the texts whose items it does not know yet.
    void Build(const Engine::Scene& scene, const CanvasFrame& frame, const cairo_matrix_t& base,
               TextLayoutCache& texts, const Overlays& overlays, ReachMemo* memo = nullptr);

    const std::vector<DrawItem>& Items() const { return _items; }
    const std::vector<ClipArea>& Clips() const { return _clips; }
    const Engine::Camera* Camera() const { return _camera; }
    const Overlays& GetOverlays() const { return _overlays; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    Engine::Vector2 Canvas() const { return _canvas; }

    // Adds to `damage` the pixels where this list draws differently from `before`.
    void AddChanges(const DisplayList& before, Damage& damage) const;
    // A key of the items drawn before item `index` that reach into its bounds (what a blur reads).
    std::uint64_t KeyUnder(std::size_t index) const;

private:
    void Walk(const Engine::GameObject& object, cairo_t* survey, int clip, double alpha);
    void AddWidgets(const Engine::GameObject& object, cairo_t* survey, int clip, double alpha);
    PixelRect DeviceBounds(const cairo_matrix_t& matrix, const PixelBox& box, int clip) const;

    std::vector<DrawItem> _items;
    std::vector<DrawItem> _effects;
    std::vector<DrawItem> _lists;
    std::vector<ClipArea> _clips;
    const Engine::Camera* _camera = nullptr;
    const CanvasFrame* _frame = nullptr;
    TextLayoutCache* _texts = nullptr;
    ReachMemo* _memo = nullptr;
    Overlays _overlays;
    int _width = 0;
    int _height = 0;
    Engine::Vector2 _canvas;
};

}  // namespace Window
