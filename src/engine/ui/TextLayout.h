#pragma once
// Text layout of labels: the preferred size of a text at a width, and the link under a point.
// Measuring goes through the scene's text measurer (Platform::Services::text; Pango on the
// desktop); a scene without platform services measures in fixed metrics
// (Platform::FixedMetricsTextMeasurer), as do platforms that pass that measurer.
//
// Link markup for scene authors. A label's text is plain text, shown as written, except for links:
//
//     Read the <link="https://example.com/guide">guide</link> first.
//
// - `<link="ID">` opens a link whose identifier is ID (for LinkInText, the address to open); the
//   quotes may be double or single, or left out when ID holds no space and no '>'.
//   `</link>` closes it. The shown text is what lies between the two tags.
// - Links do not nest: a `<link=...>` inside an open link closes the open one first. A link left
//   open runs to the end of the text. A `</link>` with no open link, and anything else that looks
//   like a tag, is shown as written. No other markup exists, so '<', '>' and '&' need no escaping.
//
// Sizes are in canvas units; a label's fontSize is the font's height in canvas units. Labels wrap
// at word boundaries (inside a word only when one word is wider than the line) when `wrap` is set.
// Main thread only.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector2.h"

namespace Platform {
class ITextMeasurer;
}

namespace Engine {

class Scene;
class Text;

struct TextLink {
    std::string id;         // the identifier given in the tag
    std::string text;       // the shown text of the link
    std::size_t start = 0;  // byte range of the shown text in ParsedText::display
    std::size_t end = 0;
    bool operator==(const TextLink&) const = default;
};

struct ParsedText {
    std::string display;  // the text as shown, without tags
    std::vector<TextLink> links;
};

class TextLayout {
public:
    // The measurer of a scene: its platform's, or fixed metrics without platform services (or
    // without a scene).
    static Platform::ITextMeasurer& MeasurerFor(const Scene* scene);

    // Splits a label text into the shown text and its links.
    static ParsedText Parse(std::string_view markup);

    // The size that `text`, in the label's font and alignment, takes when laid out at `width` with
    // no height limit. A width of 0 or less, or a label that does not wrap, lays it out in one line
    // per line break.
    static Vector2 PreferredSize(const Text& label, std::string_view text, float width);
    // The number of lines of that layout.
    static int LineCount(const Text& label, std::string_view text, float width);

    // The index (into Parse(label.text).links) of the link under a point in canvas units, laid out
    // in the label's rectangle from its top left; -1 when no link lies there.
    static int FindIntersectingLink(const Text& label, Vector2 point);
    // A point on the shown text of link `index` (the middle of its first character), in canvas
    // units, laid out as FindIntersectingLink lays it out; false when the label has no such link.
    static bool LinkPoint(const Text& label, int index, Vector2& point);
};

}  // namespace Engine
