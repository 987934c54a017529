#pragma once
// Draws Image widgets: the sprite stretched to the rectangle (or fitted when preserveAspect),
// tinted by the colour, or a plain rectangle of the colour without a sprite; a filled image shows
// its fill amount (Horizontal from the left, Vertical from the bottom, Radial360 clockwise from
// the top). An image whose material has a "_Size" float first blurs what lies under it by that
// radius in canvas units (the blur layer).
//
// Pictures drawn again at the same scale and place come from a PictureCache.
//
// The blur layer's result is kept per image with the key of what lay under it (given by the
// caller): drawn again over the same content, the image puts back the kept pixels (within the
// damage being drawn) instead of blurring again. A side menu's blur is so computed once per
// opening, not in every frame that something changes above it.
//
// Decoded sprite files are kept for the painter's life; a file that cannot be read draws as a
// plain rectangle. A picture that the scene's load decoded already (DecodedPictures::Shared) is
// taken from there rather than decoded again, and one that a later load decoded anew from a
// changed file replaces the one held. A sprite cut from a texture that has no pixels here (the
// test-mode ads' native pictures are names and sizes only) draws as a placeholder picture: a
// mountain and a sun on grey.
#include <cairo.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "window/CanvasFrame.h"
#include "window/Damage.h"
#include "window/DecodedPictures.h"
#include "window/PictureCache.h"

namespace Window {

class ImagePainter {
public:
    ImagePainter() = default;
    ~ImagePainter();
    ImagePainter(const ImagePainter&) = delete;
    ImagePainter& operator=(const ImagePainter&) = delete;

    // `underKey` names what the target holds under the image (see DisplayList::KeyUnder); 0:
    // unknown, nothing kept is used.
    void Draw(const Engine::Image& image, const PixelBox& box, cairo_t* cr,
              const CanvasFrame& frame, double alpha, std::uint64_t underKey = 0);
    // Whether the image's blur over `underKey` is kept, so drawing it needs nothing redrawn below.
    bool HasBlur(const Engine::Image& image, std::uint64_t underKey) const;
    // The parts of the target being drawn; kept blurs are put back only there. nullptr: all of it.
    void SetDamage(const Damage* damage) { _damage = damage; }
    // Forgets the kept blurs (the target they came from is gone).
    void ForgetBlurs() { _blurs.clear(); }
    const PictureCache& Scaled() const { return _scaled; }

private:
    struct KeptBlur {
        std::uint64_t underKey = 0;
        PixelRect rect;
        std::vector<std::uint32_t> pixels;
    };
    static constexpr std::size_t MaxKeptBlurs = 8;

    void BlurUnder(const Engine::Image& image, const PixelBox& box, cairo_t* cr,
                   const CanvasFrame& frame, std::uint64_t underKey);
    void DrawPicture(const Engine::Image& image, PixelBox box, cairo_surface_t* picture,
                     cairo_t* cr, double alpha);
    static void DrawPlaceholder(const Engine::Image& image, const PixelBox& box, cairo_t* cr,
                                double alpha);
    cairo_surface_t* Picture(const std::string& path);
    void TakeFreshDecodings();

    std::map<std::string, cairo_surface_t*> _pictures;
    std::uint64_t _seenGeneration = 0;
    PictureCache _scaled;
    std::map<const Engine::Image*, KeptBlur> _blurs;
    const Damage* _damage = nullptr;
};

}  // namespace Window
