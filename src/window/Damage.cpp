/*
 * Keeps the damage as rectangles that do not overlap, cut to the target; Add merges into that
 * list, and the queries only read it.
 */
#include "window/Damage.h"

namespace Window {

void Damage::Add(const PixelRect& rect) {
    PixelRect r = rect.Intersection(_target);
    if (r.Empty()) return;
    // Merge with every rectangle it touches, until it touches none.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = _rects.begin(); it != _rects.end(); ++it) {
            if (it->Intersects(r)) {
                // The grown rectangle may now touch some that were passed over, so the scan
                // restarts; erase also invalidates the iterator.
                r = r.Union(*it);
                _rects.erase(it);
                merged = true;
                break;
            }
        }
    }
    _rects.push_back(r);
    // Bounds() is evaluated before the assignment replaces the list it reads.
    if (_rects.size() > MaxRects) _rects = {Bounds()};
}

bool Damage::Intersects(const PixelRect& rect) const {
    return std::any_of(_rects.begin(), _rects.end(),
                       [&](const PixelRect& r) { return r.Intersects(rect); });
}

bool Damage::Covers(const PixelRect& rect) const {
    const PixelRect r = rect.Intersection(_target);
    // A rectangle wholly outside the target counts as covered, even without damage.
    return r.Empty() || std::any_of(_rects.begin(), _rects.end(),
                                    [&](const PixelRect& d) { return d.Intersection(r) == r; });
}

PixelRect Damage::Bounds() const {
    PixelRect all;
    for (const PixelRect& r : _rects) all = all.Union(r);
    return all;
}

}  // namespace Window
