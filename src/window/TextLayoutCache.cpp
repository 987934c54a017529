/*
 * Keeps shaped Pango layouts in a list ordered by last use, with a hash index from a byte key to
 * the place in the list. A hit moves to the front and is refreshed for the context; a miss is
 * built, given its link attributes and stored, and the entry at the back goes once Capacity is
 * passed. Each entry owns one reference to its layout.
 */
#include "window/TextLayoutCache.h"

#include <cmath>
#include <cstring>

namespace Window {

namespace {

// Copies raw bytes, so T must be a plain value without pointers or padding, or equal values could
// give different keys.
template <class T>
void Append(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void MarkLinks(PangoLayout* layout, const TextStyle& style) {
    if (style.links.empty()) return;
    PangoAttrList* attributes = pango_attr_list_new();
    const Engine::Color c = style.linkColor;
    for (const auto& link : style.links) {
        // Not a structured binding: clang 14 cannot capture one in a lambda.
        const auto start = static_cast<guint>(link.first), end = static_cast<guint>(link.second);
        // The list takes ownership of each inserted attribute; the range is in bytes, its end
        // excluded.
        auto add = [&](PangoAttribute* a) {
            a->start_index = start;
            a->end_index = end;
            pango_attr_list_insert(attributes, a);
        };
        add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        // Pango colour channels have 16 bits: 0.5 becomes 32767.
        add(pango_attr_foreground_new(static_cast<guint16>(c.r * 65535),
                                      static_cast<guint16>(c.g * 65535),
                                      static_cast<guint16>(c.b * 65535)));
    }
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

}  // namespace

TextLayoutCache::~TextLayoutCache() {
    for (Entry& e : _entries) g_object_unref(e.layout);
}

std::string TextLayoutCache::KeyOf(const std::string& text, const TextStyle& style) {
    std::string key;
    key.reserve(text.size() + 64 + style.links.size() * 16);
    Append(key, style.pixelSize);
    Append(key, style.width);
    const char flags[4] = {static_cast<char>(style.wrap), static_cast<char>(style.align),
                           static_cast<char>(style.bold), static_cast<char>(style.ellipsize)};
    key.append(flags, sizeof flags);
    // The count in front of the ranges keeps their bytes from being mistaken for text, which comes
    // last and needs no length.
    Append(key, style.links.size());
    for (const auto& link : style.links) Append(key, link);
    // Without links the colour has no effect, so such texts share an entry whatever it is.
    if (!style.links.empty()) Append(key, style.linkColor);
    key += text;
    return key;
}

PangoLayout* TextLayoutCache::Layout(cairo_t* cr, const std::string& text, const TextStyle& style) {
    std::string key = KeyOf(text, style);
    if (auto it = _index.find(key); it != _index.end()) {
        // Splicing relinks the node without moving it, so the iterators in _index stay valid.
        _entries.splice(_entries.begin(), _entries, it->second);
        PangoLayout* layout = it->second->layout;
        pango_cairo_update_layout(cr, layout);
        return layout;
    }
    PangoLayout* layout = PangoText::Layout(cr, text, style.pixelSize, style.width, style.wrap,
                                            style.align, style.bold);
    if (style.ellipsize) {
        pango_layout_set_width(layout, static_cast<int>(std::lround(style.width * PANGO_SCALE)));
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    }
    MarkLinks(layout, style);
    ++_built;
    // The entry keeps its own copy of the key, which eviction needs to find the index row.
    _entries.push_front(Entry{key, layout});
    _index.emplace(std::move(key), _entries.begin());
    if (_entries.size() > Capacity) {
        // The index row goes first, while the entry that holds its key still exists.
        _index.erase(_entries.back().key);
        g_object_unref(_entries.back().layout);
        _entries.pop_back();
    }
    return layout;
}

}  // namespace Window
