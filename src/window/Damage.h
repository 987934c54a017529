#pragma once
// The parts of a drawing target that changed since it was last drawn: a few pixel rectangles.
// Adding keeps them few: overlapping rectangles merge, and past MaxRects they become their
// bounding box, so that redrawing and uploading them stays cheaper than the whole target.
#include <algorithm>
#include <vector>

namespace Window {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;

    bool Empty() const { return w <= 0 || h <= 0; }
    bool Intersects(const PixelRect& o) const {
        return !Empty() && !o.Empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h &&
               o.y < y + h;
    }
    PixelRect Union(const PixelRect& o) const {
        if (Empty()) return o;
        if (o.Empty()) return *this;
        const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
        return {x0, y0, std::max(x + w, o.x + o.w) - x0, std::max(y + h, o.y + o.h) - y0};
    }
    PixelRect Intersection(const PixelRect& o) const {
        const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
        return x1 > x0 && y1 > y0 ? PixelRect{x0, y0, x1 - x0, y1 - y0} : PixelRect{};
    }
    long Area() const { return Empty() ? 0 : static_cast<long>(w) * h; }
    bool operator==(const PixelRect&) const = default;
};

class Damage {
public:
    static constexpr std::size_t MaxRects = 8;

    // Damage within a target of width x height pixels.
    Damage(int width, int height) : _target{0, 0, width, height} {}

    void Add(const PixelRect& rect);
    void AddAll() { _rects = {_target}; }
    bool Empty() const { return _rects.empty(); }
    bool Intersects(const PixelRect& rect) const;
    // Whether one rectangle of the damage holds all of `rect` (within the target).
    bool Covers(const PixelRect& rect) const;
    const std::vector<PixelRect>& Rects() const { return _rects; }
    PixelRect Bounds() const;
    const PixelRect& Target() const { return _target; }

private:
    PixelRect _target;
    std::vector<PixelRect> _rects;
};

}  // namespace Window
