#pragma once
// Shaped text kept between frames: a Pango layout per (text, pixel size, width, wrapping,
// alignment, weight, link ranges, ellipsising), built once and reused while those stay the same.
// Before each use the layout takes the drawing context's state (its matrix and font options,
// through pango_cairo_update_layout), which reshapes it only when that state changed; so a layout
// from the cache draws exactly as a new one would.
//
// At most Capacity layouts are kept; the least recently used one goes first.
#include <pango/pangocairo.h>

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Vector2.h"
#include "window/PangoText.h"

namespace Window {

struct TextStyle {
    double pixelSize = 0;
    double width = 0;  // > 0: wraps or aligns within that many pixels
    bool wrap = false;
    PangoText::Align align = PangoText::Align::Left;
    bool bold = false;
    bool ellipsize = false;  // one line cut with an ellipsis at `width` (captions)
    // Byte ranges drawn as links: underlined in linkColor.
    std::vector<std::pair<std::size_t, std::size_t>> links;
    Engine::Color linkColor{};
};

class TextLayoutCache {
public:
    static constexpr std::size_t Capacity = 256;

    TextLayoutCache() = default;
    ~TextLayoutCache();
    TextLayoutCache(const TextLayoutCache&) = delete;
    TextLayoutCache& operator=(const TextLayoutCache&) = delete;

    // The layout of `text` in `style`, ready to draw on `cr`. It stays owned by the cache and
    // valid until the next call.
    PangoLayout* Layout(cairo_t* cr, const std::string& text, const TextStyle& style);

    std::size_t Size() const { return _entries.size(); }
    // How many layouts were built (cache misses) so far.
    std::size_t Built() const { return _built; }

private:
    struct Entry {
        std::string key;
        PangoLayout* layout;
    };
    static std::string KeyOf(const std::string& text, const TextStyle& style);

    std::list<Entry> _entries;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> _index;
    std::size_t _built = 0;
};

}  // namespace Window
