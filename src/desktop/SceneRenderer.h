#pragma once
// Draws a scene with Cairo and Pango from widget state only: it reads objects, rectangles and
// widgets and changes nothing in the scene.
//
// What it draws, in tree order (later siblings above earlier ones, children above parents):
// - objects active in the hierarchy; rotation and scale of a rectangle turn and scale it and
//   everything below it about its pivot;
// - CanvasGroup alpha multiplies down the tree; a Button that is not interactable draws its
//   object's widgets at half alpha;
// - Image: its sprite stretched to the rectangle (or fitted when preserveAspect), tinted by its
//   colour, or a plain rectangle of its colour without a sprite; a filled image shows its fill
//   amount (Horizontal from the left, Vertical from the bottom, Radial360 clockwise from the top);
//   an image whose material has a "_Size" float above 0 first blurs what lies under it by that
//   radius in canvas units (the blur layer);
// - Text: its label laid out as TextLayout lays it out (same font, size and wrapping, from the top
//   left of the rectangle), links underlined in the link colour;
// - toasts given to Draw, over everything.
// The canvas fills the target, scaled uniformly and centred. Canvas y grows upwards; pixels' down.
#include <cairo.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Scene.h"

namespace Desktop {

class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Draw(const Engine::Scene& scene, cairo_t* cr, int width, int height,
              const std::vector<std::string>& toasts = {});
    // Draws into a new image of width x height pixels and writes it as PNG; throws
    // std::runtime_error naming the file when it cannot be written.
    void DrawToPng(const Engine::Scene& scene, const std::string& file, int width, int height,
                   const std::vector<std::string>& toasts = {});

private:
    struct Frame;
    void DrawObject(const Engine::GameObject& object, cairo_t* cr, const Frame& frame, double alpha);
    void DrawImage(const Engine::GameObject& object, cairo_t* cr, const Frame& frame, double alpha);
    void DrawText(const Engine::GameObject& object, cairo_t* cr, const Frame& frame, double alpha);
    void DrawToasts(cairo_t* cr, const Frame& frame, const std::vector<std::string>& toasts);
    // The decoded picture of a sprite's file, kept for the renderer's life; nullptr when it cannot
    // be read (the image then draws as a plain rectangle).
    cairo_surface_t* Picture(const std::string& path);

    std::map<std::string, cairo_surface_t*> _pictures;
};

}  // namespace Desktop
