#pragma once
// Draws Image widgets: the sprite stretched to the rectangle (or fitted when preserveAspect),
// tinted by the colour, or a plain rectangle of the colour without a sprite; a filled image shows
// its fill amount (Horizontal from the left, Vertical from the bottom, Radial360 clockwise from
// the top). An image whose material has a "_Size" float first blurs what lies under it by that
// radius in canvas units (the blur layer).
//
// Decoded sprite files are kept for the painter's life; a file that cannot be read draws as a
// plain rectangle. A sprite cut from a texture that has no pixels here (the test-mode ads' native
// pictures are names and sizes only) draws as a placeholder picture: a mountain and a sun on grey.
#include <cairo.h>

#include <map>
#include <string>

#include "desktop/CanvasFrame.h"
#include "engine/ui/Image.h"

namespace Desktop {

class ImagePainter {
public:
    ImagePainter() = default;
    ~ImagePainter();
    ImagePainter(const ImagePainter&) = delete;
    ImagePainter& operator=(const ImagePainter&) = delete;

    void Draw(const Engine::Image& image, const PixelBox& box, cairo_t* cr, const CanvasFrame& frame, double alpha);

private:
    void BlurUnder(const Engine::Image& image, const PixelBox& box, cairo_t* cr, const CanvasFrame& frame);
    void DrawPicture(const Engine::Image& image, PixelBox box, cairo_surface_t* picture, cairo_t* cr, double alpha);
    static void DrawPlaceholder(const Engine::Image& image, const PixelBox& box, cairo_t* cr, double alpha);
    cairo_surface_t* Picture(const std::string& path);

    std::map<std::string, cairo_surface_t*> _pictures;
};

}  // namespace Desktop
