/*
 * Looks a request up by its full key and, when it repeats the picture's previous miss, paints a
 * copy as large as the reach. The list holds the recency order and owns the surfaces; the index
 * points into it, and the byte total follows each insertion and removal.
 */
#include "window/PictureCache.h"

#include <cmath>

namespace Window {

PictureCache::~PictureCache() {
    for (Entry& e : _entries) cairo_surface_destroy(e.surface);
}

void PictureCache::Forget(cairo_surface_t* picture) {
    // A new picture at this address must not count as asked for before.
    _lastAsked.erase(picture);
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (std::get<0>(it->key) != picture) {
            ++it;
            continue;
        }
        _bytes -= it->bytes;
        cairo_surface_destroy(it->surface);
        // The key is read from the list node, so the index entry goes first.
        _index.erase(it->key);
        it = _entries.erase(it);
    }
}

std::optional<PictureCache::Scaled> PictureCache::Get(cairo_surface_t* picture,
                                                      const cairo_matrix_t& m, double offsetX,
                                                      double offsetY, const PixelRect& reach) {
    if (m.xy != 0 || m.yx != 0 || reach.Empty()) return std::nullopt;
    // The matrix with the whole pixels of the reach's corner taken out: what the copy is drawn
    // with.
    const double x0 = m.x0 - reach.x, y0 = m.y0 - reach.y;
    // Whole-pixel moves leave the key equal: m.x0 10.25 with reach.x 10 and 13.25 with 13 both
    // give 0.25.
    const Key key{picture, m.xx, m.yy, x0, y0, offsetX, offsetY, reach.w, reach.h};
    if (const auto it = _index.find(key); it != _index.end()) {
        // Splicing keeps the iterator in the index valid.
        _entries.splice(_entries.begin(), _entries, it->second);
        return Scaled{it->second->surface, reach.x, reach.y};
    }
    const auto last = _lastAsked.find(picture);
    const bool again = last != _lastAsked.end() && last->second == key;
    // Keys A, B, A in turn make no copy, as B replaces the stored A.
    _lastAsked[picture] = key;
    if (!again) return std::nullopt;

    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, reach.w, reach.h);
    if (cairo_surface_status(copy) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(copy);
        return std::nullopt;
    }
    cairo_t* cr = cairo_create(copy);
    const cairo_matrix_t shifted{m.xx, 0, 0, m.yy, x0, y0};
    cairo_set_matrix(cr, &shifted);
    cairo_set_source_surface(cr, picture, offsetX, offsetY);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(copy);
    ++_made;
    const std::size_t bytes =
        static_cast<std::size_t>(cairo_image_surface_get_stride(copy)) * reach.h;
    _entries.push_front(Entry{key, copy, bytes});
    _index.emplace(key, _entries.begin());
    _bytes += bytes;
    // The newest copy stays even when it alone exceeds MaxBytes, as it is returned below.
    while (_bytes > MaxBytes && _entries.size() > 1) {
        _bytes -= _entries.back().bytes;
        cairo_surface_destroy(_entries.back().surface);
        _index.erase(_entries.back().key);
        _entries.pop_back();
    }
    return Scaled{copy, reach.x, reach.y};
}

}  // namespace Window
