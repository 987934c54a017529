/*
 * Splits label markup into shown text and link ranges, measures the shown text, and maps between
 * points and links. Parsing comes first everywhere, because the measurer gets only the tagless
 * text and its answers are byte positions in that text, which the link ranges use as well. Nothing
 * is cached: each call parses the text again.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "platform/FixedMetricsTextMeasurer.h"
#include "platform/Services.h"

namespace Engine {

namespace {

// Parses the tag that starts at `at` (which holds '<'). On success gives the link identifier and
// the position after '>'.
bool ParseOpenTag(std::string_view s, std::size_t at, std::string& id, std::size_t& after) {
    // For <link="a"> at position 0, the quote is at 6 and its partner at 8, so the identifier is
    // "a" and parsing goes on at 10. On failure the outputs stay untouched and the caller shows
    // the '<' as text.
    constexpr std::string_view open = "<link=";
    if (s.substr(at, open.size()) != open) return false;
    std::size_t i = at + open.size();
    if (i >= s.size()) return false;
    const char quote = s[i];
    if (quote == '"' || quote == '\'') {
        const std::size_t close = s.find(quote, i + 1);
        // The closing quote must be followed directly by '>'. A quoted identifier may be empty or
        // hold spaces and '>'.
        if (close == std::string_view::npos || close + 1 >= s.size() || s[close + 1] != '>')
            return false;
        id = std::string(s.substr(i + 1, close - i - 1));
        after = close + 2;
        return true;
    }
    const std::size_t close = s.find('>', i);
    if (close == std::string_view::npos) return false;
    const std::string_view bare = s.substr(i, close - i);
    // Without quotes the identifier ends at the first '>', and an empty one or one with a space is
    // no tag.
    if (bare.empty() || bare.find(' ') != std::string_view::npos) return false;
    id = std::string(bare);
    after = close + 1;
    return true;
}

Platform::TextStyle StyleOf(const Text& label) {
    Platform::TextStyle style;
    style.fontSize = label.fontSize;
    style.wrap = label.wrap;
    switch (label.alignment) {
        case Text::Align::Left:
            style.alignment = Platform::TextAlign::Left;
            break;
        case Text::Align::Center:
            style.alignment = Platform::TextAlign::Center;
            break;
        case Text::Align::Right:
            style.alignment = Platform::TextAlign::Right;
            break;
    }
    return style;
}

// The scene's measurer; fixed metrics for a label outside a scene or a scene without platform
// services.
Platform::ITextMeasurer& MeasurerOf(const Text& label) {
    return TextLayout::MeasurerFor(label.IsAttached() ? label.Object().GetScene() : nullptr);
}

}  // namespace

Platform::ITextMeasurer& TextLayout::MeasurerFor(const Scene* scene) {
    if (scene && scene->HasServices()) return scene->Services().text;
    return Platform::FixedMetricsTextMeasurer::Shared();
}

// One pass copies the bytes that are not tags. "a<link=x>bc</link>d" gives the display "abcd" and
// one link with start 1, end 3 and text "bc".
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
                // A new tag ends the open link at the current length of the display, so ranges
                // never overlap.
                if (open) out.links.back().end = out.display.size();
                out.links.push_back(
                    TextLink{std::move(id), {}, out.display.size(), out.display.size()});
                open = true;
                i = after;
                continue;
            }
            // Without an open link this test fails and the closing tag is copied like other text.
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
    // The link texts are cut out only now, when every range has its final end.
    for (TextLink& link : out.links)
        link.text = out.display.substr(link.start, link.end - link.start);
    return out;
}

// Takes the style from the label but measures the given text, which need not be the label's own.
Vector2 TextLayout::PreferredSize(const Text& label, std::string_view text, float width) {
    const Platform::TextExtent extent =
        MeasurerOf(label).Measure(StyleOf(label), Parse(text).display, width);
    return {extent.width, extent.height};
}

int TextLayout::LineCount(const Text& label, std::string_view text, float width) {
    return MeasurerOf(label).Measure(StyleOf(label), Parse(text).display, width).lines;
}

// Converts the point to layout coordinates, asks the measurer for the byte there, and looks for
// the link whose range holds it.
int TextLayout::FindIntersectingLink(const Text& label, Vector2 point) {
    const ParsedText parsed = Parse(label.text);
    if (parsed.links.empty()) return -1;
    const Rect rect = label.Object().Transform().WorldRect();
    Platform::ITextMeasurer& measurer = MeasurerOf(label);
    const Platform::TextStyle style = StyleOf(label);
    // Canvas y grows upwards; the layout's grows downwards from where its lines begin.
    const float laidOutHeight = measurer.Measure(style, parsed.display, rect.width).height;
    const float top = label.TopOffset(laidOutHeight, rect.height);
    const float x = point.x - rect.x;
    // For a rectangle at y 100 with height 50, a point at y 140 is 10 below the top. If the lines
    // are 20 tall and in the middle, they begin 15 down, so y is -5, above the first line.
    const float y = (rect.y + rect.height) - point.y - top;
    const int index = measurer.IndexAt(style, parsed.display, rect.width, x, y);
    if (index < 0) return -1;
    const auto byte = static_cast<std::size_t>(index);
    for (std::size_t i = 0; i < parsed.links.size(); ++i) {
        // The end is exclusive, so a link without shown text never matches.
        if (byte >= parsed.links[i].start && byte < parsed.links[i].end) return static_cast<int>(i);
    }
    return -1;
}

// Probes a grid of points with FindIntersectingLink, from the top line down and left to right, and
// takes the first hit. The point is written only on success.
bool TextLayout::LinkPoint(const Text& label, int index, Vector2& point) {
    const ParsedText parsed = Parse(label.text);
    if (index < 0 || index >= static_cast<int>(parsed.links.size())) return false;
    // An empty link covers no byte, so no probe could hit it.
    if (parsed.links[static_cast<std::size_t>(index)].start ==
        parsed.links[static_cast<std::size_t>(index)].end)
        return false;
    // The measurer answers which character lies under a point; the link's first point is found by
    // walking the laid-out lines, so that it is where the lookup of a click finds the link.
    const Rect rect = label.Object().Transform().WorldRect();
    const float laidOutHeight =
        MeasurerOf(label).Measure(StyleOf(label), parsed.display, rect.width).height;
    const float top = rect.y + rect.height - label.TopOffset(laidOutHeight, rect.height);
    // Steps follow the font size: size 36 gives 6 across and 9 down. The minimum of 1 keeps both
    // loops advancing for tiny or zero sizes.
    const float stepX = std::max(1.0f, label.fontSize / 6),
                stepY = std::max(1.0f, label.fontSize / 4);
    // The walk covers the height of the lines, not of the rectangle, so text that runs out below
    // the box is searched too.
    for (float y = top - stepY / 2; y > top - laidOutHeight; y -= stepY) {
        for (float x = rect.x + stepX / 2; x < rect.x + rect.width; x += stepX) {
            // Each probe parses and measures the label afresh, so the cost grows with the label's
            // area; this is too heavy to call for many labels every frame.
            if (FindIntersectingLink(label, {x, y}) != index) continue;
            // The middle of the link's run on this line.
            float end = x;
            // Extends the run while the next probe still hits the same link. With hits at x 9, 15
            // and 21 the point lands at 15.
            while (end + stepX < rect.x + rect.width &&
                   FindIntersectingLink(label, {end + stepX, y}) == index)
                end += stepX;
            point = {(x + end) / 2, y};
            return true;
        }
    }
    // Reached when a link has text but is so narrow that it falls between the probes.
    return false;
}

}  // namespace Engine
