#pragma once
// Pictures scaled to the size they are drawn at, kept between frames: a picture drawn again at the
// same scale and the same place within a pixel (a page that stands still while something above it
// changes) is copied from the kept copy instead of being resampled. The copy is sampled with
// CAIRO_FILTER_GOOD through the same matrix, up to a whole-pixel shift, so it holds exactly the
// pixels that drawing the picture itself would give.
//
// A copy is made the second time in a row that a picture is asked for with the same key, so a
// picture that moves in every frame (a slide, a glide) costs nothing more than drawing it. At most
// MaxBytes of copies are kept; the least recently used go first.
#include <cairo.h>

#include <cstddef>
#include <list>
#include <map>
#include <optional>
#include <tuple>

#include "window/Damage.h"

namespace Window {

class PictureCache {
public:
    static constexpr std::size_t MaxBytes = 64u << 20;

    struct Scaled {
        cairo_surface_t* surface;  // owned by the cache, valid until the next Get
        int x, y;                  // the target pixel of its top left
    };

    PictureCache() = default;
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // `picture` set as source at `offset` under the user-to-target matrix `toTarget` (scale and
    // shift only), over the target pixels `reach`; nothing when the matrix turns it or no copy is
    // kept (yet).
    std::optional<Scaled> Get(cairo_surface_t* picture, const cairo_matrix_t& toTarget,
                              double offsetX, double offsetY, const PixelRect& reach);

    // Drops the copies of `picture` (about to be destroyed: another picture may take its address).
    void Forget(cairo_surface_t* picture);

    std::size_t Bytes() const { return _bytes; }
    std::size_t Made() const { return _made; }

private:
    // Picture, scale, place relative to the reach's corner, source offset and size.
    using Key =
        std::tuple<cairo_surface_t*, double, double, double, double, double, double, int, int>;
    struct Entry {
        Key key;
        cairo_surface_t* surface;
        std::size_t bytes;
    };

    std::list<Entry> _entries;  // most recently used first
    std::map<Key, std::list<Entry>::iterator> _index;
    std::map<cairo_surface_t*, Key> _lastAsked;
    std::size_t _bytes = 0;
    std::size_t _made = 0;
};

}  // namespace Window
