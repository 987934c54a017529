#include "engine/ui/TextLayout.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

constexpr const char* FontFamily = "DejaVu Sans";

// Parses the tag that starts at `at` (which holds '<'). On success gives the link identifier and
// the position after '>'.
bool ParseOpenTag(std::string_view s, std::size_t at, std::string& id, std::size_t& after) {
    constexpr std::string_view open = "<link=";
    if (s.substr(at, open.size()) != open) return false;
    std::size_t i = at + open.size();
    if (i >= s.size()) return false;
    const char quote = s[i];
    if (quote == '"' || quote == '\'') {
        const std::size_t close = s.find(quote, i + 1);
        if (close == std::string_view::npos || close + 1 >= s.size() || s[close + 1] != '>') return false;
        id = std::string(s.substr(i + 1, close - i - 1));
        after = close + 2;
        return true;
    }
    const std::size_t close = s.find('>', i);
    if (close == std::string_view::npos) return false;
    const std::string_view bare = s.substr(i, close - i);
    if (bare.empty() || bare.find(' ') != std::string_view::npos) return false;
    id = std::string(bare);
    after = close + 1;
    return true;
}

struct LayoutDeleter {
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

PangoContext& SharedContext() {
    // One context for the process; fontconfig's font cache behind it is loaded once.
    static PangoContext* context = [] {
        PangoFontMap* map = pango_cairo_font_map_get_default();
        if (!map) throw std::runtime_error("text layout: no Pango font map");
        return pango_font_map_create_context(map);
    }();
    return *context;
}

LayoutPtr MakeLayout(const Text& label, std::string_view text, float width) {
    LayoutPtr layout(pango_layout_new(&SharedContext()));
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, FontFamily);
    pango_font_description_set_absolute_size(font, static_cast<double>(label.fontSize) * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    if (label.wrap && width > 0) {
        pango_layout_set_width(layout.get(), static_cast<int>(std::lround(width * PANGO_SCALE)));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    switch (label.alignment) {
        case Text::Align::Left: pango_layout_set_alignment(layout.get(), PANGO_ALIGN_LEFT); break;
        case Text::Align::Center: pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER); break;
        case Text::Align::Right: pango_layout_set_alignment(layout.get(), PANGO_ALIGN_RIGHT); break;
    }
    return layout;
}

}  // namespace

ParsedText TextLayout::Parse(std::string_view s) {
    constexpr std::string_view close = "</link>";
    ParsedText out;
    bool open = false;
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            std::string id;
            std::size_t after = 0;
            if (ParseOpenTag(s, i, id, after)) {
                if (open) out.links.back().end = out.display.size();
                out.links.push_back(TextLink{std::move(id), {}, out.display.size(), out.display.size()});
                open = true;
                i = after;
                continue;
            }
            if (open && s.substr(i, close.size()) == close) {
                out.links.back().end = out.display.size();
                open = false;
                i += close.size();
                continue;
            }
        }
        out.display.push_back(s[i]);
        ++i;
    }
    if (open) out.links.back().end = out.display.size();
    for (TextLink& link : out.links) link.text = out.display.substr(link.start, link.end - link.start);
    return out;
}

Vector2 TextLayout::PreferredSize(const Text& label, std::string_view text, float width) {
    const ParsedText parsed = Parse(text);
    LayoutPtr layout = MakeLayout(label, parsed.display, width);
    PangoRectangle logical{};
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    return {static_cast<float>(logical.width) / PANGO_SCALE, static_cast<float>(logical.height) / PANGO_SCALE};
}

int TextLayout::LineCount(const Text& label, std::string_view text, float width) {
    const ParsedText parsed = Parse(text);
    LayoutPtr layout = MakeLayout(label, parsed.display, width);
    return pango_layout_get_line_count(layout.get());
}

int TextLayout::FindIntersectingLink(const Text& label, Vector2 point) {
    const ParsedText parsed = Parse(label.text);
    if (parsed.links.empty()) return -1;
    const Rect rect = label.Object().Transform().WorldRect();
    LayoutPtr layout = MakeLayout(label, parsed.display, rect.width);
    // Canvas y grows upwards; the layout's grows downwards from where its lines begin.
    int layoutWidth = 0, layoutHeight = 0;
    pango_layout_get_size(layout.get(), &layoutWidth, &layoutHeight);
    const double top = label.TopOffset(static_cast<float>(layoutHeight) / PANGO_SCALE, rect.height);
    const double x = point.x - rect.x;
    const double y = (rect.y + rect.height) - point.y - top;
    int index = 0;
    int trailing = 0;
    const gboolean inside = pango_layout_xy_to_index(layout.get(), static_cast<int>(std::lround(x * PANGO_SCALE)),
                                                     static_cast<int>(std::lround(y * PANGO_SCALE)), &index, &trailing);
    if (!inside) return -1;
    const auto byte = static_cast<std::size_t>(index);
    for (std::size_t i = 0; i < parsed.links.size(); ++i) {
        if (byte >= parsed.links[i].start && byte < parsed.links[i].end) return static_cast<int>(i);
    }
    return -1;
}

bool TextLayout::LinkPoint(const Text& label, int index, Vector2& point) {
    const ParsedText parsed = Parse(label.text);
    if (index < 0 || index >= static_cast<int>(parsed.links.size())) return false;
    const TextLink& link = parsed.links[static_cast<std::size_t>(index)];
    if (link.start == link.end) return false;
    const Rect rect = label.Object().Transform().WorldRect();
    LayoutPtr layout = MakeLayout(label, parsed.display, rect.width);
    int layoutWidth = 0, layoutHeight = 0;
    pango_layout_get_size(layout.get(), &layoutWidth, &layoutHeight);
    const double top = label.TopOffset(static_cast<float>(layoutHeight) / PANGO_SCALE, rect.height);
    PangoRectangle glyph{};
    pango_layout_index_to_pos(layout.get(), static_cast<int>(link.start), &glyph);
    const double x = (glyph.x + glyph.width / 2.0) / PANGO_SCALE, y = (glyph.y + glyph.height / 2.0) / PANGO_SCALE;
    point = {static_cast<float>(rect.x + x), static_cast<float>(rect.y + rect.height - top - y)};
    return true;
}

}  // namespace Engine
